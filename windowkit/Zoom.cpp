// The machine's zoom and the windows that follow it.
#include "Zoom.h"

#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "WindowPlacement.h"
#include "surface/Surface.h"

namespace velmora {

namespace {

double zoomNow = 1.0;

int Scaled(int value, double zoom) { return static_cast<int>(std::lround(value * zoom)); }

void ScaleFont(QWidget* widget, double zoom) {
  QFont font = widget->font();
  // A font sized in points reports a pixel size of -1, so the unit it was set in is kept. Pixel
  // sizes are whole and must stay above zero, hence the floor of 1.
  if (font.pixelSize() > 0)
    font.setPixelSize(std::max(1, Scaled(font.pixelSize(), zoom)));
  else if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() * zoom);
  widget->setFont(font);
}

}  // namespace

// Zero, negative values and NaN all fail the test and give 1, so the factor is above zero for
// every reader.
void SetMachineZoom(double zoom) { zoomNow = zoom > 0 ? zoom : 1.0; }

double MachineZoom() { return zoomNow; }

void ZoomFonts(QWidget* window) {
  const double zoom = zoomNow;
  if (zoom == 1.0) return;
  // The window's own before its controls', so a control that takes its font from the window is
  // scaled once, with it.
  const QList<QWidget*> controls = window->findChildren<QWidget*>();
  ScaleFont(window, zoom);
  // A control without a font of its own has already inherited the scaled one: at 1.5, 10 pixels
  // became 15, and a second pass would make 23.
  for (QWidget* control : controls)
    if (control->testAttribute(Qt::WA_SetFont)) ScaleFont(control, zoom);
}

void KeepOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  const QRect frame = window->isVisible() ? window->frameGeometry()
                                          : QRect(window->pos(), OuterSizeOf(window->size()));
  const QSize outer = window->isVisible()
                          ? window->size() + (frame.size() - window->geometry().size())
                          : frame.size();
  // QRect::right() is the last pixel inside, hence the + 1: in a room from 0 to 1919, a window 800
  // wide stands at 1120 at most. The inner max keeps the upper bound from falling below the lower,
  // which std::clamp requires; a window too wide gets the left edge.
  const int x =
      std::clamp(frame.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width()));
  const int y =
      std::clamp(frame.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height()));
  if (x != frame.x() || y != frame.y()) window->move(x, y);
}

// Works from the present sizes, so call it once for each window: at 1.5 a width of 200 becomes
// 300, and a second call would make it 450.
void ZoomWindow(QWidget* window) {
  const double zoom = zoomNow;
  if (zoom == 1.0) return;
  ZoomFonts(window);
  const QList<QWidget*> controls = window->findChildren<QWidget*>();
  for (QWidget* control : controls) {
    // A child that is a window has its position in screen coordinates, not in its parent's.
    if (control->isWindow()) continue;
    const QRect g = control->geometry();
    control->setGeometry(Scaled(g.x(), zoom), Scaled(g.y(), zoom), Scaled(g.width(), zoom),
                         Scaled(g.height(), zoom));
  }
  const QSize size =
      window->minimumSize() == window->maximumSize() ? window->minimumSize() : window->size();
  window->setFixedSize(Scaled(size.width(), zoom), Scaled(size.height(), zoom));
}

double SurfaceScaleOf(const QWidget* window) { return window->devicePixelRatioF() * zoomNow; }

void DrawSurface(QPainter& painter, const Surface& surface) {
  if (surface.scale() == 1.0 && zoomNow == 1.0) {
    painter.drawImage(0, 0, surface.image());
    return;
  }
  painter.drawImage(QRectF(0, 0, surface.width() * zoomNow, surface.height() * zoomNow),
                    surface.image());
}

}  // namespace velmora
