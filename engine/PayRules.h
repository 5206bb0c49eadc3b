// What a line of three symbols wins in each reel mode, what a normal-play win does to the bonus
// counters and the free spins, and the counts the two counters restart from. The evaluation
// pays by these, and the pay-back calculation reads the same rules.
#pragma once

namespace velmora {

// Bars are TripleBar, DoubleBar and SingleBar; fruit are Watermelon, Plum, Grapes, Cherry and
// Lemon (the Bell is not a fruit).
bool IsBar(int code);
bool IsFruit(int code);

// The Sevens a normal-play screen counts for its bonus: a lone Seven counts only on the centre
// wheel, anywhere else as none.
int CountedSevens(int sevens, bool centreShowsSeven);

// The entry of the reel mode's line pay table that a line showing `line` (its first, second and
// third wheel) wins: LinePays in normal play (mode 0), CherryRollPays in a Cherry Roll (1),
// BarRollPays in a Bar Roll (2); the combinations are tried in the table's order and the first
// that matches wins. -1 when the line wins nothing (or the mode is unknown).
int LineAward(int reelMode, const int (&line)[3]);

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
