// The modal windows kept within reach: the opener active again after one closes, and a
// minimised modal window restored with its opener.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWindow>

#include "support/ModalDriver.h"
#include "windowkit/ModalWindows.h"

namespace velmora {
namespace {

struct ModalFixture : ::testing::Test {
  static void SetUpTestSuite() { WatchModalWindows(qApp); }
  ModalFixture() {
    opener.setWindowTitle(QStringLiteral("opener"));
    other.setWindowTitle(QStringLiteral("elsewhere"));
    opener.show();
    other.show();
    opener.activateWindow();
    testing::Pump(20);
  }
  QWidget opener;
  QWidget other;
};

TEST_F(ModalFixture, TheOpenerIsActiveAgainWhenAModalWindowCloses) {
  QDialog dialog(&opener);
  testing::WhenModal([&](QWidget* modal) {
    // The desktop leaves the focus elsewhere as the modal window goes.
    other.activateWindow();
    testing::Pump(20);
    static_cast<QDialog*>(modal)->accept();
  });
  dialog.exec();
  testing::Pump(50);
  EXPECT_EQ(QApplication::activeWindow(), &opener);
}

TEST_F(ModalFixture, AMinimisedModalWindowComesBackWithItsOpener) {
  QDialog dialog(&opener);
  bool restored = false;
  testing::WhenModal([&](QWidget* modal) {
    opener.setWindowState(Qt::WindowMinimized);  // as a desktop minimises the pair
    modal->setWindowState(Qt::WindowMinimized);
    testing::Pump(50);
    restored = !modal->isMinimized() && !opener.isMinimized() && modal->isVisible();
    static_cast<QDialog*>(modal)->accept();
  });
  dialog.exec();
  EXPECT_TRUE(restored);
}

// Where the desktop cannot restore a window (Wayland), a title bar that minimises the native
// window behind the dialog's back is answered by showing the native window again: the dialog
// appears afresh and its modal loop goes on.
TEST(ModalShownAgain, AMinimisedModalWindowIsShownAgainAndItsLoopGoesOn) {
  WatchModalWindows(qApp, BringBack::ByShowingAgain);
  QWidget opener;
  opener.show();
  QDialog dialog(&opener);
  bool back = false;
  int hidden = 0;
  testing::WhenModal([&](QWidget* modal) {
    QObject::connect(modal->windowHandle(), &QWindow::visibleChanged, modal,
                     [&hidden](bool visible) { hidden += visible ? 0 : 1; });
    modal->windowHandle()->setWindowState(Qt::WindowMinimized);  // as Qt's own title bar does
    testing::Pump(100);
    back = modal->isVisible() && modal->windowHandle()->isVisible() &&
           !(modal->windowHandle()->windowStates() & Qt::WindowMinimized) &&
           QApplication::activeModalWidget() == modal;
    static_cast<QDialog*>(modal)->accept();
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);  // the loop ran on until OK
  EXPECT_TRUE(back);
  // Mapped afresh, as a compositor that cannot restore it needs. (The offscreen platform also
  // restores by state, which the watcher of the suite above does too; a compositor does not.)
  EXPECT_GE(hidden, 1);
}

}  // namespace
}  // namespace velmora
