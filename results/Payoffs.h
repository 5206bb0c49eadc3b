// The spin results window and the payoff charts.
#pragma once

class QWidget;

namespace velmora {

struct Game;

// Shows the results window for the spin just evaluated, modally; returns when it has closed.
// Take adds SpinWin to Credits; Double hands the win to the card game.
void ShowPayoffs(Game& game, QWidget* parent);
// Help > Payoff Charts: the two chart pages, modally.
void ShowPayChart(Game& game, QWidget* parent);

}  // namespace velmora
