// The card parts: blank face, card mask, back, suit pips and their mask, small suit signs, rank
// glyphs and court pictures, rendered from the SVG sources under cards/ into their exact cells.
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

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

// Device pixels of a logical length or coordinate at a ratio.
int Device(double logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }

// How far into a row the rounded corner reaches, in logical pixels, at the height v (logical,
// from the card's edge): the curve through the cuts of the corner rows above, so that at a
// ratio above 1 the corner is the same shape drawn with more pixels.
double CornerReach(double v) {
  constexpr double kV[] = {0.0, 0.5, 1.5, 2.5, 3.5, 4.5, 5.0};
  constexpr double kReach[] = {5.2, 4.0, 2.1, 1.1, 0.7, 0.2, 0.0};
  if (v >= kV[6]) return 0.0;
  int i = 0;
  while (v > kV[i + 1]) ++i;
  const double t = (v - kV[i]) / (kV[i + 1] - kV[i]);
  return kReach[i] + t * (kReach[i + 1] - kReach[i]);
}

// The card's shape on the device pixels of a card at a ratio (at 1 the corner cuts above).
class CardShape {
 public:
  // At a fractional ratio a card laid at one place covers a device pixel fewer than at
  // another: its parts take the fewer, and where it covers more the last column repeats.
  explicit CardShape(double ratio)
      : ratio_(ratio),
        width_(static_cast<int>(std::floor(kCardWidth * ratio + 1e-9))),
        height_(static_cast<int>(std::floor(kCardHeight * ratio + 1e-9))) {}
  int width() const { return width_; }
  int height() const { return height_; }
  bool inside(int x, int y) const {
    if (ratio_ == 1.0) return InsideCard(x, y);
    const int row = std::min(y, height_ - 1 - y);
    const int column = std::min(x, width_ - 1 - x);
    if (row < 0 || column < 0) return false;
    return (column + 0.5) / ratio_ >= CornerReach((row + 0.5) / ratio_);
  }
  // Inside, within the outline's width (one logical pixel) of the outside.
  bool onEdge(int x, int y) const {
    const int reach = std::max(1, Device(1, ratio_));
    for (int d = 1; d <= reach; ++d)
      if (!inside(x - d, y) || !inside(x + d, y) || !inside(x, y - d) || !inside(x, y + d))
        return true;
    return false;
  }

 private:
  double ratio_;
  int width_;
  int height_;
};

// Black outside the rounded corners and a thin dark edge just inside the card's outline.
void ShapeCard(QImage& card, double ratio) {
  const CardShape shape(ratio);
  for (int y = 0; y < shape.height(); ++y) {
    for (int x = 0; x < shape.width(); ++x) {
      if (!shape.inside(x, y))
        card.setPixel(x, y, kBlackRgb);
      else if (shape.onEdge(x, y))
        card.setPixel(x, y, kOutline);
    }
  }
}

QRgb SuitInk(int suit) { return suit == 1 || suit == 2 ? kRedInk : kBlackInk; }

// Keeps the court picture white where the renderer combines the corner pips into it: the AND
// with the pip and then the OR with its mask leave the pip on white only over white ground.
// Above a ratio of 1 the cells take a device pixel more on each side, as the pips' device
// places round on their own.
void ClearPipCells(QImage& picture, int rank, double ratio) {
  const bool king = rank == 13;
  const int topX = king ? 2 : 31;
  const int bottomX = king ? 31 : 2;
  const int spare = ratio == 1.0 ? 0 : 1;
  QPainter painter(&picture);
  const auto clear = [&](int x, int y) {
    painter.fillRect(Device(x, ratio) - spare, Device(y, ratio) - spare,
                     Device(x + 15, ratio) - Device(x, ratio) + 2 * spare,
                     Device(y + 15, ratio) - Device(y, ratio) + 2 * spare, Qt::white);
  };
  clear(topX, 2);
  clear(bottomX, 57);
}

QImage WithRatio(QImage image, double ratio) {
  image.setDevicePixelRatio(ratio);
  return image;
}

}  // namespace

QImage CardBlank(double ratio) {
  const CardShape shape(ratio);
  QImage card(shape.width(), shape.height(), QImage::Format_RGB32);
  card.fill(kWhiteRgb);
  ShapeCard(card, ratio);
  return WithRatio(card, ratio);
}

QImage CardMask(double ratio) {
  const CardShape shape(ratio);
  QImage mask(shape.width(), shape.height(), QImage::Format_RGB32);
  for (int y = 0; y < shape.height(); ++y)
    for (int x = 0; x < shape.width(); ++x)
      mask.setPixel(x, y, shape.inside(x, y) ? kBlackRgb : kWhiteRgb);
  return WithRatio(mask, ratio);
}

QImage CardBack(double ratio) {
  const CardShape shape(ratio);
  QImage back = Render(ReadSource("back"), shape.width(), shape.height(), true);
  ShapeCard(back, ratio);
  return WithRatio(back, ratio);
}

namespace {

// The four suits drawn at one cell size on white: suit s at x = width * s, upright in the top
// row and upside down in the row below; each cell rendered at its own device pixels.
QImage SuitSheet(int cellWidth, int cellHeight, double ratio) {
  QImage sheet(Device(4 * cellWidth, ratio), Device(2 * cellHeight, ratio), QImage::Format_RGB32);
  sheet.fill(kWhiteRgb);
  for (int suit = 0; suit < 4; ++suit) {
    const int left = Device(cellWidth * suit, ratio);
    const int width = Device(cellWidth * (suit + 1), ratio) - left;
    for (int row = 0; row < 2; ++row) {
      const int top = Device(cellHeight * row, ratio);
      const int height = Device(cellHeight * (row + 1), ratio) - top;
      const QImage sign = Threshold(ReadSource(kSuitNames[suit]), width, height, SuitInk(suit));
      Place(sheet, row == 0 ? sign : Turned(sign), left, top);
    }
  }
  return sheet;
}

}  // namespace

QImage SuitPips(double ratio) { return WithRatio(SuitSheet(15, 15, ratio), ratio); }

QImage SuitPipsMask(double ratio) {
  QImage mask = SuitPips(ratio);
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x)
      mask.setPixel(x, y, mask.pixel(x, y) == kWhiteRgb ? kWhiteRgb : kBlackRgb);
  return mask;
}

QImage SmallSuits(double ratio) { return WithRatio(SuitSheet(11, 12, ratio), ratio); }

QImage RankGlyphs(bool red, double ratio) {
  const int rowHeight = Device(14, ratio);
  const QImage upright =
      Threshold(ReadSource("ranks"), Device(117, ratio), rowHeight, red ? kRedInk : kBlackInk);
  QImage sheet(Device(117, ratio), Device(28, ratio), QImage::Format_RGB32);
  sheet.fill(kWhiteRgb);
  Place(sheet, upright, 0, 0);
  // Each index turns within its own cell, so rank r stays at x = 9r - 9 in both rows.
  for (int rank = 1; rank <= 13; ++rank) {
    const int left = Device(9 * rank - 9, ratio);
    const int width = Device(9 * rank, ratio) - left;
    Place(sheet, Turned(upright.copy(left, 0, width, rowHeight)), left, rowHeight);
  }
  return WithRatio(sheet, ratio);
}

QImage CourtPictures(double ratio) {
  QImage sheet(Device(141, ratio), Device(148, ratio), QImage::Format_RGB32);
  sheet.fill(kWhiteRgb);
  const char* const names[3] = {"king", "queen", "jack"};
  for (int i = 0; i < 3; ++i) {
    const int rank = 13 - i;
    const QByteArray source = ReadSource(names[i]);
    const int left = Device(47 * i, ratio);
    const int width = Device(47 * (i + 1), ratio) - left;
    for (int row = 0; row < 2; ++row) {
      QByteArray svg = source;
      if (row == 1) {
        svg.replace(kRobe, "#robe#").replace(kTrim, kRobe).replace("#robe#", kTrim);
      }
      const int top = Device(74 * row, ratio);
      const int height = Device(74 * (row + 1), ratio) - top;
      const int half = Device(37, ratio);
      const QImage upper = Render(svg, width, half, true);
      QImage picture(width, height, QImage::Format_RGB32);
      picture.fill(kWhiteRgb);
      Place(picture, upper, 0, 0);
      Place(picture, Turned(upper), 0, height - half);
      ClearPipCells(picture, rank, ratio);
      Place(sheet, picture, left, top);
    }
  }
  return WithRatio(sheet, ratio);
}

}  // namespace velmora::art
