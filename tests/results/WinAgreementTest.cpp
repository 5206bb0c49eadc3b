// One sum, three readers: for every screen of the evaluation's table, what the results window
// shows, what the simulator books by source and the SpinWin the evaluation paid agree to the
// cent, part by part.
#include <gtest/gtest.h>

#include "ResultsFixtures.h"
#include "engine/EvaluationScreens.h"
#include "engine/Procedures.h"
#include "results/Payoffs.h"
#include "support/TestGame.h"
#include "tools/sim/Simulation.h"

namespace velmora {
namespace {

using testing::ReadDigits;

// A figure as its digit cells read ("___3.75"; unlit cells are zeros), in cents.
int64_t Cents(const QString& cells) {
  EXPECT_FALSE(cells.contains(QLatin1Char('?'))) << cells.toStdString();
  QString digits = cells;
  digits.replace(QLatin1Char('_'), QLatin1Char('0'));
  return Money::FromText(digits).Cents();
}
int64_t Cents(Money amount) { return amount.Cents(); }

// The figures of the results window, read from its picture.
struct Shown {
  int64_t lines = 0, sevens = 0, allFruit = 0, pool = 0, total = 0;
};

Shown ReadResultsWindow(ShownGame& game) {
  Payoffs window(game);
  window.paintContent();
  const Surface& face = window.surface();
  Shown shown;
  for (int i = 0; i < kLines; ++i)
    shown.lines += Cents(ReadDigits(game, face, 160 + 300 * (i / 4), 60 + 50 * (i % 4), 7));
  if (game.state.ReelMode == 0) {
    shown.sevens = Cents(ReadDigits(game, face, 150, 260, 8));
    shown.allFruit = Cents(ReadDigits(game, face, 166, 317, 7));
    shown.pool = Cents(ReadDigits(game, face, 166, 374, 7));
  } else {
    shown.sevens = Cents(ReadDigits(game, face, 145, 260, 8));
  }
  shown.total = Cents(ReadDigits(game, face, 444, 280, 8));
  return shown;
}

TEST(WinAgreement, ResultsWindowSimulatorAndSpinWinAgreeOnEveryScreen) {
  int compared = 0;
  for (const testing::Screen& c : testing::kScreens) {
    // A minimised machine shows no window, and the simulator's never is.
    if (c.minimized) continue;
    SCOPED_TRACE(c.name);
    testing::TestGame tg;
    GameState& s = tg.state();
    testing::FillTestDigitSheet(tg.game.graphics);
    BuildReelStrips(tg.game);
    testing::ShowSymbols(s, testing::ParseScreen(c.symbols));
    testing::SetUpBefore(s, c);

    bool opened = false;
    Shown shown;
    sim::Tally tally;
    tg.window.onPayoffs = [&] {
      opened = true;
      shown = ReadResultsWindow(tg.game);
      // The simulator's window books the same spin, on a copy of the game it then takes.
      Game copy;
      copy.state = s;
      sim::SilentWindow silent(copy, tally);
      silent.ShowPayoffs();
      EXPECT_EQ(copy.state.Credits, 100_usd + s.SpinWin);
    };
    EvaluateSpin(tg.game);
    const int64_t paid = Cents(s.SpinWin);
    ASSERT_EQ(paid, Cents(c.spinWin));
    ASSERT_EQ(opened, paid > 0);
    if (!opened) continue;
    ++compared;

    EXPECT_EQ(shown.total, paid);
    EXPECT_EQ(shown.lines + shown.sevens + shown.allFruit + shown.pool, paid);
    EXPECT_EQ(Cents(tally.total), paid);
    switch (c.reelMode) {
      case 0:
        EXPECT_EQ(tally.hits, 1);
        EXPECT_EQ(Cents(tally.lines), shown.lines);
        EXPECT_EQ(Cents(tally.sevens), shown.sevens);
        EXPECT_EQ(Cents(tally.allFruit), shown.allFruit);
        EXPECT_EQ(Cents(tally.bellPool), shown.pool);
        EXPECT_EQ(tally.poolsWon, shown.pool > 0 ? 1 : 0);
        break;
      case 1:
        EXPECT_EQ(Cents(tally.cherryRolls), paid);
        break;
      case 2:
        EXPECT_EQ(Cents(tally.barRolls), paid);
        break;
    }
  }
  // The table holds winning screens of every reel mode; all of them were compared.
  EXPECT_GE(compared, 3);
}

}  // namespace
}  // namespace velmora
