// Keeps the modal windows within the player's reach: the opener is activated when one closes,
// and a minimised one is restored with its opener.
#include "ModalWindows.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace velmora {

namespace {

bool IsModalWindow(const QWidget* widget) {
  return widget->isWindow() && widget->windowModality() != Qt::NonModal;
}

// The window beneath a modal one: its parent's window.
QWidget* OpenerOf(const QWidget* modal) {
  return modal->parentWidget() ? modal->parentWidget()->window() : nullptr;
}

class ModalWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Hide && event->type() != QEvent::WindowStateChange) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !IsModalWindow(widget)) return false;
    if (event->type() == QEvent::Hide && !widget->isMinimized()) {
      // After the hide is through, so that a window closed from another modal one hands the
      // focus on in order.
      QPointer<QWidget> opener = OpenerOf(widget);
      if (opener)
        QTimer::singleShot(0, opener, [opener] {
          if (opener && opener->isVisible() && !opener->isMinimized()) opener->activateWindow();
        });
    } else if (event->type() == QEvent::WindowStateChange && widget->isMinimized()) {
      QPointer<QWidget> modal = widget;
      QTimer::singleShot(0, widget, [modal] {
        if (!modal) return;
        for (QWidget* w = OpenerOf(modal); w; w = OpenerOf(w))
          if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
        modal->activateWindow();
      });
    }
    return false;
  }
};

}  // namespace

void WatchModalWindows(QObject* application) {
  application->installEventFilter(new ModalWatcher(application));
}

}  // namespace velmora
