// A game wired to test doubles: scripted random numbers, a fake clock and a recording window,
// with plain synthetic symbol art so strips and sheets have known pixels.
#pragma once

#include <array>
#include <memory>

#include "MoneyTesting.h"
#include "RecordingWindow.h"
#include "drawing/ShownGame.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "support/FakeClock.h"
#include "support/ScriptedRandom.h"

namespace velmora::testing {

struct TestGame {
  TestGame();
  ShownGame game;
  ScriptedRandom random;
  FakeClock clock;
  RecordingWindow window;
  GameState& state() { return game.state; }
};

// Fills the symbol sheets with a flat colour per symbol code (code c gets SymbolTestColor(c))
// on white, so a test can tell which symbol a strip row shows.
void FillTestSymbolSheets(Graphics& graphics);
QRgb SymbolTestColor(int code);

// Scripts the draws of one spin plan so that wheel j rests on stops[j]: a wheel's last draw k
// decides its stop, (k + 6) mod 20. Then one draw for the cue that follows the evaluation.
void ScriptSpin(ScriptedRandom& random, const std::array<int, 9>& stops);

}  // namespace velmora::testing
