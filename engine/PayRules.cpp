// The line combinations of the three reel modes and what a normal-play award sets in motion.
#include "PayRules.h"

#include "GameState.h"

namespace velmora {

int CountedSevens(int sevens, bool centreShowsSeven) {
  return sevens == 1 && !centreShowsSeven ? 0 : sevens;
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
