// Measures the real main window under a display (run it under Xvfb, or under weston started with
// --idle-time=0: once weston blanks an idle output it sends no frame callbacks, and a Wayland
// window then paints nothing). Prints figures; asserts nothing.
//   default          for each spin speed, the wall time of a spin's animation against the ideal
//                    131 x (FrameDelay + 1) ms, the game's CPU and the X server's CPU over it;
//                    then the CPU used while the window sits idle with the banner scrolling.
//   --speeds LIST    only these speeds, by their menu place (0 Very Fast ... 3 Slow): "0,1".
//   --zoom PERCENT   the machine at View > 100, 150, 200 or 300 % (with QT_SCALE_FACTOR, the
//                    device pixel ratio of the screen instead).
//   --startup RUNS   exec to the first painted frame and the peak memory of the game, against a
//                    bare Qt main window (velmora-bare-window), RUNS times each, alternating.
//   --auto-spins N   resident and anonymous memory over N Auto Spin spins at Very Fast.
//   --frames SPINS   the frame intervals a player sees at Very Fast: the largest and the 99th
//                    percentile of each spin, with sound on (SDL's dummy driver) and off, and a
//                    bare Qt window paced the same way as the yardstick, each in fresh sessions
//                    of SPINS spins (--sessions K, default 3) with a player's pauses between
//                    them; the first spin of a session apart.
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "engine/Procedures.h"
#include "engine/SoundCues.h"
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

// --- Frame lateness --------------------------------------------------------------------------

// Very Fast: a frame is due 11 ms after the one before; one that comes more than 3 ms after that
// is a hitch a player sees.
constexpr double kNominalFrameMs = 11.0;
constexpr double kLateMs = 3.0;
// The player's pause between the end of a spin's sound and the next spin, in turn: some spins
// come while the sound device is still open, some after it was let go.
constexpr int kPausesMs[] = {1000, 2500, 3500, 4500};

double SteadyMs() {
  return double(std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::steady_clock::now().time_since_epoch())
                    .count()) /
         1e6;
}

// The moments a widget is painted while recording: each animation frame is shown by one paint
// of the machine face.
class PaintTimes : public QObject {
 public:
  explicit PaintTimes(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
  ~PaintTimes() override { widget_->removeEventFilter(this); }
  void start() {
    times.clear();
    recording_ = true;
  }
  void stop() { recording_ = false; }
  std::vector<double> times;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (recording_ && watched == widget_ && event->type() == QEvent::Paint)
      times.push_back(SteadyMs());
    return false;
  }

 private:
  QWidget* widget_;
  bool recording_ = false;
};

// One spin's frame intervals: the largest, the 99th percentile and how many came late.
struct FrameFigures {
  double max = 0, p99 = 0;
  int late = 0, frames = 0;
};

FrameFigures FiguresOf(const std::vector<double>& times) {
  std::vector<double> intervals;
  for (size_t i = 1; i < times.size(); ++i) intervals.push_back(times[i] - times[i - 1]);
  FrameFigures f;
  f.frames = static_cast<int>(times.size());
  if (intervals.empty()) return f;
  std::sort(intervals.begin(), intervals.end());
  f.max = intervals.back();
  const size_t at = static_cast<size_t>(std::ceil(0.99 * double(intervals.size()))) - 1;
  f.p99 = intervals[std::min(at, intervals.size() - 1)];
  for (const double v : intervals)
    if (v > kNominalFrameMs + kLateMs) ++f.late;
  return f;
}

void PrintSpin(int spin, const FrameFigures& f) {
  std::printf("spin %d max %.3f p99 %.3f late %d frames %d\n", spin, f.max, f.p99, f.late,
              f.frames);
  std::fflush(stdout);
}

// The yardstick: a bare Qt window of the game's size whose wheel area is drawn and repainted at
// once on the same clock and pacing as the game's frames, 131 frames a spin.
class BareFace : public QWidget {
 public:
  BareFace() { setFixedSize(611, 441); }
  int frame = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor::fromHsv((frame * 7) % 360, 200, 200));
  }
};

int BareFramesSession(int spins) {
  QMainWindow window;
  auto* face = new BareFace;
  window.setCentralWidget(face);
  window.show();
  Pump(1500);
  PaintTimes paints(face);
  velmora::SystemClock clock;
  for (int spin = 0; spin < spins; ++spin) {
    paints.start();
    uint32_t t = clock.tickCount();
    for (int f = 0; f < velmora::kFrames; ++f) {
      if (!clock.waitUntil(t + static_cast<uint32_t>(kNominalFrameMs))) return 1;
      t = clock.tickCount();
      face->frame = f;
      face->repaint(QRect(17, 89, 576, 96));
      QCoreApplication::processEvents();
    }
    paints.stop();
    PrintSpin(spin, FiguresOf(paints.times));
    Pump(600 + kPausesMs[spin % std::size(kPausesMs)]);
  }
  return 0;
}

// One session of the game as a player plays it at Very Fast: the spin's frames, the loss cue
// (synchronous, as after a losing spin), then a pause.
int FramesSession(velmora::Game& game, velmora::Slots& window, int spins) {
  velmora::SpinSpeedCommand(game, 0);
  PaintTimes paints(window.faceView());
  for (int spin = 0; spin < spins; ++spin) {
    velmora::PlanSpin(game);
    paints.start();
    velmora::AnimateSpin(game);
    paints.stop();
    velmora::PlayNumberedSound(game);
    PrintSpin(spin, FiguresOf(paints.times));
    Pump(kPausesMs[spin % std::size(kPausesMs)]);
    if (QCoreApplication::closingDown()) break;
  }
  return 0;
}

// Runs this program for one session of a kind and gathers its spins' figures.
bool RunFramesSession(const QString& kind, int spins, std::vector<FrameFigures>& out) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
  process.setProcessEnvironment(env);
  process.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--frames-session"), kind, QString::number(spins)});
  if (!process.waitForFinished(spins * 10000 + 30000)) {
    process.kill();
    return false;
  }
  for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> w = line.simplified().split(' ');
    if (w.size() != 10 || w[0] != "spin") continue;
    out.push_back({w[3].toDouble(), w[5].toDouble(), w[7].toInt(), w[9].toInt()});
  }
  return process.exitCode() == 0 && out.size() == static_cast<size_t>(spins);
}

int FramesBenchmark(int spins, int sessions) {
  const char* kinds[3] = {"sound", "quiet", "bare"};
  const char* names[3] = {"sound on (dummy)", "sound off", "bare Qt window"};
  std::vector<FrameFigures> first[3], later[3];
  // The kinds take turns, so the machine's other load falls on each alike.
  for (int session = 0; session < sessions; ++session)
    for (int k = 0; k < 3; ++k) {
      std::vector<FrameFigures> got;
      if (!RunFramesSession(QString::fromLatin1(kinds[k]), spins, got)) {
        std::fprintf(stderr, "velmora-bench: a %s session did not finish\n", kinds[k]);
        return 1;
      }
      first[k].push_back(got.front());
      later[k].insert(later[k].end(), got.begin() + 1, got.end());
    }
  std::printf(
      "Frame intervals at Very Fast (due every %.0f ms; late: more than %.0f ms after the one "
      "before)\n%d sessions of %d spins, %d-%d s pauses; min / median / max over the spins\n",
      kNominalFrameMs, kNominalFrameMs + kLateMs, sessions, spins, kPausesMs[0] / 1000,
      kPausesMs[std::size(kPausesMs) - 1] / 1000);
  std::printf("%-17s %-12s %6s %24s %24s %13s\n", "", "spins", "count", "largest interval ms",
              "99th percentile ms", "spins late");
  auto row = [](const char* name, const char* which, const std::vector<FrameFigures>& v) {
    if (v.empty()) return;
    std::vector<double> maxes, p99s;
    int late = 0;
    for (const FrameFigures& f : v) {
      maxes.push_back(f.max);
      p99s.push_back(f.p99);
      if (f.late > 0) ++late;
    }
    const Spread m = SpreadOf(maxes), p = SpreadOf(p99s);
    std::printf("%-17s %-12s %6zu %6.1f / %6.1f / %6.1f %6.1f / %6.1f / %6.1f %6d of %zu\n", name,
                which, v.size(), m.min, m.median, m.max, p.min, p.median, p.max, late, v.size());
  };
  for (int k = 0; k < 3; ++k) {
    row(names[k], "first", first[k]);
    row("", "later", later[k]);
  }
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
  int zoomPercent = 100;
  int frameSpins = 0;
  int sessions = 3;
  QString sessionKind;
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
    else if (a == QLatin1String("--frames") && i + 1 < argc)
      frameSpins = atoi(argv[++i]);
    else if (a == QLatin1String("--sessions") && i + 1 < argc)
      sessions = std::max(1, atoi(argv[++i]));
    else if (a == QLatin1String("--frames-session") && i + 2 < argc) {
      sessionKind = QString::fromLocal8Bit(argv[++i]);
      frameSpins = atoi(argv[++i]);
    } else if (a == QLatin1String("--speeds") && i + 1 < argc) {
      speeds.clear();
      for (const QString& n : QString::fromLocal8Bit(argv[++i]).split(QLatin1Char(',')))
        if (const int speed = n.toInt(); speed >= 0 && speed < 4) speeds.push_back(speed);
    } else if (a == QLatin1String("--zoom") && i + 1 < argc) {
      zoomPercent = atoi(argv[++i]);
    } else if (a == QLatin1String("--no-sound"))
      sound = false;
    else {
      std::fprintf(
          stderr,
          "usage: velmora-bench [--spins N] [--speeds 0,1,2,3] [--zoom PERCENT] [--idle SECONDS]\n"
          "                     [--no-sound]\n"
          "       velmora-bench --startup RUNS\n"
          "       velmora-bench --auto-spins N\n"
          "       velmora-bench --frames SPINS [--sessions K]\n");
      return 2;
    }
  }
  if (startupRuns > 0) return StartupBenchmark(startupRuns);
  if (frameSpins > 0 && sessionKind.isEmpty()) return FramesBenchmark(frameSpins, sessions);
  if (sessionKind == QLatin1String("bare")) return BareFramesSession(frameSpins);
  if (!sessionKind.isEmpty()) sound = sessionKind == QLatin1String("sound");

  QTemporaryDir home;
  velmora::RunningGame running(QCoreApplication::applicationDirPath(),
                               home.path() + QLatin1Char('/'));
  velmora::Game& game = running.game();
  velmora::Slots& window = running.window();
  if (!qEnvironmentVariableIsSet("BENCH_HIDDEN")) window.show();
  game.state.SoundOn = sound ? 1 : 0;
  for (int z = 0; z < 4; ++z)
    if (velmora::kZoomPercents[z] == zoomPercent) window.ZoomCommand(z);
  Pump(1500);
  if (autoSpins > 0) return AutoSpinMemoryBenchmark(game, autoSpins);
  if (!sessionKind.isEmpty()) return FramesSession(game, window, frameSpins);

  const pid_t xserver = FindXServer();
  std::printf(
      "Spin animation in the real window (%d spins per speed, sound %s, face drawn at %.2f "
      "device pixels per pixel)\n",
      spins, sound ? "on" : "off", window.MachineSurface().scale());
  std::printf("%-10s %10s %10s %9s %10s %10s   %s\n", "speed", "ideal ms", "wall ms", "wall/ideal",
              "game CPU", "X CPU", "per frame: face paints, other paints, updates");
  PaintCounter paints(window.faceView());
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
