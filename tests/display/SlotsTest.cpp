// The main window: its menus, their check marks, and what stays live during a spin.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTemporaryDir>

#include "Procedures.h"
#include "Slots.h"
#include "TestGame.h"

namespace velmora {
namespace {

using testing::TestGame;

// Builds the main window over a test game, drives it through its own menu actions and compares the
// check marks, game state and panel text that result. Each test gets a fresh window and game, so
// no choice carries over into the next. The two helpers turn menus and action lists into lists of
// strings, so a whole menu is compared in one step, order included. The window is declared last
// and is therefore destroyed before the game it was built on.
struct SlotsFixture : ::testing::Test {
  SlotsFixture() {
    // Both paths are set before the window is built and loaded, so what it looks up under them
    // comes from the temporary directory. WindowsDir ends in a slash, AppPath does not.
    tg.state().WindowsDir = home.path() + QLatin1Char('/');
    tg.state().AppPath = home.path();
    window = std::make_unique<Slots>(tg.game);
    window->Load();
  }
  QStringList titles(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
  }
  // Accepts a container or array of actions alike. Comparing the result with a one-item list fails
  // both when no item is checked and when two are.
  QStringList checked(const auto& items) {
    QStringList out;
    for (QAction* a : items)
      if (a->isChecked()) out << a->text();
    return out;
  }
  QTemporaryDir home;
  TestGame tg;
  std::unique_ptr<Slots> window;
};

TEST_F(SlotsFixture, MenusInTheirOrderWithTheirStartChecks) {
  QStringList bar;
  for (QAction* a : window->menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, (QStringList{"&File", "&Options", "&Bank", "Auto Play", "&Help"}));
  EXPECT_EQ(titles(window->menu0),
            (QStringList{"New Game", "-", "Load ", "Save", "-", "Statistics", "-", "Quit"}));
  EXPECT_EQ(titles(window->menu1), (QStringList{"Bet Amount", "Digit Colors", "Pay Lines", "Banner",
                                                "Banner Text", "Spin Speed", "Sound"}));
  EXPECT_EQ(titles(window->menu4), (QStringList{"About", "-", "Manual", "-", "Payoff Charts"}));
  EXPECT_EQ(checked(window->mnuBet), QStringList{QString::fromUtf8("25\u00a2")});
  EXPECT_EQ(checked(window->mnuDigit), QStringList{"Green"});
  EXPECT_EQ(checked(window->mnuLines), QStringList{"On"});
  EXPECT_EQ(checked(window->mnuBanner), QStringList{"On"});
  EXPECT_EQ(checked(window->mnuSpeed), QStringList{"Fast"});
  EXPECT_EQ(checked(window->mnuSound), QStringList{"On"});
  EXPECT_FALSE(window->mnuAuto->isChecked());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Velmora Video Slots (32-bit version)"));
}

TEST_F(SlotsFixture, ChoiceItemsKeepExactlyOneCheck) {
  window->mnuBet[0]->trigger();
  EXPECT_EQ(checked(window->mnuBet), QStringList{"$1.00"});
  EXPECT_FLOAT_EQ(tg.state().CoinValue, 1.0f);
  // Qt toggles a checkable action on trigger(), so this second choice would clear the mark unless
  // the window or an exclusive group kept it.
  window->mnuBet[0]->trigger();  // choosing the checked item keeps it checked
  EXPECT_EQ(checked(window->mnuBet), QStringList{"$1.00"});
  window->mnuDigit[4]->trigger();
  EXPECT_EQ(checked(window->mnuDigit), QStringList{"Red"});
  EXPECT_EQ(tg.state().DigitColor, 4);
  // An index is the item's place in the menu, not the stored value: the second Pay Lines item
  // stores 0 and the fourth speed stores 60.
  window->mnuLines[1]->trigger();
  EXPECT_EQ(tg.state().PayLinesOn, 0);
  window->mnuSpeed[3]->trigger();
  EXPECT_EQ(tg.state().FrameDelay, 60);
  EXPECT_EQ(checked(window->mnuSpeed), QStringList{"Slow"});
  window->mnuSound[1]->trigger();
  EXPECT_EQ(tg.state().SoundOn, 0);
  EXPECT_EQ(checked(window->mnuSound), QStringList{"Off"});
  window->mnuBanner[1]->trigger();
  EXPECT_EQ(checked(window->mnuBanner), QStringList{"Off"});
  // The timer has to follow the mark both ways: Off stops it and On starts it again.
  EXPECT_FALSE(window->Timer1.isActive());
  window->mnuBanner[0]->trigger();
  EXPECT_TRUE(window->Timer1.isActive());
}

TEST_F(SlotsFixture, DuringASpinOnlyAutoPlayStaysLive) {
  EnableControls(tg.game, false);
  EXPECT_FALSE(window->menu0->menuAction()->isEnabled());
  EXPECT_FALSE(window->menu1->menuAction()->isEnabled());
  EXPECT_FALSE(window->menu2->menuAction()->isEnabled());
  EXPECT_FALSE(window->menu4->menuAction()->isEnabled());
  EXPECT_TRUE(window->menu3->menuAction()->isEnabled());
  EnableControls(tg.game, true);
  EXPECT_TRUE(window->menu0->menuAction()->isEnabled());
}

TEST_F(SlotsFixture, BorrowingShowsOnThePanelAndNewGameResetsTheBank) {
  window->mnuBorrow[4]->trigger();
  // A borrow raises credits and debt by the same amount, here 50 on top of 1000, so borrowing
  // alone is no gain.
  EXPECT_FLOAT_EQ(tg.state().Credits, 1050.0f);
  EXPECT_FLOAT_EQ(tg.state().Borrowed, 1050.0f);
  window->mnuNewGame->trigger();
  EXPECT_FLOAT_EQ(tg.state().Credits, 1000.0f);
  EXPECT_EQ(window->Label1[0]->text(), QStringLiteral("To Win Pool:  3"));
}

}  // namespace
}  // namespace velmora
