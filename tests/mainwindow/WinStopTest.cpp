// The win-stop dialog with Auto Spin's limits: what the player types reaches the game, and the
// limits come back the next time the dialog opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <vector>

#include "mainwindow/Dialogs.h"
#include "mainwindow/Slots.h"
#include "support/ModalDriver.h"
#include "support/TestGame.h"

namespace velmora {
namespace {

using testing::TestGame;

struct WinStopFixture : ::testing::Test {
  WinStopFixture() {
    tg.state().WindowsDir = home.path() + QLatin1Char('/');
    tg.state().AppPath = home.path();
    window = std::make_unique<Slots>(tg.game);
    window->Load();
  }
  // Switches Auto Spin on through its menu item; the dialog shows `seen` and gets `typed`
  // (win stop, loss limit, spins).
  void switchOn(const QStringList& seen, const QStringList& typed) {
    velmora::testing::WhenModal([seen, typed](QWidget* modal) {
      auto* dialog = qobject_cast<WinStop*>(modal);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ((QStringList{dialog->Text1->text(), dialog->Text2->text(), dialog->Text3->text()}),
                seen);
      EXPECT_EQ(dialog->Label3->text(), QStringLiteral("Loss Limit:"));
      EXPECT_EQ(dialog->Label4->text(), QStringLiteral("Spins:"));
      // Each row under the win-stop row, inside the window.
      for (QWidget* w :
           {static_cast<QWidget*>(dialog->Label3), static_cast<QWidget*>(dialog->Text2),
            static_cast<QWidget*>(dialog->Label4), static_cast<QWidget*>(dialog->Text3)}) {
        EXPECT_GT(w->y(), dialog->Text1->geometry().bottom());
        EXPECT_TRUE(dialog->rect().contains(w->geometry()));
      }
      dialog->Text1->setText(typed[0]);
      dialog->Text2->setText(typed[1]);
      dialog->Text3->setText(typed[2]);
      velmora::testing::ClickButton(dialog, QStringLiteral("OK"));
    });
    window->mnuAuto->trigger();
  }
  QTemporaryDir home;
  TestGame tg;
  std::unique_ptr<Slots> window;
};

TEST_F(WinStopFixture, TheLimitsReachTheGameAndAreRememberedForTheRun) {
  GameState& s = tg.state();
  switchOn({"0", "0", "200"}, {"100", "25", "50"});
  EXPECT_EQ(s.AutoSpin, 1);
  EXPECT_EQ(s.WinStopValue, 100);
  EXPECT_EQ(s.autoSpinLossLimit, 25_usd);
  EXPECT_EQ(s.autoSpinSpins, 50);
  EXPECT_EQ(s.autoSpinStartCredits, s.Credits);
  window->mnuAuto->trigger();  // off
  EXPECT_EQ(s.AutoSpin, 0);

  // The win stop starts at 0 each time; the limits are as the player left them.
  switchOn({"0", "25", "50"}, {"0", "", "abc"});
  EXPECT_EQ(s.autoSpinLossLimit, 0_usd);
  EXPECT_EQ(s.autoSpinSpins, 200);
  window->mnuAuto->trigger();
  switchOn({"0", "0", "200"}, {"0", "0", "200"});
}

// Tab goes down the column of boxes, then to OK; the yellow mark stands around whatever has
// the focus, so digits typed after a Tab land where the player sees the mark.
TEST_F(WinStopFixture, TabGoesDownTheBoxesThenToOkAndTheFocusIsMarked) {
  WinStop dialog(window.get());
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  dialog.Text1->setFocus();
  QApplication::processEvents();
  std::vector<QWidget*> order;
  for (int i = 0; i < 4; ++i) {
    QWidget* focused = QApplication::focusWidget();
    order.push_back(focused);
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(dialog.focusMark()->isVisible());
    EXPECT_TRUE(dialog.focusMark()->geometry().contains(focused->geometry())) << i;
    EXPECT_FALSE(focused->geometry().contains(dialog.focusMark()->geometry())) << i;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(focused, &tab);
    QApplication::processEvents();
  }
  EXPECT_EQ(order,
            (std::vector<QWidget*>{dialog.Text1, dialog.Text2, dialog.Text3, dialog.Command1}));
  EXPECT_EQ(QApplication::focusWidget(), dialog.Text1);  // round again
  EXPECT_FALSE(dialog.Label1->text().contains(QStringLiteral("the the")));
}

}  // namespace
}  // namespace velmora
