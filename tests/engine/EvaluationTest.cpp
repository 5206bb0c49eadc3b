// The pay logic, as one table of screens (EvaluationScreens.h): symbols, reel mode, coins and
// counters in; the win, the line pays and the counters out.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixtures.h"
#include "EvaluationScreens.h"
#include "engine/PayRules.h"

namespace velmora::testing {
namespace {

TEST(EvaluateSpin, ScreenTable) {
  for (const Screen& c : kScreens) {
    SCOPED_TRACE(c.name);
    TestGame tg;
    GameState& s = tg.state();
    BuildReelStrips(tg.game);
    SetScreen(s, c.symbols);
    SetUpBefore(s, c);
    s.LineWins.fill(9);  // stale pays of an earlier spin
    s.ControlsEnabled = 0;
    tg.window.minimized = c.minimized;
    Money poolShown = -1_usd;
    tg.window.onPayoffs = [&] { poolShown = s.BonusPool[0]; };

    EvaluateSpin(tg.game);

    EXPECT_EQ(s.SpinWin, c.spinWin);
    for (int line = 0; line < 8; ++line) {
      EXPECT_EQ(s.LineWins[static_cast<size_t>(line)], c.lineWins[static_cast<size_t>(line)])
          << "line " << line;
    }
    EXPECT_EQ(s.Bells, c.bellsOut);
    EXPECT_EQ(s.Cherries, c.cherriesOut);
    EXPECT_EQ(s.CherryRollsLeft, c.cherryRolls);
    EXPECT_EQ(s.BarRollsLeft, c.barRolls);
    EXPECT_EQ(s.BonusPool[0], c.poolOut);
    EXPECT_EQ(s.PoolPts, c.poolPts);
    EXPECT_EQ(s.CherryPts, c.cherryPts);
    EXPECT_EQ(s.BarPts, c.barPts);
    EXPECT_EQ(s.SevenCount, c.sevenCount);
    EXPECT_EQ(s.FruitCount, c.fruitCount);

    // The win is credited here only when no results window can take it.
    const bool won = c.spinWin > 0_usd;
    EXPECT_EQ(s.Credits, c.minimized ? 100_usd + c.spinWin : 100_usd);
    EXPECT_EQ(tg.window.count(QStringLiteral("ShowPayoffs")), won && !c.minimized ? 1 : 0);
    if (won && !c.minimized) {
      // A pool that was won is still in place while the results window shows it.
      EXPECT_EQ(poolShown, c.bellsOut == 3 && c.bellsIn < 3 ? c.poolIn : c.poolOut);
    }
    EXPECT_EQ(tg.window.count(QStringLiteral("PlayNumberedSound")), won ? 0 : 1);
    const int namedCues = tg.window.count(QStringLiteral("PlayNamedSound 1")) +
                          tg.window.count(QStringLiteral("PlayNamedSound 2")) +
                          tg.window.count(QStringLiteral("PlayNamedSound 3"));
    EXPECT_EQ(namedCues, won ? 1 : 0);

    // The controls are handed back and the wager is spent.
    EXPECT_EQ(s.ControlsEnabled, 1);
    EXPECT_EQ(s.Wager, 0_usd);
    EXPECT_EQ(tg.window.calls.last(), QStringLiteral("SetButtonsEnabled 1"));
    EXPECT_EQ(tg.random.reseeds, 1);
  }
}

TEST(EvaluateSpin, StatusPanelThenCueThenResultsWindow) {
  TestGame tg;
  GameState& s = tg.state();
  BuildReelStrips(tg.game);
  SetScreen(s, "BBB TPG PWD");
  s.Wager = 0.25_usd;
  DealWagerToLines(s);
  tg.random.push(0.99);  // the cue is drawn after the reseed: 0.99 picks the third win sound
  EvaluateSpin(tg.game);
  EXPECT_EQ(tg.window.calls,
            (QStringList{QStringLiteral("DrawStatusPanel"), QStringLiteral("PlayNamedSound 3"),
                         QStringLiteral("ShowPayoffs"), QStringLiteral("EnableMenus 1"),
                         QStringLiteral("SetButtonsEnabled 1")}));
}

// Normal play's award is found by the first wheel rather than by trying the combinations in
// their table's order; both must agree on every line of three symbols there is.
TEST(LineAward, NormalPlayIsTheFirstMatchInTableOrderForEveryLine) {
  const auto all = [](const int(&l)[3], int code) {
    return l[0] == code && l[1] == code && l[2] == code;
  };
  const auto bar = [](int code) {
    return code == TripleBar || code == DoubleBar || code == SingleBar;
  };
  const auto inTableOrder = [&](const int(&l)[3]) {
    const int threes[] = {Seven, TripleBar, DoubleBar, SingleBar, Watermelon, Bell, Plum, Grapes};
    for (int award = 0; award < 8; ++award)
      if (all(l, threes[award])) return award;
    if (bar(l[0]) && bar(l[1]) && bar(l[2])) return 8;
    if (all(l, Cherry)) return 9;
    if (l[0] == Cherry && l[1] == Cherry) return 10;
    if (l[0] == Cherry) return 11;
    return -1;
  };
  int wins = 0;
  for (int a = 0; a <= Blank; ++a)
    for (int b = 0; b <= Blank; ++b)
      for (int c = 0; c <= Blank; ++c) {
        const int line[3] = {a, b, c};
        ASSERT_EQ(LineAward(kNormalReels, line), inTableOrder(line)) << a << " " << b << " " << c;
        if (inTableOrder(line) >= 0) ++wins;
      }
  EXPECT_GT(wins, 13 * 13);  // every Cherry on the first wheel wins, and more
}

}  // namespace
}  // namespace velmora::testing
