// The parts of a win: the screen bonus amounts at the edges of their conditions, the line
// amount, the pool paid and the take.
#include <gtest/gtest.h>

#include "engine/Procedures.h"
#include "engine/Winnings.h"

namespace velmora {
namespace {

// A normal-play state at 25 cents a coin with the game's pay tables.
GameState Spin(int coins, int sevens, int fruit) {
  GameState s;
  s.ReelMode = 0;
  s.CoinValue = 0.25f;
  s.Wager = 0.25f * static_cast<float>(coins);
  s.SevenCount = static_cast<int16_t>(sevens);
  s.FruitCount = static_cast<int16_t>(fruit);
  s.ScreenBonusPays = {7, 10, 2, 5, 10, 25, 50, 100, 200, 20};
  return s;
}

TEST(Winnings, ScreenBonusesAtTheEdgesOfTheirConditions) {
  struct Case {
    int coins, sevens, fruit;
    double poolGrowth;
    bool sevensPaid;
    int times;
    double sevensWin, fruitWin;
  };
  const Case cases[] = {
      {8, 0, 0, 0, false, 0, 0, 0},
      {8, 1, 0, 1.75, false, 0, 0, 0},  // 7 coins of 25 cents into the pool
      {7, 1, 0, 0, false, 0, 0, 0},     // under eight coins the Sevens count nothing
      {8, 2, 0, 2.5, false, 0, 0, 0},
      {7, 2, 0, 0, false, 0, 0, 0},
      {8, 3, 0, 0, true, 2, 4, 0},
      {7, 3, 0, 0, false, 0, 0, 0},
      {64, 3, 0, 0, true, 2, 32, 0},
      {64, 9, 0, 0, true, 200, 3200, 0},
      {1, 0, 9, 0, false, 0, 0, 5},  // All Fruit pays at any wager
      {1, 0, 8, 0, false, 0, 0, 0},
      {64, 4, 9, 0, true, 5, 80, 320},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.coins << " coins, " << c.sevens << " Sevens, " << c.fruit << " fruit");
    const GameState s = Spin(c.coins, c.sevens, c.fruit);
    EXPECT_EQ(EightCoinsWagered(s), c.coins >= 8);
    EXPECT_DOUBLE_EQ(SevensPoolGrowth(s), c.poolGrowth);
    EXPECT_EQ(SevensPaid(s), c.sevensPaid);
    EXPECT_EQ(SevensTimes(s), c.times);
    EXPECT_DOUBLE_EQ(SevensWin(s), c.sevensWin);
    EXPECT_EQ(AllFruitPaid(s), c.fruit == 9);
    EXPECT_DOUBLE_EQ(AllFruitWin(s), c.fruitWin);
  }
}

TEST(Winnings, ACountOutsideTheScreenIsNeverPaid) {
  GameState s = Spin(64, 10, 0);
  EXPECT_FALSE(SevensPaid(s));
  EXPECT_EQ(SevensWin(s), 0);
}

TEST(Winnings, RollSevensLineAmountAndPool) {
  GameState s = Spin(8, 0, 0);
  s.ReelMode = 1;
  for (int count : {0, 1, 3}) {
    s.TripleSevenCount = static_cast<int16_t>(count);
    EXPECT_DOUBLE_EQ(RollSevensWin(s), count * 2 * 2.0) << count;
  }

  s.LineWins = {300, 0, 2, 0, 0, 0, 0, 0};
  s.LineCoins = {2, 1, 1, 1, 1, 1, 1, 0};
  EXPECT_DOUBLE_EQ(LineAmount(s, 0), 150);
  EXPECT_DOUBLE_EQ(LineAmount(s, 1), 0);
  EXPECT_DOUBLE_EQ(LineAmount(s, 2), 0.5);

  s.VariantIndex = 1;
  s.BonusPool = {1, 12.5f, 3};
  for (int bells : {3, 1}) {
    s.Bells = static_cast<int16_t>(bells);
    EXPECT_FALSE(PoolWon(s));
    EXPECT_EQ(PoolWin(s), 0);
  }
  for (int bells : {0, -1}) {
    s.Bells = static_cast<int16_t>(bells);
    EXPECT_TRUE(PoolWon(s));
    EXPECT_DOUBLE_EQ(PoolWin(s), 12.5);  // the pool of the variant being played
  }
}

TEST(Winnings, TakeAddsTheWinToTheCreditsOnly) {
  GameState s;
  s.Credits = 100;
  s.SpinWin = 2.5f;
  s.DoubleNothing = 1;
  TakeWin(s);
  EXPECT_FLOAT_EQ(s.Credits, 102.5f);
  EXPECT_FLOAT_EQ(s.SpinWin, 2.5f);
  EXPECT_FLOAT_EQ(s.DoubleNothing, 1);

  // Formed in double, held in single precision: 0.1 added to a float is rounded once.
  float amount = 0.1f;
  AddMoney(amount, 0.2);
  EXPECT_EQ(amount, static_cast<float>(double(0.1f) + 0.2));
}

}  // namespace
}  // namespace velmora
