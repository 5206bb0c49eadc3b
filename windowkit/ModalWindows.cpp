// Keeps the modal windows within the player's reach: the opener is activated when one closes,
// and a minimised one is restored with its opener, or shown again where the desktop cannot
// restore it.
#include "ModalWindows.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include "WindowPlacement.h"

namespace velmora {

namespace {

bool IsModalWindow(const QWidget* widget) {
  return widget->isWindow() && widget->windowModality() != Qt::NonModal;
}

// The window beneath a modal one: its parent's window.
QWidget* OpenerOf(const QWidget* modal) {
  return modal->parentWidget() ? modal->parentWidget()->window() : nullptr;
}

// Set on a modal window while it is hidden and shown again, so that the hide does not hand the
// focus to its opener.
constexpr char kShowingAgain[] = "velmoraShowingAgain";
// The native window whose state changes are watched, so a window made anew is watched anew.
constexpr char kWatchedHandle[] = "velmoraWatchedHandle";

// A Wayland title bar minimises the native window itself: the widget hears nothing, and the
// compositor keeps the window out of sight until it is mapped again. Hiding and showing the
// native window (not the dialog, whose modal loop would end) maps it again at once.
void ShowAgain(QWidget* modal) {
  QPointer<QWidget> guard = modal;
  QTimer::singleShot(0, modal, [guard] {
    if (!guard || !guard->isVisible() || !guard->windowHandle()) return;
    QWindow* handle = guard->windowHandle();
    guard->setProperty(kShowingAgain, true);
    guard->setWindowState(guard->windowState() & ~Qt::WindowMinimized);
    handle->setWindowStates(handle->windowStates() & ~Qt::WindowMinimized);
    handle->setVisible(false);
    handle->setVisible(true);
    guard->setProperty(kShowingAgain, QVariant());
    guard->activateWindow();
  });
}

class ModalWatcher : public QObject {
 public:
  ModalWatcher(BringBack way, QObject* parent) : QObject(parent), way_(way) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && way_ == BringBack::ByShowingAgain) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && IsModalWindow(widget)) watchNativeWindow(widget);
      return false;
    }
    if (event->type() != QEvent::Hide && event->type() != QEvent::WindowStateChange) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !IsModalWindow(widget)) return false;
    if (widget->property(kShowingAgain).toBool()) return false;
    if (event->type() == QEvent::Hide && !widget->isMinimized()) {
      // After the hide is through, so that a window closed from another modal one hands the
      // focus on in order.
      QPointer<QWidget> opener = OpenerOf(widget);
      if (opener)
        QTimer::singleShot(0, opener, [opener] {
          if (opener && opener->isVisible() && !opener->isMinimized()) opener->activateWindow();
        });
    } else if (event->type() == QEvent::WindowStateChange && widget->isMinimized() &&
               way_ == BringBack::ByState) {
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

 private:
  static void watchNativeWindow(QWidget* modal) {
    QWindow* handle = modal->windowHandle();
    if (!handle || modal->property(kWatchedHandle).value<QObject*>() == handle) return;
    modal->setProperty(kWatchedHandle, QVariant::fromValue<QObject*>(handle));
    QPointer<QWidget> guard = modal;
    connect(handle, &QWindow::windowStateChanged, modal, [guard](Qt::WindowState state) {
      if (guard && state == Qt::WindowMinimized && IsModalWindow(guard)) ShowAgain(guard);
    });
  }

  BringBack way_;
};

}  // namespace

BringBack BringBackOnThisPlatform() {
  return RunsOnWayland() ? BringBack::ByShowingAgain : BringBack::ByState;
}

void WatchModalWindows(QObject* application, BringBack way) {
  application->installEventFilter(new ModalWatcher(way, application));
}

}  // namespace velmora
