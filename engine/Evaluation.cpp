// The pay logic: line pays of the three reel modes, the screen bonuses, the bell pool and the
// cherry counter, and what the machine does with a win.
#include "GameWindow.h"
#include "Procedures.h"
#include "SoundCues.h"
#include "Winnings.h"
#include "platform/Random.h"

namespace velmora {

namespace {

bool IsBar(int code) { return code == TripleBar || code == DoubleBar || code == SingleBar; }
bool IsFruit(int code) {
  return code == Watermelon || code == Plum || code == Grapes || code == Cherry || code == Lemon;
}
bool AllThree(const int (&line)[3], int code) {
  return line[0] == code && line[1] == code && line[2] == code;
}
bool AllBars(const int (&line)[3]) { return IsBar(line[0]) && IsBar(line[1]) && IsBar(line[2]); }

// The per-coin pay of one line in normal play, with the counters its combination moves.
int16_t NormalLinePay(GameState& s, const int (&line)[3]) {
  const auto& pays = s.LinePays;
  if (AllThree(line, Seven)) return pays[0];
  if (AllThree(line, TripleBar)) return pays[1];
  if (AllThree(line, DoubleBar)) return pays[2];
  if (AllThree(line, SingleBar)) {
    s.BarRollsLeft = static_cast<int16_t>(s.BarRollsLeft + 7);
    return pays[3];
  }
  if (AllThree(line, Watermelon)) return pays[4];
  if (AllThree(line, Bell)) {
    s.Bells = static_cast<int16_t>(s.Bells - 1);
    return pays[5];
  }
  if (AllThree(line, Plum)) return pays[6];
  if (AllThree(line, Grapes)) return pays[7];
  if (AllBars(line)) return pays[8];
  if (AllThree(line, Cherry)) {
    s.Cherries = static_cast<int16_t>(s.Cherries - 3);
    return pays[9];
  }
  if (line[0] == Cherry && line[1] == Cherry) {
    s.Cherries = static_cast<int16_t>(s.Cherries - 1);
    return pays[10];
  }
  if (line[0] == Cherry) return pays[11];
  return 0;
}

int16_t CherryRollLinePay(const GameState& s, const int (&line)[3]) {
  if (AllThree(line, TripleSeven)) return s.CherryRollPays[0];
  if (AllThree(line, Cherry)) return s.CherryRollPays[1];
  if (line[0] == Cherry && line[1] == Cherry) return s.CherryRollPays[2];
  if (line[0] == Cherry) return s.CherryRollPays[3];
  return 0;
}

int16_t BarRollLinePay(const GameState& s, const int (&line)[3]) {
  if (AllThree(line, TripleSeven)) return s.BarRollPays[0];
  if (AllThree(line, TripleBar)) return s.BarRollPays[1];
  if (AllThree(line, DoubleBar)) return s.BarRollPays[2];
  if (AllThree(line, SingleBar)) return s.BarRollPays[3];
  if (AllBars(line)) return s.BarRollPays[4];
  return 0;
}

}  // namespace

void EvaluateSpin(Game& game) {
  GameState& s = game.state;
  GameWindow& window = *game.window;
  game.random->reseed();

  s.SpinWin = 0;
  s.SevenCount = 0;
  s.FruitCount = 0;
  s.TripleSevenCount = 0;
  for (int line = 0; line < kLines; ++line) s.LineWins[static_cast<size_t>(line)] = 0;

  int symbols[kWheels];
  for (int w = 0; w < kWheels; ++w) symbols[w] = SymbolOnWheel(s, w);
  for (int w = 0; w < kWheels; ++w) {
    if (symbols[w] == Seven) ++s.SevenCount;
    if (symbols[w] == TripleSeven) ++s.TripleSevenCount;
    if (IsFruit(symbols[w])) ++s.FruitCount;
  }
  // A lone Seven counts only on the centre wheel.
  if (s.SevenCount == 1 && symbols[4] != Seven) s.SevenCount = 0;

  for (int line = 0; line < kLines; ++line) {
    if (s.LineCoins[static_cast<size_t>(line)] <= 0) continue;
    const int lineSymbols[3] = {symbols[kPayLineWheels[line][0]], symbols[kPayLineWheels[line][1]],
                                symbols[kPayLineWheels[line][2]]};
    int16_t pay = 0;
    switch (s.ReelMode) {
      case 0:
        pay = NormalLinePay(s, lineSymbols);
        break;
      case 1:
        pay = CherryRollLinePay(s, lineSymbols);
        break;
      case 2:
        pay = BarRollLinePay(s, lineSymbols);
        break;
      default:
        break;
    }
    s.LineWins[static_cast<size_t>(line)] = pay;
  }

  float& pool = s.CurrentPool();
  if (s.ReelMode == 1 || s.ReelMode == 2) {
    if (s.TripleSevenCount > 0) s.SpinWin = static_cast<float>(RollSevensWin(s));
  } else if (s.ReelMode == 0) {
    // One or two Sevens grow the pool; three or more pay a multiple of the wager.
    AddMoney(pool, SevensPoolGrowth(s));
    if (SevensPaid(s)) s.SpinWin = static_cast<float>(SevensWin(s));
    if (AllFruitPaid(s)) AddMoney(s.SpinWin, AllFruitWin(s));
    // The pool already holds this spin's Seven coins; it is emptied once the win is settled.
    if (PoolWon(s)) AddMoney(s.SpinWin, PoolWin(s));
    if (s.Cherries < 1) {
      s.CherryRollsLeft = static_cast<int16_t>(1 - s.Cherries);
      s.Cherries = 6;
    }
  }

  for (int line = 0; line < kLines; ++line) AddMoney(s.SpinWin, LineAmount(s, line));

  if (s.ReelMode == 1) AddMoney(s.CherryPts, s.SpinWin);
  if (s.ReelMode == 2) AddMoney(s.BarPts, s.SpinWin);

  window.DrawStatusPanel();

  if (s.SpinWin > 0) {
    window.PlayNamedSound(DrawWinCue(*game.random));
    if (window.IsMinimized()) {
      TakeWin(s);
    } else {
      window.ShowPayoffs();  // Take credits the win there; Double hands it to the card game
    }
    // After the results window, so it shows the pool that was won.
    if (PoolWon(s)) {
      AddMoney(s.PoolPts, pool);
      pool = 0;
      s.Bells = 3;
    }
  } else {
    window.PlayNumberedSound();
  }

  EnableControls(game, true);
  s.Wager = 0;
  window.SetButtonsEnabled(true);
}

}  // namespace velmora
