// The bank to the cent: bets at the sizes where a binary fraction loses cents, and a long
// random game whose credits always equal what was borrowed, less the bets, plus the pays.
#include <gtest/gtest.h>

#include <array>

#include "EngineFixtures.h"
#include "engine/GameWindow.h"
#include "engine/QuietWindow.h"
#include "platform/NumberFormat.h"

namespace velmora::testing {
namespace {

TEST(Bank, EveryBetIsTakenToTheCentAtAnySize) {
  struct Case {
    const char* name;
    int coinItem;  // Bet Amount menu item
    Money creditsIn, wagersIn;
    int spins, coinsPerSpin;
    Money creditsOut, wagersOut;
    const char* creditsShown;  // as the status panel shows them
  };
  // clang-format off
  const Case cases[] = {
    {"5c bets with credits in the hundreds", 4, 600_usd, 0_usd, 1000, 1,
     550_usd, 50_usd, "0000550.00"},
    {"5c bets above $1,048,576 each take their nickel", 4, 1'048'577_usd, 0_usd, 20, 1,
     1'048'576_usd, 1_usd, "1048576.00"},
    {"one 5c bet just under $1,048,576", 4, 1'048'575.95_usd, 0_usd, 1, 1,
     1'048'575.90_usd, 0.05_usd, "1048575.90"},
    {"25c bets past $4,194,304 of total bets all count", 2, 1000_usd, 4'194'304_usd, 10, 1,
     997.50_usd, 4'194'306.50_usd, "0000997.50"},
    {"25c bets from $4,194,305 of credits", 2, 4'194'305_usd, 0_usd, 3, 1,
     4'194'304.25_usd, 0.75_usd, "4194304.25"},
    {"10c bets of three coins from $16,777,216", 3, 16'777'216_usd, 16'777'216_usd, 7, 3,
     16'777'213.90_usd, 16'777'218.10_usd, "16777213.90"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpinGame sg;  // every spin stops on a screen that pays nothing
    sg.game.playFrames = false;
    GameState& s = sg.state();
    BetAmountCommand(sg.game, c.coinItem);
    s.Credits = c.creditsIn;
    s.TotalWagers = c.wagersIn;
    BetCommand(sg.game, c.coinsPerSpin);
    SpinCommand(sg.game);
    // Every later spin takes the last wager again.
    for (int i = 1; i < c.spins; ++i) SpinCommand(sg.game);
    EXPECT_EQ(sg.random.plans, c.spins);
    EXPECT_TRUE(sg.window.messages.isEmpty());
    EXPECT_EQ(s.Credits, c.creditsOut);
    EXPECT_EQ(s.TotalWagers, c.wagersOut);
    EXPECT_EQ(FormatNumber(s.Credits, QStringLiteral("0000000.00")),
              QString::fromLatin1(c.creditsShown));
  }
}

// A machine that takes every win at once and books it; nothing is drawn or heard.
class LedgerWindow final : public QuietWindow {
 public:
  explicit LedgerWindow(GameState& state) : state_(state) {}
  void ShowPayoffs() override {
    paidCents += state_.SpinWin.Cents();
    state_.Credits += state_.SpinWin;  // Take
  }
  void ShowMessage(const QString&, const QString&) override { ++messages; }

  int64_t paidCents = 0;
  int messages = 0;

 private:
  GameState& state_;
};

TEST(Bank, ALongRandomGameBalancesToTheCent) {
  // A player's habits: one to four coins, every coin value, a new coin value now and then,
  // borrowing any of the amounts whenever the credits run short of the next bet.
  constexpr int kSpins = 60'000;
  constexpr std::array<int64_t, 5> kCoinCents = {100, 50, 25, 10, 5};
  constexpr std::array<int64_t, 5> kBorrowCents = {100'000, 50'000, 25'000, 10'000, 5'000};

  Game game;
  SeededRandom random(20261220);
  FakeClock clock;
  LedgerWindow window(game.state);
  game.random = &random;
  game.clock = &clock;
  game.window = &window;
  game.playFrames = false;
  GameState& s = game.state;
  SelectGameVariant(s, 0);
  ResetGameState(s);
  BuildReelStrips(game);
  SetRestFrame(s);

  // The ledger, kept apart from the game's own amounts.
  int64_t borrowed = s.Borrowed.Cents();
  int64_t bets = 0;
  const int64_t start = s.Credits.Cents() - borrowed;  // nothing: the game starts on a loan
  SeededRandom player(7);
  auto pick = [&player](int n) { return static_cast<int>(player.next() * n); };
  int coinItem = 2;
  BetAmountCommand(game, coinItem);
  for (int spin = 0; spin < kSpins; ++spin) {
    if (pick(50) == 0) {
      coinItem = pick(5);
      BetAmountCommand(game, coinItem);
    }
    const int coins = 1 + pick(4);
    const int64_t stake = kCoinCents[static_cast<size_t>(coinItem)] * coins;
    while (s.Credits.Cents() < stake) {
      const int amount = pick(5);
      BorrowCommand(game, amount);
      borrowed += kBorrowCents[static_cast<size_t>(amount)];
    }
    BetCommand(game, coins);
    SpinCommand(game);
    bets += stake;
    ASSERT_EQ(window.messages, 0) << "spin " << spin;
  }
  EXPECT_GE(s.Spins[0], kSpins);
  EXPECT_EQ(s.Borrowed.Cents(), borrowed);
  EXPECT_EQ(s.TotalWagers.Cents(), bets);
  EXPECT_EQ(s.Credits.Cents(), start + borrowed - bets + window.paidCents);
  EXPECT_GT(window.paidCents, bets / 2) << "a game that paid out";
}

}  // namespace
}  // namespace velmora::testing
