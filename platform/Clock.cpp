// The real millisecond clock: a monotonic tick count and a wait that sleeps in a local event
// loop, so window events run while an animation frame or a sound waits its turn.
#include "Clock.h"

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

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

QElapsedTimer& Monotonic() {
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return timer;
}

void WatchForQuit() {
  static QPointer<QCoreApplication> watched;
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || watched == app) return;
  watched = app;
  QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { quitting = true; });
}

bool ApplicationQuitting() { return quitting || QCoreApplication::closingDown(); }

// The system's monotonic clock, which the tick count and the timer descriptors both read.
qint64 SystemMonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

}  // namespace

SystemClock::SystemClock() {
  Monotonic();
  WatchForQuit();
}

uint32_t SystemClock::tickCount() { return static_cast<uint32_t>(Monotonic().elapsed()); }

bool SystemClock::waitUntil(uint32_t tick) {
  WatchForQuit();
  if (ended_ || ApplicationQuitting()) return false;
  if (static_cast<int32_t>(tick - tickCount()) <= 0) return true;
  QCoreApplication* app = QCoreApplication::instance();
  // The wait ends at the moment the tick count turns over to `tick`, not a timer's resolution
  // later, so frames keep their pace.
  const auto targetNs = [this, tick] {
    const qint64 nowNs = Monotonic().nsecsElapsed();
    const auto remaining = static_cast<int32_t>(tick - tickCount());
    return (nowNs / 1000000 + remaining) * 1000000;
  };
  qint64 leftNs = targetNs() - Monotonic().nsecsElapsed();
  if (app != nullptr && leftNs > 1500000) {
    // Waits nest (a sound's wait inside a handler run by a frame's wait), so each depth keeps
    // its own loop and timer, made once and reused by every later wait at that depth.
    if (waiters_.size() <= depth_) waiters_.push_back(std::make_unique<Waiter>());
    Waiter& waiter = *waiters_[depth_];
    ++depth_;
    waiter.timedOut = false;
    // The descriptor wakes the loop at the due moment itself, and the loop's own pass is then
    // the last: nothing is left to sleep and no events to run after it. The timer wakes it a
    // millisecond early, to be sure not to be a millisecond late.
    const bool exact = waiter.armAt(SystemMonotonicNs() + leftNs);
    if (!exact) waiter.timer.start(static_cast<int>((leftNs - 1000000) / 1000000));
    waiter.loop.exec();
    --depth_;
    // Only the application's own exit (or endWaits) ends this loop early (it ends every
    // running loop, and refuses to start new ones until the main loop runs again), so the game
    // is quitting.
    if (!waiter.timedOut) {
      waiter.timer.stop();
      waiter.disarm();
      if (!ended_) quitting = true;
      return false;
    }
    if (ended_ || ApplicationQuitting()) return false;
    leftNs = targetNs() - Monotonic().nsecsElapsed();
    if (exact && leftNs <= 0) return true;
  }
  if (leftNs > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(leftNs));
  // Events that arrived during the last stretch run before the caller goes on.
  if (app != nullptr) QCoreApplication::processEvents();
  return !ended_ && !ApplicationQuitting();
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
  timerFd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (timerFd >= 0) {
    due = std::make_unique<QSocketNotifier>(timerFd, QSocketNotifier::Read);
    QObject::connect(due.get(), &QSocketNotifier::activated, &loop, [this] {
      uint64_t expirations = 0;
      if (read(timerFd, &expirations, sizeof expirations) != sizeof expirations) return;
      timedOut = true;
      loop.quit();
    });
  }
  if (QCoreApplication* app = QCoreApplication::instance())
    QObject::connect(app, &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
}

SystemClock::Waiter::~Waiter() {
  due.reset();
  if (timerFd >= 0) close(timerFd);
}

bool SystemClock::Waiter::armAt(qint64 dueNs) {
  if (timerFd < 0) return false;
  itimerspec when{};
  when.it_value.tv_sec = static_cast<time_t>(dueNs / 1000000000);
  when.it_value.tv_nsec = static_cast<long>(dueNs % 1000000000);
  return timerfd_settime(timerFd, TFD_TIMER_ABSTIME, &when, nullptr) == 0;
}

void SystemClock::Waiter::disarm() {
  if (timerFd < 0) return;
  const itimerspec never{};
  timerfd_settime(timerFd, 0, &never, nullptr);
  uint64_t expirations = 0;
  [[maybe_unused]] const ssize_t drained = read(timerFd, &expirations, sizeof expirations);
}

SystemClock::~SystemClock() = default;

}  // namespace velmora
