// The pay logic, as one table of screens: symbols, reel mode, coins and counters in; the win,
// the line pays and the counters out.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixtures.h"

namespace velmora::testing {
namespace {

struct Screen {
  const char* name;
  const char* symbols;  // rows top to bottom, see ParseScreen
  int reelMode;
  int coins;  // of 25 cents, dealt as the game deals them
  int bellsIn, cherriesIn;
  float poolIn;
  bool minimized;
  // Expected:
  float spinWin;
  std::array<int16_t, 8> lineWins;
  int bellsOut, cherriesOut, cherryRolls, barRolls;
  float poolOut, poolPts, cherryPts, barPts;
  int sevenCount, fruitCount;
};

// clang-format off
const Screen kScreens[] = {
  {"one Seven on the centre, 8 coins, grows the pool by 7 coins",
   "GDW T7G PWD", 0, 8, 3, 6, 0, false,   0, {}, 3, 6, 0, 0,  1.75f, 0, 0, 0,  1, 5},
  {"one Seven off the centre counts nothing",
   "7DW TPG PWD", 0, 8, 3, 6, 0, false,   0, {}, 3, 6, 0, 0,  0, 0, 0, 0,  0, 5},
  {"one Seven on the centre with 7 coins adds nothing",
   "GDW T7G PWD", 0, 7, 3, 6, 0, false,   0, {}, 3, 6, 0, 0,  0, 0, 0, 0,  1, 5},
  {"two Sevens anywhere, 8 coins, grow the pool by 10 coins and pay nothing",
   "7DW TPG PW7", 0, 8, 3, 6, 1, false,   0, {}, 3, 6, 0, 0,  3.5f, 0, 0, 0,  2, 5},
  {"three Sevens on a line of 8 coins with 64 coins: twice $16 plus the line",
   "777 TPG PWD", 0, 64, 3, 6, 0, false,  632, {300}, 3, 6, 0, 0,  0, 0, 0, 0,  3, 4},
  {"All Fruit pays 20 times the wager even at one coin",
   "PGW GLP WPG", 0, 1, 3, 6, 0, false,   5, {}, 3, 6, 0, 0,  0, 0, 0, 0,  0, 9},
  {"two three-Bell lines with one bell to go pay the pool once",
   "BBB BPG BWD", 0, 8, 1, 6, 10, false,  17.5f, {15, 0, 0, 15}, 3, 6, 0, 0,  0, 10, 0, 0,  0, 3},
  {"the same while minimised: credited at once, pool still into PoolPts",
   "BBB BPG BWD", 0, 8, 1, 6, 10, true,   17.5f, {15, 0, 0, 15}, 3, 6, 0, 0,  0, 10, 0, 0,  0, 3},
  {"one three-Bell line with three to go moves the counter only",
   "BBB TPG PWD", 0, 1, 3, 6, 4, false,   3.75f, {15}, 2, 6, 0, 0,  4, 0, 0, 0,  0, 4},
  {"Cherries at 1 and three Cherries on a line give 3 Cherry Rolls",
   "CCC TPG PWD", 0, 1, 3, 1, 0, false,   2.5f, {10}, 3, 6, 3, 0,  0, 0, 0, 0,  0, 7},
  {"Cherries at 6 and two triple-cherry lines give 1 Cherry Roll",
   "CCC CBD CTB", 0, 8, 3, 6, 0, false,   8, {10, 2, 2, 10, 2, 2, 2, 2}, 3, 6, 1, 0,  0, 0, 0, 0,  0, 5},
  {"Cherries on the second and third wheels pay nothing",
   "GCC TPG PWD", 0, 1, 3, 6, 0, false,   0, {}, 3, 6, 0, 0,  0, 0, 0, 0,  0, 7},
  {"two leading Cherries move the counter by one, a single one not at all",
   "CCG CPW DTB", 0, 8, 3, 6, 0, false,   4, {5, 2, 0, 5, 2, 0, 2, 0}, 3, 4, 0, 0,  0, 0, 0, 0,  0, 6},
  {"a line without coins never wins, whatever it shows",
   "GDW 777 PWD", 0, 1, 3, 6, 0, false,   0, {}, 3, 6, 0, 0,  0, 0, 0, 0,  3, 4},
  {"three SingleBars on two lines award 14 Bar Rolls",
   "SSS SPG SWD", 0, 8, 3, 6, 0, false,   25, {50, 0, 0, 50}, 3, 6, 0, 14,  0, 0, 0, 0,  0, 3},
  {"any three bars",
   "TDS PGW GWP", 0, 1, 3, 6, 0, false,   2.5f, {10}, 3, 6, 0, 0,  0, 0, 0, 0,  0, 6},
  {"Cherry Roll: three TripleSevens pay their line and twice the wager each",
   "XXX --- ---", 1, 1, 3, 6, 0, false,   14, {50}, 3, 6, 0, 0,  0, 0, 14, 0,  0, 0},
  {"Cherry Roll: leading cherries pay and leave the counter alone",
   "CC- C-- ---", 1, 8, 3, 6, 0, false,   8.75f, {10, 5, 0, 10, 5, 0, 5, 0}, 3, 6, 0, 0,  0, 0, 8.75f, 0,  0, 3},
  {"Bar Roll: three SingleBars pay 10 and award no rolls; a TripleSeven off the line pays",
   "SSS -X- ---", 2, 1, 3, 6, 0, false,   3, {10}, 3, 6, 0, 0,  0, 0, 0, 3,  0, 0},
  {"Bar Roll: any three bars",
   "TDS --- ---", 2, 1, 3, 6, 0, false,   1.25f, {5}, 3, 6, 0, 0,  0, 0, 0, 1.25f,  0, 0},
  {"Bar Roll: Sevens and fruit give no screen bonus",
   "777 CCC GPW", 2, 8, 3, 6, 2, false,   0, {}, 3, 6, 0, 0,  2, 0, 0, 0,  3, 6},
};
// clang-format on

TEST(EvaluateSpin, ScreenTable) {
  for (const Screen& c : kScreens) {
    SCOPED_TRACE(c.name);
    TestGame tg;
    GameState& s = tg.state();
    BuildReelStrips(tg.game);
    SetScreen(s, c.symbols);
    s.ReelMode = static_cast<int16_t>(c.reelMode);
    s.CoinValue = 0.25f;
    s.Wager = 0.25f * static_cast<float>(c.coins);
    DealWagerToLines(s);
    s.Bells = static_cast<int16_t>(c.bellsIn);
    s.Cherries = static_cast<int16_t>(c.cherriesIn);
    s.BonusPool[0] = c.poolIn;
    s.Credits = 100;
    s.LineWins.fill(9);  // stale pays of an earlier spin
    s.ControlsEnabled = 0;
    tg.window.minimized = c.minimized;
    float poolShown = -1;
    tg.window.onPayoffs = [&] { poolShown = s.BonusPool[0]; };

    EvaluateSpin(tg.game);

    EXPECT_FLOAT_EQ(s.SpinWin, c.spinWin);
    for (int line = 0; line < 8; ++line) {
      EXPECT_EQ(s.LineWins[static_cast<size_t>(line)], c.lineWins[static_cast<size_t>(line)])
          << "line " << line;
    }
    EXPECT_EQ(s.Bells, c.bellsOut);
    EXPECT_EQ(s.Cherries, c.cherriesOut);
    EXPECT_EQ(s.CherryRollsLeft, c.cherryRolls);
    EXPECT_EQ(s.BarRollsLeft, c.barRolls);
    EXPECT_FLOAT_EQ(s.BonusPool[0], c.poolOut);
    EXPECT_FLOAT_EQ(s.PoolPts, c.poolPts);
    EXPECT_FLOAT_EQ(s.CherryPts, c.cherryPts);
    EXPECT_FLOAT_EQ(s.BarPts, c.barPts);
    EXPECT_EQ(s.SevenCount, c.sevenCount);
    EXPECT_EQ(s.FruitCount, c.fruitCount);

    // The win is credited here only when no results window can take it.
    const bool won = c.spinWin > 0;
    EXPECT_FLOAT_EQ(s.Credits, c.minimized ? 100 + c.spinWin : 100);
    EXPECT_EQ(tg.window.count(QStringLiteral("ShowPayoffs")), won && !c.minimized ? 1 : 0);
    if (won && !c.minimized) {
      // A pool that was won is still in place while the results window shows it.
      EXPECT_FLOAT_EQ(poolShown, c.bellsOut == 3 && c.bellsIn < 3 ? c.poolIn : c.poolOut);
    }
    EXPECT_EQ(tg.window.count(QStringLiteral("PlayNumberedSound")), won ? 0 : 1);
    const int namedCues = tg.window.count(QStringLiteral("PlayNamedSound 1")) +
                          tg.window.count(QStringLiteral("PlayNamedSound 2")) +
                          tg.window.count(QStringLiteral("PlayNamedSound 3"));
    EXPECT_EQ(namedCues, won ? 1 : 0);

    // The controls are handed back and the wager is spent.
    EXPECT_EQ(s.ControlsEnabled, 1);
    EXPECT_EQ(s.Wager, 0.0f);
    EXPECT_EQ(tg.window.calls.last(), QStringLiteral("SetButtonsEnabled 1"));
    EXPECT_EQ(tg.random.reseeds, 1);
  }
}

TEST(EvaluateSpin, StatusPanelThenCueThenResultsWindow) {
  TestGame tg;
  GameState& s = tg.state();
  BuildReelStrips(tg.game);
  SetScreen(s, "BBB TPG PWD");
  s.Wager = 0.25f;
  DealWagerToLines(s);
  tg.random.push(0.99);  // the cue is drawn after the reseed: 0.99 picks the third win sound
  EvaluateSpin(tg.game);
  EXPECT_EQ(tg.window.calls,
            (QStringList{QStringLiteral("DrawStatusPanel"), QStringLiteral("PlayNamedSound 3"),
                         QStringLiteral("ShowPayoffs"), QStringLiteral("EnableMenus 1"),
                         QStringLiteral("SetButtonsEnabled 1")}));
}

}  // namespace
}  // namespace velmora::testing
