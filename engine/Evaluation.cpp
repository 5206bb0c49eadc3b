// The pay logic: line pays of the three reel modes, the screen bonuses, the bell pool and the
// cherry counter, and what the machine does with a win.
#include "GameWindow.h"
#include "PayRules.h"
#include "Procedures.h"
#include "SoundCues.h"
#include "Winnings.h"
#include "platform/Random.h"

namespace velmora {

namespace {

// The per-coin pay of one line, with the counters a normal-play combination moves.
int16_t LinePay(GameState& s, const int (&line)[3]) {
  const int award = LineAward(s.ReelMode, line);
  if (award < 0) return 0;
  switch (s.ReelMode) {
    case kNormalReels: {
      const AwardEffects effects = NormalAwardEffects(award);
      s.BarRollsLeft = static_cast<int16_t>(s.BarRollsLeft + effects.barRollsAdded);
      s.Bells = static_cast<int16_t>(s.Bells - effects.bellsTaken);
      s.Cherries = static_cast<int16_t>(s.Cherries - effects.cherriesTaken);
      return s.LinePays[static_cast<size_t>(award)];
    }
    case kCherryRollReels:
      return s.CherryRollPays[static_cast<size_t>(award)];
    case kBarRollReels:
      return s.BarRollPays[static_cast<size_t>(award)];
    default:
      return 0;
  }
}

}  // namespace

void EvaluateSpin(Game& game) {
  GameState& s = game.state;
  GameWindow& window = *game.window;
  game.random->reseed();

  s.SpinWin = Money();
  s.SevenCount = 0;
  s.FruitCount = 0;
  s.TripleSevenCount = 0;
  for (int line = 0; line < kLines; ++line) s.LineWins[static_cast<size_t>(line)] = 0;

  // Counted in locals and stored once: the state's counters share their type with the strips
  // the symbols come from, so every count kept there would be a store and a load again.
  int symbols[kWheels];
  int sevens = 0;
  int tripleSevens = 0;
  int fruit = 0;
  for (int w = 0; w < kWheels; ++w) {
    const int code = SymbolOnWheel(s, w);
    symbols[w] = code;
    sevens += code == Seven;
    tripleSevens += code == TripleSeven;
    fruit += IsFruit(code);
  }
  s.SevenCount = static_cast<int16_t>(CountedSevens(sevens, symbols[4] == Seven));
  s.TripleSevenCount = static_cast<int16_t>(tripleSevens);
  s.FruitCount = static_cast<int16_t>(fruit);

  for (int line = 0; line < kLines; ++line) {
    if (s.LineCoins[static_cast<size_t>(line)] <= 0) continue;
    const int lineSymbols[3] = {symbols[kPayLineWheels[line][0]], symbols[kPayLineWheels[line][1]],
                                symbols[kPayLineWheels[line][2]]};
    const int16_t pay = LinePay(s, lineSymbols);
    s.LineWins[static_cast<size_t>(line)] = pay;
  }

  Money& pool = s.CurrentPool();
  if (s.ReelMode == kCherryRollReels || s.ReelMode == kBarRollReels) {
    if (s.TripleSevenCount > 0) s.SpinWin = RollSevensWin(s);
  } else if (s.ReelMode == kNormalReels) {
    // One or two Sevens grow the pool; three or more pay a multiple of the wager.
    pool += SevensPoolGrowth(s);
    if (SevensPaid(s)) s.SpinWin = SevensWin(s);
    if (AllFruitPaid(s)) s.SpinWin += AllFruitWin(s);
    // The pool already holds this spin's Seven coins; it is emptied once the win is settled.
    if (PoolWon(s)) s.SpinWin += PoolWin(s);
    if (s.Cherries < 1) {
      s.CherryRollsLeft = static_cast<int16_t>(1 - s.Cherries);
      s.Cherries = kCherriesForRoll;
    }
  }

  // Most lines win nothing, and nothing needs no sum.
  for (int line = 0; line < kLines; ++line) {
    if (s.LineWins[static_cast<size_t>(line)] != 0) s.SpinWin += LineAmount(s, line);
  }

  if (s.ReelMode == kCherryRollReels) s.CherryPts += s.SpinWin;
  if (s.ReelMode == kBarRollReels) s.BarPts += s.SpinWin;

  game.history.recordSpin(s);
  window.DrawStatusPanel();
  window.SpinEvaluated();

  if (s.SpinWin > Money()) {
    window.PlayNamedSound(DrawWinCue(*game.random));
    if (window.IsMinimized()) {
      TakeShownWin(game, true);
    } else {
      window.ShowPayoffs();  // Take credits the win there; Double hands it to the card game
    }
    // After the results window, so it shows the pool that was won.
    if (PoolWon(s)) {
      s.PoolPts += pool;
      pool = Money();
      s.Bells = kBellsToWinPool;
    }
  } else {
    window.PlayNumberedSound();
  }

  EnableControls(game, true);
  s.Wager = Money();
  window.SetButtonsEnabled(true);
}

}  // namespace velmora
