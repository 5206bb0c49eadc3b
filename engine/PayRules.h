// What a line of three symbols wins in each reel mode, what a normal-play win does to the bonus
// counters and the free spins, and the counts the two counters restart from. The evaluation
// pays by these, and the pay-back calculation reads the same rules.
#pragma once

#include "GameState.h"

namespace velmora {

// Bars are TripleBar, DoubleBar and SingleBar; fruit are Watermelon, Plum, Grapes, Cherry and
// Lemon (the Bell is not a fruit).
constexpr bool IsBar(int code) {
  return code == TripleBar || code == DoubleBar || code == SingleBar;
}
constexpr bool IsFruit(int code) {
  return code == Watermelon || code == Plum || code == Grapes || code == Cherry || code == Lemon;
}

// The Sevens a normal-play screen counts for its bonus: a lone Seven counts only on the centre
// wheel, anywhere else as none.
int CountedSevens(int sevens, bool centreShowsSeven);

// The combinations of each reel mode, tried in its pay table's order.
constexpr bool AllThree(const int (&line)[3], int code) {
  return line[0] == code && line[1] == code && line[2] == code;
}
constexpr bool AllBars(const int (&line)[3]) {
  return IsBar(line[0]) && IsBar(line[1]) && IsBar(line[2]);
}

// Normal play, in LinePays order. The combinations are told apart by the first wheel: a Cherry
// there takes one of the three Cherry awards, a line of one symbol its own, any other line of
// bars the mixed bars, the rest nothing. That is the table's first match, found with a few
// comparisons instead of twelve tries, since most lines win nothing.
constexpr int NormalAward(const int (&line)[3]) {
  if (line[0] == Cherry) return line[1] != Cherry ? 11 : line[2] == Cherry ? 9 : 10;
  if (line[0] == line[1] && line[1] == line[2]) {
    switch (line[0]) {
      case Seven:
        return 0;
      case TripleBar:
        return 1;
      case DoubleBar:
        return 2;
      case SingleBar:
        return 3;
      case Watermelon:
        return 4;
      case Bell:
        return 5;
      case Plum:
        return 6;
      case Grapes:
        return 7;
      default:
        return -1;
    }
  }
  return AllBars(line) ? 8 : -1;
}

// A Cherry Roll, in CherryRollPays order.
constexpr int CherryRollAward(const int (&line)[3]) {
  if (AllThree(line, TripleSeven)) return 0;
  if (AllThree(line, Cherry)) return 1;
  if (line[0] == Cherry && line[1] == Cherry) return 2;
  if (line[0] == Cherry) return 3;
  return -1;
}

// A Bar Roll, in BarRollPays order.
constexpr int BarRollAward(const int (&line)[3]) {
  if (AllThree(line, TripleSeven)) return 0;
  if (AllThree(line, TripleBar)) return 1;
  if (AllThree(line, DoubleBar)) return 2;
  if (AllThree(line, SingleBar)) return 3;
  if (AllBars(line)) return 4;
  return -1;
}

// The entry of the reel mode's line pay table that a line showing `line` (its first, second and
// third wheel) wins: LinePays in normal play (mode 0), CherryRollPays in a Cherry Roll (1),
// BarRollPays in a Bar Roll (2); the combinations are tried in the table's order and the first
// that matches wins. -1 when the line wins nothing (or the mode is unknown). Every spin asks it
// for each of its lines, so it is worked out where it is asked rather than called.
constexpr int LineAward(int reelMode, const int (&line)[3]) {
  switch (reelMode) {
    case kNormalReels:
      return NormalAward(line);
    case kCherryRollReels:
      return CherryRollAward(line);
    case kBarRollReels:
      return BarRollAward(line);
    default:
      return -1;
  }
}

// What a normal-play line award does besides paying.
struct AwardEffects {
  int bellsTaken = 0;     // from Bells: a line of three Bells
  int cherriesTaken = 0;  // from Cherries: three Cherries 3, Cherries on the first two wheels 1
  int barRollsAdded = 0;  // to BarRollsLeft: a line of three SingleBars
};
AwardEffects NormalAwardEffects(int award);

// Three-Bell lines that win the pool, and the count Bells restarts from.
inline constexpr int kBellsToWinPool = 3;
// Cherries needed for a Cherry Roll, and the count Cherries restarts from.
inline constexpr int kCherriesForRoll = 6;

}  // namespace velmora
