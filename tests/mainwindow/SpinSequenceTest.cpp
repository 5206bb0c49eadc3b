// The spin sequence in the real main window: the results window, Take, the free rolls that
// follow, and the repaint that uncovering the machine brings.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "engine/Procedures.h"
#include "mainwindow/MachineFace.h"
#include "mainwindow/Slots.h"
#include "platform/Palette.h"
#include "support/ModalDriver.h"
#include "support/TestGame.h"

namespace velmora {
namespace {

using testing::ScriptSpin;
using testing::TestGame;

// Presses Take on every results window that opens, until stopped.
struct TakeEveryWin {
  TakeEveryWin() {
    timer.setInterval(15);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        if (velmora::testing::ClickButton(modal, QStringLiteral("Take"))) ++takes;
      }
    });
    timer.start();
  }
  QTimer timer;
  int takes = 0;
};

struct SequenceFixture : ::testing::Test {
  SequenceFixture() {
    tg.state().WindowsDir = home.path() + QLatin1Char('/');
    tg.state().AppPath = home.path();
    window = std::make_unique<Slots>(tg.game);
    window->Load();
    tg.state().BannerItem = 1;
  }
  QTemporaryDir home;
  TestGame tg;
  std::unique_ptr<Slots> window;
};

TEST_F(SequenceFixture, CherryRollsArePaidOnTheCoinsOfTheSpinThatEarnedThem) {
  GameState& s = tg.state();
  s.Cherries = 1;
  BetCommand(tg.game, 8);  // one 25-cent coin on every line
  ASSERT_EQ(s.Wager, 2.0_usd);
  // Paid spin: Cherry, Cherry, Seven on the top row (line 1 pays 5 and counts a cherry, which
  // earns one Cherry Roll); lines 4, 5 and 7 start with a Cherry and pay 2 each.
  // Normal strips: position 3 is a Cherry and 8 a Seven on every column; 6 a SingleBar, 12 a
  // Plum on columns 0 and 1 and a Bell on column 2.
  ScriptSpin(tg.random, {3, 3, 8, 6, 12, 6, 12, 6, 12});
  // The roll: every wheel on position 1, a Cherry on the Cherry Roll strips: every line shows
  // three Cherries and pays 20 per coin.
  ScriptSpin(tg.random, {1, 1, 1, 1, 1, 1, 1, 1, 1});
  TakeEveryWin taker;
  const Money before = s.Credits;
  SpinCommand(tg.game);
  velmora::testing::Pump(50);
  EXPECT_EQ(taker.takes, 2);
  EXPECT_EQ(s.CurrentSpins(), 2);
  EXPECT_EQ(s.CherryPts, 0.25_usd * (8 * 20));
  EXPECT_EQ(s.Credits, before + 0.25_usd * 11 + 40.0_usd);
  EXPECT_EQ(s.ReelMode, 0);
  EXPECT_EQ(s.CherryRollsLeft, 0);
}

// The last roll's results window closes after the sequence has put the normal strips back; the
// repaint it brings must still show the symbols the roll stopped on, under its winning lines.
TEST_F(SequenceFixture, TheWheelsKeepTheLastRollsSymbolsAfterTheSequenceEnds) {
  GameState& s = tg.state();
  s.Cherries = 1;
  BetCommand(tg.game, 8);
  ScriptSpin(tg.random, {3, 3, 8, 6, 12, 6, 12, 6, 12});
  ScriptSpin(tg.random, {1, 1, 1, 1, 1, 1, 1, 1, 1});  // a Cherry on every wheel
  TakeEveryWin taker;
  SpinCommand(tg.game);
  velmora::testing::Pump(50);
  ASSERT_EQ(taker.takes, 2);
  ASSERT_EQ(s.ReelMode, 0);
  // Position 1 of the normal strips is a Double Bar on every column.
  ASSERT_EQ(s.ReelStrips[1][0], DoubleBar);
  const Surface& machine = window->MachineSurface();
  for (int wheel = 0; wheel < 9; ++wheel) {
    // Left of the symbol's middle, clear of the pay lines.
    const int x = 170 + 80 * (wheel % 3) + 12, y = 67 + 112 * (wheel / 3) + 40;
    EXPECT_EQ(machine.pixel(x, y), testing::SymbolTestColor(Cherry)) << "wheel " << wheel;
  }
  EXPECT_EQ(machine.pixel(185, 115), PaletteColor(12));  // and line 1 drawn as a winner
}

TEST_F(SequenceFixture, WinningLinesShowOnTheMachineOnceTheResultsWindowHasClosed) {
  GameState& s = tg.state();
  BetCommand(tg.game, 1);  // line 1 only
  ScriptSpin(tg.random, {3, 3, 8, 6, 12, 6, 12, 6, 12});
  TakeEveryWin taker;
  SpinCommand(tg.game);
  velmora::testing::Pump(50);
  ASSERT_EQ(taker.takes, 1);
  EXPECT_GT(s.LineWins[0], 0);
  // Line 1 runs through the wheel centres at y 115; over wheel 0 it is drawn only as a winner.
  EXPECT_EQ(window->MachineSurface().pixel(200, 115), PaletteColor(12));
  EXPECT_EQ(window->MachineSurface().pixel(200, 227), window->MachineSurface().pixel(200, 228));
}

}  // namespace
}  // namespace velmora
