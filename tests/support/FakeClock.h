// A clock for tests whose time moves only when a wait asks it to.
#pragma once

#include <cstdint>

#include "platform/Clock.h"

namespace velmora {

// Tests: time moves only when a wait asks it to, or by advance().
class FakeClock final : public Clock {
 public:
  uint32_t tickCount() override { return now; }
  bool waitUntil(uint32_t tick) override {
    ++waits;
    if (static_cast<int32_t>(tick - now) > 0) now = tick;
    return !quitting;
  }
  void endWaits() override { quitting = true; }
  void advance(uint32_t ms) { now += ms; }
  uint32_t now = 1000;
  int waits = 0;
  bool quitting = false;
};

}  // namespace velmora
