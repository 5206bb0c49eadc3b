// Helpers of the engine tests: screens written as nine letters, a random source that steers
// every planned spin onto a chosen screen, and a game wired for whole spin sequences.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <functional>
#include <ostream>
#include <vector>

#include "EvaluationScreens.h"
#include "engine/Procedures.h"
#include "support/TestGame.h"

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '{' << list.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace velmora::testing {

// Puts the screen on the wheels: wheel w rests on position w, whose cell of the wheel's strip
// column gets the symbol (distinct positions, so the nine never collide).
inline void SetScreen(GameState& state, const char* text) {
  const auto symbols = ParseScreen(text);
  for (int w = 0; w < kWheels; ++w) {
    state.StopIndex[static_cast<size_t>(w)] = static_cast<int16_t>(w);
    state.ReelStrips[w][StripColumnOf(w)] = symbols[static_cast<size_t>(w)];
  }
}

// A random source that makes each planned spin stop on the next queued stop positions. It
// tells the plan from the evaluation by the order of their reseeds: every spin reseeds once to
// plan and once to evaluate. Without a queued spin the wheels stop on `fallback`.
class StopsRandom final : public Random {
 public:
  using Stops = std::array<int, 9>;
  void reseed() override {
    if (reseeds_++ % 2 == 0) {
      current_ = fallback;
      if (!queue_.empty()) {
        current_ = queue_.front();
        queue_.pop_front();
      }
      draw_ = 0;
      ++plans;
    }
  }
  double next() override {
    // The plan's draws come frame by frame, wheels 0..8 within a frame, from the wheels still
    // blurring (wheel j up to frame 12j); a stop p needs the draw k = (p + 14) mod 20.
    const int wheel = WheelOfDraw(draw_++);
    if (wheel < 0) return 0.5;  // the win cue's draw
    const int k = (current_[static_cast<size_t>(wheel)] + 14) % 20;
    return (k + 0.5) / 20.0;
  }
  void queue(const Stops& stops) { queue_.push_back(stops); }
  void queueAll(int position) { queue_.push_back(Same(position)); }
  static Stops Same(int p) { return {p, p, p, p, p, p, p, p, p}; }

  // No line and no screen bonus pays on the normal strips: 0,1,2 / 4,5,7 / 5,2,1 show
  // Grapes DoubleBar Watermelon / TripleBar Plum Grapes / Plum Watermelon DoubleBar.
  Stops fallback = {0, 1, 2, 4, 5, 7, 5, 2, 1};
  int plans = 0;

 private:
  static int WheelOfDraw(int index) {
    static const std::vector<int> wheels = [] {
      std::vector<int> order;
      for (int f = 0; f < 130; ++f) {
        for (int j = 0; j < kWheels; ++j) {
          if (f <= 12 * j) order.push_back(j);
        }
      }
      return order;
    }();
    return index < static_cast<int>(wheels.size()) ? wheels[static_cast<size_t>(index)] : -1;
  }
  std::deque<Stops> queue_;
  Stops current_{};
  int reseeds_ = 0;
  int draw_ = 0;
};

// A game at its start values with strips built, steered by StopsRandom, whose results window
// takes every win, and whose window can run a hook between animation frames.
class SpinWindow : public RecordingWindow {
 public:
  void RunPendingEvents() override {
    RecordingWindow::RunPendingEvents();
    if (betweenFrames) betweenFrames();
  }
  std::function<void()> betweenFrames;
};

struct SpinGame {
  SpinGame() {
    game.random = &random;
    game.clock = &clock;
    game.window = &window;
    window.shows = &game;
    FillTestSymbolSheets(game.graphics);
    SelectGameVariant(game.state, 0);
    ResetGameState(game.state);
    BuildReelStrips(game);
    SetRestFrame(game.state);
    window.onPayoffs = [this] { game.state.Credits += game.state.SpinWin; };
  }
  GameState& state() { return game.state; }
  ShownGame game;
  StopsRandom random;
  FakeClock clock;
  SpinWindow window;
};

}  // namespace velmora::testing
