// The etched line, the sunken frame, shadow text and the bitmap digit renderer.
#include "Drawing.h"

#include "platform/NumberFormat.h"
#include "platform/Palette.h"
#include "surface/Surface.h"

namespace velmora {

// The two edges go down first, one pixel up-left and one pixel down-right, and the coloured line
// last, so it stays on top wherever a wide pen makes the three overlap.
void DrawEtchedLine(Surface& target, int x1, int y1, int x2, int y2, int color) {
  target.drawLine(x1 - 1, y1 - 1, x2 - 1, y2 - 1, kDarkGrey);
  target.drawLine(x1 + 1, y1 + 1, x2 + 1, y2 + 1, kWhite);
  target.drawLine(x1, y1, x2, y2, color);
}

void DrawBevelBox(Surface& target, int x1, int y1, int x2, int y2) {
  // The rings below lie one pixel apart, so a wider pen would smear one over the next. The width
  // stays at 1 afterwards; a caller that draws wider lines must set its own again.
  target.setPenWidth(1);
  // The fill has to come before the outlines, which are drawn over it. With x1 = 10 it starts at
  // 7, the dark edge stands at 8, the black outline at 9, and the caller's area begins at 10.
  target.fillRect(x1 - 3, y1 - 3, x2 + 3, y2 + 3, kLightGrey);
  // Black outline: left side upward, top rightward, right downward, bottom leftward.
  target.drawLine(x1 - 1, y2 + 1, x1 - 1, y1 - 1, kBlack);
  target.drawLine(x1 - 1, y1 - 1, x2 + 1, y1 - 1, kBlack);
  target.drawLine(x2 + 1, y1 - 1, x2 + 1, y2 + 1, kBlack);
  target.drawLine(x2 + 1, y2 + 1, x1 - 1, y2 + 1, kBlack);
  // Dark edge on the left and top, light edge on the right and bottom: a sunken frame.
  target.drawLine(x1 - 2, y2 + 2, x1 - 2, y1 - 2, kDarkGrey);
  target.drawLine(x1 - 2, y1 - 2, x2 + 2, y1 - 2, kDarkGrey);
  target.drawLine(x2 + 2, y1 - 2, x2 + 2, y2 + 2, kWhite);
  target.drawLine(x2 + 2, y2 + 2, x1 - 2, y2 + 2, kWhite);
  target.setPenWidth(1);
}

void PrintShadowText(Surface& target, int x, int y, int firstColor, int secondColor, int thirdColor,
                     const QString& text) {
  target.setPrintPosition(x, y);
  target.setTextColor(firstColor);
  target.print(text);
  target.setPrintPosition(x + 2, y + 2);
  target.setTextColor(secondColor);
  target.print(text);
  // The face sits between the other two copies and is printed last, covering them where they
  // overlap, so the first colour shows at its upper left and the second at its lower right.
  target.setPrintPosition(x + 1, y + 1);
  target.setTextColor(thirdColor);
  target.print(text);
}

namespace {

constexpr int kCellHeight = 21;
constexpr int kDigitWidth = 16;
constexpr int kBlankX = 160;
constexpr int kPointX = 176;
constexpr int kColonX = 182;
constexpr int kPointWidth = 6;

}  // namespace

// Works in two passes over one pen position: the run of leading zeros, then the rest of the text.
// With kBlankLeadingZeros, "0.50" at x puts a blank at x, replaces it with a zero because a point
// follows, then draws the point at x + 16, the 5 at x + 22 and the last 0 at x + 38. A text of
// zeros alone, such as "0", stays blank in that style.
void DrawDigits(Surface& target, const Surface& digitSheet, int x, int y, int row,
                const QString& text, ZeroStyle zeroStyle) {
  const int sy = kCellHeight * row;
  const bool valueAboveZero = LeadingNumber(text) > 0;
  int pen = x;
  int i = 0;
  const int n = static_cast<int>(text.size());
  while (i < n && text[i] == QLatin1Char('0')) {
    const int sx = zeroStyle == kShowLeadingZeros ? 0 : kBlankX;
    target.copyBlock(pen, y, kDigitWidth, kCellHeight, digitSheet, sx, sy);
    pen += kDigitWidth;
    ++i;
  }
  // A value below one shows a zero before the point rather than a bare point.
  if (zeroStyle != kBlankUnlessAboveZero && i > 0 && i < n && text[i] == QLatin1Char('.') &&
      text[i - 1] == QLatin1Char('0')) {
    // The pen has already moved past the blank cell, so the zero is drawn one cell back and the
    // pen stays where it is.
    target.copyBlock(pen - kDigitWidth, y, kDigitWidth, kCellHeight, digitSheet, 0, sy);
  }
  for (; i < n; ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('.')) {
      target.copyBlock(pen, y, kPointWidth, kCellHeight, digitSheet, kPointX, sy);
      pen += kPointWidth;
    } else if (c == QLatin1Char(':')) {
      target.copyBlock(pen, y, kPointWidth, kCellHeight, digitSheet, kColonX, sy);
      pen += kPointWidth;
    } else {
      int sx = kBlankX;
      // Only kBlankUnlessAboveZero looks at the value: "0.00" then shows just its point, while
      // "0.50" shows the digits after it.
      if (zeroStyle != kBlankUnlessAboveZero || valueAboveZero) {
        const int digit = c.isDigit() ? c.digitValue() : 0;
        sx = kDigitWidth * digit;
      }
      target.copyBlock(pen, y, kDigitWidth, kCellHeight, digitSheet, sx, sy);
      pen += kDigitWidth;
    }
  }
}

}  // namespace velmora
