// Synthetic digits and screens for the results and chart tests.
#include "ResultsFixtures.h"

#include "surface/Surface.h"

namespace velmora::testing {

// Gives each digit-sheet cell one flat colour, red telling the cell and green the row, so a drawn
// figure can be read back from single pixels. The sheet must be filled before the window under
// test paints.
QRgb DigitCellColor(int cell, int row) { return qRgb(7 + 18 * cell, 20 + 30 * row, 77); }

void FillTestDigitSheet(Graphics& graphics) {
  Surface& sheet = graphics.Digits;
  for (int row = 0; row < 7; ++row) {
    const int y = 21 * row;
    for (int d = 0; d <= 10; ++d)
      sheet.fillRectRgb(16 * d, y, 16 * d + 15, y + 20, DigitCellColor(d, row));
    sheet.fillRectRgb(176, y, 181, y + 20, DigitCellColor(kPointCell, row));
    sheet.fillRectRgb(182, y, 187, y + 20, DigitCellColor(12, row));
  }
}

int DigitCellAt(const Game& game, const Surface& surface, int x, int y) {
  const QRgb seen = surface.pixel(x, y);
  for (int cell = 0; cell <= 12; ++cell)
    if (seen == DigitCellColor(cell, game.state.DigitColor)) return cell;
  return -1;
}

QString ReadDigits(const ShownGame& game, const Surface& surface, int x, int y, int cells) {
  QString text;
  int pen = x;
  for (int i = 0; i < cells; ++i) {
    // Three pixels in falls inside the 6-pixel point as well as a 16-pixel digit, so one sample
    // identifies the cell before its width is known.
    const int cell = DigitCellAt(game, surface, pen + 3, y + 10);
    if (cell == kPointCell) {
      text += QLatin1Char('.');
      pen += 6;
      continue;
    }
    if (cell >= 0 && cell <= 9)
      text += QChar('0' + cell);
    else if (cell == kBlankCell)
      text += QLatin1Char('_');
    else
      text += QLatin1Char('?');
    pen += 16;
  }
  return text;
}

void ShowSymbols(GameState& state, const std::array<int16_t, 9>& symbols) {
  for (int w = 0; w < kWheels; ++w) {
    // A separate row for each wheel keeps a later symbol from overwriting an earlier one where
    // wheels share a strip column.
    state.StopIndex[static_cast<size_t>(w)] = static_cast<int16_t>(w);
    state.ReelStrips[w][StripColumnOf(w)] = symbols[static_cast<size_t>(w)];
  }
}

}  // namespace velmora::testing
