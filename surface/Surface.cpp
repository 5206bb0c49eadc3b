// The pixel surface the game draws on: block copies with raster operations, pen lines, boxes
// and text, all on an RGB32 image with exact pixels (no antialiasing anywhere).
#include "Surface.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/Palette.h"

namespace velmora {

int PointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont ToQFont(const FontSpec& wanted) {
  // The game's faces are the old Windows ones; the Liberation faces share their widths.
  const QString face = wanted.face.trimmed();
  QString family = face;
  if (face.isEmpty() || face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
      face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) {
    family = QStringLiteral("Liberation Sans");
  } else if (face.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0 ||
             face.compare(QLatin1String("MS Serif"), Qt::CaseInsensitive) == 0) {
    family = QStringLiteral("Liberation Serif");
  } else if (face.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0) {
    family = QStringLiteral("Liberation Mono");
  }
  QFont font(family);
  font.setPixelSize(std::max(1, PointsToPixels(wanted.points)));
  font.setBold(wanted.bold);
  font.setItalic(wanted.italic);
  font.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::PreferMatch));
  // One-bit glyphs from the unhinted outlines: at 11 to 13 pixels the font's hinting thins the
  // bold strokes to hairlines, adds spurs to the zeros and runs "--" into one dash.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

namespace {

// The font of the game's windows and their controls, at the same size: drawn by the desktop's
// own text rendering rather than in one bit.
QFont WidgetFont(const FontSpec& wanted) {
  QFont font = ToQFont(wanted);
  font.setStyleStrategy(QFont::PreferMatch);
  font.setHintingPreference(QFont::PreferDefaultHinting);
  return font;
}

}  // namespace

Surface::Surface() = default;

namespace {

int DeviceOf(int logical, double scale) {
  return scale == 1.0 ? logical : static_cast<int>(std::lround(logical * scale));
}

void ApplyRow(const QRgb* src, QRgb* dst, int w, RasterOp op) {
  switch (op) {
    case RasterOp::Copy:
      std::copy(src, src + w, dst);
      break;
    case RasterOp::And:
      for (int i = 0; i < w; ++i) dst[i] = (dst[i] & src[i]) | 0xff000000u;
      break;
    case RasterOp::Or:
      for (int i = 0; i < w; ++i) dst[i] = dst[i] | src[i] | 0xff000000u;
      break;
  }
}

}  // namespace

Surface::Surface(int width, int height, QRgb background, double scale)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      scale_(scale > 0 ? scale : 1.0),
      background_(background) {
  image_ = QImage(DeviceOf(width_, scale_), DeviceOf(height_, scale_), QImage::Format_RGB32);
  image_.fill(background_);
}

int Surface::toDevice(int logical) const { return DeviceOf(logical, scale_); }

QRect Surface::toDevice(const QRect& logical) const {
  const int x = toDevice(logical.x()), y = toDevice(logical.y());
  return QRect(x, y, toDevice(logical.x() + logical.width()) - x,
               toDevice(logical.y() + logical.height()) - y);
}

QRect Surface::deviceSpan(int x1, int y1, int x2, int y2) const {
  const int left = toDevice(x1), top = toDevice(y1);
  return QRect(left, top, toDevice(x2 + 1) - left, toDevice(y2 + 1) - top);
}

void Surface::setScale(double scale) {
  if (scale <= 0) scale = 1.0;
  if (scale == scale_) return;
  scale_ = scale;
  const QSize device(toDevice(width_), toDevice(height_));
  image_ = image_.isNull() || image_.size().isEmpty()
               ? QImage(device, QImage::Format_RGB32)
               : image_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB32);
  if (image_.size().isEmpty() || image_.isNull()) {
    image_ = QImage(device, QImage::Format_RGB32);
    image_.fill(background_);
  }
  image_.setDevicePixelRatio(1.0);
  notify();
}

void Surface::setImage(const QImage& image) {
  const double ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
  image_ = image.convertToFormat(QImage::Format_RGB32);
  scale_ = ratio;
  if (ratio == 1.0) {
    width_ = image_.width();
    height_ = image_.height();
  } else {
    width_ = static_cast<int>(std::lround(image_.width() / ratio));
    height_ = static_cast<int>(std::lround(image_.height() / ratio));
    // Our own coordinates are in device pixels; the ratio is kept in scale_ alone.
    image_.setDevicePixelRatio(1.0);
  }
  notify();
}

void Surface::setPicture(const Surface& other) {
  image_ = other.image_;
  width_ = other.width_;
  height_ = other.height_;
  scale_ = other.scale_;
  notify();
}

void Surface::clear() {
  image_.fill(background_);
  notify();
}

void Surface::setWidth(int width) { resize(width, height()); }

void Surface::resize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (width == this->width() && height == this->height()) return;
  width_ = width;
  height_ = height;
  QImage grown(toDevice(width), toDevice(height), QImage::Format_RGB32);
  grown.fill(background_);
  const int keepW = std::min(grown.width(), image_.width());
  const int keepH = std::min(grown.height(), image_.height());
  for (int y = 0; y < keepH; ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(grown.scanLine(y));
    std::copy(from, from + keepW, to);
  }
  image_ = std::move(grown);
  notify();
}

QRgb Surface::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return qRgb(0, 0, 0);
  if (scale_ != 1.0) {
    // The device pixel at the logical pixel's centre.
    x = std::min(image_.width() - 1, static_cast<int>(std::floor((x + 0.5) * scale_)));
    y = std::min(image_.height() - 1, static_cast<int>(std::floor((y + 0.5) * scale_)));
  }
  return reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
}

void Surface::setPixel(int x, int y, QRgb color) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  if (scale_ != 1.0) {
    fillRectRgb(x, y, x, y, color);
    return;
  }
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = color | 0xff000000u;
  notify(QRect(x, y, 1, 1));
}

void Surface::copyBlock(int x, int y, int w, int h, const Surface& source, int sx, int sy,
                        RasterOp op) {
  if (w <= 0 || h <= 0) return;
  // Clip against the source's edges, moving the target point along with the source point.
  if (sx < 0) {
    x -= sx;
    w += sx;
    sx = 0;
  }
  if (sy < 0) {
    y -= sy;
    h += sy;
    sy = 0;
  }
  w = std::min(w, source.width() - sx);
  h = std::min(h, source.height() - sy);
  // Then against the target's.
  if (x < 0) {
    sx -= x;
    w += x;
    x = 0;
  }
  if (y < 0) {
    sy -= y;
    h += y;
    y = 0;
  }
  w = std::min(w, width() - x);
  h = std::min(h, height() - y);
  if (w <= 0 || h <= 0) return;
  if (scale_ != 1.0 || source.scale_ != 1.0) {
    copyScaledBlock(x, y, w, h, source, sx, sy, op);
    return;
  }

  // A copy within one surface reads from a snapshot, so overlapping blocks copy cleanly.
  QImage snapshot;
  const QImage* from = &source.image_;
  if (&source == this) {
    snapshot = image_.copy(sx, sy, w, h);
    from = &snapshot;
    sx = 0;
    sy = 0;
  }
  // Row addresses by stride from one look-up each: a wheel frame copies nine blocks of 96 rows.
  const uchar* fromBits = from->constBits();
  const qsizetype fromStride = from->bytesPerLine();
  uchar* toBits = image_.bits();
  const qsizetype toStride = image_.bytesPerLine();
  for (int row = 0; row < h; ++row) {
    const auto* src = reinterpret_cast<const QRgb*>(fromBits + (sy + row) * fromStride) + sx;
    auto* dst = reinterpret_cast<QRgb*>(toBits + (y + row) * toStride) + x;
    ApplyRow(src, dst, w, op);
  }
  notify(QRect(x, y, w, h));
}

// The clipped logical block in device pixels. Both surfaces map the block's corners the same
// way, so the sheets' cells, rendered at the same corners, copy whole; at a fractional scale a
// block may cover one device row more here than there, and that row repeats its neighbour.
// A source of another scale (a window on a screen of another ratio than the sheets, the card
// sheets, which are drawn at 1) is resampled to this one pixel for pixel, so that the one-bit
// masks the raster operations combine stay one-bit.
void Surface::copyScaledBlock(int x, int y, int w, int h, const Surface& source, int sx, int sy,
                              RasterOp op) {
  const QRect to = toDevice(QRect(x, y, w, h)) & image_.rect();
  QRect from = source.toDevice(QRect(sx, sy, w, h)) & source.image_.rect();
  if (to.isEmpty() || from.isEmpty()) return;
  QImage block;
  const QImage* fromImage = &source.image_;
  if (source.scale_ != scale_) {
    block =
        source.image_.copy(from).scaled(to.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    block = block.convertToFormat(QImage::Format_RGB32);
    fromImage = &block;
    from = block.rect();
  } else if (&source == this) {
    block = image_.copy(from);
    fromImage = &block;
    from = block.rect();
  }
  const int cols = std::min(to.width(), from.width());
  const int rows = to.height();
  // The rows are reached from the first pixel of each image: taking a row one by one would ask
  // the image for its own copy of its pixels once a row.
  const uchar* fromBits = fromImage->constBits();
  const qsizetype fromStride = fromImage->bytesPerLine();
  uchar* toBits = image_.bits();
  const qsizetype toStride = image_.bytesPerLine();
  for (int row = 0; row < rows; ++row) {
    const int fromRow = from.y() + std::min(row, from.height() - 1);
    const auto* src = reinterpret_cast<const QRgb*>(fromBits + fromRow * fromStride) + from.x();
    auto* dst = reinterpret_cast<QRgb*>(toBits + (to.y() + row) * toStride) + to.x();
    ApplyRow(src, dst, cols, op);
    for (int i = cols; i < to.width(); ++i) ApplyRow(src + cols - 1, dst + i, 1, op);
  }
  notify(QRect(x, y, w, h));
}

namespace {

// A round pen tip of the given width centred on (cx, cy); even widths lean up and left, as
// wide pens do on the game's platform.
std::vector<QPoint> PenTip(int width) {
  std::vector<QPoint> tip;
  const int lo = -(width / 2);
  const int hi = lo + width - 1;
  const double centre = (width % 2 == 1) ? 0.0 : -0.5;
  const double radius = width / 2.0;
  for (int dy = lo; dy <= hi; ++dy) {
    for (int dx = lo; dx <= hi; ++dx) {
      const double ex = dx - centre;
      const double ey = dy - centre;
      if (ex * ex + ey * ey <= radius * radius + 1e-9) tip.emplace_back(dx, dy);
    }
  }
  return tip;
}

// Writes pixels straight into an image's rows, clipped at its edges, without notifying: the
// public operation notifies once when it is done.
class PixelWriter {
 public:
  explicit PixelWriter(QImage& image)
      : bits_(image.bits()),
        stride_(image.bytesPerLine()),
        width_(image.width()),
        height_(image.height()) {}
  void put(int x, int y, QRgb color) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    reinterpret_cast<QRgb*>(bits_ + y * stride_)[x] = color;
  }

 private:
  uchar* bits_;
  qsizetype stride_;
  int width_;
  int height_;
};

// Visits the points of the Bresenham line from (x1, y1) to (x2, y2); the end point is visited
// only when includeEnd is set.
template <typename Visit>
void WalkLine(int x1, int y1, int x2, int y2, bool includeEnd, Visit visit) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1;
  const int stepY = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1;
  int y = y1;
  for (;;) {
    const bool atEnd = x == x2 && y == y2;
    if (atEnd) {
      if (includeEnd) visit(x, y);
      return;
    }
    visit(x, y);
    const int twice = 2 * err;
    if (twice >= dy) {
      err += dy;
      x += stepX;
    }
    if (twice <= dx) {
      err += dx;
      y += stepY;
    }
  }
}

}  // namespace

void Surface::drawLine(int x1, int y1, int x2, int y2, int color) {
  const QRgb rgb = PaletteColor(color);
  if (scale_ != 1.0) {
    drawScaledLine(x1, y1, x2, y2, rgb);
    return;
  }
  const PixelWriter pixels(image_);
  if (penWidth_ <= 1) {
    // A one-pixel line stops short of its end point, so the four sides of a box meet exactly.
    WalkLine(x1, y1, x2, y2, false, [&](int x, int y) { pixels.put(x, y, rgb); });
  } else {
    const std::vector<QPoint> tip = PenTip(penWidth_);
    WalkLine(x1, y1, x2, y2, true, [&](int x, int y) {
      for (const QPoint& p : tip) pixels.put(x + p.x(), y + p.y(), rgb);
    });
  }
  const int reach = penWidth_ / 2 + 1;
  notify(QRect(QPoint(std::min(x1, x2) - reach, std::min(y1, y2) - reach),
               QPoint(std::max(x1, x2) + reach, std::max(y1, y2) + reach)));
}

// At a scale other than 1, a line along a row or a column covers the device pixels of the
// logical pixels it covers at 1, so it meets the boxes and fills beside it exactly; a slanted
// one is drawn in device pixels with the pen widened by the scale.
void Surface::drawScaledLine(int x1, int y1, int x2, int y2, QRgb rgb) {
  const QRgb opaque = rgb | 0xff000000u;
  const int lo = penWidth_ <= 1 ? 0 : -(penWidth_ / 2);
  const int hi = penWidth_ <= 1 ? 0 : lo + penWidth_ - 1;
  const int reach = penWidth_ / 2 + 1;
  const QRect area(QPoint(std::min(x1, x2) - reach, std::min(y1, y2) - reach),
                   QPoint(std::max(x1, x2) + reach, std::max(y1, y2) + reach));
  if (x1 == x2 || y1 == y2) {
    int ax = std::min(x1, x2), bx = std::max(x1, x2), ay = std::min(y1, y2), by = std::max(y1, y2);
    if (penWidth_ <= 1) {
      if (x1 == x2 && y1 == y2) return;
      // The end point is left out.
      if (y1 == y2) (x1 < x2 ? bx : ax) += x1 < x2 ? -1 : 1;
      if (x1 == x2) (y1 < y2 ? by : ay) += y1 < y2 ? -1 : 1;
    }
    const QRect span = deviceSpan(ax + lo, ay + lo, bx + hi, by + hi) & image_.rect();
    for (int y = span.top(); y <= span.bottom(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
      std::fill(row + span.left(), row + span.right() + 1, opaque);
    }
    notify(area);
    return;
  }
  const int width = std::max(1, static_cast<int>(std::lround(penWidth_ * scale_)));
  const std::vector<QPoint> tip = PenTip(width);
  const auto centre = [this](int v) { return static_cast<int>(std::floor((v + 0.5) * scale_)); };
  const PixelWriter pixels(image_);
  WalkLine(centre(x1), centre(y1), centre(x2), centre(y2), true, [&](int x, int y) {
    for (const QPoint& p : tip) pixels.put(x + p.x(), y + p.y(), opaque);
  });
  notify(area);
}

void Surface::drawRect(int x1, int y1, int x2, int y2, int color) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const QRgb rgb = PaletteColor(color);
  if (scale_ != 1.0) {
    // The four sides, each the device pixels of its logical pixels at 1.
    const int lo = penWidth_ <= 1 ? 0 : -(penWidth_ / 2);
    const int hi = penWidth_ <= 1 ? 0 : lo + penWidth_ - 1;
    for (const QRect& side : {deviceSpan(x1 + lo, y1 + lo, x2 + hi, y1 + hi),
                              deviceSpan(x1 + lo, y2 + lo, x2 + hi, y2 + hi),
                              deviceSpan(x1 + lo, y1 + lo, x1 + hi, y2 + hi),
                              deviceSpan(x2 + lo, y1 + lo, x2 + hi, y2 + hi)}) {
      const QRect span = side & image_.rect();
      for (int y = span.top(); y <= span.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(row + span.left(), row + span.right() + 1, rgb | 0xff000000u);
      }
    }
    const int reach = penWidth_ / 2 + 1;
    notify(QRect(QPoint(x1 - reach, y1 - reach), QPoint(x2 + reach, y2 + reach)));
    return;
  }
  const PixelWriter pixels(image_);
  if (penWidth_ <= 1) {
    for (int x = x1; x <= x2; ++x) {
      pixels.put(x, y1, rgb);
      pixels.put(x, y2, rgb);
    }
    for (int y = y1; y <= y2; ++y) {
      pixels.put(x1, y, rgb);
      pixels.put(x2, y, rgb);
    }
  } else {
    const std::vector<QPoint> tip = PenTip(penWidth_);
    auto side = [&](int ax, int ay, int bx, int by) {
      WalkLine(ax, ay, bx, by, true, [&](int x, int y) {
        for (const QPoint& p : tip) pixels.put(x + p.x(), y + p.y(), rgb);
      });
    };
    side(x1, y1, x2, y1);
    side(x2, y1, x2, y2);
    side(x2, y2, x1, y2);
    side(x1, y2, x1, y1);
  }
  const int reach = penWidth_ / 2 + 1;
  notify(QRect(QPoint(x1 - reach, y1 - reach), QPoint(x2 + reach, y2 + reach)));
}

void Surface::fillRect(int x1, int y1, int x2, int y2, int color) {
  fillRectRgb(x1, y1, x2, y2, PaletteColor(color));
}

void Surface::fillRectRgb(int x1, int y1, int x2, int y2, QRgb color) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, width() - 1);
  y2 = std::min(y2, height() - 1);
  if (x1 <= x2 && y1 <= y2 && scale_ != 1.0) {
    const QRect span = deviceSpan(x1, y1, x2, y2) & image_.rect();
    for (int y = span.top(); y <= span.bottom(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
      std::fill(row + span.left(), row + span.right() + 1, color | 0xff000000u);
    }
  } else if (x1 <= x2 && y1 <= y2) {
    const QRgb rgb = color | 0xff000000u;
    for (int y = y1; y <= y2; ++y) {
      auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
      std::fill(row + x1, row + x2 + 1, rgb);
    }
  }
  notify(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

void Surface::print(const QString& text) {
  const QFont logicalFont = ToQFont(font_);
  const QFontMetrics metrics(logicalFont);
  // At another scale the glyphs are the font's at that many more pixels, standing where the
  // text stands at 1; the print position moves on by the logical line.
  QFont font = logicalFont;
  if (scale_ != 1.0)
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(logicalFont.pixelSize() * scale_))));
  int scaledAdvance = 0;
  if (!text.isEmpty() && !image_.isNull()) {
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor(PaletteColor(textColor_)));
    painter.setBackgroundMode(Qt::TransparentMode);
    // Each glyph stands on a whole pixel, so that every copy of a character has the same
    // pixels: unhinted glyphs placed at fractions of a pixel come out a pixel heavier or
    // lighter from one place to the next.
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // The line's glyph positions stand on its baseline, which is the ascent below its top.
    const QPointF origin(toDevice(printX_), toDevice(printY_));
    if (scale_ != 1.0)
      scaledAdvance = static_cast<int>(std::ceil(line.naturalTextWidth() / scale_));
    for (QGlyphRun run : line.glyphRuns()) {
      QList<QPointF> positions = run.positions();
      for (QPointF& p : positions) p = QPointF(std::round(p.x()), std::round(p.y()));
      run.setPositions(positions);
      painter.drawGlyphRun(origin, run);
    }
  }
  const QRect area(printX_ - 2, printY_,
                   std::max(metrics.horizontalAdvance(text), scaledAdvance) + 4,
                   metrics.height() + (scale_ != 1.0 ? 1 : 0));
  printX_ = 0;
  printY_ += metrics.height();
  notify(area);
}

QFont SansSerifFont(double points, bool bold, bool italic) {
  return WidgetFont(FontSpec{QStringLiteral("MS Sans Serif"), points, bold, italic});
}

QFont WindowFont(const FontSpec& wanted) { return WidgetFont(wanted); }

int Surface::textWidth(const QString& text) const {
  return QFontMetrics(ToQFont(font_)).horizontalAdvance(text);
}

int Surface::textHeight() const { return QFontMetrics(ToQFont(font_)).height(); }

}  // namespace velmora
