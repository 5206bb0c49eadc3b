// The millisecond tick count and a wait that lets window events run while it waits.
#pragma once

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <vector>

namespace velmora {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since some fixed moment (wraps like a 32-bit tick counter).
  virtual uint32_t tickCount() = 0;
  // Sleep until the tick count reaches `tick`, running window events meanwhile. Returns false
  // when the application is quitting, so an animation or a sound can stop at once.
  virtual bool waitUntil(uint32_t tick) = 0;
  // The program is ending: the waits under way end now and every later one returns false at
  // once, so nothing (a sound's wait, a frame's) holds up the exit.
  virtual void endWaits() {}
};

// The real clock: a monotonic timer, and a wait in a local event loop ended at the due moment
// by a timer descriptor of the system's monotonic clock, which wakes the loop to within
// microseconds (it sleeps; it never spins a core). Where the system gives no such descriptor,
// a precise single-shot timer ends the loop a millisecond early and one short sleep the rest.
class SystemClock final : public Clock {
 public:
  SystemClock();
  ~SystemClock() override;
  uint32_t tickCount() override;
  bool waitUntil(uint32_t tick) override;
  void endWaits() override;

 private:
  struct Waiter {
    Waiter();
    ~Waiter();
    // Ends the loop at `dueNs` of the system's monotonic clock: true when the descriptor
    // took it, false when the timer must stand in.
    bool armAt(qint64 dueNs);
    void disarm();
    QEventLoop loop;
    QTimer timer;
    int timerFd = -1;  // the due moment's descriptor; -1 when the system gave none
    std::unique_ptr<QSocketNotifier> due;
    bool timedOut = false;
  };
  std::vector<std::unique_ptr<Waiter>> waiters_;
  size_t depth_ = 0;
  bool ended_ = false;
};

}  // namespace velmora
