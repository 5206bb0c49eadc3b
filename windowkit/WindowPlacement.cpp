// Centring a window on the screen it opens on.
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace velmora {

void CentreOnScreen(QWidget* window) {
  QScreen* screen = window->screen();
  if (QWidget* parent = window->parentWidget()) screen = parent->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  // Before the first show the frame is not known yet; count it as the game's windows have it.
  const QSize outer =
      window->isVisible() ? window->frameGeometry().size() : OuterSizeOf(window->size());
  window->move(area.x() + (area.width() - outer.width()) / 2,
               area.y() + (area.height() - outer.height()) / 2);
}

namespace {

qint64 AreaOf(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

qint64 AreaOn(const QRect& part, const QList<QRect>& available) {
  qint64 area = 0;
  for (const QRect& screen : available) area += AreaOf(part & screen);
  return area;
}

// How far a point lies outside an area (0 inside it), squared.
qint64 DistanceSquared(const QPoint& p, const QRect& r) {
  const qint64 dx = p.x() < r.left() ? r.left() - p.x() : p.x() > r.right() ? p.x() - r.right() : 0;
  const qint64 dy = p.y() < r.top() ? r.top() - p.y() : p.y() > r.bottom() ? p.y() - r.bottom() : 0;
  return dx * dx + dy * dy;
}

int Fitted(int start, int length, int areaStart, int areaLength) {
  if (length >= areaLength) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

QPoint ReachablePlace(const QRect& frame, const QList<QRect>& available, int titleHeight) {
  if (available.isEmpty() || frame.isEmpty()) return frame.topLeft();
  const QRect title(frame.left(), frame.top(), frame.width(),
                    std::min(titleHeight, frame.height()));
  const bool titleOn = 2 * AreaOn(title, available) >= AreaOf(title);
  const bool mostOn = 2 * AreaOn(frame, available) > AreaOf(frame);
  if (titleOn && mostOn) return frame.topLeft();
  const QRect* nearest = &available.front();
  for (const QRect& screen : available) {
    if (DistanceSquared(frame.center(), screen) < DistanceSquared(frame.center(), *nearest))
      nearest = &screen;
  }
  return {Fitted(frame.left(), frame.width(), nearest->left(), nearest->width()),
          Fitted(frame.top(), frame.height(), nearest->top(), nearest->height())};
}

QList<QRect> AvailableScreenAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens())
    areas.append(screen->availableGeometry());
  return areas;
}

bool IsWaylandPlatform(const QString& platform) {
  return platform.startsWith(QLatin1String("wayland"));
}

bool RunsOnWayland() { return IsWaylandPlatform(QGuiApplication::platformName()); }

bool PlatformPlacesWindows() { return !RunsOnWayland(); }

int FrameAndPanelsHeight(const QString& platform) {
  // Qt's own title bar and border, and room for a panel as tall as the tallest of the usual
  // desktops' (44 pixels), which the screen does not report.
  constexpr int kQtTitleBar = 30 + 3;
  constexpr int kUnreportedPanel = 44;
  return IsWaylandPlatform(platform) ? kQtTitleBar + kUnreportedPanel : kFrameHeight;
}

int FrameAndPanelsHeight() { return FrameAndPanelsHeight(QGuiApplication::platformName()); }

}  // namespace velmora
