// The shared drawing routines: bevel box, etched line, shadow text and the digit renderer.
#include <gtest/gtest.h>

#include "drawing/Drawing.h"
#include "platform/Palette.h"
#include "surface/Surface.h"

namespace velmora {
namespace {

// Draws on small in-memory surfaces and reads single pixels back, so each routine is checked by
// colour and position without a window or stored image. The frame, line and text tests compare
// with palette entries. The digit tests use a made-up sheet in which every cell has its own
// colour: DrawDigits copies cells from it, and ReadCells turns the colours found back into
// characters, so expectations can be written as text. The sheet's layout, CellColor and the widths
// ReadCells steps by must agree, or the digits read back wrongly.
TEST(DrawBevelBox, FramesTheAreaWithASunkenBorder) {
  Surface s(40, 40, qRgb(1, 2, 3));
  DrawBevelBox(s, 10, 10, 20, 20);
  const QRgb grey = PaletteColor(7), black = PaletteColor(0), dark = PaletteColor(8),
             white = PaletteColor(15);
  // The border adds three pixels around the area 10..20, so grey reaches 7 and 23, while 6 and 24
  // keep the background.
  EXPECT_EQ(s.pixel(7, 7), grey);
  EXPECT_EQ(s.pixel(23, 23), grey);
  EXPECT_EQ(s.pixel(15, 15), grey);  // the framed area is filled too
  EXPECT_EQ(s.pixel(6, 6), qRgb(1, 2, 3));
  EXPECT_EQ(s.pixel(24, 24), qRgb(1, 2, 3));
  // The innermost ring, one pixel outside the area, is black on all four sides, corners included.
  for (int i = 9; i <= 21; ++i) {
    EXPECT_EQ(s.pixel(9, i), black) << i;
    EXPECT_EQ(s.pixel(21, i), black) << i;
    EXPECT_EQ(s.pixel(i, 9), black) << i;
    EXPECT_EQ(s.pixel(i, 21), black) << i;
  }
  // The next ring is dark at the left and top and white at the right and bottom, which makes the
  // box look sunken. The loop stops short of its corners at 8 and 22.
  for (int i = 9; i <= 21; ++i) {
    EXPECT_EQ(s.pixel(8, i), dark) << i;
    EXPECT_EQ(s.pixel(i, 8), dark) << i;
    EXPECT_EQ(s.pixel(22, i), white) << i;
    EXPECT_EQ(s.pixel(i, 22), white) << i;
  }
}

TEST(DrawEtchedLine, WidePenHasDarkEdgeAboveAndLightEdgeBelow) {
  Surface s(60, 40);
  s.setPenWidth(5);
  DrawEtchedLine(s, 10, 20, 50, 20, 12);
  EXPECT_EQ(s.pixel(30, 20), PaletteColor(12));
  // A pen of 5 centred on y = 20 covers 18 to 22, so the edges show at 17 and 23, just outside it.
  EXPECT_EQ(s.pixel(30, 17), PaletteColor(8));   // above the coloured line
  EXPECT_EQ(s.pixel(30, 23), PaletteColor(15));  // below it
}

TEST(PrintShadowText, ShowsOnlyTheFaceWhenEdgesMatchTheBackground) {
  Surface s(100, 40);
  s.setFont(FontSpec{QStringLiteral("MS Sans Serif"), 24, true, false});
  PrintShadowText(s, 5, 2, 0, 0, 14, QStringLiteral("7"));
  int face = 0, other = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 100; ++x) {
      if (s.pixel(x, y) == PaletteColor(14))
        ++face;
      else if (s.pixel(x, y) != PaletteColor(0))
        ++other;
    }
  // The bound is loose because the glyph's size depends on the font found. The exact zero for
  // other colours also rules out blended, smoothed pixels.
  EXPECT_GT(face, 20);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(s.textColor(), 14);
}

// A digit sheet whose cells each carry their own colour, so the cell a target shows can be read.
QRgb CellColor(int row, int cell) { return qRgb(10 + 30 * row, 5 + 20 * cell, 77); }
// Cells 0 to 9 are the digits. Even row 6, cell 12 gives red 190 and green 245, so no component
// overflows and no two cells share a colour.
constexpr int kBlankCell = 10, kPointCell = 11, kColonCell = 12;

// Eleven cells of 16 pixels and two of 6 make the width of 188; seven rows of 21 make the height
// of 147. The fill's right and bottom edges are inclusive, hence the 15 and 20.
Surface TestDigitSheet() {
  Surface sheet(188, 147);
  for (int row = 0; row < 7; ++row) {
    const int y = 21 * row;
    for (int d = 0; d < 11; ++d)
      sheet.fillRectRgb(16 * d, y, 16 * d + 15, y + 20, CellColor(row, d));
    sheet.fillRectRgb(176, y, 181, y + 20, CellColor(row, kPointCell));
    sheet.fillRectRgb(182, y, 187, y + 20, CellColor(row, kColonCell));
  }
  return sheet;
}

// The cells drawn from x = 0, read back: digits as '0'..'9', the blank as '_', point '.'.
QString ReadCells(const Surface& target, int row, int count) {
  QString out;
  int x = 0;
  for (int i = 0; i < count; ++i) {
    // Samples one pixel inside the cell, then moves on by that cell's width, 6 for a point and 16
    // otherwise. One wrong width would therefore shift all later reads.
    const QRgb c = target.pixel(x + 1, 1);
    if (c == CellColor(row, kPointCell)) {
      out += QLatin1Char('.');
      x += 6;
    } else if (c == CellColor(row, kBlankCell)) {
      out += QLatin1Char('_');
      x += 16;
    } else {
      bool found = false;
      for (int d = 0; d < 10; ++d)
        if (c == CellColor(row, d)) {
          out += QChar('0' + d);
          found = true;
        }
      // An undrawn cell ends here too, as the black target matches no sheet colour.
      if (!found) out += QLatin1Char('?');
      x += 16;
    }
  }
  return out;
}

TEST(DrawDigits, ZeroStylesAsTheStatusPanelAndResultsWindowUseThem) {
  // Blanking leading zeros spares the one before the point: "0000000.00" shows six blanks, then
  // 0.00. With kBlankUnlessAboveZero that zero goes as well, so "0000.50" shows four blanks, then
  // .50. The point itself is drawn in every style.
  struct Case {
    const char* text;
    ZeroStyle style;
    const char* shown;
  } cases[] = {
      {"000000", kBlankLeadingZeros, "______"},          // spin count 0
      {"000007", kBlankLeadingZeros, "_____7"},          // spin count 7
      {"0000000.00", kBlankLeadingZeros, "______0.00"},  // credits 0
      {"0001234.50", kBlankLeadingZeros, "___1234.50"},  // credits 1234.5
      {"00.00", kBlankLeadingZeros, "_0.00"},            // wager 0
      {"0.25", kShowLeadingZeros, "0.25"},               // coin value
      {"1.00", kShowLeadingZeros, "1.00"},
      {"0000.00", kBlankUnlessAboveZero, "____.__"},  // unlit results figure
      {"0000.50", kBlankUnlessAboveZero, "____.50"},
      {"0000.50", kBlankLeadingZeros, "___0.50"},
      {"-01.50", kBlankLeadingZeros, "001.50"},  // a minus sign is drawn as a digit 0 ...
      {"-01.50", kShowLeadingZeros, "001.50"},
      // ... or blank, as is all of a value not above zero
      {"-01.50", kBlankUnlessAboveZero, "___.__"},
  };
  const Surface sheet = TestDigitSheet();
  for (const Case& c : cases) {
    // Two rows prove that the row argument picks the colour, since a cell from another row reads
    // back as '?'.
    for (int row : {2, 4}) {
      Surface target(200, 21);
      DrawDigits(target, sheet, 0, 0, row, QString::fromLatin1(c.text), c.style);
      EXPECT_EQ(ReadCells(target, row, static_cast<int>(strlen(c.shown))),
                QString::fromLatin1(c.shown))
          << c.text << " style " << c.style << " row " << row;
    }
  }
}

TEST(DrawDigits, CellsAreOpaqueAndPlacedAtTheirPitch) {
  const Surface sheet = TestDigitSheet();
  Surface target(200, 40, qRgb(9, 9, 9));
  DrawDigits(target, sheet, 10, 5, 3, QStringLiteral("12.5"), kBlankLeadingZeros);
  // From x = 10 the cells start at 10, 26, 42 and 48, and the narrow point makes the last step 6.
  // The 5 ends at 63, so 64 and 9 must keep the background. Reading y = 25 checks the bottom line
  // of a cell 21 high.
  EXPECT_EQ(target.pixel(10, 5), CellColor(3, 1));
  EXPECT_EQ(target.pixel(26, 25), CellColor(3, 2));
  EXPECT_EQ(target.pixel(42, 5), CellColor(3, kPointCell));
  EXPECT_EQ(target.pixel(48, 5), CellColor(3, 5));
  EXPECT_EQ(target.pixel(64, 5), qRgb(9, 9, 9));
  EXPECT_EQ(target.pixel(9, 5), qRgb(9, 9, 9));
}

}  // namespace
}  // namespace velmora
