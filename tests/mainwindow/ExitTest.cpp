// The program's end in the real main window: whatever is open ends as the end asks (the
// results window takes its win, the card game keeps its stake, the Banner Text dialog is
// cancelled), a wager placed but not spun goes back to the credits, and the game is saved once
// before the program ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTimer>

#include "cardgame/CardGame.h"
#include "engine/Procedures.h"
#include "mainwindow/Dialogs.h"
#include "mainwindow/Slots.h"
#include "results/Payoffs.h"
#include "support/MainWindowFixture.h"
#include "support/ModalDriver.h"
#include "support/TestGame.h"

namespace velmora {
namespace {

using testing::Pump;
using testing::ScriptSpin;
using testing::WhenModal;

// Line 1 (the top row: Cherry, Cherry, Seven) pays 5 coins.
constexpr std::array<int, 9> kLineOneWins = {3, 3, 8, 6, 12, 6, 12, 6, 12};

using ExitFixture = testing::MainWindowFixture;

TEST_F(ExitFixture, TheResultsWindowTakesItsWinAndTheGameIsSaved) {
  GameState& s = tg.state();
  BetCommand(tg.game, 1);
  ScriptSpin(tg.random, kLineOneWins);
  bool sawResults = false;
  WhenModal([&](QWidget* modal) {
    sawResults = dynamic_cast<Payoffs*>(modal) != nullptr;
    window->close();
  });
  SpinCommand(tg.game);
  waitForTheEnd();
  EXPECT_TRUE(sawResults);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(s.Credits, 1000_usd - 0.25_usd + 1.25_usd);
  EXPECT_EQ(stored(QStringLiteral("Current Game"), QStringLiteral("Credits")),
            QStringLiteral("1001.00"));
  EXPECT_EQ(stored(QStringLiteral("Current Game"), QStringLiteral("Spins")), QStringLiteral("1"));
}

TEST_F(ExitFixture, TheCardGameKeepsItsStakeAsItStands) {
  GameState& s = tg.state();
  BetCommand(tg.game, 1);
  ScriptSpin(tg.random, kLineOneWins);
  bool sawCardGame = false;
  // Double on the results window, then the program closes while the card game is open.
  WhenModal([&](QWidget* results) {
    WhenModal([&](QWidget* modal) {
      sawCardGame = dynamic_cast<CardGame*>(modal) != nullptr;
      if (!sawCardGame) {
        WhenModal([&](QWidget* later) {
          sawCardGame = dynamic_cast<CardGame*>(later) != nullptr;
          window->close();
        });
        return;
      }
      window->close();
    });
    QTimer::singleShot(0, results, [results] { testing::ClickButton(results, "Double"); });
  });
  SpinCommand(tg.game);
  waitForTheEnd();
  EXPECT_TRUE(sawCardGame);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(s.Credits, 1001_usd) << "the $1.25 at stake before the deal comes back";
  EXPECT_EQ(s.DoubleNothing, 0_usd);
  EXPECT_EQ(stored(QStringLiteral("Current Game"), QStringLiteral("Credits")),
            QStringLiteral("1001.00"));
}

TEST_F(ExitFixture, TheBannerTextDialogIsCancelled) {
  GameState& s = tg.state();
  const QString before = s.BannerText;
  WhenModal([&](QWidget* modal) {
    auto* dialog = dynamic_cast<CustomBanner*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->Text1->setPlainText(QStringLiteral("typed but never confirmed"));
    window->close();
  });
  window->BannerTextCommand();
  waitForTheEnd();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(s.BannerText, before);
  EXPECT_EQ(stored(QStringLiteral("Settings"), QStringLiteral("BannerText")),
            QStringLiteral("(none)"));
  EXPECT_EQ(stored(QStringLiteral("Current Game"), QStringLiteral("GameName")).trimmed(),
            QStringLiteral("Current Game Settings"));
}

TEST_F(ExitFixture, APlacedWagerGoesBackAndEveryOtherDialogIsClosed) {
  // 63 coins on the lines; an eighth Bet 8 would pass 64, and its message box stands open at
  // the close.
  for (int i = 0; i < 7; ++i) BetCommand(tg.game, 8);
  for (int i = 0; i < 7; ++i) BetCommand(tg.game, 1);
  ASSERT_EQ(tg.state().Credits, 1000_usd - 15.75_usd);
  WhenModal([&](QWidget*) { window->close(); });
  BetCommand(tg.game, 8);
  waitForTheEnd();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(stored(QStringLiteral("Current Game"), QStringLiteral("Credits")),
            QStringLiteral("1000.00"));
  EXPECT_EQ(stored(QStringLiteral("Current Game"), QStringLiteral("TotalWagers")),
            QStringLiteral("0.00"));
  // A second close (a second signal) changes nothing.
  window->close();
  Pump(30);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace velmora
