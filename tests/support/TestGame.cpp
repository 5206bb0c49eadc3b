/*
 * Wires a game to test services, paints each symbol as a flat colour, and turns nine wheel stops
 * into scripted random values.
 */
#include "TestGame.h"

namespace velmora::testing {

QRgb SymbolTestColor(int code) { return qRgb(10 + 20 * code, 200 - 10 * code, 40 + 15 * code); }

void FillTestSymbolSheets(Graphics& graphics) {
  graphics.Picture2.clear();
  graphics.Picture3.clear();
  for (int code = 0; code < 12; ++code) {
    const int x64 = 64 * (code % 4), y64 = 64 * (code / 4);
    graphics.Picture2.fillRectRgb(x64, y64, x64 + 63, y64 + 63, SymbolTestColor(code));
    const int x32 = 32 * (code % 4), y32 = 32 * (code / 4);
    graphics.Picture3.fillRectRgb(x32, y32, x32 + 31, y32 + 31, SymbolTestColor(code));
  }
}

TestGame::TestGame() {
  window.shows = &game;
  ConnectServices(game, random, clock, nullptr, &window);
  FillTestSymbolSheets(game.graphics);
}

// Values are interleaved by frame; wheel w gets 12 * w + 1 of them, so wheel 0 gets one and wheel
// 8 gets 97.
void ScriptSpin(ScriptedRandom& random, const std::array<int, 9>& stops) {
  for (int frame = 0; frame < 130; ++frame)
    for (int wheel = 0; wheel < 9; ++wheel)
      if (frame <= 12 * wheel) {
        // Stop 3 gives -3, wrapped to 17, and pushes 17.5 / 20 = 0.875; the half keeps the value
        // clear of rounding at a slot's edge.
        const int k = ((stops[static_cast<size_t>(wheel)] - 6) % 20 + 20) % 20;
        random.push((k + 0.5) / 20.0);
      }
  random.push(0.1);
}

}  // namespace velmora::testing
