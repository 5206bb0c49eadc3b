// The machine's sheets: symbols, digits, coin markers, button faces, logo and icon, rendered
// from the SVG artwork (or drawn here, for the segment digits and the coins) at exact size.
#include "Art.h"

#include <QColor>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QSvgRenderer>
#include <array>
#include <cmath>
#include <mutex>

// Resources of a static library are registered by hand; this must stand outside any namespace.
static void RegisterArtResources() { Q_INIT_RESOURCE(art); }

namespace velmora::art {
namespace {

constexpr QRgb kWhiteRgb = qRgb(255, 255, 255);
constexpr QRgb kBlackRgb = qRgb(0, 0, 0);
constexpr QRgb kConsoleGrey = qRgb(192, 192, 192);

// Artwork of each symbol code, in code order (Blank has none).
constexpr std::array<const char*, 12> kSymbolFiles = {
    "seven", "triplebar", "doublebar", "singlebar", "watermelon",  "bell",
    "plum",  "grapes",    "anybar",    "cherry",    "tripleseven", "lemon"};

QByteArray ArtFile(const QString& name) {
  static std::once_flag registered;
  std::call_once(registered, RegisterArtResources);
  QFile file(QStringLiteral(":/art/svg/%1.svg").arg(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The device pixel of a logical coordinate at a ratio, rounded as the drawing surface rounds.
int Device(double logical, double ratio) {
  return ratio == 1.0 ? static_cast<int>(logical) : static_cast<int>(std::lround(logical * ratio));
}

QImage Blank(int width, int height, QRgb background, double ratio = 1.0) {
  QImage image(Device(width, ratio), Device(height, ratio), QImage::Format_RGB32);
  image.fill(background);
  return image;
}

// The ratio the image is for; set last, as the painters above draw in device pixels.
QImage WithRatio(QImage image, double ratio) {
  image.setDevicePixelRatio(ratio);
  return image;
}

// Places a painter's logical cell, whose corner is (x, y), on its device pixel corner and scales
// it; at 1 nothing changes.
void PlaceCell(QPainter& painter, int x, int y, double ratio) {
  if (ratio == 1.0) return;
  painter.translate(Device(x, ratio), Device(y, ratio));
  painter.scale(ratio, ratio);
  painter.translate(-x, -y);
}

void RenderInto(QPainter& painter, const QByteArray& svg, const QRectF& target) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return;  // a picture that cannot be read leaves its background
  painter.save();
  painter.setClipRect(target);
  renderer.render(&painter, target);
  painter.restore();
}

QImage RenderSvg(const QByteArray& svg, int width, int height, QRgb background,
                 double ratio = 1.0) {
  QImage image = Blank(width, height, background, ratio);
  {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    RenderInto(painter, svg, QRectF(0, 0, image.width(), image.height()));
  }
  return WithRatio(std::move(image), ratio);
}

// --- Segment digits -------------------------------------------------------------------------

struct DigitColors {
  QColor lit;
  QColor unlit;
};

// Colour rows in menu order: Blue, Cyan, Green, Purple, Red, White, Yellow.
DigitColors DigitRowColors(int row) {
  static const std::array<QColor, 7> lit = {
      QColor(70, 130, 255), QColor(0, 235, 255),   QColor(40, 255, 40), QColor(205, 95, 255),
      QColor(255, 40, 30),  QColor(240, 240, 240), QColor(255, 225, 0)};
  const QColor on = lit[static_cast<size_t>(row)];
  // The unlit segments are the same glass, barely lit: visible, never mistaken for lit.
  const QColor off(on.red() * 16 / 100 + 8, on.green() * 16 / 100 + 8, on.blue() * 16 / 100 + 8);
  return {on, off};
}

// Segment geometry of a 16 x 21 cell, slanted a little like a real display.
constexpr double kLeft = 3.1, kRight = 12.7, kTop = 2.1, kMiddle = 10.5, kBottom = 18.9;
constexpr double kHalfThick = 1.4, kGap = 0.5, kSlant = 0.09;

QPointF Slanted(double x, double y) { return {x + kSlant * (kMiddle - y), y}; }

QPolygonF HorizontalSegment(double y) {
  const double x0 = kLeft + kGap, x1 = kRight - kGap, t = kHalfThick;
  return QPolygonF({Slanted(x0, y), Slanted(x0 + t, y - t), Slanted(x1 - t, y - t), Slanted(x1, y),
                    Slanted(x1 - t, y + t), Slanted(x0 + t, y + t)});
}

QPolygonF VerticalSegment(double x, double y0, double y1) {
  y0 += kGap;
  y1 -= kGap;
  const double t = kHalfThick;
  return QPolygonF({Slanted(x, y0), Slanted(x + t, y0 + t), Slanted(x + t, y1 - t), Slanted(x, y1),
                    Slanted(x - t, y1 - t), Slanted(x - t, y0 + t)});
}

// Segments a, b, c, d, e, f, g in the usual order.
std::array<QPolygonF, 7> Segments() {
  return {HorizontalSegment(kTop),
          VerticalSegment(kRight, kTop, kMiddle),
          VerticalSegment(kRight, kMiddle, kBottom),
          HorizontalSegment(kBottom),
          VerticalSegment(kLeft, kMiddle, kBottom),
          VerticalSegment(kLeft, kTop, kMiddle),
          HorizontalSegment(kMiddle)};
}

// Bit s set when segment s (a = bit 0 ... g = bit 6) is lit for the digit.
constexpr std::array<int, 10> kDigitSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void DrawLitShape(QPainter& painter, const QPainterPath& shape, const QColor& lit) {
  QColor glow = lit;
  glow.setAlpha(70);
  painter.setPen(QPen(glow, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(shape);
  painter.setPen(Qt::NoPen);
  painter.setBrush(lit);
  painter.drawPath(shape);
}

void DrawDigitCell(QPainter& painter, int x, int y, int litMask, const DigitColors& colors) {
  painter.save();
  painter.translate(x, y);
  painter.setClipRect(0, 0, 16, 21);
  const auto segments = Segments();
  QPainterPath lit, unlit;
  for (int s = 0; s < 7; ++s) {
    QPainterPath segment;
    segment.addPolygon(segments[static_cast<size_t>(s)]);
    segment.closeSubpath();
    ((litMask >> s) & 1 ? lit : unlit).addPath(segment);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(colors.unlit);
  painter.drawPath(unlit);
  if (!lit.isEmpty()) DrawLitShape(painter, lit, colors.lit);
  painter.restore();
}

void DrawDots(QPainter& painter, int x, int y, std::initializer_list<double> rows,
              const QColor& lit) {
  painter.save();
  painter.translate(x, y);
  painter.setClipRect(0, 0, 6, 21);
  QPainterPath dots;
  for (double row : rows) {
    const QPointF centre = Slanted(3.0, row);
    dots.addRoundedRect(QRectF(centre.x() - 1.3, row - 1.3, 2.6, 2.6), 0.6, 0.6);
  }
  DrawLitShape(painter, dots, lit);
  painter.restore();
}

// --- Coin markers ---------------------------------------------------------------------------

constexpr double kCoinWidth = 13.0, kCoinFace = 5.0, kCoinPitch = 3.0;

// One stack seen from slightly above: the bottom coin first, each one above hiding the face
// of the one below, so the stack shows one ridged band per coin and the top face.
void DrawCoinStack(QPainter& painter, double centreX, double baseY, int coins) {
  const double left = centreX - kCoinWidth / 2;
  const QColor outline(92, 58, 0);
  QLinearGradient edge(left, 0, left + kCoinWidth, 0);
  edge.setColorAt(0.0, QColor(150, 96, 0));
  edge.setColorAt(0.35, QColor(250, 206, 70));
  edge.setColorAt(1.0, QColor(140, 88, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 60));
  painter.drawEllipse(QRectF(left - 1, baseY - kCoinFace / 2 + 0.5, kCoinWidth + 3, kCoinFace));
  for (int i = 0; i < coins; ++i) {
    const double top = baseY - kCoinPitch - kCoinFace / 2 - i * kCoinPitch;  // face centre
    QPainterPath band;
    band.moveTo(left, top);
    band.lineTo(left, top + kCoinPitch);
    band.arcTo(QRectF(left, top + kCoinPitch - kCoinFace / 2, kCoinWidth, kCoinFace), 180, 180);
    band.lineTo(left + kCoinWidth, top);
    band.arcTo(QRectF(left, top - kCoinFace / 2, kCoinWidth, kCoinFace), 0, -180);
    painter.setPen(QPen(outline, 0.8));
    painter.setBrush(edge);
    painter.drawPath(band);
    QRadialGradient face(centreX - 2, top - 1, kCoinWidth / 2);
    face.setColorAt(0.0, QColor(255, 246, 180));
    face.setColorAt(0.6, QColor(246, 196, 40));
    face.setColorAt(1.0, QColor(196, 136, 0));
    painter.setBrush(face);
    painter.drawEllipse(QRectF(left, top - kCoinFace / 2, kCoinWidth, kCoinFace));
  }
  if (coins > 0) {  // the minted rim on the top face
    const double top = baseY - kCoinPitch - kCoinFace / 2 - (coins - 1) * kCoinPitch;
    painter.setPen(QPen(QColor(170, 110, 0), 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(left + 2.5, top - kCoinFace / 2 + 1, kCoinWidth - 5, kCoinFace - 2));
  }
}

// The no-bet mark: an empty coin slot set into the console.
void DrawEmptySlot(QPainter& painter, double x, double y) {
  const QRectF plate(x + 6.5, y + 6.5, 18, 8);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(128, 128, 128));
  painter.drawRoundedRect(plate.translated(-0.5, -0.5), 2.5, 2.5);
  painter.setBrush(QColor(255, 255, 255));
  painter.drawRoundedRect(plate.translated(0.5, 0.5), 2.5, 2.5);
  painter.setBrush(QColor(70, 70, 70));
  painter.drawRoundedRect(plate, 2.5, 2.5);
  painter.setBrush(QColor(0, 0, 0));
  painter.drawRoundedRect(QRectF(x + 9.5, y + 9.6, 12, 1.8), 0.9, 0.9);
}

// --- Button faces ---------------------------------------------------------------------------

struct ButtonStyle {
  QString label;
  int textSize;
  QColor top, middle, bottom, edge, textEdge;
};

ButtonStyle StyleOf(int button) {
  switch (button) {
    case 1:
      return {QStringLiteral("BET 1"), 26,
              QColor(140, 182, 255),   QColor(26, 90, 224),
              QColor(8, 32, 106),      QColor(0, 10, 58),
              QColor(0, 16, 80)};
    case 2:
      return {QStringLiteral("BET 8"), 26,
              QColor(150, 240, 120),   QColor(24, 168, 42),
              QColor(5, 90, 16),       QColor(0, 42, 6),
              QColor(0, 56, 8)};
    default:
      return {QStringLiteral("SPIN"), 29,
              QColor(255, 122, 106),  QColor(224, 24, 24),
              QColor(122, 0, 0),      QColor(58, 0, 0),
              QColor(90, 0, 0)};
  }
}

// The cap of a dimmed button keeps a trace of its colour but has no light in it.
QColor Dimmed(const QColor& color) {
  const QColor hsv = color.toHsv();
  return QColor::fromHsv(hsv.hue(), hsv.saturation() / 5, hsv.value() * 55 / 100);
}

}  // namespace

QImage SymbolSheet(int cellSize, double ratio) {
  QImage sheet = Blank(4 * cellSize, 3 * cellSize, kWhiteRgb, ratio);
  {
    QPainter painter(&sheet);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    for (int code = 0; code < 12; ++code) {
      const int x = cellSize * (code % 4), y = cellSize * (code / 4);
      // Each symbol fills its cell's device pixels exactly.
      const QRectF cell(Device(x, ratio), Device(y, ratio),
                        Device(x + cellSize, ratio) - Device(x, ratio),
                        Device(y + cellSize, ratio) - Device(y, ratio));
      RenderInto(painter, ArtFile(QString::fromLatin1(kSymbolFiles[static_cast<size_t>(code)])),
                 cell);
    }
  }
  return WithRatio(std::move(sheet), ratio);
}

QImage DigitSheet(double ratio) {
  QImage sheet = Blank(188, 147, kBlackRgb, ratio);
  {
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int row = 0; row < 7; ++row) {
      const DigitColors colors = DigitRowColors(row);
      const int y = 21 * row;
      // Every cell is drawn on the same device pixel phase, so one digit has the same pixels
      // in every place it is shown.
      const auto cell = [&](int x, auto draw) {
        painter.save();
        PlaceCell(painter, x, y, ratio);
        draw();
        painter.restore();
      };
      for (int digit = 0; digit < 10; ++digit)
        cell(16 * digit, [&] {
          DrawDigitCell(painter, 16 * digit, y, kDigitSegments[static_cast<size_t>(digit)], colors);
        });
      cell(160, [&] { DrawDigitCell(painter, 160, y, 0, colors); });
      cell(176,
           [&] { DrawDots(painter, 176, y, {kBottom - 1.2}, colors.lit); });  // clear of the edges
      cell(182, [&] { DrawDots(painter, 182, y, {6.4, 14.6}, colors.lit); });
    }
  }
  return WithRatio(std::move(sheet), ratio);
}

QImage CoinSheet(double ratio) {
  QImage sheet = Blank(62, 105, kConsoleGrey, ratio);
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int n = 0; n <= 8; ++n) {
    const int x = 31 * (n / 5), y = 21 * (n % 5);
    painter.save();
    PlaceCell(painter, x, y, ratio);
    painter.setClipRect(x, y, 31, 21);
    const double base = y + 19.5;
    if (n == 0) {
      DrawEmptySlot(painter, x, y);
    } else if (n <= 4) {
      DrawCoinStack(painter, x + 15.5, base, n);
    } else {  // a full stack of four and the rest beside it, so each count reads at a glance
      DrawCoinStack(painter, x + 8.5, base, 4);
      DrawCoinStack(painter, x + 22.5, base, n - 4);
    }
    painter.restore();
  }
  painter.end();
  return WithRatio(std::move(sheet), ratio);
}

QImage ButtonFace(int button, int face, double ratio) {
  const ButtonStyle style = StyleOf(button);
  QColor top = style.top, middle = style.middle, bottom = style.bottom, edge = style.edge;
  QColor side = style.bottom.darker(170);
  QString text = QStringLiteral("#ffffff"), textEdge = style.textEdge.name();
  QString bezelTop = QStringLiteral("#f2f2f2"), bezelMid = QStringLiteral("#9a9a9a"),
          bezelBottom = QStringLiteral("#383838");
  double travel = 0, gloss = 0.9, shadow = 0.55;
  if (face == 1) {  // pushed in: the cap sinks, the bezel's light falls from below
    top = top.darker(135);
    middle = middle.darker(135);
    bottom = bottom.darker(125);
    bezelTop = QStringLiteral("#2e2e2e");
    bezelMid = QStringLiteral("#808080");
    bezelBottom = QStringLiteral("#dcdcdc");
    travel = 3.5;
    gloss = 0.3;
    shadow = 0.3;
    text = QStringLiteral("#e6e6e6");
  } else if (face == 2) {  // out of play while the wheels turn
    top = Dimmed(top);
    middle = Dimmed(middle);
    bottom = Dimmed(bottom);
    side = bottom.darker(170);
    edge = QColor(24, 24, 24);
    text = QStringLiteral("#9a9a9a");
    textEdge = QStringLiteral("#2a2a2a");
    bezelTop = QStringLiteral("#8a8a8a");
    bezelMid = QStringLiteral("#585858");
    bezelBottom = QStringLiteral("#262626");
    gloss = 0.12;
    shadow = 0.35;
  }
  QByteArray svg = ArtFile(QStringLiteral("button"));
  const auto fill = [&svg](const char* token, const QString& value) {
    svg.replace(token, value.toUtf8());
  };
  fill("@BEZEL_TOP@", bezelTop);
  fill("@BEZEL_MID@", bezelMid);
  fill("@BEZEL_BOTTOM@", bezelBottom);
  fill("@CAP_TOP@", top.name());
  fill("@CAP_MID@", middle.name());
  fill("@CAP_BOTTOM@", bottom.name());
  fill("@CAP_EDGE@", edge.name());
  fill("@CAP_SIDE@", side.name());
  fill("@TEXT@", text);
  fill("@TEXT_EDGE@", textEdge);
  fill("@DY@", QString::number(travel));
  fill("@GLOSS@", QString::number(gloss));
  fill("@SHADOW@", QString::number(shadow));
  fill("@SIZE@", QString::number(style.textSize));
  fill("@LABEL@", style.label);
  return RenderSvg(svg, 127, 75, kBlackRgb, ratio);
}

QImage Logo(double ratio) {
  return RenderSvg(ArtFile(QStringLiteral("logo")), 107, 118, kBlackRgb, ratio);
}

QImage AppIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  RenderInto(painter, ArtFile(QStringLiteral("icon")), QRectF(0, 0, size, size));
  painter.end();
  return image;
}

QIcon AppIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(AppIconImage(size)));
  return icon;
}

}  // namespace velmora::art
