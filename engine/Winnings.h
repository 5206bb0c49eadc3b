// The money of a win: what each part of a spin's win amounts to, the amounts the screen
// bonuses pay, and taking the win into the credits. The evaluation, the results window and the
// simulator all read the parts from here, so what is paid, shown and tallied is one sum.
#pragma once

#include "GameState.h"

namespace velmora {

// Take: the win shown goes into the credits.
void TakeWin(GameState& state);

// A line's win: its per-coin pay times the coin value times the coins on it.
inline Money LineAmount(const GameState& state, int line) {
  const size_t i = static_cast<size_t>(line);
  return state.CoinValue * state.LineWins[i] * state.LineCoins[i];
}

// The spin was played with at least eight coins, the wager the Sevens need to count.
bool EightCoinsWagered(const GameState& state);

// Normal play: what one Seven on the centre wheel or two Sevens anywhere add to the bell pool
// (7 or 10 coins), nothing for any other screen or a wager under eight coins.
Money SevensPoolGrowth(const GameState& state);

// Normal play: three or more Sevens with eight coins or more pay a multiple of the wager.
bool SevensPaid(const GameState& state);
int SevensTimes(const GameState& state);  // the multiple, 0 when not paid
Money SevensWin(const GameState& state);

// Normal play: nine fruit pay a multiple of the wager, whatever the wager.
bool AllFruitPaid(const GameState& state);
int AllFruitTimes(const GameState& state);  // the multiple, 0 when not paid
Money AllFruitWin(const GameState& state);

// A roll: every TripleSeven on the screen pays twice the wager.
int RollSevensTimes(const GameState& state);  // the multiple of the wager, 0 without any
Money RollSevensWin(const GameState& state);

// Normal play: the spin won the bell pool (the bells ran out), and what that pays: the whole
// pool, as it stands before the evaluation empties it.
bool PoolWon(const GameState& state);
Money PoolWin(const GameState& state);

// Auto Spin takes the win shown by itself, unless the win reaches the win stop (whole dollars;
// 0 never stops).
bool AutoTakes(const GameState& state);

}  // namespace velmora
