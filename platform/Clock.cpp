// The real millisecond clock: a monotonic tick count and a wait that sleeps in a local event
// loop, so window events run while an animation frame or a sound waits its turn.
#include "Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

namespace velmora {

namespace {

// Set once the application starts to quit; every later wait returns false at once.
bool quitting = false;

QElapsedTimer& monotonic() {
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return timer;
}

void watchForQuit() {
  static QPointer<QCoreApplication> watched;
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || watched == app) return;
  watched = app;
  QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { quitting = true; });
}

bool applicationQuitting() { return quitting || QCoreApplication::closingDown(); }

}  // namespace

SystemClock::SystemClock() {
  monotonic();
  watchForQuit();
}

uint32_t SystemClock::tickCount() { return static_cast<uint32_t>(monotonic().elapsed()); }

bool SystemClock::waitUntil(uint32_t tick) {
  watchForQuit();
  for (;;) {
    if (applicationQuitting()) return false;
    const auto remaining = static_cast<int32_t>(tick - tickCount());
    if (remaining <= 0) return true;
    // The wait ends at the moment the tick count turns over to `tick`, not a timer's
    // resolution later, so frames keep their pace: the timer sleeps to within a millisecond of
    // it and short naps cover the rest.
    const qint64 nowNs = monotonic().nsecsElapsed();
    const qint64 targetNs = (nowNs / 1000000 + remaining) * 1000000;
    const qint64 leftNs = targetNs - nowNs;
    QCoreApplication* app = QCoreApplication::instance();
    if (leftNs <= 1500000 || app == nullptr) {
      if (app != nullptr) QCoreApplication::processEvents();
      const qint64 napNs = app == nullptr ? leftNs : std::min<qint64>(leftNs, 200000);
      std::this_thread::sleep_for(std::chrono::nanoseconds(napNs));
      continue;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
      timedOut = true;
      loop.quit();
    });
    QObject::connect(app, &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    timer.start(static_cast<int>((leftNs - 1000000) / 1000000));
    loop.exec();
    // Only the application's own exit ends this loop early (it ends every running loop, and
    // refuses to start new ones until the main loop runs again), so the game is quitting.
    if (!timedOut) {
      quitting = true;
      return false;
    }
  }
}

}  // namespace velmora
