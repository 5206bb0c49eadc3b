// The parts of a win and the take.
#include "Winnings.h"

namespace velmora {

namespace {

// Works out each part of a win afresh from the GameState passed in; only TakeWin changes that
// state. For Sevens and All Fruit a test picks the multiple, 0 when it fails, so the win needs no
// check of its own.
constexpr int kSevensCoins = 8;
constexpr int kAllFruit = kWheels;
constexpr int kRollSevenFactor = 2;

}  // namespace

// SpinWin is left standing, so a second call would credit the same win again.
void TakeWin(GameState& state) { state.Credits += state.SpinWin; }

bool EightCoinsWagered(const GameState& state) {
  return state.Wager >= state.CoinValue * kSevensCoins;
}

Money SevensPoolGrowth(const GameState& state) {
  if (!EightCoinsWagered(state)) return Money();
  if (state.SevenCount == 1) return state.CoinValue * state.ScreenBonusPays[0];
  if (state.SevenCount == 2) return state.CoinValue * state.ScreenBonusPays[1];
  return Money();
}

bool SevensPaid(const GameState& state) {
  return state.SevenCount >= 3 && state.SevenCount <= kWheels && EightCoinsWagered(state);
}

int SevensTimes(const GameState& state) {
  // The count test keeps the index within 2 to 8: three Sevens read entry 2. Entries 0 and 1 are
  // the pool's coins, 9 is All Fruit.
  return SevensPaid(state) ? state.ScreenBonusPays[static_cast<size_t>(state.SevenCount - 1)] : 0;
}

Money SevensWin(const GameState& state) { return state.Wager * SevensTimes(state); }

bool AllFruitPaid(const GameState& state) { return state.FruitCount == kAllFruit; }

int AllFruitTimes(const GameState& state) {
  return AllFruitPaid(state) ? state.ScreenBonusPays[9] : 0;
}

Money AllFruitWin(const GameState& state) { return state.Wager * AllFruitTimes(state); }

int RollSevensTimes(const GameState& state) { return kRollSevenFactor * state.TripleSevenCount; }

Money RollSevensWin(const GameState& state) { return state.Wager * RollSevensTimes(state); }

bool PoolWon(const GameState& state) { return state.Bells < 1; }

Money PoolWin(const GameState& state) {
  return PoolWon(state) ? state.BonusPool[static_cast<size_t>(state.VariantIndex)] : Money();
}

bool AutoTakes(const GameState& state) {
  // The comparison is strict: with a stop of 50, $49.99 is taken and $50.00 is not.
  return state.AutoSpin == 1 &&
         (state.WinStopValue == 0 || Money::FromDollars(state.WinStopValue) > state.SpinWin);
}

}  // namespace velmora
