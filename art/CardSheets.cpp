// The card parts: blank face, card mask, back, suit pips and their mask, small suit signs, rank
// glyphs and court pictures, rendered from the SVG sources under cards/ into their exact cells.
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "Art.h"

// The card sources live in their own resource file; a static library needs it pulled in by name.
static void InitCardResources() {
  static const bool done = [] {
    Q_INIT_RESOURCE(cards);
    return true;
  }();
  (void)done;
}

namespace velmora::art {
namespace {

constexpr int kCardWidth = 73;
constexpr int kCardHeight = 98;
// Pixels left out of each end of the card's first (and last) rows: the rounded corners.
constexpr int kCornerCut[] = {4, 2, 1, 1};
constexpr int kCornerRows = 4;

constexpr QRgb kWhiteRgb = qRgb(255, 255, 255);
constexpr QRgb kBlackRgb = qRgb(0, 0, 0);
constexpr QRgb kOutline = qRgb(24, 24, 24);
constexpr QRgb kBlackInk = qRgb(0, 0, 0);
constexpr QRgb kRedInk = qRgb(208, 0, 16);

const char* const kSuitNames[4] = {"clubs", "hearts", "diamonds", "spades"};

// The court pictures' robe and trim colours, which trade places on the red suits.
const QByteArray kRobe = "#2a3f9e";
const QByteArray kTrim = "#c4232b";

QByteArray ReadSource(const char* name) {
  InitCardResources();
  QFile file(QStringLiteral(":/cards/%1.svg").arg(QLatin1String(name)));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The picture on white (colour art) or on transparency (shapes to threshold).
QImage Render(const QByteArray& svg, int width, int height, bool onWhite) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(onWhite ? QColor(Qt::white) : QColor(Qt::transparent));
  QSvgRenderer renderer(svg);
  if (renderer.isValid()) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    renderer.render(&painter, QRectF(0, 0, width, height));
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

// A shape as crisp pixels: ink where the rendering covers at least half a pixel.
QImage Threshold(const QByteArray& svg, int width, int height, QRgb ink) {
  QImage coverage(width, height, QImage::Format_ARGB32_Premultiplied);
  coverage.fill(Qt::transparent);
  QSvgRenderer renderer(svg);
  if (renderer.isValid()) {
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing, true);
    renderer.render(&painter, QRectF(0, 0, width, height));
  }
  QImage out(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      out.setPixel(x, y, qAlpha(coverage.pixel(x, y)) >= 128 ? ink : kWhiteRgb);
  return out;
}

QImage Turned(const QImage& image) { return image.mirrored(true, true); }

void Place(QImage& sheet, const QImage& part, int x, int y) {
  QPainter painter(&sheet);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(x, y, part);
}

bool InsideCard(int x, int y) {
  const int row = std::min(y, kCardHeight - 1 - y);
  const int column = std::min(x, kCardWidth - 1 - x);
  if (row < 0 || column < 0) return false;
  return row >= kCornerRows || column >= kCornerCut[row];
}

// Black outside the rounded corners and a thin dark edge just inside the card's outline.
void ShapeCard(QImage& card) {
  for (int y = 0; y < kCardHeight; ++y) {
    for (int x = 0; x < kCardWidth; ++x) {
      if (!InsideCard(x, y)) {
        card.setPixel(x, y, kBlackRgb);
      } else if (!InsideCard(x - 1, y) || !InsideCard(x + 1, y) || !InsideCard(x, y - 1) ||
                 !InsideCard(x, y + 1)) {
        card.setPixel(x, y, kOutline);
      }
    }
  }
}

QRgb SuitInk(int suit) { return suit == 1 || suit == 2 ? kRedInk : kBlackInk; }

// Keeps the court picture white where the renderer combines the corner pips into it: the AND
// with the pip and then the OR with its mask leave the pip on white only over white ground.
void ClearPipCells(QImage& picture, int rank) {
  const bool king = rank == 13;
  const int topX = king ? 2 : 31;
  const int bottomX = king ? 31 : 2;
  QPainter painter(&picture);
  painter.fillRect(topX, 2, 15, 15, Qt::white);
  painter.fillRect(bottomX, 57, 15, 15, Qt::white);
}

}  // namespace

QImage CardBlank() {
  QImage card(kCardWidth, kCardHeight, QImage::Format_RGB32);
  card.fill(kWhiteRgb);
  ShapeCard(card);
  return card;
}

QImage CardMask() {
  QImage mask(kCardWidth, kCardHeight, QImage::Format_RGB32);
  for (int y = 0; y < kCardHeight; ++y)
    for (int x = 0; x < kCardWidth; ++x)
      mask.setPixel(x, y, InsideCard(x, y) ? kBlackRgb : kWhiteRgb);
  return mask;
}

QImage CardBack() {
  QImage back = Render(ReadSource("back"), kCardWidth, kCardHeight, true);
  ShapeCard(back);
  return back;
}

namespace {

// The four suits drawn at one cell size on white: suit s at x = width * s, upright in the top
// row and upside down in the row below.
QImage SuitSheet(int cellWidth, int cellHeight) {
  QImage sheet(4 * cellWidth, 2 * cellHeight, QImage::Format_RGB32);
  sheet.fill(kWhiteRgb);
  for (int suit = 0; suit < 4; ++suit) {
    const QImage sign =
        Threshold(ReadSource(kSuitNames[suit]), cellWidth, cellHeight, SuitInk(suit));
    Place(sheet, sign, cellWidth * suit, 0);
    Place(sheet, Turned(sign), cellWidth * suit, cellHeight);
  }
  return sheet;
}

}  // namespace

QImage SuitPips() { return SuitSheet(15, 15); }

QImage SuitPipsMask() {
  QImage mask = SuitPips();
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x)
      mask.setPixel(x, y, mask.pixel(x, y) == kWhiteRgb ? kWhiteRgb : kBlackRgb);
  return mask;
}

QImage SmallSuits() { return SuitSheet(11, 12); }

QImage RankGlyphs(bool red) {
  const QImage upright = Threshold(ReadSource("ranks"), 117, 14, red ? kRedInk : kBlackInk);
  QImage sheet(117, 28, QImage::Format_RGB32);
  sheet.fill(kWhiteRgb);
  Place(sheet, upright, 0, 0);
  // Each index turns within its own cell, so rank r stays at x = 9r - 9 in both rows.
  for (int rank = 1; rank <= 13; ++rank)
    Place(sheet, Turned(upright.copy(9 * rank - 9, 0, 9, 14)), 9 * rank - 9, 14);
  return sheet;
}

QImage CourtPictures() {
  QImage sheet(141, 148, QImage::Format_RGB32);
  sheet.fill(kWhiteRgb);
  const char* const names[3] = {"king", "queen", "jack"};
  for (int i = 0; i < 3; ++i) {
    const int rank = 13 - i;
    const QByteArray source = ReadSource(names[i]);
    for (int row = 0; row < 2; ++row) {
      QByteArray svg = source;
      if (row == 1) {
        svg.replace(kRobe, "#robe#").replace(kTrim, kRobe).replace("#robe#", kTrim);
      }
      const QImage top = Render(svg, 47, 37, true);
      QImage picture(47, 74, QImage::Format_RGB32);
      picture.fill(kWhiteRgb);
      Place(picture, top, 0, 0);
      Place(picture, Turned(top), 0, 37);
      ClearPipCells(picture, rank);
      Place(sheet, picture, 47 * i, 74 * row);
    }
  }
  return sheet;
}

}  // namespace velmora::art
