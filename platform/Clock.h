// The millisecond tick count and a wait that lets window events run while it waits.
#pragma once

#include <QEventLoop>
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

// The real clock: a monotonic timer, and a wait in a local event loop ended by a precise
// single-shot timer (it sleeps; it never spins a core).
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
    QEventLoop loop;
    QTimer timer;
    bool timedOut = false;
  };
  std::vector<std::unique_ptr<Waiter>> waiters_;
  size_t depth_ = 0;
  bool ended_ = false;
};

}  // namespace velmora
