// Measures the real main window under a display (run it under Xvfb): for each spin speed, the
// wall time of a spin's animation against the ideal 131 x (FrameDelay + 1) ms and the process CPU
// time over it; then the CPU used while the window sits idle with the banner scrolling.
// Prints figures; asserts nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

#include "engine/Procedures.h"
#include "mainwindow/GameSetup.h"
#include "mainwindow/Slots.h"
#include "platform/Clock.h"

namespace {

double processCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void pump(int ms) {
  velmora::SystemClock clock;
  clock.waitUntil(clock.tickCount() + static_cast<uint32_t>(ms));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  velmora::ConfigureApplication();
  int spins = 3;
  int idleSeconds = 10;
  bool sound = true;
  for (int i = 1; i < argc; ++i) {
    const QString a = QString::fromLocal8Bit(argv[i]);
    if (a == QLatin1String("--spins") && i + 1 < argc)
      spins = atoi(argv[++i]);
    else if (a == QLatin1String("--idle") && i + 1 < argc)
      idleSeconds = atoi(argv[++i]);
    else if (a == QLatin1String("--no-sound"))
      sound = false;
    else {
      std::fprintf(stderr, "usage: velmora-bench [--spins N] [--idle SECONDS] [--no-sound]\n");
      return 2;
    }
  }
  QTemporaryDir home;
  velmora::RunningGame running(QCoreApplication::applicationDirPath(),
                               home.path() + QLatin1Char('/'));
  velmora::Game& game = running.game();
  velmora::Slots& window = running.window();
  if (!qEnvironmentVariableIsSet("BENCH_HIDDEN")) window.show();
  game.state.SoundOn = sound ? 1 : 0;
  pump(1500);

  std::printf("Spin animation in the real window (%d spins per speed, sound %s)\n", spins,
              sound ? "on" : "off");
  std::printf("%-10s %10s %10s %9s %10s\n", "speed", "ideal ms", "wall ms", "wall/ideal",
              "CPU/wall");
  const char* names[] = {"Very Fast", "Fast", "Medium", "Slow"};
  for (int speed = 0; speed < 4; ++speed) {
    velmora::SpinSpeedCommand(game, speed);
    const double ideal = 131.0 * (game.state.FrameDelay + 1);
    double wall = 0, cpu = 0;
    for (int i = 0; i < spins; ++i) {
      velmora::PlanSpin(game);
      const double cpu0 = processCpuSeconds();
      QElapsedTimer t;
      t.start();
      velmora::AnimateSpin(game);
      wall += double(t.nsecsElapsed()) / 1e6;
      cpu += (processCpuSeconds() - cpu0) * 1000.0;
    }
    wall /= spins;
    cpu /= spins;
    std::printf("%-10s %10.0f %10.1f %8.2f%% %9.2f%%\n", names[speed], ideal, wall,
                100.0 * wall / ideal, 100.0 * cpu / wall);
  }

  window.StartBannerTimer();
  pump(2000);
  const double cpu0 = processCpuSeconds();
  QElapsedTimer t;
  t.start();
  pump(idleSeconds * 1000);
  const double wallS = double(t.nsecsElapsed()) / 1e9;
  std::printf("Idle with the banner scrolling for %.1f s: CPU %.2f%% of one core\n", wallS,
              100.0 * (processCpuSeconds() - cpu0) / wallS);
  return 0;
}
