// Double or Nothing: the high/low card game opened from the results window.
#pragma once

class QWidget;

namespace velmora {

struct Game;

// Plays a game for SpinWin, modally; on return Credits holds what the player took and SpinWin
// that amount (0 after a loss).
void ShowCardGame(Game& game, QWidget* parent);

// Deck(1..52) = 1..52, a reseed, then 20 passes each swapping every position with a random one.
void ShuffleDeck(Game& game);

}  // namespace velmora
