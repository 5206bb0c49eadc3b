// The money and pace menus: Bet Amount (coin value), Spin Speed, Borrow and the banner switch.
#include <QCoreApplication>
#include <iterator>

#include "GameWindow.h"
#include "Procedures.h"
#include "Winnings.h"

namespace velmora {

namespace {

constexpr int16_t kFrameDelays[] = {10, 25, 40, 60};
constexpr int kBorrowAmounts[] = {1000, 500, 250, 100, 50};

template <typename Table>
bool InMenu(const Table& table, int index) {
  return index >= 0 && index < static_cast<int>(std::size(table));
}

}  // namespace

void BetAmountCommand(Game& game, int index) {
  if (!InMenu(kCoinRows, index)) return;
  GameState& s = game.state;
  // Coins already placed are not returned: the new coin value starts with no wager at all.
  s.Wager = Money();
  s.LastBet = Money();
  s.BetItem = static_cast<int16_t>(index);
  SetCoinRow(s, index);
  game.window->MenuChecksChanged();
  game.window->RepaintMachine();
  KeepGame(game);
}

void SetCoinRow(GameState& state, int item) {
  if (!InMenu(kCoinRows, item)) return;
  const CoinRow& row = kCoinRows[item];
  state.CoinValue = row.CoinValue;
  state.CoinLabel = QString::fromUtf8(row.CoinLabel);
  state.MaxWager = row.MaxWager;
}

void SpinSpeedCommand(Game& game, int index) {
  if (!InMenu(kFrameDelays, index)) return;
  game.state.SpeedItem = static_cast<int16_t>(index);
  game.state.FrameDelay = kFrameDelays[index];
  game.window->MenuChecksChanged();
  KeepGame(game);
}

void BorrowCommand(Game& game, int index) {
  if (!InMenu(kBorrowAmounts, index)) return;
  GameState& s = game.state;
  const Money amount = Money::FromDollars(kBorrowAmounts[index]);
  // At the largest amount the game holds a loan would add nothing: it is refused, not cut.
  if (s.Credits > Money::Max() - amount || s.Borrowed > Money::Max() - amount) {
    game.window->ShowMessage(
        QCoreApplication::translate("Options",
                                    "Your credits cannot hold any more.  Nothing was borrowed."),
        QCoreApplication::translate("Options", "Borrow Not Allowed"));
    return;
  }
  s.Borrowed += amount;
  s.Credits += amount;
  game.window->DrawStatusPanel();
  KeepGame(game);
}

void BannerCommand(Game& game, int index) {
  if (index == 0) {
    game.state.BannerItem = 0;
    game.window->StartBannerTimer();
  } else if (index == 1) {
    game.state.BannerItem = 1;
    game.window->ClearBanner();
  } else {
    return;
  }
  game.window->MenuChecksChanged();
  KeepGame(game);
}

}  // namespace velmora
