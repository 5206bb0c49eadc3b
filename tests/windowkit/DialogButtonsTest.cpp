// The flags a fixed dialog asks with, and which windows must also tell Openbox they are toolbars.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QWindow>
#include <memory>

#include "support/ModalDriver.h"
#include "windowkit/DialogButtons.h"

namespace velmora {
namespace {

TEST(DialogFlags, ATitleAndAtMostACloseBoxNeverMinimiseOrMaximise) {
  for (const CloseBox box : {CloseBox::Without, CloseBox::With}) {
    const Qt::WindowFlags flags = DialogFlags(box);
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), box == CloseBox::With);
  }
}

TEST(NeedsToolbarType, OnlyDialogsWithoutMinimiseOrMaximiseAndOnlyUnderOpenbox) {
  struct Case {
    const char* what;
    Qt::WindowFlags flags;
    const char* windowManager;
    bool toolbar;
  };
  const Case cases[] = {
      {"fixed dialog, close box", DialogFlags(CloseBox::With), "Openbox", true},
      {"fixed dialog, no button", DialogFlags(CloseBox::Without), "Openbox", true},
      {"name in other case", DialogFlags(CloseBox::With), "openbox", true},
      {"Qt's default dialog", Qt::Dialog, "Openbox", true},
      {"IceWM draws as asked", DialogFlags(CloseBox::With), "IceWM", false},
      {"no window manager", DialogFlags(CloseBox::With), "", false},
      {"dialog with minimise", DialogFlags(CloseBox::With) | Qt::WindowMinimizeButtonHint,
       "Openbox", false},
      {"dialog with maximise", DialogFlags(CloseBox::With) | Qt::WindowMaximizeButtonHint,
       "Openbox", false},
      {"main window", Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint, "Openbox", false},
  };
  for (const Case& c : cases) {
    QWidget window(nullptr, c.flags);
    EXPECT_EQ(NeedsToolbarType(&window, QString::fromUtf8(c.windowManager)), c.toolbar) << c.what;
  }
  QWidget parent;
  QWidget child(&parent);
  EXPECT_FALSE(NeedsToolbarType(&child, QStringLiteral("Openbox"))) << "not a window";
}

// The offscreen platform has no X server and so no window manager to name.
TEST(X11WindowManagerName, EmptyWithoutAnXServer) { EXPECT_TRUE(X11WindowManagerName().isEmpty()); }

// Where Qt draws the title bars, a window of fixed size asked to maximise ends at its own size
// with its limit set again; a window that may be resized keeps what it was given.
TEST(MaximiseUndo, AFixedWindowAskedToMaximiseIsPutBackAtItsSize) {
  AskForDialogButtons(qApp, TitleBars::ByQt);
  QDialog fixed(nullptr, DialogFlags(CloseBox::With));
  fixed.setFixedSize(300, 200);
  fixed.show();
  QDialog free(nullptr, DialogFlags(CloseBox::With));
  free.resize(300, 200);
  free.show();
  testing::Pump(50);
  fixed.windowHandle()->setWindowState(Qt::WindowMaximized);
  free.windowHandle()->setWindowState(Qt::WindowMaximized);
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 6000 &&
         !(fixed.size() == QSize(300, 200) && fixed.maximumSize() == QSize(300, 200) &&
           !(fixed.windowHandle()->windowStates() & Qt::WindowMaximized)))
    testing::Pump(20);
  EXPECT_EQ(fixed.size(), QSize(300, 200));
  EXPECT_EQ(fixed.minimumSize(), QSize(300, 200));
  EXPECT_EQ(fixed.maximumSize(), QSize(300, 200));
  EXPECT_FALSE(fixed.windowHandle()->windowStates() & Qt::WindowMaximized);
  EXPECT_TRUE(free.windowHandle()->windowStates() & Qt::WindowMaximized);
  EXPECT_EQ(free.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

}  // namespace
}  // namespace velmora
