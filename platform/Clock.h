// The millisecond tick count and a wait that lets window events run while it waits.
#pragma once

#include <cstdint>

namespace velmora {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since some fixed moment (wraps like a 32-bit tick counter).
  virtual uint32_t tickCount() = 0;
  // Sleep until the tick count reaches `tick`, running window events meanwhile. Returns false
  // when the application is quitting, so an animation or a sound can stop at once.
  virtual bool waitUntil(uint32_t tick) = 0;
  // Run the window events that are pending now, without waiting.
  virtual void processEvents() = 0;
};

// The real clock: a monotonic timer, and a wait in a local event loop ended by a precise
// single-shot timer (it sleeps; it never spins a core).
class SystemClock final : public Clock {
 public:
  SystemClock();
  uint32_t tickCount() override;
  bool waitUntil(uint32_t tick) override;
  void processEvents() override;
};

// Tests: time moves only when a wait asks it to, or by advance().
class FakeClock final : public Clock {
 public:
  uint32_t tickCount() override { return now; }
  bool waitUntil(uint32_t tick) override {
    ++waits;
    if (static_cast<int32_t>(tick - now) > 0) now = tick;
    return !quitting;
  }
  void processEvents() override { ++eventRuns; }
  void advance(uint32_t ms) { now += ms; }
  uint32_t now = 1000;
  int waits = 0;
  int eventRuns = 0;
  bool quitting = false;
};

}  // namespace velmora
