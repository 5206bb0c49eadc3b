// The evaluation's table of screens, shared by the evaluation test and the test that holds the
// results window, the simulator's tallies and the evaluated win to one sum: symbols, reel mode,
// coins and counters in; the win, the line pays and the counters out.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <cstdint>

#include "engine/GameState.h"
#include "engine/Procedures.h"
#include "support/MoneyTesting.h"

namespace velmora::testing {

// One letter per symbol: 7 Seven, T TripleBar, D DoubleBar, S SingleBar, W Watermelon, B Bell,
// P Plum, G Grapes, C Cherry, X TripleSeven, L Lemon, - Blank. Blanks between letters are
// ignored, so "777 GPW TDB" reads as the three screen rows.
inline std::array<int16_t, 9> ParseScreen(const char* text) {
  static const QString letters = QStringLiteral("7TDSWBPGACXL-");
  std::array<int16_t, 9> symbols{};
  int n = 0;
  for (const QChar ch : QString::fromLatin1(text)) {
    if (ch == QLatin1Char(' ')) continue;
    const auto code = letters.indexOf(ch);
    EXPECT_GE(code, 0) << "unknown symbol letter in " << text;
    if (n < 9) symbols[static_cast<size_t>(n)] = static_cast<int16_t>(code);
    ++n;
  }
  EXPECT_EQ(n, 9) << text;
  return symbols;
}

struct Screen {
  const char* name;
  const char* symbols;  // rows top to bottom, see ParseScreen
  int reelMode;
  int coins;  // of 25 cents, dealt as the game deals them
  int bellsIn, cherriesIn;
  Money poolIn;
  bool minimized;
  // Expected:
  Money spinWin;
  std::array<int16_t, 8> lineWins;
  int bellsOut, cherriesOut, cherryRolls, barRolls;
  Money poolOut, poolPts, cherryPts, barPts;
  int sevenCount, fruitCount;
};

// clang-format off
inline const Screen kScreens[] = {
  {"one Seven on the centre, 8 coins, grows the pool by 7 coins",
   "GDW T7G PWD", 0, 8, 3, 6, 0_usd, false,   0_usd, {}, 3, 6, 0, 0,  1.75_usd, 0_usd, 0_usd, 0_usd,  1, 5},
  {"one Seven off the centre counts nothing",
   "7DW TPG PWD", 0, 8, 3, 6, 0_usd, false,   0_usd, {}, 3, 6, 0, 0,  0_usd, 0_usd, 0_usd, 0_usd,  0, 5},
  {"one Seven on the centre with 7 coins adds nothing",
   "GDW T7G PWD", 0, 7, 3, 6, 0_usd, false,   0_usd, {}, 3, 6, 0, 0,  0_usd, 0_usd, 0_usd, 0_usd,  1, 5},
  {"two Sevens anywhere, 8 coins, grow the pool by 10 coins and pay nothing",
   "7DW TPG PW7", 0, 8, 3, 6, 1_usd, false,   0_usd, {}, 3, 6, 0, 0,  3.5_usd, 0_usd, 0_usd, 0_usd,  2, 5},
  {"three Sevens on a line of 8 coins with 64 coins: twice $16 plus the line",
   "777 TPG PWD", 0, 64, 3, 6, 0_usd, false,  632_usd, {300}, 3, 6, 0, 0,  0_usd, 0_usd, 0_usd, 0_usd,  3, 4},
  {"All Fruit pays 20 times the wager even at one coin",
   "PGW GLP WPG", 0, 1, 3, 6, 0_usd, false,   5_usd, {}, 3, 6, 0, 0,  0_usd, 0_usd, 0_usd, 0_usd,  0, 9},
  {"two three-Bell lines with one bell to go pay the pool once",
   "BBB BPG BWD", 0, 8, 1, 6, 10_usd, false,  17.5_usd, {15, 0, 0, 15}, 3, 6, 0, 0,  0_usd, 10_usd, 0_usd, 0_usd,  0, 3},
  {"the same while minimised: credited at once, pool still into PoolPts",
   "BBB BPG BWD", 0, 8, 1, 6, 10_usd, true,   17.5_usd, {15, 0, 0, 15}, 3, 6, 0, 0,  0_usd, 10_usd, 0_usd, 0_usd,  0, 3},
  {"one three-Bell line with three to go moves the counter only",
   "BBB TPG PWD", 0, 1, 3, 6, 4_usd, false,   3.75_usd, {15}, 2, 6, 0, 0,  4_usd, 0_usd, 0_usd, 0_usd,  0, 4},
  {"Cherries at 1 and three Cherries on a line give 3 Cherry Rolls",
   "CCC TPG PWD", 0, 1, 3, 1, 0_usd, false,   2.5_usd, {10}, 3, 6, 3, 0,  0_usd, 0_usd, 0_usd, 0_usd,  0, 7},
  {"Cherries at 6 and two triple-cherry lines give 1 Cherry Roll",
   "CCC CBD CTB", 0, 8, 3, 6, 0_usd, false,   8_usd, {10, 2, 2, 10, 2, 2, 2, 2}, 3, 6, 1, 0,  0_usd, 0_usd, 0_usd, 0_usd,  0, 5},
  {"Cherries on the second and third wheels pay nothing",
   "GCC TPG PWD", 0, 1, 3, 6, 0_usd, false,   0_usd, {}, 3, 6, 0, 0,  0_usd, 0_usd, 0_usd, 0_usd,  0, 7},
  {"two leading Cherries move the counter by one, a single one not at all",
   "CCG CPW DTB", 0, 8, 3, 6, 0_usd, false,   4_usd, {5, 2, 0, 5, 2, 0, 2, 0}, 3, 4, 0, 0,  0_usd, 0_usd, 0_usd, 0_usd,  0, 6},
  {"a line without coins never wins, whatever it shows",
   "GDW 777 PWD", 0, 1, 3, 6, 0_usd, false,   0_usd, {}, 3, 6, 0, 0,  0_usd, 0_usd, 0_usd, 0_usd,  3, 4},
  {"three SingleBars on two lines award 14 Bar Rolls",
   "SSS SPG SWD", 0, 8, 3, 6, 0_usd, false,   25_usd, {50, 0, 0, 50}, 3, 6, 0, 14,  0_usd, 0_usd, 0_usd, 0_usd,  0, 3},
  {"any three bars",
   "TDS PGW GWP", 0, 1, 3, 6, 0_usd, false,   2.5_usd, {10}, 3, 6, 0, 0,  0_usd, 0_usd, 0_usd, 0_usd,  0, 6},
  {"Cherry Roll: three TripleSevens pay their line and twice the wager each",
   "XXX --- ---", 1, 1, 3, 6, 0_usd, false,   14_usd, {50}, 3, 6, 0, 0,  0_usd, 0_usd, 14_usd, 0_usd,  0, 0},
  {"Cherry Roll: leading cherries pay and leave the counter alone",
   "CC- C-- ---", 1, 8, 3, 6, 0_usd, false,   8.75_usd, {10, 5, 0, 10, 5, 0, 5, 0}, 3, 6, 0, 0,  0_usd, 0_usd, 8.75_usd, 0_usd,  0, 3},
  {"Bar Roll: three SingleBars pay 10 and award no rolls; a TripleSeven off the line pays",
   "SSS -X- ---", 2, 1, 3, 6, 0_usd, false,   3_usd, {10}, 3, 6, 0, 0,  0_usd, 0_usd, 0_usd, 3_usd,  0, 0},
  {"Bar Roll: any three bars",
   "TDS --- ---", 2, 1, 3, 6, 0_usd, false,   1.25_usd, {5}, 3, 6, 0, 0,  0_usd, 0_usd, 0_usd, 1.25_usd,  0, 0},
  {"Bar Roll: Sevens and fruit give no screen bonus",
   "777 CCC GPW", 2, 8, 3, 6, 2_usd, false,   0_usd, {}, 3, 6, 0, 0,  2_usd, 0_usd, 0_usd, 0_usd,  3, 6},
};
// clang-format on

// The state a screen is evaluated from: its reel mode, its coins of 25 cents dealt over the
// lines as the game deals them, the counters and the pool it starts with, and $100 of credits.
// The caller places the symbols.
inline void SetUpBefore(GameState& s, const Screen& c) {
  s.ReelMode = static_cast<int16_t>(c.reelMode);
  s.CoinValue = 0.25_usd;
  s.Wager = 0.25_usd * c.coins;
  DealWagerToLines(s);
  s.Bells = static_cast<int16_t>(c.bellsIn);
  s.Cherries = static_cast<int16_t>(c.cherriesIn);
  s.BonusPool[0] = c.poolIn;
  s.Credits = 100_usd;
}

}  // namespace velmora::testing
