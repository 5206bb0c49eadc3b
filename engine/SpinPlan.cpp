// The spin plan (the nine random stops and 131 frames of wheel positions, all decided before
// anything moves) and the animation that plays it against the millisecond clock.
#include <algorithm>
#include <array>

#include "GameWindow.h"
#include "Procedures.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace velmora {

namespace {

constexpr int kRestFrame = kFrames - 1;  // 130
constexpr int kWheelLag = 12;            // frames between the stops of neighbouring wheels
constexpr int kLandingFrame = 33;        // wheel 0 comes to rest here, wheel j 12j later
constexpr int kSymbolPitch = 66;         // strip rows from one position to the next

// Wheel j blurs (shows a random symbol every frame) up to frame 12j, then slows down for
// kLandingFrame frames and stays at rest from frame 12j + 33.
constexpr int LastBlurFrame(int wheel) { return kWheelLag * wheel; }
constexpr int FirstBlurringWheel(int frame) { return frame == 0 ? 0 : (frame - 1) / kWheelLag + 1; }

// The draws a plan takes, in their order: frame by frame, and within a frame every wheel still
// blurring, wheels 0 to 8.
constexpr int kPlanDraws = [] {
  int count = 0;
  for (int f = 0; f <= LastBlurFrame(kWheels - 1); ++f) count += kWheels - FirstBlurringWheel(f);
  return count;
}();
static_assert(kPlanDraws == 441);

// Where each wheel's last draw (the one its stop depends on) stands among the plan's draws.
constexpr std::array<int, kWheels> kLastDrawOf = [] {
  std::array<int, kWheels> last{};
  int index = 0;
  for (int f = 0; f <= LastBlurFrame(kWheels - 1); ++f) {
    for (int j = FirstBlurringWheel(f); j < kWheels; ++j, ++index) {
      if (f == LastBlurFrame(j)) last[static_cast<size_t>(j)] = index;
    }
  }
  return last;
}();

// Rows a decelerating wheel moves on top of the constant -18, by frame of its slow-down (e).
constexpr int DecelerationStep(int e) {
  if (e <= 5) return -32;
  if (e <= 8) return -16;
  if (e <= 24) return -8;
  if (e <= 27) return -4;
  return -2;
}

// The strip offset of a blurring wheel: the drawn symbol, centred.
constexpr int BlurOffset(int position) { return kSymbolPitch * position + 36 - 18; }

int DrawnPosition(double draw) {
  return std::clamp(static_cast<int>(draw * kStripPositions), 0, kStripPositions - 1);
}

// A wheel's slow-down depends only on its last draw: for each drawn position, the strip
// offsets of every frame after the wheel's last random symbol, the slow-down and then the
// offset it rests at, as long as wheel 0 needs it (wheel j takes the first 129 - 12j).
constexpr int kAfterBlurFrames = kRestFrame - 1;  // frames 1..129 of wheel 0
using SlowDown = std::array<int16_t, kAfterBlurFrames>;
constexpr std::array<SlowDown, kStripPositions> kSlowDowns = [] {
  std::array<SlowDown, kStripPositions> table{};
  for (int p = 0; p < kStripPositions; ++p) {
    int offset = BlurOffset(p);
    for (int i = 0; i < kAfterBlurFrames; ++i) {
      if (i < kLandingFrame) {
        offset += DecelerationStep(i + 2) - 18;
        if (offset < 0) offset += kStripPeriod;
      }
      table[static_cast<size_t>(p)][static_cast<size_t>(i)] = static_cast<int16_t>(offset);
    }
  }
  return table;
}();

// Every frame of a wheel shows it at its own place on the machine face.
using FrameRow = std::array<int16_t, kFrames>;
constexpr std::array<std::array<FrameRow, 2>, kWheels> kWheelPlaces = [] {
  std::array<std::array<FrameRow, 2>, kWheels> places{};
  for (int j = 0; j < kWheels; ++j) {
    for (int16_t& x : places[static_cast<size_t>(j)][0])
      x = static_cast<int16_t>(WheelPlaceOf(j).x);
    for (int16_t& y : places[static_cast<size_t>(j)][1])
      y = static_cast<int16_t>(WheelPlaceOf(j).y);
  }
  return places;
}();

}  // namespace

void PlanSpin(Game& game) {
  GameState& s = game.state;
  game.random->reseed();
  // Wraps like the 32-bit counter it is, rather than overflowing.
  s.CurrentSpins() = static_cast<int32_t>(static_cast<uint32_t>(s.CurrentSpins()) + 1u);

  // Every draw is taken, in the plan's order, whether or not the frames are wanted: they
  // decide the outcome and move the random stream on. The stops depend only on each wheel's
  // last draw; without frames the others are passed over, still in their turn.
  Random& random = *game.random;
  double draws[kPlanDraws];
  int lastPositions[kWheels];
  if (game.playFrames) {
    random.nextBatch(draws, kPlanDraws);
    for (int j = 0; j < kWheels; ++j)
      lastPositions[j] = DrawnPosition(draws[kLastDrawOf[static_cast<size_t>(j)]]);
  } else {
    double lastDraws[kWheels];
    random.takeAt(kLastDrawOf.data(), kWheels, lastDraws, kPlanDraws);
    for (int j = 0; j < kWheels; ++j) lastPositions[j] = DrawnPosition(lastDraws[j]);
  }

  const SlowDown* slowDowns[kWheels];
  for (int j = 0; j < kWheels; ++j) {
    const size_t w = static_cast<size_t>(j);
    slowDowns[j] = &kSlowDowns[static_cast<size_t>(lastPositions[j])];
    const int16_t rest = slowDowns[j]->back();
    s.StopIndex[w] = static_cast<int16_t>(rest / kSymbolPitch);
    s.SpinFrames[j][0][kRestFrame] = kWheelPlaces[w][0][kRestFrame];
    s.SpinFrames[j][1][kRestFrame] = kWheelPlaces[w][1][kRestFrame];
    s.SpinFrames[j][2][kRestFrame] = rest;
  }
  // A machine nobody watches needs only the stops and the rest frame.
  if (!game.playFrames) return;

  const double* draw = draws;
  for (int f = 0; f <= LastBlurFrame(kWheels - 1); ++f) {
    for (int j = FirstBlurringWheel(f); j < kWheels; ++j)
      s.SpinFrames[j][2][f] = static_cast<int16_t>(BlurOffset(DrawnPosition(*draw++)));
  }
  for (int j = 0; j < kWheels; ++j) {
    const size_t w = static_cast<size_t>(j);
    std::copy(kWheelPlaces[w][0].begin(), kWheelPlaces[w][0].end(), s.SpinFrames[j][0]);
    std::copy(kWheelPlaces[w][1].begin(), kWheelPlaces[w][1].end(), s.SpinFrames[j][1]);
    const int firstAfterBlur = LastBlurFrame(j) + 1;
    std::copy_n(slowDowns[j]->begin(), kRestFrame - firstAfterBlur,
                s.SpinFrames[j][2] + firstAfterBlur);
  }
}

bool AnimateSpin(Game& game) {
  GameState& s = game.state;
  GameWindow& window = *game.window;
  Clock& clock = *game.clock;
  window.SetButtonImages(kButtonDimmed);
  // The window shows the frames while they run, and as usual from the moment they end.
  // The wheels stay as the last frame drawn left them, however the animation ends.
  struct FramesShown {
    explicit FramesShown(GameWindow& w, bool frames) : window(frames ? &w : nullptr) {
      if (window != nullptr) window->FramesRunning(true);
    }
    ~FramesShown() {
      if (window == nullptr) return;
      if (lastFrame >= 0) window->WheelsStopped(lastFrame);
      window->FramesRunning(false);
    }
    GameWindow* window;
    int lastFrame = -1;
  } framesShown(window, game.playFrames);
  uint32_t t = clock.tickCount();
  for (int f = 0; game.playFrames && f < kFrames; ++f) {
    if (window.IsClosing()) return false;
    // The frame is due once the tick count exceeds t + FrameDelay.
    if (!clock.waitUntil(t + static_cast<uint32_t>(s.FrameDelay) + 1u)) return false;
    t = clock.tickCount();
    window.DrawWheelFrame(f);
    framesShown.lastFrame = f;
    if (f >= kLandingFrame && f < kRestFrame && (f - kLandingFrame) % kWheelLag == 0)
      window.PlayStopSound();
    window.RunPendingEvents();
    if (window.IsClosing()) return false;
  }
  window.SetButtonImages(kButtonUp);
  if (s.AutoSpin == 1) ++s.AutoSpinCount;
  return true;
}

}  // namespace velmora
