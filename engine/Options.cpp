// The money and pace menus: Bet Amount (coin value), Spin Speed, Borrow and the banner switch.
#include <iterator>

#include "GameWindow.h"
#include "Procedures.h"
#include "Winnings.h"

namespace velmora {

namespace {

struct CoinRow {
  float CoinValue;
  const char* CoinLabel;  // UTF-8
  float MaxWager;         // 64 coins
};

constexpr CoinRow kCoinRows[] = {
    {1.0f, "$1.00", 64.0f},   {0.5f, "50\u00a2", 32.0f}, {0.25f, "25\u00a2", 16.0f},
    {0.1f, "10\u00a2", 6.4f}, {0.05f, "5\u00a2", 3.2f},
};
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
  s.Wager = 0;
  s.LastBet = 0;
  s.BetItem = static_cast<int16_t>(index);
  const CoinRow& row = kCoinRows[index];
  s.CoinValue = row.CoinValue;
  s.CoinLabel = QString::fromUtf8(row.CoinLabel);
  s.MaxWager = row.MaxWager;
  game.window->MenuChecksChanged();
  game.window->RepaintMachine();
}

void SpinSpeedCommand(Game& game, int index) {
  if (!InMenu(kFrameDelays, index)) return;
  game.state.SpeedItem = static_cast<int16_t>(index);
  game.state.FrameDelay = kFrameDelays[index];
  game.window->MenuChecksChanged();
}

void BorrowCommand(Game& game, int index) {
  if (!InMenu(kBorrowAmounts, index)) return;
  GameState& s = game.state;
  const double amount = kBorrowAmounts[index];
  AddMoney(s.Borrowed, amount);
  AddMoney(s.Credits, amount);
  game.window->DrawStatusPanel();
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
}

}  // namespace velmora
