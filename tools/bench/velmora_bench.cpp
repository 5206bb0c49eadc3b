// Measures the real main window under a display (run it under Xvfb). Prints figures; asserts
// nothing.
//   default          for each spin speed, the wall time of a spin's animation against the ideal
//                    131 x (FrameDelay + 1) ms, the game's CPU and the X server's CPU over it;
//                    then the CPU used while the window sits idle with the banner scrolling.
//   --speeds LIST    only these speeds, by their menu place (0 Very Fast ... 3 Slow): "0,1".
//   --startup RUNS   exec to the first painted frame and the peak memory of the game, against a
//                    bare Qt main window (velmora-bare-window), RUNS times each, alternating.
//   --auto-spins N   resident and anonymous memory over N Auto Spin spins at Very Fast.
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "engine/Procedures.h"
#include "mainwindow/GameSetup.h"
#include "mainwindow/Slots.h"
#include "platform/Clock.h"
#include "platform/StartupProbe.h"

namespace {

double ProcessCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void Pump(int ms) {
  velmora::SystemClock clock;
  clock.waitUntil(clock.tickCount() + static_cast<uint32_t>(ms));
}

// The X server this program draws on: the Xvfb or Xorg process whose command line names our
// display number. 0 when it cannot be found (another user's server, a remote display).
pid_t FindXServer() {
  const QString display = qEnvironmentVariable("DISPLAY");
  const QString number = display.mid(display.indexOf(QLatin1Char(':')));
  const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
  for (const QString& pid : pids) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly)) continue;
    const QByteArray name = comm.readAll().trimmed();
    if (name != "Xvfb" && name != "Xorg" && name != "X") continue;
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmdline.open(QIODevice::ReadOnly)) continue;
    const QList<QByteArray> args = cmdline.readAll().split('\0');
    for (const QByteArray& arg : args)
      if (QString::fromLocal8Bit(arg) == number) return static_cast<pid_t>(pid.toInt());
  }
  return 0;
}

// CPU seconds a process has used (user + system), from /proc; 0 when it cannot be read.
double CpuSecondsOf(pid_t pid) {
  if (pid == 0) return 0;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray text = stat.readAll();
  // Fields after the command name, which is in parentheses and may hold blanks.
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13) return 0;
  return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// A field of /proc/self/status in kB.
long long StatusKilobytes(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  const QByteArray prefix = QByteArray(field) + ':';
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(prefix))
      return line.mid(prefix.size()).trimmed().split(' ')[0].toLongLong();
  return -1;
}

// Counts the paint events the widgets receive, the machine face's apart from the others', and
// the update requests that each end in one flush of the window to the display.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(const QWidget* face) : face_(face) { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  void reset() { facePaints = otherPaints = flushes = 0; }
  int facePaints = 0, otherPaints = 0, flushes = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      if (watched == face_)
        ++facePaints;
      else
        ++otherPaints;
    } else if (event->type() == QEvent::UpdateRequest) {
      ++flushes;
    }
    return false;
  }

 private:
  const QWidget* face_;
};

struct Spread {
  double min = 0, median = 0, max = 0;
};

Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  return {values.front(), values[values.size() / 2], values.back()};
}

// One probed start of `program`: first-paint milliseconds and peak resident kB, or false.
bool ProbeStart(const QString& program, const QString& home, double& ms, double& peakKb) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("VELMORA_HOME"), home);
  env.insert(QStringLiteral("VELMORA_STARTUP_PROBE"),
             QString::number(velmora::MonotonicNanoseconds()));
  process.setProcessEnvironment(env);
  process.start(program, {});
  if (!process.waitForFinished(20000)) {
    process.kill();
    return false;
  }
  const QList<QByteArray> words = process.readAllStandardOutput().simplified().split(' ');
  const int at = static_cast<int>(words.indexOf("first-paint-ms"));
  if (at < 0 || at + 3 >= words.size()) return false;
  ms = words[at + 1].toDouble();
  peakKb = words[at + 3].toDouble();
  return true;
}

int StartupBenchmark(int runs) {
  const QString dir = QCoreApplication::applicationDirPath();
  const QString programs[2] = {dir + QStringLiteral("/velmora"),
                               dir + QStringLiteral("/velmora-bare-window")};
  std::vector<double> ms[2], kb[2];
  // A game that has been played before: the first, uncounted start writes its game file.
  QTemporaryDir home;
  for (int run = -1; run < runs; ++run)
    for (int p = 0; p < 2; ++p) {
      double m = 0, k = 0;
      if (!ProbeStart(programs[p], home.path(), m, k)) {
        std::fprintf(stderr, "velmora-bench: %s did not report its first paint\n",
                     qPrintable(programs[p]));
        return 1;
      }
      if (run < 0) continue;
      ms[p].push_back(m);
      kb[p].push_back(k);
    }
  std::printf("Start-up to the first painted frame, %d runs each (min / median / max)\n", runs);
  const char* names[2] = {"velmora", "bare Qt window"};
  for (int p = 0; p < 2; ++p) {
    const Spread t = SpreadOf(ms[p]), m = SpreadOf(kb[p]);
    std::printf("%-15s %7.1f / %7.1f / %7.1f ms   peak RSS %6.1f / %6.1f / %6.1f MB\n", names[p],
                t.min, t.median, t.max, m.min / 1024, m.median / 1024, m.max / 1024);
  }
  const Spread g = SpreadOf(ms[0]), b = SpreadOf(ms[1]);
  const Spread gm = SpreadOf(kb[0]), bm = SpreadOf(kb[1]);
  std::printf("game / bare: time %.2fx (min) %.2fx (median), peak memory %.2fx (median)\n",
              g.min / b.min, g.median / b.median, gm.median / bm.median);
  return 0;
}

int AutoSpinMemoryBenchmark(velmora::Game& game, int spins) {
  velmora::GameState& s = game.state;
  s.SoundOn = 0;
  velmora::SpinSpeedCommand(game, 0);
  s.Credits = velmora::Money::FromDollars(1000000);
  s.AutoSpin = 1;
  s.WinStopValue = 0;  // every win is taken automatically
  velmora::BetCommand(game, 8);
  const int start = s.CurrentSpins();
  std::printf("Memory over Auto Spin at Very Fast (sound off)\n%8s %10s %10s %10s %16s\n", "spins",
              "RSS MB", "anon MB", "peak MB", "anon after trim");
  const std::vector<int> marks = {1, 10, 25, 50, 100, 150, 175, 200, 300, 400, 500};
  size_t next = 0;
  QTimer sampler;
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    const int done = s.CurrentSpins() - start;
    while (next < marks.size() && done >= marks[next]) {
      const double rss = StatusKilobytes("VmRSS") / 1024.0;
      const double anon = StatusKilobytes("RssAnon") / 1024.0;
      const double peak = StatusKilobytes("VmHWM") / 1024.0;
      // What the allocator keeps but no longer uses, told apart from memory still in use.
      malloc_trim(0);
      std::printf("%8d %10.1f %10.1f %10.1f %16.1f\n", marks[next], rss, anon, peak,
                  StatusKilobytes("RssAnon") / 1024.0);
      std::fflush(stdout);
      ++next;
    }
  });
  sampler.start(50);
  // Auto Spin plays up to its limit per sequence; go on until the count is reached.
  while (s.CurrentSpins() - start < spins) {
    if (s.AutoSpin != 1) s.AutoSpin = 1;
    velmora::SpinCommand(game);
    if (QCoreApplication::closingDown()) break;
  }
  Pump(200);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  velmora::ConfigureApplication();
  int spins = 3;
  int idleSeconds = 10;
  int startupRuns = 0;
  int autoSpins = 0;
  bool sound = true;
  std::vector<int> speeds = {0, 1, 2, 3};
  for (int i = 1; i < argc; ++i) {
    const QString a = QString::fromLocal8Bit(argv[i]);
    if (a == QLatin1String("--spins") && i + 1 < argc)
      spins = atoi(argv[++i]);
    else if (a == QLatin1String("--idle") && i + 1 < argc)
      idleSeconds = atoi(argv[++i]);
    else if (a == QLatin1String("--startup") && i + 1 < argc)
      startupRuns = atoi(argv[++i]);
    else if (a == QLatin1String("--auto-spins") && i + 1 < argc)
      autoSpins = atoi(argv[++i]);
    else if (a == QLatin1String("--speeds") && i + 1 < argc) {
      speeds.clear();
      for (const QString& n : QString::fromLocal8Bit(argv[++i]).split(QLatin1Char(',')))
        if (const int speed = n.toInt(); speed >= 0 && speed < 4) speeds.push_back(speed);
    } else if (a == QLatin1String("--no-sound"))
      sound = false;
    else {
      std::fprintf(
          stderr,
          "usage: velmora-bench [--spins N] [--speeds 0,1,2,3] [--idle SECONDS] [--no-sound]\n"
          "       velmora-bench --startup RUNS\n"
          "       velmora-bench --auto-spins N\n");
      return 2;
    }
  }
  if (startupRuns > 0) return StartupBenchmark(startupRuns);

  QTemporaryDir home;
  velmora::RunningGame running(QCoreApplication::applicationDirPath(),
                               home.path() + QLatin1Char('/'));
  velmora::Game& game = running.game();
  velmora::Slots& window = running.window();
  if (!qEnvironmentVariableIsSet("BENCH_HIDDEN")) window.show();
  game.state.SoundOn = sound ? 1 : 0;
  Pump(1500);
  if (autoSpins > 0) return AutoSpinMemoryBenchmark(game, autoSpins);

  const pid_t xserver = FindXServer();
  std::printf("Spin animation in the real window (%d spins per speed, sound %s)\n", spins,
              sound ? "on" : "off");
  std::printf("%-10s %10s %10s %9s %10s %10s   %s\n", "speed", "ideal ms", "wall ms", "wall/ideal",
              "game CPU", "X CPU", "per frame: face paints, other paints, updates");
  PaintCounter paints(window.centralWidget());
  const char* names[] = {"Very Fast", "Fast", "Medium", "Slow"};
  for (const int speed : speeds) {
    velmora::SpinSpeedCommand(game, speed);
    const double ideal = 131.0 * (game.state.FrameDelay + 1);
    double wall = 0, cpu = 0, xcpu = 0;
    paints.reset();
    for (int i = 0; i < spins; ++i) {
      velmora::PlanSpin(game);
      const double cpu0 = ProcessCpuSeconds();
      const double x0 = CpuSecondsOf(xserver);
      QElapsedTimer t;
      t.start();
      velmora::AnimateSpin(game);
      wall += double(t.nsecsElapsed()) / 1e6;
      cpu += (ProcessCpuSeconds() - cpu0) * 1000.0;
      xcpu += (CpuSecondsOf(xserver) - x0) * 1000.0;
    }
    wall /= spins;
    cpu /= spins;
    xcpu /= spins;
    const double frames = 131.0 * spins;
    std::printf("%-10s %10.0f %10.1f %8.2f%% %9.2f%% %9.2f%%   %.2f %.2f %.2f\n", names[speed],
                ideal, wall, 100.0 * wall / ideal, 100.0 * cpu / wall, 100.0 * xcpu / wall,
                paints.facePaints / frames, paints.otherPaints / frames, paints.flushes / frames);
  }
  if (xserver == 0) std::printf("(the X server's process was not found: its CPU reads 0)\n");

  if (idleSeconds <= 0) return 0;
  window.StartBannerTimer();
  Pump(2000);
  const double cpu0 = ProcessCpuSeconds();
  const double x0 = CpuSecondsOf(xserver);
  QElapsedTimer t;
  t.start();
  Pump(idleSeconds * 1000);
  const double wallS = double(t.nsecsElapsed()) / 1e9;
  std::printf(
      "Idle with the banner scrolling for %.1f s: game CPU %.2f%%, X server %.2f%% of one core\n",
      wallS, 100.0 * (ProcessCpuSeconds() - cpu0) / wallS,
      100.0 * (CpuSecondsOf(xserver) - x0) / wallS);
  return 0;
}
