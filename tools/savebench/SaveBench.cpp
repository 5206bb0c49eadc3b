// Times the game file's saves on the disk of a chosen directory (the current one by default,
// so the fsyncs cost what they cost there): the save of the current game after a spin, the
// first exit of a fresh start (no file yet), and, with --big MB, for a file that holds that
// much foreign text besides the game: the start-up reads (banner text, current game, window
// position) in fresh processes against a small file's and against reading the file once, the
// save after a spin against writing the file's bytes once, and the exit save. Prints figures
// only.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/Game.h"
#include "engine/GameWindow.h"
#include "engine/Procedures.h"
#include "engine/QuietWindow.h"
#include "persistence/GameFile.h"
#include "platform/Clock.h"
#include "platform/ProfileFile.h"
#include "platform/Random.h"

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

// A game on a seeded random source, the real clock and no window.
struct BenchGame {
  BenchGame() {
    game.random = &random;
    game.clock = &clock;
    game.window = &window;
  }
  velmora::SeededRandom random{1};
  velmora::SystemClock clock;
  NoWindow window;
  velmora::Game game;
};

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

Figures FiguresOf(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  Figures f;
  if (ms.empty()) return f;
  f.median = ms[ms.size() / 2];
  for (double v : ms) f.mean += v;
  f.mean /= double(ms.size());
  f.worst = ms.back();
  return f;
}

// The game file's part of a start, as the main window's set-up does it: the run and a new game
// (the banner text), the current game, the window's place.
double StartupReads(velmora::Game& game, const QString& home) {
  QElapsedTimer timer;
  timer.start();
  velmora::InitializeRun(game, QCoreApplication::applicationDirPath(), home + QLatin1Char('/'));
  velmora::NewGameCommand(game);
  velmora::LoadGame(game, velmora::kCurrentGameSlot);
  velmora::RestoredWindowPosition(game, kScreen);
  return double(timer.nsecsElapsed()) / 1e6;
}

// One start in a process of its own, so nothing read by an earlier one is at hand.
double StartupInFreshProcess(const QString& home) {
  QProcess process;
  process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--startup-reads"), home});
  if (!process.waitForFinished(120000)) {
    process.kill();
    return -1;
  }
  return process.readAllStandardOutput().trimmed().toDouble();
}

// The whole of a file read once, the way any program would.
double ReadOnce(const QString& path) {
  QElapsedTimer timer;
  timer.start();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = file.readAll();
  return bytes.isEmpty() ? -1 : double(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc == 3 && QByteArray(argv[1]) == "--startup-reads") {
    BenchGame fresh;
    std::printf("%.3f\n", StartupReads(fresh.game, QString::fromLocal8Bit(argv[2])));
    return 0;
  }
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
  BenchGame played;
  velmora::Game& game = played.game;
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
    const int bigRuns = std::min(runs, 5);
    // A file between two sessions has been left alone for longer than this.
    QThread::sleep(4);
    // The same game in a small file, beside it, for the start and the save without the text.
    QTemporaryDir smallHome(where + QStringLiteral("/velmora-save-bench-XXXXXX"));
    BenchGame smallGame;
    velmora::Game& small = smallGame.game;
    velmora::InitializeRun(small, QCoreApplication::applicationDirPath(),
                           smallHome.path() + QLatin1Char('/'));
    velmora::NewGameCommand(small);
    velmora::ExitSave(small, {1650, 900}, kScreen);
    QThread::sleep(4);
    std::printf("with %d MB of foreign lines (%lld bytes):\n", bigMegabytes,
                static_cast<long long>(QFileInfo(path).size()));
    std::vector<double> bigStart, smallStart, reads;
    for (int i = 0; i < bigRuns; ++i) {
      bigStart.push_back(StartupInFreshProcess(home.path()));
      smallStart.push_back(StartupInFreshProcess(smallHome.path()));
      reads.push_back(ReadOnce(path));
    }
    const Figures big = FiguresOf(bigStart), smallFile = FiguresOf(smallStart),
                  read = FiguresOf(reads);
    Print("  start-up reads, each in a fresh process", bigRuns, big);
    Print("  the same with the small file", bigRuns, smallFile);
    Print("  reading the file once", bigRuns, read);
    std::printf("  start-up with the text against reading it once: %.2fx (median)\n",
                big.median / read.median);

    // The save after a spin, the game going on from its own start in this process.
    velmora::LoadGame(game, velmora::kCurrentGameSlot);
    velmora::LoadGame(small, velmora::kCurrentGameSlot);
    std::vector<double> bigSaves, smallSaves, writes;
    QByteArray bytes;
    {
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly)) return 1;
      bytes = file.readAll();
    }
    const QString scratch = home.path() + QStringLiteral("/SCRATCH.INI");
    for (int i = 0; i < bigRuns; ++i) {
      game.state.CurrentSpins() = 200 + i;
      small.state.CurrentSpins() = 200 + i;
      QElapsedTimer timer;
      timer.start();
      velmora::SaveCurrentGame(game);
      bigSaves.push_back(double(timer.nsecsElapsed()) / 1e6);
      timer.restart();
      velmora::SaveCurrentGame(small);
      smallSaves.push_back(double(timer.nsecsElapsed()) / 1e6);
      timer.restart();
      velmora::CommitFile(scratch, bytes);
      writes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    QFile::remove(scratch);
    const Figures bigSave = FiguresOf(bigSaves), smallSave = FiguresOf(smallSaves),
                  write = FiguresOf(writes);
    Print("  save after a spin", bigRuns, bigSave);
    Print("  the same with the small file", bigRuns, smallSave);
    Print("  writing the file's bytes once (atomic commit)", bigRuns, write);
    std::printf("  what the text adds to a save against writing it once: %.2fx (median)\n",
                (bigSave.median - smallSave.median) / write.median);
    Print("  exit save", bigRuns,
          TimeIt(
              bigRuns, [&](int i) { game.state.CurrentSpins() = 100 + i; },
              [&](int) {
                velmora::ExitSave(game, {1650, 900}, kScreen);
              }));
  }
  return 0;
}
