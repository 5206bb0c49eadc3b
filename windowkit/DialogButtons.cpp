// The dialogs' title-bar buttons: the flags every dialog asks with, the window type Openbox
// needs to hear before it draws only a close box, and a maximise of a fixed window undone where
// Qt draws the title bars.
#include "DialogButtons.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include "WindowPlacement.h"

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#define VELMORA_HAS_XCB 1
#endif

namespace velmora {

Qt::WindowFlags DialogFlags(CloseBox closeBox) {
  Qt::WindowFlags flags =
      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
  if (closeBox == CloseBox::With) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  return flags;
}

#ifdef VELMORA_HAS_XCB
namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, FreeReply>;

xcb_atom_t AtomNamed(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr));
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

PropertyReply PropertyOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                         xcb_atom_t type) {
  if (property == XCB_ATOM_NONE) return nullptr;
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, window, property, type, 0, 256);
  PropertyReply reply(xcb_get_property_reply(connection, cookie, nullptr));
  if (reply && reply->type == XCB_ATOM_NONE) return nullptr;
  return reply;
}

// The window the window manager names itself on, as the root window points to it.
xcb_window_t CheckWindow(xcb_connection_t* connection, xcb_window_t of, xcb_atom_t check) {
  const PropertyReply reply = PropertyOf(connection, of, check, XCB_ATOM_WINDOW);
  if (!reply || xcb_get_property_value_length(reply.get()) < 4) return XCB_WINDOW_NONE;
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

}  // namespace
#endif

QString X11WindowManagerName() {
#ifdef VELMORA_HAS_XCB
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return {};
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) return {};
  const xcb_atom_t check = AtomNamed(connection, "_NET_SUPPORTING_WM_CHECK");
  const xcb_window_t wm = CheckWindow(connection, screen->root, check);
  // A window manager that has gone leaves its old window named on the root: the check window
  // names itself only while it lives.
  if (wm == XCB_WINDOW_NONE || CheckWindow(connection, wm, check) != wm) return {};
  const PropertyReply name = PropertyOf(connection, wm, AtomNamed(connection, "_NET_WM_NAME"),
                                        AtomNamed(connection, "UTF8_STRING"));
  if (!name) return {};
  return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name.get())),
                           xcb_get_property_value_length(name.get()));
#else
  return {};
#endif
}

bool NeedsToolbarType(const QWidget* window, const QString& windowManager) {
  if (!window->isWindow() || window->windowType() != Qt::Dialog) return false;
  if (window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
    return false;
  return windowManager.compare(QLatin1String("Openbox"), Qt::CaseInsensitive) == 0;
}

namespace {

// The native window whose state changes are watched, so a window made anew is watched anew.
constexpr char kWatchedHandle[] = "velmoraMaximiseWatched";
// Set while a fixed window is being put back from a maximise.
constexpr char kUndoing[] = "velmoraUndoingMaximise";

bool IsFixedSize(const QWidget* window) { return window->minimumSize() == window->maximumSize(); }

// Puts a window of fixed size back from a maximise: its size limit is lifted so that it takes
// the compositor's size, as the protocol requires; once it has, the maximise is undone, and
// when the window is back at its own size the limit is set again. Should the compositor not
// answer (it may refuse to maximise a window that asks for one size), the steps follow after
// a while anyway.
class MaximiseUndo : public QObject {
 public:
  explicit MaximiseUndo(QWidget* window) : QObject(window), window_(window), size_(window->size()) {
    window->setProperty(kUndoing, true);
    window->installEventFilter(this);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QTimer::singleShot(kPatienceMs, this, [this] { askNormal(); });
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Resize) return false;
    if (window_->size() != size_) {
      if (!askedNormal_) QTimer::singleShot(0, this, [this] { askNormal(); });
    } else if (askedNormal_) {
      QTimer::singleShot(0, this, [this] { finish(); });
    }
    return false;
  }

 private:
  static constexpr int kPatienceMs = 1000;

  void askNormal() {
    if (askedNormal_) return;
    askedNormal_ = true;
    if (QWindow* handle = window_->windowHandle())
      handle->setWindowStates(handle->windowStates() & ~Qt::WindowMaximized);
    QTimer::singleShot(3 * kPatienceMs, this, [this] { finish(); });
  }

  void finish() {
    if (finished_) return;
    finished_ = true;
    window_->setFixedSize(size_);
    window_->setProperty(kUndoing, QVariant());
    deleteLater();
  }

  QWidget* window_;
  const QSize size_;
  bool askedNormal_ = false;
  bool finished_ = false;
};

void WatchMaximise(QWidget* window) {
  QWindow* handle = window->windowHandle();
  if (!handle || window->property(kWatchedHandle).value<QObject*>() == handle) return;
  window->setProperty(kWatchedHandle, QVariant::fromValue<QObject*>(handle));
  QPointer<QWidget> guard = window;
  QObject::connect(handle, &QWindow::windowStateChanged, window, [guard](Qt::WindowState state) {
    if (!guard || state != Qt::WindowMaximized || guard->property(kUndoing).toBool()) return;
    if (IsFixedSize(guard)) new MaximiseUndo(guard);
  });
}

class DialogButtonsWatcher : public QObject {
 public:
  DialogButtonsWatcher(TitleBars titleBars, QObject* parent)
      : QObject(parent), titleBars_(titleBars) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A window's Show comes after its native window is made and before it is mapped, the last
    // moment at which the window manager reads the window's type.
    if (event->type() != QEvent::Show) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow()) return false;
    if (titleBars_ == TitleBars::ByQt) WatchMaximise(widget);
    if (widget->windowType() != Qt::Dialog) return false;
    if (widget->testAttribute(Qt::WA_X11NetWmWindowTypeToolBar)) return false;
    if (!QGuiApplication::platformName().startsWith(QLatin1String("xcb"))) return false;
    if (NeedsToolbarType(widget, X11WindowManagerName()))
      widget->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
    return false;
  }

 private:
  TitleBars titleBars_;
};

}  // namespace

TitleBars TitleBarsOnThisPlatform() {
  return RunsOnWayland() ? TitleBars::ByQt : TitleBars::ByTheDesktop;
}

void AskForDialogButtons(QObject* application, TitleBars titleBars) {
  application->installEventFilter(new DialogButtonsWatcher(titleBars, application));
}

}  // namespace velmora
