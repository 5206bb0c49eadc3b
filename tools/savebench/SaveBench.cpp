// Times the game file's saves on the disk of a chosen directory (the current one by default,
// so the fsyncs cost what they cost there): the save of the current game after a spin, the
// first exit of a fresh start (no file yet), and, with --big MB, the start-up load and the exit
// save of a file that holds that much foreign text besides the game. Prints figures only.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/Game.h"
#include "engine/GameWindow.h"
#include "engine/Procedures.h"
#include "engine/QuietWindow.h"
#include "persistence/GameFile.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Surface.h"

namespace {

// The game's procedures ask a window for a few things while loading; nothing is shown here.
class NoWindow : public velmora::QuietWindow {
 public:
  bool IsMinimized() const override { return true; }
  void ShowMessage(const QString& text, const QString& title) override {
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
  }
};

const velmora::ScreenTwips kScreen{28800, 16200, 9300, 7200};

struct Figures {
  double median = 0;
  double mean = 0;
  double worst = 0;
};

template <typename Step, typename Prepare>
Figures TimeIt(int runs, Prepare prepare, Step step) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    prepare(i);
    QElapsedTimer timer;
    timer.start();
    step(i);
    ms.push_back(double(timer.nsecsElapsed()) / 1e6);
  }
  std::sort(ms.begin(), ms.end());
  Figures f;
  f.median = ms[ms.size() / 2];
  for (double v : ms) f.mean += v;
  f.mean /= double(ms.size());
  f.worst = ms.back();
  return f;
}

void Print(const char* what, int runs, const Figures& f) {
  std::printf("%-44s %5d runs  median %9.3f ms  mean %9.3f ms  worst %9.3f ms\n", what, runs,
              f.median, f.mean, f.worst);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int runs = 50;
  int bigMegabytes = 0;
  QString where = QDir::currentPath();
  for (int i = 1; i < argc; ++i) {
    const QString a = QString::fromLocal8Bit(argv[i]);
    if (a == QLatin1String("--runs") && i + 1 < argc) {
      runs = std::max(1, atoi(argv[++i]));
    } else if (a == QLatin1String("--big") && i + 1 < argc) {
      bigMegabytes = atoi(argv[++i]);
    } else if (a == QLatin1String("--dir") && i + 1 < argc) {
      where = QString::fromLocal8Bit(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: velmora-save-bench [--runs N] [--big MB] [--dir DIRECTORY]\n");
      return 2;
    }
  }
  QTemporaryDir home(where + QStringLiteral("/velmora-save-bench-XXXXXX"));
  if (!home.isValid()) {
    std::fprintf(stderr, "cannot make a directory in %s\n", qPrintable(where));
    return 1;
  }
  velmora::SeededRandom random(1);
  velmora::SystemClock clock;
  NoWindow window;
  velmora::Game game;
  game.random = &random;
  game.clock = &clock;
  game.window = &window;
  velmora::InitializeRun(game, QCoreApplication::applicationDirPath(),
                         home.path() + QLatin1Char('/'));
  velmora::NewGameCommand(game);
  const QString path = velmora::GameFilePath(game.state);
  std::printf("game file %s\n", qPrintable(path));

  Print("first exit (no file yet)", runs,
        TimeIt(
            runs, [&](int) { QFile::remove(path); },
            [&](int) {
              velmora::ExitSave(game, {1650, 900}, kScreen);
            }));

  Print("save of the current game after a spin", runs,
        TimeIt(
            runs, [&](int i) { game.state.CurrentSpins() = i + 1; },
            [&](int) {
              velmora::SaveGame(game, velmora::kCurrentGameSlot,
                                QStringLiteral("Current Game Settings"));
            }));

  if (bigMegabytes > 0) {
    {
      QFile file(path);
      if (!file.open(QIODevice::Append)) return 1;
      const QByteArray line = QByteArray(98, 'x') + "\r\n";
      file.write("[Foreign]\r\n");
      for (qint64 written = 0; written < qint64(bigMegabytes) * 1024 * 1024; written += line.size())
        file.write(line);
    }
    const int bigRuns = std::min(runs, 3);
    std::printf("with %d MB of foreign lines:\n", bigMegabytes);
    Print(
        "  start-up load of the current game", bigRuns,
        TimeIt(
            bigRuns, [](int) {}, [&](int) { velmora::LoadGame(game, velmora::kCurrentGameSlot); }));
    Print("  exit save", bigRuns,
          TimeIt(
              bigRuns, [&](int i) { game.state.CurrentSpins() = 100 + i; },
              [&](int) {
                velmora::ExitSave(game, {1650, 900}, kScreen);
              }));
  }
  return 0;
}
