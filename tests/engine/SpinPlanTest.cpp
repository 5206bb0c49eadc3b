// The spin plan with scripted draws, and the animation's pacing, stop clicks and early end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "EngineFixtures.h"

namespace velmora::testing {
namespace {

// Wheel j's last draw is taken at frame 12j; the draws come frame by frame, wheels in order.
int LastDrawIndexOf(int wheel) {
  int index = 0, last = -1;
  for (int f = 0; f < 130; ++f) {
    for (int j = 0; j < kWheels; ++j) {
      if (f <= 12 * j) {
        if (j == wheel) last = index;
        ++index;
      }
    }
  }
  return last;
}

TEST(PlanSpin, LastDrawDecidesTheStopAndEveryOffsetStaysOnTheStrip) {
  // Last draws k = 14 (position 0, offset 18), 13 (position 19, offset 1272), then others;
  // every earlier draw is 0.999 (k = 19) so only the last draw can matter.
  const int lastK[kWheels] = {14, 13, 0, 5, 6, 19, 7, 2, 14};
  std::vector<double> draws(441, 0.999);
  for (int j = 0; j < kWheels; ++j)
    draws[static_cast<size_t>(LastDrawIndexOf(j))] = (lastK[j] + 0.25) / 20.0;
  TestGame tg;
  for (double d : draws) tg.random.push(d);
  GameState& s = tg.state();
  s.Spins[0] = 41;
  PlanSpin(tg.game);

  EXPECT_EQ(tg.random.reseeds, 1);
  EXPECT_EQ(tg.random.draws, 441);
  EXPECT_EQ(s.Spins[0], 42);
  EXPECT_EQ(s.StopIndex[0], 0);
  EXPECT_EQ(s.SpinFrames[0][2][129], 18);
  EXPECT_EQ(s.StopIndex[1], 19);
  EXPECT_EQ(s.SpinFrames[1][2][129], 1272);
  for (int j = 0; j < kWheels; ++j) {
    EXPECT_EQ(s.StopIndex[static_cast<size_t>(j)], (lastK[j] + 6) % 20) << "wheel " << j;
    const int landing = 33 + 12 * j;
    for (int f = 0; f <= 130; ++f) {
      const int offset = s.SpinFrames[j][2][f];
      ASSERT_GE(offset, 0);
      ASSERT_LE(offset, 1319);
      ASSERT_EQ(s.SpinFrames[j][0][f], 170 + 80 * (j % 3));
      ASSERT_EQ(s.SpinFrames[j][1][f], 67 + 112 * (j / 3));
      // Blurring frames show a whole symbol centred; the wheel holds still from its landing.
      if (f <= 12 * j) {
        ASSERT_EQ(offset % 66, 18) << "wheel " << j << " frame " << f;
      }
      if (f >= landing) {
        ASSERT_EQ(offset, s.SpinFrames[j][2][landing]);
      }
    }
    // Still moving on the frame before landing.
    EXPECT_NE(s.SpinFrames[j][2][landing - 1], s.SpinFrames[j][2][landing]);
    EXPECT_EQ(s.SpinFrames[j][2][landing], 18 + 66 * s.StopIndex[static_cast<size_t>(j)]);
  }
}

// The plan as it was first written, kept as the reference: all draws first, then each wheel's
// frames one by one from the frame before. The plan proper must give the same frames.
void ReferencePlan(GameState& s, Random& random) {
  random.reseed();
  s.CurrentSpins() = static_cast<int32_t>(static_cast<uint32_t>(s.CurrentSpins()) + 1u);
  int16_t drawn[9][97];
  for (int f = 0; f <= 96; ++f) {
    for (int j = f == 0 ? 0 : (f - 1) / 12 + 1; j < 9; ++j) {
      drawn[j][f] = static_cast<int16_t>(std::clamp(static_cast<int>(random.next() * 20), 0, 19));
    }
  }
  const auto step = [](int e) {
    if (e <= 5) return -32;
    if (e <= 8) return -16;
    if (e <= 24) return -8;
    if (e <= 27) return -4;
    return -2;
  };
  for (int j = 0; j < 9; ++j) {
    auto& x = s.SpinFrames[j][0];
    auto& y = s.SpinFrames[j][1];
    auto& offset = s.SpinFrames[j][2];
    const int landing = 12 * j + 33;
    for (int f = 0; f < 130; ++f) {
      if (f > landing) {
        x[f] = x[f - 1];
        y[f] = y[f - 1];
        offset[f] = offset[f - 1];
        continue;
      }
      x[f] = static_cast<int16_t>(170 + 80 * (j % 3));
      y[f] = static_cast<int16_t>(67 + 112 * (j / 3));
      const int e = f + 1 - 12 * j;
      const int v = e <= 1 ? 66 * drawn[j][f] + 36 : offset[f - 1] + step(e);
      int next = v - 18;
      if (next < 0) next += 1320;
      offset[f] = static_cast<int16_t>(next);
    }
  }
  for (int j = 0; j < 9; ++j) {
    s.StopIndex[static_cast<size_t>(j)] = static_cast<int16_t>(s.SpinFrames[j][2][129] / 66);
    for (int item = 0; item < 3; ++item) s.SpinFrames[j][item][130] = s.SpinFrames[j][item][129];
  }
}

// A plan as the game takes it and as the simulator takes it (stops and rest frame only).
struct PlannedGames {
  Game reference, withFrames, restOnly;
  PlannedGames() {
    restOnly.playFrames = false;
    for (Game* g : {&reference, &withFrames, &restOnly}) SetRestFrame(g->state);
  }
  void Plan(Random& forReference, Random& forFrames, Random& forRest) {
    ReferencePlan(reference.state, forReference);
    withFrames.random = &forFrames;
    restOnly.random = &forRest;
    PlanSpin(withFrames);
    PlanSpin(restOnly);
  }
  // Everything the plan decides agrees with the reference; `what` names the spin.
  void ExpectSameAsReference(const std::string& what) const {
    const GameState &r = reference.state, &f = withFrames.state, &o = restOnly.state;
    ASSERT_EQ(f.StopIndex, r.StopIndex) << what;
    ASSERT_EQ(o.StopIndex, r.StopIndex) << what;
    ASSERT_EQ(f.Spins, r.Spins) << what;
    ASSERT_EQ(o.Spins, r.Spins) << what;
    ASSERT_EQ(0, std::memcmp(f.SpinFrames, r.SpinFrames, sizeof r.SpinFrames)) << what;
    for (int j = 0; j < kWheels; ++j) {
      for (int item = 0; item < 3; ++item)
        ASSERT_EQ(o.SpinFrames[j][item][130], r.SpinFrames[j][item][130]) << what;
    }
  }
};

TEST(PlanSpin, SeededSpinsGiveTheReferenceFramesAndTakeTheSameDraws) {
  for (uint64_t seed : {1ull, 20261220ull}) {
    SeededRandom a(seed), b(seed), c(seed);
    PlannedGames games;
    for (int spin = 0; spin < 2500; ++spin) {
      games.Plan(a, b, c);
      const std::string what = "seed " + std::to_string(seed) + " spin " + std::to_string(spin);
      games.ExpectSameAsReference(what);
      // Each plan took exactly as many draws: the streams are still in step.
      const double next = a.next();
      ASSERT_EQ(b.next(), next) << what;
      ASSERT_EQ(c.next(), next) << what;
    }
  }
}

TEST(PlanSpin, EdgeDrawsGiveTheReferenceFrames) {
  // Every wheel on every position (draws k/20 exactly, the lowest of each position), the last
  // number below 1, and draws out of range that the plan clamps.
  std::vector<std::vector<double>> scripts;
  for (int k = 0; k < 20; ++k) scripts.push_back({k / 20.0});
  scripts.push_back({0x1.fffffffffffffp-1});
  scripts.push_back({1.0});
  scripts.push_back({-0.25});
  std::vector<double> mixed;
  for (int i = 0; i < 441; ++i) mixed.push_back(((i * 7) % 20) / 20.0 + (i % 3) * 0.0249);
  scripts.push_back(mixed);
  for (size_t i = 0; i < scripts.size(); ++i) {
    ScriptedRandom a, b, c;
    for (double d : scripts[i]) {
      a.push(d);
      b.push(d);
      c.push(d);
    }
    PlannedGames games;
    games.Plan(a, b, c);
    games.ExpectSameAsReference("script " + std::to_string(i));
    EXPECT_EQ(b.draws, 441);
    EXPECT_EQ(c.draws, 441);
    EXPECT_EQ(c.reseeds, 1);
  }
}

// A window recording the fake clock's time at every frame and when each stop click came.
class FrameClockWindow : public SpinWindow {
 public:
  explicit FrameClockWindow(FakeClock& clock) : clock_(clock) {}
  void RunPendingEvents() override {
    frameTimes.push_back(clock_.now);
    SpinWindow::RunPendingEvents();
  }
  void PlayStopSound() override {
    stopFrames.push_back(static_cast<int>(frameTimes.size()));
    SpinWindow::PlayStopSound();
  }
  std::vector<uint32_t> frameTimes;
  std::vector<int> stopFrames;

 private:
  FakeClock& clock_;
};

TEST(AnimateSpin, FramesArePacedAndWheelsClickAsTheyLand) {
  for (int speed = 0; speed < 4; ++speed) {
    SpinGame sg;
    FrameClockWindow window(sg.clock);
    sg.game.window = &window;
    SpinSpeedCommand(sg.game, speed);
    const uint32_t delay = static_cast<uint32_t>(sg.state().FrameDelay);
    sg.clock.now = 0xFFFFFF00u;  // the tick counter wraps during the spin
    PlanSpin(sg.game);
    window.calls.clear();
    const uint32_t start = sg.clock.now;
    ASSERT_TRUE(AnimateSpin(sg.game));
    ASSERT_EQ(window.frameTimes.size(), 131u);
    EXPECT_GE(window.frameTimes[0] - start, delay + 1);
    for (size_t f = 1; f < window.frameTimes.size(); ++f) {
      ASSERT_GE(window.frameTimes[f] - window.frameTimes[f - 1], delay + 1)
          << "speed " << speed << " frame " << f;
    }
    // Stop clicks on frames 33, 45, ... 129 (recorded before that frame's events ran).
    EXPECT_EQ(window.stopFrames, (std::vector<int>{33, 45, 57, 69, 81, 93, 105, 117, 129}));
    EXPECT_EQ(window.calls.first(), QStringLiteral("SetButtonImages 2"));
    EXPECT_EQ(window.calls.last(), QStringLiteral("SetButtonImages 0"));
  }
}

TEST(AnimateSpin, DrawsEveryWheelFromItsStripAndCountsAutoSpins) {
  SpinGame sg;
  GameState& s = sg.state();
  sg.random.queue({0, 1, 2, 3, 4, 5, 6, 7, 8});
  PlanSpin(sg.game);
  s.AutoSpin = 0;
  s.AutoSpinCount = 5;
  ASSERT_TRUE(AnimateSpin(sg.game));
  EXPECT_EQ(s.AutoSpinCount, 5);
  // At rest each window shows its stop's symbol in rows 16..79 and white rows 14, 15, 80, 81.
  const Surface& face = sg.window.surface;
  for (int j = 0; j < kWheels; ++j) {
    const int x = 170 + 80 * (j % 3), y = 67 + 112 * (j / 3);
    const QRgb symbol = SymbolTestColor(SymbolOnWheel(s, j));
    EXPECT_EQ(face.pixel(x, y + 16), symbol) << j;
    EXPECT_EQ(face.pixel(x + 63, y + 79), symbol) << j;
    EXPECT_EQ(face.pixel(x, y + 15), qRgb(255, 255, 255)) << j;
    EXPECT_EQ(face.pixel(x, y + 80), qRgb(255, 255, 255)) << j;
  }
  s.AutoSpin = 1;
  PlanSpin(sg.game);
  AnimateSpin(sg.game);
  EXPECT_EQ(s.AutoSpinCount, 6);
}

// The window is told when the frames begin and when they end, however the animation ends;
// a machine nobody watches has no frames to tell of.
TEST(AnimateSpin, TellsTheWindowWhenTheFramesRunAndEnd) {
  struct FramesWindow : SpinWindow {
    void FramesRunning(bool running) override { told.push_back(running); }
    void RunPendingEvents() override {
      ++framesSeen;
      SpinWindow::RunPendingEvents();
    }
    std::vector<bool> told;
    int framesSeen = 0;
  };
  struct Case {
    int closeAfterFrames;  // 0: the spin runs to its end
    bool playFrames;
    std::vector<bool> told;
    int frames;
  };
  const Case cases[] = {
      {0, true, {true, false}, 131}, {10, true, {true, false}, 10}, {0, false, {}, 0}};
  for (const Case& c : cases) {
    SpinGame sg;
    FramesWindow window;
    sg.game.window = &window;
    sg.game.playFrames = c.playFrames;
    window.betweenFrames = [&] {
      if (window.framesSeen == c.closeAfterFrames) window.closing = true;
    };
    PlanSpin(sg.game);
    AnimateSpin(sg.game);
    EXPECT_EQ(window.told, c.told) << c.closeAfterFrames;
    EXPECT_EQ(window.framesSeen, c.frames) << c.closeAfterFrames;
  }
}

// The machine's repaint draws the wheels from the shown-wheels picture: whether the spin runs
// to its end or the program closes during it, that picture holds the last frame the machine
// showed, and that frame is each wheel's strip at the frame's offset.
TEST(AnimateSpin, ShownWheelsHoldTheLastFrameDrawn) {
  struct Case {
    int closeAfterFrames;  // 0: the spin runs to its end
    int lastFrame;
  };
  for (const Case c : {Case{0, 130}, Case{10, 9}, Case{40, 39}}) {
    SpinGame sg;
    GameState& s = sg.state();
    sg.random.queue({3, 1, 4, 1, 5, 9, 2, 6, 5});
    int frames = 0;
    sg.window.betweenFrames = [&] {
      if (++frames == c.closeAfterFrames) sg.window.closing = true;
    };
    PlanSpin(sg.game);
    EXPECT_EQ(AnimateSpin(sg.game), c.closeAfterFrames == 0);
    const Surface& face = sg.window.surface;
    const Surface& shown = sg.game.graphics.ShownWheels;
    ASSERT_EQ(shown.width(), 64 * kWheels);
    for (int j = 0; j < kWheels; ++j) {
      const Surface& strip = sg.game.graphics.SlotWheel[static_cast<size_t>(StripColumnOf(j))];
      const int x = 170 + 80 * (j % 3), y = 67 + 112 * (j / 3);
      const int offset = s.SpinFrames[j][2][c.lastFrame];
      for (int row = 0; row < 96; ++row) {
        for (int col = 0; col < 64; ++col) {
          const QRgb want = strip.pixel(col, offset + row);
          ASSERT_EQ(face.pixel(x + col, y + row), want)
              << "wheel " << j << " at " << col << "," << row << " closing " << c.closeAfterFrames;
          ASSERT_EQ(shown.pixel(64 * j + col, row), want)
              << "wheel " << j << " at " << col << "," << row << " closing " << c.closeAfterFrames;
        }
      }
    }
  }
}

TEST(AnimateSpin, AMachineNobodyWatchesSkipsTheFramesOnly) {
  SpinGame watched, unwatched;
  unwatched.game.playFrames = false;
  for (SpinGame* sg : {&watched, &unwatched}) {
    sg->random.queue({3, 1, 4, 1, 5, 9, 2, 6, 5});
    BetCommand(sg->game, 8);
    SpinCommand(sg->game);
  }
  EXPECT_EQ(unwatched.state().StopIndex, watched.state().StopIndex);
  EXPECT_EQ(unwatched.state().Credits, watched.state().Credits);
  EXPECT_EQ(unwatched.random.plans, watched.random.plans);
  EXPECT_EQ(unwatched.window.eventRuns, 0);
  EXPECT_EQ(unwatched.window.count(QStringLiteral("PlayStopSound")), 0);
  EXPECT_EQ(watched.window.count(QStringLiteral("PlayStopSound")), 9 * watched.random.plans);
  unwatched.state().AutoSpin = 1;
  EXPECT_TRUE(AnimateSpin(unwatched.game));
  EXPECT_EQ(unwatched.state().AutoSpinCount, 1);
}

TEST(AnimateSpin, StopsAtOnceWhenTheProgramCloses) {
  {
    SpinGame sg;
    int frames = 0;
    sg.window.betweenFrames = [&] {
      if (++frames == 10) sg.window.closing = true;
    };
    PlanSpin(sg.game);
    EXPECT_FALSE(AnimateSpin(sg.game));
    EXPECT_EQ(frames, 10);
  }
  {
    SpinGame sg;
    sg.clock.quitting = true;
    PlanSpin(sg.game);
    EXPECT_FALSE(AnimateSpin(sg.game));
    EXPECT_EQ(sg.window.eventRuns, 0);
  }
}

}  // namespace
}  // namespace velmora::testing
