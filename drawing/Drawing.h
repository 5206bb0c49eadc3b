// The game's own drawing routines shared by every hand-drawn window: the etched line, the
// sunken frame, three-colour shadow text and the bitmap digit renderer.
#pragma once

#include <QString>

namespace velmora {

class Surface;

// A line with a dark-grey edge above and left and a white edge below and right, drawn with
// the target's current pen width.
void DrawEtchedLine(Surface& target, int x1, int y1, int x2, int y2, int color);
// A sunken light-grey frame around (x1, y1)..(x2, y2), corners inclusive; the area is filled
// light grey too.
void DrawBevelBox(Surface& target, int x1, int y1, int x2, int y2);
// Text printed three times: at (x, y) in the first colour, at (x + 2, y + 2) in the second and
// at (x + 1, y + 1) in the third, which is the face. Leaves the text colour at the third.
void PrintShadowText(Surface& target, int x, int y, int firstColor, int secondColor, int thirdColor,
                     const QString& text);

// How the digit renderer shows zeros.
enum ZeroStyle : int {
  kBlankLeadingZeros = 0,     // leading zeros blank but the one before the point
  kShowLeadingZeros = 1,      // leading zeros shown
  kBlankUnlessAboveZero = 2,  // leading zeros blank, every digit blank unless the value is above 0
};

// Digits from the digit sheet (188 x 147) in colour row `row`, first cell's top-left at (x, y).
void DrawDigits(Surface& target, const Surface& digitSheet, int x, int y, int row,
                const QString& text, ZeroStyle zeroStyle);

}  // namespace velmora
