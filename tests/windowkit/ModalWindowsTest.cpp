// The modal windows kept within reach: the opener active again after one closes, and a
// minimised modal window restored with its opener.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>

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

}  // namespace
}  // namespace velmora
