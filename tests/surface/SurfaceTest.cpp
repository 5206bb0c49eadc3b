// Pixels of the drawing surface: block copies and their clipping, lines and boxes, printed text
// and the font mapping.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <set>
#include <utility>

#include "platform/Palette.h"
#include "surface/Surface.h"

namespace velmora {
namespace {

constexpr QRgb kBlackRgb = qRgb(0, 0, 0);

// The set of pixels that are not the given background colour.
std::set<std::pair<int, int>> PixelsNot(const Surface& s, QRgb background) {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (s.pixel(x, y) != background) out.insert({x, y});
  return out;
}

TEST(SurfaceTest, RasterOperationsAreBitwiseOnRgb) {
  struct Case {
    RasterOp op;
    QRgb target, source, expected;
  } cases[] = {
      {RasterOp::Copy, qRgb(10, 20, 30), qRgb(200, 100, 50), qRgb(200, 100, 50)},
      {RasterOp::And, qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(0, 0, 0)},  // mask punches
      {RasterOp::And, qRgb(0x5a, 0x3c, 0xf0), qRgb(255, 255, 255), qRgb(0x5a, 0x3c, 0xf0)},
      {RasterOp::And, qRgb(0xf0, 0x0f, 0xff), qRgb(0x3c, 0x3c, 0x81), qRgb(0x30, 0x0c, 0x81)},
      {RasterOp::Or, qRgb(0, 0, 0), qRgb(12, 34, 56), qRgb(12, 34, 56)},  // adds on black
      {RasterOp::Or, qRgb(0xf0, 0x0f, 0x01), qRgb(0x0f, 0x0f, 0x80), qRgb(0xff, 0x0f, 0x81)},
  };
  for (const Case& c : cases) {
    Surface target(4, 4, c.target);
    Surface source(2, 2, c.source);
    target.copyBlock(1, 1, 2, 2, source, 0, 0, c.op);
    EXPECT_EQ(target.pixel(1, 1), c.expected) << static_cast<int>(c.op);
    EXPECT_EQ(target.pixel(2, 2), c.expected);
    EXPECT_EQ(target.pixel(0, 0), c.target);
    EXPECT_EQ(target.pixel(3, 3), c.target);
  }
}

TEST(SurfaceTest, BlockCopiesAreClippedAtBothSurfacesEdges) {
  // Source pixel (x, y) holds colour (x, y, 1), so each copied pixel tells where it came from.
  Surface source(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) source.setPixel(x, y, qRgb(x, y, 1));

  struct Case {
    int x, y, w, h, sx, sy;
  } cases[] = {
      {-3, -2, 6, 6, 0, 0},    // target left and top edges
      {5, 6, 10, 10, 0, 0},    // past the target's right and bottom
      {0, 0, 6, 6, -2, -3},    // before the source's origin
      {2, 2, 20, 20, 5, 6},    // past the source's far edges
      {-2, 0, 4, 4, 6, -1},    // both at once
      {0, 0, 0, 5, 0, 0},      // empty block
      {100, 100, 4, 4, 0, 0},  // wholly outside
  };
  for (const Case& c : cases) {
    Surface target(8, 8, qRgb(9, 9, 9));
    target.copyBlock(c.x, c.y, c.w, c.h, source, c.sx, c.sy);
    for (int ty = 0; ty < 8; ++ty) {
      for (int tx = 0; tx < 8; ++tx) {
        const int fx = c.sx + (tx - c.x);
        const int fy = c.sy + (ty - c.y);
        const bool inBlock = tx >= c.x && tx < c.x + c.w && ty >= c.y && ty < c.y + c.h;
        const bool inSource = fx >= 0 && fx < 8 && fy >= 0 && fy < 8;
        const QRgb expected = inBlock && inSource ? qRgb(fx, fy, 1) : qRgb(9, 9, 9);
        ASSERT_EQ(target.pixel(tx, ty), expected)
            << "case " << c.x << "," << c.y << " pixel " << tx << "," << ty;
      }
    }
  }
}

TEST(SurfaceTest, OverlappingCopyWithinOneSurfaceReadsTheOriginal) {
  Surface s(6, 1);
  for (int x = 0; x < 6; ++x) s.setPixel(x, 0, qRgb(x, 0, 0));
  s.copyBlock(1, 0, 5, 1, s, 0, 0);
  for (int x = 1; x < 6; ++x) EXPECT_EQ(s.pixel(x, 0), qRgb(x - 1, 0, 0));
}

TEST(SurfaceTest, OnePixelLinesLeaveOutTheirEndPoint) {
  struct Case {
    int x1, y1, x2, y2;
    std::set<std::pair<int, int>> pixels;
  } cases[] = {
      {1, 2, 5, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
      {5, 2, 1, 2, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
      {3, 5, 3, 1, {{3, 5}, {3, 4}, {3, 3}, {3, 2}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
      {2, 2, 2, 2, {}},
  };
  for (const Case& c : cases) {
    Surface s(8, 8);
    s.drawLine(c.x1, c.y1, c.x2, c.y2, 15);
    EXPECT_EQ(PixelsNot(s, kBlackRgb), c.pixels)
        << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    for (auto [x, y] : c.pixels) EXPECT_EQ(s.pixel(x, y), PaletteColor(15));
  }
}

TEST(SurfaceTest, FourLinesOfAnOutlineMeetExactly) {
  Surface s(12, 12);
  s.drawLine(2, 9, 2, 2, 12);  // left side upward, top rightward, right downward, bottom leftward
  s.drawLine(2, 2, 9, 2, 12);
  s.drawLine(9, 2, 9, 9, 12);
  s.drawLine(9, 9, 2, 9, 12);
  Surface box(12, 12);
  box.drawRect(2, 2, 9, 9, 12);
  std::set<std::pair<int, int>> expected;
  for (int i = 2; i <= 9; ++i) expected.insert({{i, 2}, {i, 9}, {2, i}, {9, i}});
  EXPECT_EQ(PixelsNot(s, kBlackRgb), expected);
  EXPECT_EQ(PixelsNot(box, kBlackRgb), expected);
}

TEST(SurfaceTest, WidePenDrawsASolidLineOfItsWidth) {
  Surface s(40, 20);
  s.setPenWidth(5);
  s.drawLine(10, 10, 30, 10, 14);
  const QRgb yellow = PaletteColor(14);
  for (int x = 10; x <= 30; ++x) {  // end points included, five rows thick
    for (int y = 8; y <= 12; ++y) ASSERT_EQ(s.pixel(x, y), yellow) << x << "," << y;
    EXPECT_EQ(s.pixel(x, 7), kBlackRgb);
    EXPECT_EQ(s.pixel(x, 13), kBlackRgb);
  }
  EXPECT_EQ(s.pixel(5, 10), kBlackRgb);
  EXPECT_EQ(s.pixel(35, 10), kBlackRgb);

  Surface diagonal(40, 40);
  diagonal.setPenWidth(3);
  diagonal.drawLine(5, 5, 30, 30, 15);
  for (int i = 5; i <= 30; ++i) {  // no gaps across the line
    EXPECT_EQ(diagonal.pixel(i, i), PaletteColor(15));
    EXPECT_EQ(diagonal.pixel(i + 1, i), PaletteColor(15));
    EXPECT_EQ(diagonal.pixel(i, i + 1), PaletteColor(15));
  }
  EXPECT_EQ(diagonal.pixel(20, 10), kBlackRgb);
  EXPECT_EQ(s.penWidth(), 5);
  s.setPenWidth(0);
  EXPECT_EQ(s.penWidth(), 1);
}

TEST(SurfaceTest, FilledRectanglesIncludeBothCornersAndClip) {
  Surface s(10, 10);
  s.fillRect(7, 6, 2, 3, 9);  // corners in either order
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      EXPECT_EQ(s.pixel(x, y), x >= 2 && x <= 7 && y >= 3 && y <= 6 ? PaletteColor(9) : kBlackRgb);
  s.fillRect(-5, -5, 100, 0, 15);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(s.pixel(x, 0), PaletteColor(15));
  EXPECT_EQ(s.pixel(0, 1), kBlackRgb);
  s.fillRectRgb(20, 20, 30, 30, qRgb(1, 2, 3));  // wholly outside: nothing, no crash
  s.drawRect(-3, -3, 40, 40, 12);
  EXPECT_EQ(s.pixel(0, 0), PaletteColor(15));
}

TEST(SurfaceTest, ResizeKeepsTheOverlapAndFillsNewAreaWithBackground) {
  Surface s(4, 3, qRgb(7, 7, 7));
  s.setPixel(3, 2, qRgb(1, 2, 3));
  s.setPixel(1, 1, qRgb(4, 5, 6));
  s.setBackground(qRgb(50, 60, 70));
  s.setWidth(6);
  EXPECT_EQ(s.width(), 6);
  EXPECT_EQ(s.height(), 3);
  EXPECT_EQ(s.pixel(3, 2), qRgb(1, 2, 3));
  EXPECT_EQ(s.pixel(0, 0), qRgb(7, 7, 7));
  EXPECT_EQ(s.pixel(4, 0), qRgb(50, 60, 70));
  EXPECT_EQ(s.pixel(5, 2), qRgb(50, 60, 70));
  s.resize(2, 5);
  EXPECT_EQ(s.pixel(1, 1), qRgb(4, 5, 6));
  EXPECT_EQ(s.pixel(1, 4), qRgb(50, 60, 70));
  s.clear();
  EXPECT_EQ(s.pixel(1, 1), qRgb(50, 60, 70));
  EXPECT_EQ(s.pixel(-1, 0), kBlackRgb);  // reads outside are black, writes outside ignored
  s.setPixel(-1, 0, qRgb(1, 1, 1));
  s.setImage(QImage(3, 3, QImage::Format_ARGB32));
  EXPECT_EQ(s.image().format(), QImage::Format_RGB32);
  EXPECT_EQ(s.width(), 3);
}

TEST(SurfaceTest, EveryPixelChangeNotifies) {
  Surface s(10, 10);
  Surface source(2, 2);
  int changes = 0;
  s.setChangedHandler([&] { ++changes; });
  const std::function<void()> operations[] = {
      [&] { s.clear(); },
      [&] { s.setPixel(1, 1, qRgb(1, 1, 1)); },
      [&] { s.copyBlock(0, 0, 2, 2, source, 0, 0); },
      [&] { s.drawLine(0, 0, 5, 5, 3); },
      [&] { s.drawRect(0, 0, 5, 5, 3); },
      [&] { s.fillRect(0, 0, 5, 5, 3); },
      [&] { s.fillRectRgb(0, 0, 5, 5, qRgb(1, 2, 3)); },
      [&] { s.print(QStringLiteral("A")); },
      [&] { s.setWidth(12); },
      [&] { s.resize(12, 14); },
      [&] { s.setImage(QImage(3, 3, QImage::Format_RGB32)); },
  };
  int expected = 0;
  for (const auto& operation : operations) {
    operation();
    EXPECT_EQ(changes, ++expected);
  }
}

TEST(SurfaceTest, FontsMapToLiberationSansAtNinetySixDpi) {
  struct Case {
    double points;
    int pixels;
  } sizes[] = {{8, 11}, {8.25, 11}, {10, 13}, {12, 16}, {14, 19}, {24, 32}};
  for (const Case& c : sizes) {
    EXPECT_EQ(PointsToPixels(c.points), c.pixels) << c.points;
    EXPECT_EQ(ToQFont(FontSpec{QStringLiteral("MS Sans Serif"), c.points, true, false}).pixelSize(),
              c.pixels);
  }
  for (const QString& face : {QStringLiteral("MS Sans Serif"), QString()}) {
    const QFont font = ToQFont(FontSpec{face, 10, true, true});
    // Fails at once on a machine without fonts-liberation2, where a fallback face would draw.
    const QFontInfo resolved(font);
    EXPECT_EQ(resolved.family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(resolved.bold());
    EXPECT_TRUE(resolved.italic());
    EXPECT_TRUE(font.styleStrategy() & QFont::NoAntialias);
    EXPECT_TRUE(font.styleStrategy() & QFont::PreferMatch);
  }
}

// Small bold text printed white on black, with helpers to read its glyphs.
struct PrintedLine {
  PrintedLine(double points, const QString& text) : surface(200, 40) {
    surface.setFont(FontSpec{QStringLiteral("MS Sans Serif"), points, true, false});
    surface.setTextColor(15);
    surface.setPrintPosition(kLeft, 3);
    surface.print(text);
    for (int i = 0; i <= text.size(); ++i)
      starts.push_back(kLeft + surface.textWidth(text.left(i)));
  }
  bool inked(int x, int y) const { return surface.pixel(x, y) != qRgb(0, 0, 0); }
  bool inkedColumn(int x) const {
    for (int y = 0; y < surface.height(); ++y)
      if (inked(x, y)) return true;
    return false;
  }
  // The inked pixels of character i's cell, trimmed to their bounding box.
  QImage glyph(int i) const {
    QRect box;
    for (int x = starts[i]; x < starts[i + 1]; ++x)
      for (int y = 0; y < surface.height(); ++y)
        if (inked(x, y)) box |= QRect(x, y, 1, 1);
    return surface.image().copy(box);
  }
  // Separate marks: runs of inked columns.
  int marks() const {
    int count = 0;
    for (int x = 0; x < surface.width(); ++x)
      if (inkedColumn(x) && (x == 0 || !inkedColumn(x - 1))) ++count;
    return count;
  }
  static constexpr int kLeft = 3;
  Surface surface;
  std::vector<int> starts;
};

// Inked pixels along a glyph's middle row: both sides of a zero.
int InkAtMiddle(const QImage& glyph) {
  int ink = 0;
  for (int x = 0; x < glyph.width(); ++x)
    if (glyph.pixel(x, glyph.height() / 2) != qRgb(0, 0, 0)) ++ink;
  return ink;
}

// Small bold text of the one-bit surfaces: every zero alike, with more than two hairlines for
// sides, and a double hyphen stays two marks.
TEST(SurfaceTest, SmallBoldTextPrintsEvenly) {
  for (double points : {8.0, 8.25, 10.0}) {
    const PrintedLine line(points, QStringLiteral("1000"));
    const QImage zero = line.glyph(1);
    for (int i = 2; i < 4; ++i) EXPECT_EQ(line.glyph(i), zero) << points << " zero " << i;
    EXPECT_GE(InkAtMiddle(zero), 3) << points;
    EXPECT_EQ(PrintedLine(points, QStringLiteral("--")).marks(), 2) << points;
  }
}

TEST(SurfaceTest, PrintDrawsInTheTextCellAndMovesToTheNextLine) {
  Surface s(120, 60, qRgb(0, 0, 128));
  s.setFont(FontSpec{QStringLiteral("MS Sans Serif"), 12, true, false});
  s.setTextColor(14);
  s.setPrintPosition(10, 5);
  const QString text = QStringLiteral("Wager");
  const int width = s.textWidth(text);
  const int height = s.textHeight();
  EXPECT_GT(width, 30);
  EXPECT_GE(height, 16);
  s.print(text);
  EXPECT_EQ(s.printX(), 0);
  EXPECT_EQ(s.printY(), 5 + height);

  const auto inked = PixelsNot(s, qRgb(0, 0, 128));
  ASSERT_FALSE(inked.empty());
  int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
  for (auto [x, y] : inked) {
    EXPECT_EQ(s.pixel(x, y), PaletteColor(14)) << "antialiased pixel at " << x << "," << y;
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  EXPECT_GE(minX, 10);
  EXPECT_LE(maxX, 10 + width);
  EXPECT_GE(minY, 5);
  EXPECT_LT(maxY, 5 + height);
  EXPECT_LE(minX, 12);  // the text starts at the print position, not somewhere to its right
  EXPECT_LE(minY, 5 + height / 2);

  // A wider text measures wider; bold measures wider than plain.
  EXPECT_GT(s.textWidth(QStringLiteral("WagerWager")), width);
  Surface plain(1, 1);
  plain.setFont(FontSpec{QStringLiteral("MS Sans Serif"), 12, false, false});
  EXPECT_LT(plain.textWidth(text), width);
}

// The device pixels of a surface that are not the background colour, as rows of the device
// image.
std::set<std::pair<int, int>> DevicePixelsNot(const Surface& s, QRgb background) {
  std::set<std::pair<int, int>> out;
  const QImage& image = s.image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) | 0xff000000u) != (background | 0xff000000u)) out.insert({x, y});
  return out;
}

constexpr double kScales[] = {1.25, 1.5, 1.75, 2.0, 3.0};

TEST(SurfaceScaleTest, LogicalSizeStaysAndDevicePixelsFollowTheScale) {
  for (double scale : kScales) {
    Surface s(611, 441, kBlackRgb, scale);
    EXPECT_EQ(s.width(), 611);
    EXPECT_EQ(s.height(), 441);
    EXPECT_EQ(s.image().width(), std::lround(611 * scale)) << scale;
    EXPECT_EQ(s.image().height(), std::lround(441 * scale)) << scale;
    s.resize(100, 20);
    EXPECT_EQ(s.image().size(), QSize(std::lround(100 * scale), std::lround(20 * scale)));
    // Art rendered at a ratio comes with it and is taken as it comes.
    QImage art(std::lround(64 * scale), std::lround(32 * scale), QImage::Format_RGB32);
    art.fill(qRgb(1, 2, 3));
    art.setDevicePixelRatio(scale);
    Surface sheet;
    sheet.setImage(art);
    EXPECT_EQ(sheet.scale(), scale);
    EXPECT_EQ(sheet.width(), 64);
    EXPECT_EQ(sheet.height(), 32);
    EXPECT_EQ(sheet.pixel(63, 31), qRgb(1, 2, 3));
  }
}

TEST(SurfaceScaleTest, FillsBoxesAndLinesMeetWithoutGapsOrOverlaps) {
  for (double scale : kScales) {
    // A filled box and its outline one pixel around it: every device pixel of the outline's
    // area is either the fill or the outline, and nothing lies outside it.
    Surface s(40, 40, kBlackRgb, scale);
    s.fillRect(10, 10, 20, 25, 1);
    s.drawRect(9, 9, 21, 26, 2);
    const QRect outer = s.toDevice(QRect(QPoint(9, 9), QPoint(21, 26)));
    const QRect inner = s.toDevice(QRect(QPoint(10, 10), QPoint(20, 25)));
    for (int y = 0; y < s.image().height(); ++y) {
      for (int x = 0; x < s.image().width(); ++x) {
        const QRgb want = inner.contains(x, y)   ? PaletteColor(1)
                          : outer.contains(x, y) ? PaletteColor(2)
                                                 : kBlackRgb;
        ASSERT_EQ(s.image().pixel(x, y), want) << scale << " at " << x << "," << y;
      }
    }
    // A one-pixel line along a row covers the row's device pixels up to, not with, its end.
    Surface line(40, 10, kBlackRgb, scale);
    line.drawLine(5, 4, 15, 4, 3);
    const QRect span = line.toDevice(QRect(5, 4, 10, 1));
    EXPECT_EQ(DevicePixelsNot(line, kBlackRgb).size(), size_t(span.width()) * span.height());
    EXPECT_EQ(line.image().pixel(span.topLeft()), PaletteColor(3));
    EXPECT_EQ(line.image().pixel(span.bottomRight()), PaletteColor(3));
  }
}

TEST(SurfaceScaleTest, BlockCopiesTakeTheSheetsDevicePixels) {
  for (double scale : kScales) {
    // A sheet of 16-pixel cells, each device pixel of a distinct colour.
    Surface sheet(64, 32, kBlackRgb, scale);
    QImage pixels = sheet.image();
    for (int y = 0; y < pixels.height(); ++y)
      for (int x = 0; x < pixels.width(); ++x) pixels.setPixel(x, y, qRgb(x, y, 7));
    pixels.setDevicePixelRatio(scale);
    sheet.setImage(pixels);
    Surface target(100, 100, kBlackRgb, scale);
    target.copyBlock(30, 40, 16, 16, sheet, 32, 16);
    const QRect to = target.toDevice(QRect(30, 40, 16, 16));
    const QRect from = sheet.toDevice(QRect(32, 16, 16, 16));
    // Where both spans agree (every integer scale, most places at others), pixel for pixel.
    for (int dy = 0; dy < std::min(to.height(), from.height()); ++dy)
      for (int dx = 0; dx < std::min(to.width(), from.width()); ++dx)
        ASSERT_EQ(target.image().pixel(to.x() + dx, to.y() + dy),
                  pixels.pixel(from.x() + dx, from.y() + dy))
            << scale << " at " << dx << "," << dy;
    // Nothing lands outside the block, and the whole block is covered.
    const auto inked = DevicePixelsNot(target, kBlackRgb);
    EXPECT_EQ(inked.size(), size_t(to.width()) * to.height()) << scale;

    // A source of another scale is resampled: a plain block stays that colour.
    Surface other(16, 16, qRgb(200, 10, 10), 1.0);
    target.copyBlock(0, 0, 16, 16, other, 0, 0);
    EXPECT_EQ(target.pixel(0, 0), qRgb(200, 10, 10));
    EXPECT_EQ(target.pixel(15, 15), qRgb(200, 10, 10));
    EXPECT_EQ(target.pixel(16, 16), kBlackRgb);
  }
}

TEST(SurfaceScaleTest, TextKeepsItsLogicalMetricsAndIsDrawnAtTheDeviceSize) {
  Surface one(120, 40, kBlackRgb);
  one.setFont(FontSpec{QStringLiteral("MS Sans Serif"), 8, true, false});
  one.setTextColor(14);
  one.setPrintPosition(10, 5);
  one.print(QStringLiteral("Credits:"));
  const size_t inkAtOne = DevicePixelsNot(one, kBlackRgb).size();
  for (double scale : kScales) {
    Surface s(120, 40, kBlackRgb, scale);
    s.setFont(one.font());
    s.setTextColor(14);
    EXPECT_EQ(s.textWidth(QStringLiteral("Credits:")), one.textWidth(QStringLiteral("Credits:")));
    EXPECT_EQ(s.textHeight(), one.textHeight());
    s.setPrintPosition(10, 5);
    s.print(QStringLiteral("Credits:"));
    EXPECT_EQ(s.printY(), 5 + one.textHeight());
    // The glyphs are the larger font's, not the small one's pixels blown up: about scale^2 as
    // much ink, within the logical text cell.
    const auto inked = DevicePixelsNot(s, kBlackRgb);
    EXPECT_GT(inked.size(), inkAtOne * scale * scale * 0.6) << scale;
    EXPECT_LT(inked.size(), inkAtOne * scale * scale * 1.6) << scale;
    const QRect cell = s.toDevice(
        QRect(8, 5, one.textWidth(QStringLiteral("Credits:")) + 4, one.textHeight() + 1));
    for (auto [x, y] : inked) {
      ASSERT_TRUE(cell.contains(x, y)) << scale << " at " << x << "," << y;
      ASSERT_EQ(s.image().pixel(x, y), PaletteColor(14));
    }
  }
}

}  // namespace
}  // namespace velmora
