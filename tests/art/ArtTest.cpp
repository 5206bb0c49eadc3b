// The machine's artwork: sheet geometry, the backgrounds the drawing code relies on, and that
// every cell the game copies from holds a picture of its own.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <functional>
#include <vector>

#include "art/Art.h"

namespace velmora::art {
namespace {

constexpr QRgb kWhiteRgb = qRgb(255, 255, 255);
constexpr QRgb kBlackRgb = qRgb(0, 0, 0);
constexpr QRgb kConsoleGrey = qRgb(192, 192, 192);

int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (test(image.pixel(x, y) | 0xFF000000u)) ++count;
  return count;
}

bool IsGold(QRgb c) {
  return qRed(c) > 120 && qRed(c) > qBlue(c) + 60 && qGreen(c) > qBlue(c) + 30;
}

TEST(ArtSheets, HaveTheExactGeometryTheDrawingCodeCopiesFrom) {
  struct Case {
    const char* name;
    QImage image;
    QSize size;
  };
  const std::vector<Case> cases = {
      {"symbols 64", SymbolSheet(64), {256, 192}},
      {"symbols 32", SymbolSheet(32), {128, 96}},
      {"digits", DigitSheet(), {188, 147}},
      {"coins", CoinSheet(), {62, 105}},
      {"logo", Logo(), {107, 118}},
      {"spin up", ButtonFace(0, 0), {127, 75}},
      {"bet 1 pressed", ButtonFace(1, 1), {127, 75}},
      {"bet 8 dimmed", ButtonFace(2, 2), {127, 75}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.image.size(), c.size);
    EXPECT_EQ(c.image.format(), QImage::Format_RGB32);
  }
}

// The strips are white between symbols, so a symbol cell must sit on pure white; each symbol
// must also be a picture, and a picture unlike every other symbol's.
TEST(ArtSymbols, EveryCellIsADistinctPictureOnWhite) {
  for (int size : {64, 32}) {
    SCOPED_TRACE(size);
    const QImage sheet = SymbolSheet(size);
    std::vector<QImage> cells;
    for (int code = 0; code < 12; ++code) {
      SCOPED_TRACE(code);
      const QRect cell(size * (code % 4), size * (code / 4), size, size);
      for (const QPoint corner :
           {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight()})
        EXPECT_EQ(sheet.pixel(corner) | 0xFF000000u, kWhiteRgb) << corner.x() << "," << corner.y();
      const int drawn = CountPixels(sheet, cell, [](QRgb c) { return c != kWhiteRgb; });
      EXPECT_GT(drawn, size * size / 8);  // a real picture, not a speck
      cells.push_back(sheet.copy(cell));
    }
    for (size_t a = 0; a < cells.size(); ++a)
      for (size_t b = a + 1; b < cells.size(); ++b) EXPECT_NE(cells[a], cells[b]) << a << " " << b;
  }
}

QColor AverageOf(const QImage& image, const QRect& area, QRgb background) {
  long r = 0, g = 0, b = 0, n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb c = image.pixel(x, y) | 0xFF000000u;
      if (c == background) continue;
      r += qRed(c), g += qGreen(c), b += qBlue(c), ++n;
    }
  return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor(background);
}

// The status panel takes its lamps from fixed cells of the small sheet, and the charts name
// symbols by code: each code's cell must carry its own picture, told apart here by colour.
TEST(ArtSymbols, EachCodeShowsItsOwnPicture) {
  struct Case {
    int code;
    const char* what;
    std::function<bool(const QColor&)> looks;
  };
  const std::vector<Case> cases = {
      {0, "red seven",
       [](const QColor& c) { return c.red() > 2 * c.green() && c.red() > 2 * c.blue(); }},
      {3, "black bar plate", [](const QColor& c) { return c.value() < 110; }},
      {5, "golden bell",
       [](const QColor& c) { return c.red() > 150 && c.green() > 100 && c.blue() < 80; }},
      {6, "purple plum",
       [](const QColor& c) { return c.red() > c.green() + 40 && c.blue() > c.green() + 40; }},
      {7, "purple grapes", [](const QColor& c) { return c.blue() > c.green() + 40; }},
      {9, "red cherries",
       [](const QColor& c) { return c.red() > c.green() + 50 && c.red() > c.blue() + 50; }},
      {11, "yellow lemon",
       [](const QColor& c) { return c.red() > 180 && c.green() > 150 && c.blue() < 90; }},
  };
  for (int size : {64, 32}) {
    const QImage sheet = SymbolSheet(size);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << size << " " << c.what);
      const QRect cell(size * (c.code % 4), size * (c.code / 4), size, size);
      const QColor average = AverageOf(sheet, cell, kWhiteRgb);
      EXPECT_TRUE(c.looks(average)) << average.name().toStdString();
    }
  }
}

// Every digit must read differently from every other and from the blank cell in every colour
// row; the blank shows dim unlit segments on black, darker than any digit.
TEST(ArtDigits, CellsDifferAndTheBlankShowsOnlyDimSegments) {
  const QImage sheet = DigitSheet();
  const auto brightness = [&sheet](const QRect& cell) {
    long sum = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) {
        const QRgb c = sheet.pixel(x, y);
        sum += qRed(c) + qGreen(c) + qBlue(c);
      }
    return sum;
  };
  std::vector<QImage> eights;
  for (int row = 0; row < 7; ++row) {
    SCOPED_TRACE(row);
    const int y = 21 * row;
    std::vector<QImage> cells;
    for (int cell = 0; cell <= 10; ++cell) cells.push_back(sheet.copy(16 * cell, y, 16, 21));
    for (size_t a = 0; a < cells.size(); ++a)
      for (size_t b = a + 1; b < cells.size(); ++b) EXPECT_NE(cells[a], cells[b]) << a << " " << b;
    eights.push_back(cells[8]);

    const QRect blank(160, y, 16, 21);
    EXPECT_GT(brightness(blank), 0) << "unlit segments should stay visible";
    for (int digit = 0; digit <= 9; ++digit)
      EXPECT_LT(brightness(blank), brightness(QRect(16 * digit, y, 16, 21))) << digit;
    // The dim segments never approach a lit one.
    const QRgb unlit = sheet.pixel(160 + 8, y + 2);
    EXPECT_LT(qRed(unlit) + qGreen(unlit) + qBlue(unlit), 200);

    for (int x : {176, 182}) {
      SCOPED_TRACE(x);
      EXPECT_GT(brightness(QRect(x, y, 6, 21)), 0);
    }
    EXPECT_NE(sheet.copy(176, y, 6, 21), sheet.copy(182, y, 6, 21));
    // Cells are opaque blocks on black, so their corners are black.
    for (int x : {0, 15, 160, 175, 176, 187}) {
      EXPECT_EQ(sheet.pixel(x, y) | 0xFF000000u, kBlackRgb) << x;
      EXPECT_EQ(sheet.pixel(x, y + 20) | 0xFF000000u, kBlackRgb) << x;
    }
  }
  for (size_t a = 0; a < eights.size(); ++a)
    for (size_t b = a + 1; b < eights.size(); ++b) EXPECT_NE(eights[a], eights[b]) << a << " " << b;
}

// The Digit Colors menu picks a row by its index, so the rows must come in menu order.
TEST(ArtDigits, ColourRowsComeInMenuOrder) {
  const QImage sheet = DigitSheet();
  struct Case {
    const char* name;
    std::function<bool(int r, int g, int b)> looks;
  };
  const std::vector<Case> rows = {
      {"Blue", [](int r, int g, int b) { return b > 200 && r < 120 && g < 170; }},
      {"Cyan", [](int r, int g, int b) { return g > 200 && b > 200 && r < 80; }},
      {"Green", [](int r, int g, int b) { return g > 200 && r < 100 && b < 100; }},
      {"Purple", [](int r, int g, int b) { return r > 150 && b > 200 && g < 130; }},
      {"Red", [](int r, int g, int b) { return r > 200 && g < 80 && b < 80; }},
      {"White", [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; }},
      {"Yellow", [](int r, int g, int b) { return r > 200 && g > 200 && b < 80; }},
  };
  for (int row = 0; row < 7; ++row) {
    SCOPED_TRACE(rows[row].name);
    const QRgb lit = sheet.pixel(16 * 8 + 8, 21 * row + 10);  // middle segment of the 8
    EXPECT_TRUE(rows[row].looks(qRed(lit), qGreen(lit), qBlue(lit)))
        << qRed(lit) << "," << qGreen(lit) << "," << qBlue(lit);
  }
}

// The markers sit in the console's grey margin; more coins must always show more gold.
TEST(ArtCoins, MarkersOnConsoleGreyGrowWithTheirCount) {
  const QImage sheet = CoinSheet();
  std::vector<QImage> cells;
  int previousGold = -1;
  for (int n = 0; n <= 8; ++n) {
    SCOPED_TRACE(n);
    const QRect cell(31 * (n / 5), 21 * (n % 5), 31, 21);
    EXPECT_EQ(sheet.pixel(cell.topLeft()) | 0xFF000000u, kConsoleGrey);
    EXPECT_EQ(sheet.pixel(cell.topRight()) | 0xFF000000u, kConsoleGrey);
    const int gold = CountPixels(sheet, cell, IsGold);
    if (n == 0) {
      EXPECT_EQ(gold, 0) << "the no-bet mark holds no coin";
      EXPECT_GT(CountPixels(sheet, cell, [](QRgb c) { return c != kConsoleGrey; }), 20);
    } else {
      EXPECT_GT(gold, previousGold);
    }
    previousGold = gold;
    cells.push_back(sheet.copy(cell));
  }
  for (size_t a = 0; a < cells.size(); ++a)
    for (size_t b = a + 1; b < cells.size(); ++b) EXPECT_NE(cells[a], cells[b]) << a << " " << b;
  // The unused tenth cell (bottom right) stays console grey.
  EXPECT_EQ(CountPixels(sheet, QRect(31, 84, 31, 21), [](QRgb c) { return c != kConsoleGrey; }), 0);
}

TEST(ArtButtons, FacesDifferByStateAndByButtonOnBlack) {
  std::vector<QImage> faces;
  for (int button = 0; button < 3; ++button)
    for (int face = 0; face < 3; ++face) {
      const QImage image = ButtonFace(button, face);
      for (const QPoint corner : {QPoint(0, 0), QPoint(126, 0), QPoint(0, 74), QPoint(126, 74)})
        EXPECT_EQ(image.pixel(corner) | 0xFF000000u, kBlackRgb) << button << " " << face;
      faces.push_back(image);
    }
  for (size_t a = 0; a < faces.size(); ++a)
    for (size_t b = a + 1; b < faces.size(); ++b) EXPECT_NE(faces[a], faces[b]) << a << " " << b;
  // A dimmed button has no colour left to speak of: its centre is close to grey.
  for (int button = 0; button < 3; ++button) {
    const QColor lit = QColor::fromRgb(ButtonFace(button, 0).pixel(20, 55)).toHsv();
    const QColor dim = QColor::fromRgb(ButtonFace(button, 2).pixel(20, 55)).toHsv();
    EXPECT_LT(dim.saturation(), lit.saturation() / 2) << button;
  }
}

TEST(ArtLogoAndIcon, LogoOnBlackAndIconAtEverySize) {
  const QImage logo = Logo();
  EXPECT_EQ(logo.pixel(0, 0) | 0xFF000000u, kBlackRgb);
  EXPECT_GT(CountPixels(logo, logo.rect(), [](QRgb c) { return c != kBlackRgb; }),
            logo.width() * logo.height() / 3);
  const QIcon icon = AppIcon();
  ASSERT_FALSE(icon.isNull());
  for (int size : {16, 32, 48, 64}) {
    SCOPED_TRACE(size);
    const QImage image = icon.pixmap(size, size).toImage();
    EXPECT_EQ(image.size(), QSize(size, size));
    EXPECT_GT(image.pixelColor(size / 2, size / 2).alpha(), 0) << "the tile covers the middle";
  }
}

}  // namespace
}  // namespace velmora::art
