// The line combinations of the three reel modes and what a normal-play award sets in motion.
#include "PayRules.h"

#include "GameState.h"

namespace velmora {

namespace {

bool AllThree(const int (&line)[3], int code) {
  return line[0] == code && line[1] == code && line[2] == code;
}
bool AllBars(const int (&line)[3]) { return IsBar(line[0]) && IsBar(line[1]) && IsBar(line[2]); }

// Normal play, in LinePays order.
int NormalAward(const int (&line)[3]) {
  if (AllThree(line, Seven)) return 0;
  if (AllThree(line, TripleBar)) return 1;
  if (AllThree(line, DoubleBar)) return 2;
  if (AllThree(line, SingleBar)) return 3;
  if (AllThree(line, Watermelon)) return 4;
  if (AllThree(line, Bell)) return 5;
  if (AllThree(line, Plum)) return 6;
  if (AllThree(line, Grapes)) return 7;
  if (AllBars(line)) return 8;
  if (AllThree(line, Cherry)) return 9;
  if (line[0] == Cherry && line[1] == Cherry) return 10;
  if (line[0] == Cherry) return 11;
  return -1;
}

// A Cherry Roll, in CherryRollPays order.
int CherryRollAward(const int (&line)[3]) {
  if (AllThree(line, TripleSeven)) return 0;
  if (AllThree(line, Cherry)) return 1;
  if (line[0] == Cherry && line[1] == Cherry) return 2;
  if (line[0] == Cherry) return 3;
  return -1;
}

// A Bar Roll, in BarRollPays order.
int BarRollAward(const int (&line)[3]) {
  if (AllThree(line, TripleSeven)) return 0;
  if (AllThree(line, TripleBar)) return 1;
  if (AllThree(line, DoubleBar)) return 2;
  if (AllThree(line, SingleBar)) return 3;
  if (AllBars(line)) return 4;
  return -1;
}

}  // namespace

bool IsBar(int code) { return code == TripleBar || code == DoubleBar || code == SingleBar; }

bool IsFruit(int code) {
  return code == Watermelon || code == Plum || code == Grapes || code == Cherry || code == Lemon;
}

int CountedSevens(int sevens, bool centreShowsSeven) {
  return sevens == 1 && !centreShowsSeven ? 0 : sevens;
}

int LineAward(int reelMode, const int (&line)[3]) {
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

AwardEffects NormalAwardEffects(int award) {
  AwardEffects effects;
  switch (award) {
    case 3:
      effects.barRollsAdded = 7;
      break;
    case 5:
      effects.bellsTaken = 1;
      break;
    case 9:
      effects.cherriesTaken = 3;
      break;
    case 10:
      effects.cherriesTaken = 1;
      break;
    default:
      break;
  }
  return effects;
}

}  // namespace velmora
