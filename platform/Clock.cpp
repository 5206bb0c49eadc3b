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
  if (ended_ || applicationQuitting()) return false;
  if (static_cast<int32_t>(tick - tickCount()) <= 0) return true;
  QCoreApplication* app = QCoreApplication::instance();
  // The wait ends at the moment the tick count turns over to `tick`, not a timer's resolution
  // later, so frames keep their pace: an event loop sleeps to within a millisecond of it,
  // running window events, and one short sleep covers the rest.
  const auto targetNs = [this, tick] {
    const qint64 nowNs = monotonic().nsecsElapsed();
    const auto remaining = static_cast<int32_t>(tick - tickCount());
    return (nowNs / 1000000 + remaining) * 1000000;
  };
  qint64 leftNs = targetNs() - monotonic().nsecsElapsed();
  if (app != nullptr && leftNs > 1500000) {
    // Waits nest (a sound's wait inside a handler run by a frame's wait), so each depth keeps
    // its own loop and timer, made once and reused by every later wait at that depth.
    if (waiters_.size() <= depth_) waiters_.push_back(std::make_unique<Waiter>());
    Waiter& waiter = *waiters_[depth_];
    ++depth_;
    waiter.timedOut = false;
    waiter.timer.start(static_cast<int>((leftNs - 1000000) / 1000000));
    waiter.loop.exec();
    --depth_;
    // Only the application's own exit (or endWaits) ends this loop early (it ends every
    // running loop, and refuses to start new ones until the main loop runs again), so the game
    // is quitting.
    if (!waiter.timedOut) {
      waiter.timer.stop();
      if (!ended_) quitting = true;
      return false;
    }
    if (ended_ || applicationQuitting()) return false;
    leftNs = targetNs() - monotonic().nsecsElapsed();
  }
  if (leftNs > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(leftNs));
  // Events that arrived during the last stretch run before the caller goes on.
  if (app != nullptr) QCoreApplication::processEvents();
  return !ended_ && !applicationQuitting();
}

void SystemClock::endWaits() {
  ended_ = true;
  for (size_t i = 0; i < depth_; ++i) waiters_[i]->loop.quit();
}

SystemClock::Waiter::Waiter() {
  timer.setTimerType(Qt::PreciseTimer);
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, [this] {
    timedOut = true;
    loop.quit();
  });
  if (QCoreApplication* app = QCoreApplication::instance())
    QObject::connect(app, &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
}

SystemClock::~SystemClock() = default;

}  // namespace velmora
