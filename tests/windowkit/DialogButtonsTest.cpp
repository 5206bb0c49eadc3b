// The flags a fixed dialog asks with, and which windows must also tell Openbox they are toolbars.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>
#include <memory>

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

}  // namespace
}  // namespace velmora
