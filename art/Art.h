// The game's artwork, drawn as SVG and rendered at start-up into pictures of the exact
// geometry the drawing code copies from.
#pragma once

#include <QIcon>
#include <QImage>

namespace velmora {

namespace art {

// The machine's sheets at a device pixel ratio: the sizes below are logical, the image holds
// round(ratio * size) pixels and carries the ratio. Each cell is rendered with its corner on the
// device pixel round(ratio * corner), where a drawing surface of that scale copies it from.
QImage SymbolSheet(int cellSize, double ratio = 1.0);  // 64 -> 256 x 192, 32 -> 128 x 96, white
QImage DigitSheet(double ratio = 1.0);                 // 188 x 147
QImage CoinSheet(double ratio = 1.0);                  // 62 x 105
// Button faces 127 x 75; button 0 Spin, 1 Bet 1, 2 Bet 8; face 0 up, 1 pressed, 2 dimmed.
QImage ButtonFace(int button, int face, double ratio = 1.0);
QImage Logo(double ratio = 1.0);  // 107 x 118
QIcon AppIcon();                  // 16, 32, 48 and 64 pixels; needs the application object
QImage AppIconImage(int size);    // one size of it, premultiplied ARGB

// Card parts (geometry of the card renderer), at a device pixel ratio as the sheets above; the
// masks stay one-bit at every ratio.
QImage CardBlank(double ratio = 1.0);     // 73 x 98: white card, black outside the rounded corners
QImage CardMask(double ratio = 1.0);      // 73 x 98: black inside the card, white outside
QImage CardBack(double ratio = 1.0);      // 73 x 98: black outside the rounded corners
QImage SuitPips(double ratio = 1.0);      // 60 x 30: 15 x 15 pips on white, suit s at 15s; row 0 up
QImage SuitPipsMask(double ratio = 1.0);  // 60 x 30: black shapes on white
QImage SmallSuits(double ratio = 1.0);    // 44 x 24: 11 x 12 signs, suit s at 11s; row 0 up
QImage RankGlyphs(bool red, double ratio = 1.0);  // 117 x 28: 9 x 14 glyphs, rank r at 9r - 9
QImage CourtPictures(double ratio = 1.0);  // 141 x 148: king 0, queen 47, jack 94; row 74 red

}  // namespace art
}  // namespace velmora
