// Shared set-up of the results and chart tests: a synthetic digit sheet with a known colour
// per cell, and a screen of chosen symbols.
#pragma once

#include <QRgb>
#include <QString>
#include <array>
#include <cstdint>
#include <ostream>

#include "drawing/ShownGame.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace velmora::testing {

// Digit sheet cells: 0..9 the digits, 10 the blank, 11 the point, 12 the colon.
inline constexpr int kBlankCell = 10;
inline constexpr int kPointCell = 11;
QRgb DigitCellColor(int cell, int row);
void FillTestDigitSheet(Graphics& graphics);

// What a DrawDigits cell at (x, y) shows: the cell number whose colour it has (row DigitColor),
// or -1 when it shows none of them.
int DigitCellAt(const Game& game, const Surface& surface, int x, int y);

// Reads `cells` digit cells drawn from (x, y): a digit as itself, a blank cell as '_', the
// point as '.', anything else as '?'. So "0003.75" in zero style 0 reads "___3.75".
QString ReadDigits(const ShownGame& game, const Surface& surface, int x, int y, int cells);

// Puts symbols[w] on wheel w: wheel w stops at strip row w of its own strip column.
void ShowSymbols(GameState& state, const std::array<int16_t, 9>& symbols);

}  // namespace velmora::testing
