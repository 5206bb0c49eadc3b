// A pixel surface with the drawing operations the game draws with: block copies with the
// copy, AND and OR raster operations, lines with a pen width, boxes, and printed text.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace velmora {

// The palette's colours (platform/Palette.h) are written as plain 32-bit values in QRgb's form.
static_assert(std::is_same_v<QRgb, uint32_t>);

enum class RasterOp { Copy, And, Or };

// A font as the game names it: face, size in points, bold, italic.
struct FontSpec {
  QString face = QStringLiteral("MS Sans Serif");
  double points = 8.25;
  bool bold = false;
  bool italic = false;
};

// The Qt font a FontSpec draws with: "MS Sans Serif" becomes Liberation Sans, and points
// become pixels at 96 dots per inch (8 -> 11, 10 -> 13, 12 -> 16), without antialiasing.
QFont ToQFont(const FontSpec& wanted);
int PointsToPixels(double points);
// The game's window font, "MS Sans Serif", at a size in points, for widgets: labels, buttons,
// text boxes. Widgets draw it with the desktop's text rendering; only what the game prints on
// a surface is one-bit.
QFont SansSerifFont(double points, bool bold = false, bool italic = false);
QFont WindowFont(const FontSpec& wanted);

// A surface is drawn in logical pixels, the coordinates every window lays its picture out in,
// and holds device pixels at its scale: at 2 each logical pixel is two by two device pixels,
// at 1.5 the logical pixel x covers the device pixels from round(1.5x) to round(1.5(x + 1)).
// Block copies between surfaces of one scale copy device pixels; lines, boxes and text are
// drawn at the device resolution, so a picture at any scale is as sharp as the screen.
class Surface {
 public:
  Surface();
  Surface(int width, int height, QRgb background = qRgb(0, 0, 0), double scale = 1.0);

  // The size in logical pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  // Device pixels per logical pixel.
  double scale() const { return scale_; }
  // Another scale: the picture is kept, resampled, until it is drawn again.
  void setScale(double scale);
  // The device pixels, scale() times the logical size.
  const QImage& image() const { return image_; }
  // Replace the whole picture (art loaded from elsewhere); the size follows the image and the
  // scale its device pixel ratio.
  void setImage(const QImage& image);
  // Take another surface's picture: its pixels (shared until either draws), size and scale.
  void setPicture(const Surface& other);
  // The device position of a logical coordinate.
  int toDevice(int logical) const;
  QRect toDevice(const QRect& logical) const;

  // Background colour used by clear() and for area a resize uncovers.
  void setBackground(QRgb color) { background_ = color; }
  QRgb background() const { return background_; }
  void clear();
  // Change the picture's width (or size); the kept area keeps its pixels.
  void setWidth(int width);
  void resize(int width, int height);

  QRgb pixel(int x, int y) const;
  void setPixel(int x, int y, QRgb color);

  // Copy a w x h block from source (sx, sy) to (x, y) here, clipped at both surfaces' edges.
  void copyBlock(int x, int y, int w, int h, const Surface& source, int sx, int sy,
                 RasterOp op = RasterOp::Copy);

  void setPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
  int penWidth() const { return penWidth_; }
  // A line in a palette colour with the current pen width. A one-pixel line leaves out its
  // end point, as the game's box outlines expect.
  void drawLine(int x1, int y1, int x2, int y2, int color);
  // Rectangle outline and filled rectangle, both corners inclusive, in a palette colour.
  void drawRect(int x1, int y1, int x2, int y2, int color);
  void fillRect(int x1, int y1, int x2, int y2, int color);
  void fillRectRgb(int x1, int y1, int x2, int y2, QRgb color);

  void setFont(const FontSpec& font) { font_ = font; }
  const FontSpec& font() const { return font_; }
  void setFontSize(double points) { font_.points = points; }
  void setFontBold(bool bold) { font_.bold = bold; }
  void setFontItalic(bool italic) { font_.italic = italic; }
  void setTextColor(int color) { textColor_ = color; }
  int textColor() const { return textColor_; }
  void setPrintPosition(int x, int y) {
    printX_ = x;
    printY_ = y;
  }
  int printX() const { return printX_; }
  int printY() const { return printY_; }
  // Print at the print position in the current font and colour, transparent background;
  // afterwards the print position stands at the start of the next line.
  void print(const QString& text);
  int textWidth(const QString& text) const;
  int textHeight() const;

  // Called after every change of pixels, so a window showing the surface can update.
  void setChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }
  // The same, told which area changed (a window then updates only that area).
  void setChangedAreaHandler(std::function<void(const QRect&)> handler) {
    changedArea_ = std::move(handler);
  }

 private:
  void notify() { notify(QRect(0, 0, width(), height())); }
  void notify(const QRect& area) {
    if (changed_) changed_();
    if (changedArea_) changedArea_(area);
  }

  // Device pixels of a logical rectangle given by its corners, both inclusive.
  QRect deviceSpan(int x1, int y1, int x2, int y2) const;
  void drawScaledLine(int x1, int y1, int x2, int y2, QRgb rgb);
  void copyScaledBlock(int x, int y, int w, int h, const Surface& source, int sx, int sy,
                       RasterOp op);

  QImage image_;
  int width_ = 0;
  int height_ = 0;
  double scale_ = 1.0;
  QRgb background_ = qRgb(0, 0, 0);
  int penWidth_ = 1;
  FontSpec font_;
  int textColor_ = 0;
  int printX_ = 0;
  int printY_ = 0;
  std::function<void()> changed_;
  std::function<void(const QRect&)> changedArea_;
};

}  // namespace velmora
