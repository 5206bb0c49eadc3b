// Centring a window on the screen it opens on.
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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

}  // namespace velmora
