// The parts of a win: the screen bonus amounts at the edges of their conditions, the line
// amount, the pool paid and the take.
#include <gtest/gtest.h>

#include "engine/PayRules.h"
#include "engine/Procedures.h"
#include "engine/Winnings.h"
#include "support/MoneyTesting.h"

namespace velmora {
namespace {

// A normal-play state at 25 cents a coin with the game's pay tables.
GameState Spin(int coins, int sevens, int fruit) {
  GameState s;
  s.ReelMode = 0;
  s.CoinValue = 0.25_usd;
  s.Wager = 0.25_usd * coins;
  s.SevenCount = static_cast<int16_t>(sevens);
  s.FruitCount = static_cast<int16_t>(fruit);
  s.ScreenBonusPays = {7, 10, 2, 5, 10, 25, 50, 100, 200, 20};
  return s;
}

TEST(Winnings, ScreenBonusesAtTheEdgesOfTheirConditions) {
  struct Case {
    int coins, sevens, fruit;
    Money poolGrowth;
    bool sevensPaid;
    int times;
    Money sevensWin, fruitWin;
  };
  const Case cases[] = {
      {8, 0, 0, 0_usd, false, 0, 0_usd, 0_usd},
      {8, 1, 0, 1.75_usd, false, 0, 0_usd, 0_usd},  // 7 coins of 25 cents into the pool
      {7, 1, 0, 0_usd, false, 0, 0_usd, 0_usd},     // under eight coins the Sevens count nothing
      {8, 2, 0, 2.5_usd, false, 0, 0_usd, 0_usd},
      {7, 2, 0, 0_usd, false, 0, 0_usd, 0_usd},
      {8, 3, 0, 0_usd, true, 2, 4_usd, 0_usd},
      {7, 3, 0, 0_usd, false, 0, 0_usd, 0_usd},
      {64, 3, 0, 0_usd, true, 2, 32_usd, 0_usd},
      {64, 9, 0, 0_usd, true, 200, 3200_usd, 0_usd},
      {1, 0, 9, 0_usd, false, 0, 0_usd, 5_usd},  // All Fruit pays at any wager
      {1, 0, 8, 0_usd, false, 0, 0_usd, 0_usd},
      {64, 4, 9, 0_usd, true, 5, 80_usd, 320_usd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.coins << " coins, " << c.sevens << " Sevens, " << c.fruit << " fruit");
    const GameState s = Spin(c.coins, c.sevens, c.fruit);
    EXPECT_EQ(EightCoinsWagered(s), c.coins >= 8);
    EXPECT_EQ(SevensPoolGrowth(s), c.poolGrowth);
    EXPECT_EQ(SevensPaid(s), c.sevensPaid);
    EXPECT_EQ(SevensTimes(s), c.times);
    EXPECT_EQ(SevensWin(s), c.sevensWin);
    EXPECT_EQ(AllFruitPaid(s), c.fruit == 9);
    EXPECT_EQ(AllFruitTimes(s), c.fruit == 9 ? 20 : 0);
    EXPECT_EQ(AllFruitWin(s), c.fruitWin);
  }
}

TEST(Winnings, ALoneSevenCountsOnlyOnTheCentre) {
  const struct {
    int sevens;
    bool onCentre;
    int counted;
  } cases[] = {{0, false, 0}, {1, true, 1}, {1, false, 0},
               {2, false, 2}, {2, true, 2}, {9, true, 9}};
  for (const auto& c : cases)
    EXPECT_EQ(CountedSevens(c.sevens, c.onCentre), c.counted) << c.sevens << " " << c.onCentre;
}

TEST(Winnings, ACountOutsideTheScreenIsNeverPaid) {
  GameState s = Spin(64, 10, 0);
  EXPECT_FALSE(SevensPaid(s));
  EXPECT_EQ(SevensWin(s), 0_usd);
}

TEST(Winnings, RollSevensLineAmountAndPool) {
  GameState s = Spin(8, 0, 0);
  s.ReelMode = 1;
  for (int count : {0, 1, 3}) {
    s.TripleSevenCount = static_cast<int16_t>(count);
    EXPECT_EQ(RollSevensTimes(s), 2 * count) << count;
    EXPECT_EQ(RollSevensWin(s), 2_usd * (count * 2)) << count;
  }

  s.LineWins = {300, 0, 2, 0, 0, 0, 0, 0};
  s.LineCoins = {2, 1, 1, 1, 1, 1, 1, 0};
  EXPECT_EQ(LineAmount(s, 0), 150_usd);
  EXPECT_EQ(LineAmount(s, 1), 0_usd);
  EXPECT_EQ(LineAmount(s, 2), 0.5_usd);

  s.VariantIndex = 1;
  s.BonusPool = {1_usd, 12.5_usd, 3_usd};
  for (int bells : {3, 1}) {
    s.Bells = static_cast<int16_t>(bells);
    EXPECT_FALSE(PoolWon(s));
    EXPECT_EQ(PoolWin(s), 0_usd);
  }
  for (int bells : {0, -1}) {
    s.Bells = static_cast<int16_t>(bells);
    EXPECT_TRUE(PoolWon(s));
    EXPECT_EQ(PoolWin(s), 12.5_usd);  // the pool of the variant being played
  }
}

TEST(Winnings, TakeAddsTheWinToTheCreditsOnly) {
  GameState s;
  s.Credits = 100_usd;
  s.SpinWin = 2.5_usd;
  s.DoubleNothing = 1_usd;
  TakeWin(s);
  EXPECT_EQ(s.Credits, 102.5_usd);
  EXPECT_EQ(s.SpinWin, 2.5_usd);
  EXPECT_EQ(s.DoubleNothing, 1_usd);

  // Amounts add to the cent: 0.10 and 0.20 make 0.30, nothing near it.
  s.Credits = 0.1_usd;
  s.SpinWin = 0.2_usd;
  TakeWin(s);
  EXPECT_EQ(s.Credits, 0.3_usd);
}

TEST(Winnings, AutoSpinTakesBelowTheWinStopOnly) {
  const struct {
    int16_t autoSpin;
    int32_t winStop;
    Money win;
    bool takes;
  } cases[] = {
      {0, 0, 12.5_usd, false},                                // Auto Spin off: the player decides
      {1, 0, 1000000_usd, true},                              // a win stop of 0 never stops
      {1, 100, 99.99_usd, true},   {1, 100, 100_usd, false},  // reaching the stop is enough
      {1, 100, 100.01_usd, false},
  };
  for (const auto& c : cases) {
    GameState s;
    s.AutoSpin = c.autoSpin;
    s.WinStopValue = c.winStop;
    s.SpinWin = c.win;
    EXPECT_EQ(AutoTakes(s), c.takes) << c.autoSpin << " " << c.winStop << " " << c.win.Cents();
  }
}

}  // namespace
}  // namespace velmora
