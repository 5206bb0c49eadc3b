// The spin plan (the nine random stops and 131 frames of wheel positions, all decided before
// anything moves) and the animation that plays it against the millisecond clock.
#include <algorithm>

#include "GameWindow.h"
#include "Procedures.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace velmora {

namespace {

constexpr int kRestFrame = kFrames - 1;  // 130
constexpr int kWheelLag = 12;            // frames between the stops of neighbouring wheels
constexpr int kLandingFrame = 33;        // wheel 0 comes to rest here, wheel j 12j later

// Rows a decelerating wheel moves on top of the constant -18, by frame of its slow-down (e).
int DecelerationStep(int e) {
  if (e <= 5) return -32;
  if (e <= 8) return -16;
  if (e <= 24) return -8;
  if (e <= 27) return -4;
  return -2;
}

}  // namespace

void PlanSpin(Game& game) {
  GameState& s = game.state;
  game.random->reseed();
  // Wraps like the 32-bit counter it is, rather than overflowing.
  s.CurrentSpins() = static_cast<int32_t>(static_cast<uint32_t>(s.CurrentSpins()) + 1u);

  // The draws come first, in the plan's order: frame by frame, and within a frame every wheel
  // still blurring (wheel j up to frame 12j), wheels 0 to 8. Wheel by wheel the frames follow.
  int16_t drawn[kWheels][kWheelLag * (kWheels - 1) + 1];
  for (int f = 0; f <= kWheelLag * (kWheels - 1); ++f) {
    for (int j = f == 0 ? 0 : (f - 1) / kWheelLag + 1; j < kWheels; ++j) {
      drawn[j][f] = static_cast<int16_t>(std::clamp(
          static_cast<int>(game.random->next() * kStripPositions), 0, kStripPositions - 1));
    }
  }

  for (int j = 0; j < kWheels; ++j) {
    auto& x = s.SpinFrames[j][0];
    auto& y = s.SpinFrames[j][1];
    auto& offset = s.SpinFrames[j][2];
    const int16_t wheelX = static_cast<int16_t>(170 + 80 * (j % 3));
    const int16_t wheelY = static_cast<int16_t>(67 + 112 * (j / 3));
    const int landing = kWheelLag * j + kLandingFrame;
    for (int f = 0; f < kRestFrame; ++f) {
      if (f > landing) {
        // Stopped: the frame before, unchanged.
        x[f] = x[f - 1];
        y[f] = y[f - 1];
        offset[f] = offset[f - 1];
        continue;
      }
      x[f] = wheelX;
      y[f] = wheelY;
      const int e = f + 1 - kWheelLag * j;
      // Still blurring: a random symbol, centred, every frame; then slowing down.
      const int v = e <= 1 ? 66 * drawn[j][f] + 36 : offset[f - 1] + DecelerationStep(e);
      int next = v - 18;
      if (next < 0) next += kStripPeriod;
      offset[f] = static_cast<int16_t>(next);
    }
  }

  for (int j = 0; j < kWheels; ++j) {
    s.StopIndex[static_cast<size_t>(j)] =
        static_cast<int16_t>(s.SpinFrames[j][2][kRestFrame - 1] / 66);
    for (int item = 0; item < 3; ++item)
      s.SpinFrames[j][item][kRestFrame] = s.SpinFrames[j][item][kRestFrame - 1];
  }
}

bool AnimateSpin(Game& game) {
  GameState& s = game.state;
  GameWindow& window = *game.window;
  Clock& clock = *game.clock;
  window.SetButtonImages(2);
  const Surface* strips[kWheels];
  for (int j = 0; j < kWheels; ++j)
    strips[j] = &game.graphics.SlotWheel[static_cast<size_t>(StripColumnOf(j))];
  uint32_t t = clock.tickCount();
  for (int f = 0; game.playFrames && f < kFrames; ++f) {
    // The frame is due once the tick count exceeds t + FrameDelay.
    if (!clock.waitUntil(t + static_cast<uint32_t>(s.FrameDelay) + 1u)) return false;
    t = clock.tickCount();
    Surface& machine = window.MachineSurface();
    for (int j = 0; j < kWheels; ++j) {
      machine.copyBlock(s.SpinFrames[j][0][f], s.SpinFrames[j][1][f], 64, 96, *strips[j], 0,
                        s.SpinFrames[j][2][f]);
    }
    if (f >= kLandingFrame && f < kRestFrame && (f - kLandingFrame) % kWheelLag == 0)
      window.PlayStopSound();
    window.RunPendingEvents();
    if (window.IsClosing()) return false;
  }
  window.SetButtonImages(0);
  if (s.AutoSpin == 1) ++s.AutoSpinCount;
  return true;
}

}  // namespace velmora
