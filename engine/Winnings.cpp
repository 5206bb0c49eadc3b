// The parts of a win and the take.
#include "Winnings.h"

namespace velmora {

namespace {

constexpr int kSevensCoins = 8;
constexpr int kAllFruit = kWheels;
constexpr double kRollSevenFactor = 2.0;

}  // namespace

void AddMoney(float& amount, double delta) { amount = static_cast<float>(double(amount) + delta); }

void TakeWin(GameState& state) { AddMoney(state.Credits, state.SpinWin); }

double LineAmount(const GameState& state, int line) {
  const size_t i = static_cast<size_t>(line);
  return double(state.LineWins[i]) * double(state.CoinValue) * state.LineCoins[i];
}

bool EightCoinsWagered(const GameState& state) {
  return double(state.Wager) >= kSevensCoins * double(state.CoinValue);
}

double SevensPoolGrowth(const GameState& state) {
  if (!EightCoinsWagered(state)) return 0;
  if (state.SevenCount == 1) return double(state.CoinValue) * state.ScreenBonusPays[0];
  if (state.SevenCount == 2) return double(state.CoinValue) * state.ScreenBonusPays[1];
  return 0;
}

bool SevensPaid(const GameState& state) {
  return state.SevenCount >= 3 && state.SevenCount <= kWheels && EightCoinsWagered(state);
}

int SevensTimes(const GameState& state) {
  return SevensPaid(state) ? state.ScreenBonusPays[static_cast<size_t>(state.SevenCount - 1)] : 0;
}

double SevensWin(const GameState& state) { return double(state.Wager) * SevensTimes(state); }

bool AllFruitPaid(const GameState& state) { return state.FruitCount == kAllFruit; }

double AllFruitWin(const GameState& state) {
  return AllFruitPaid(state) ? double(state.Wager) * state.ScreenBonusPays[9] : 0;
}

double RollSevensWin(const GameState& state) {
  return state.TripleSevenCount * kRollSevenFactor * double(state.Wager);
}

bool PoolWon(const GameState& state) { return state.Bells < 1; }

double PoolWin(const GameState& state) {
  return PoolWon(state) ? double(state.BonusPool[static_cast<size_t>(state.VariantIndex)]) : 0;
}

}  // namespace velmora
