// Bets, the spin sequence with its free rolls and Auto Spin, and the option and bank menus.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "EngineFixtures.h"

namespace velmora::testing {
namespace {

// The limit is 64 coins, so a quarter coin gives 64 * 0.25 = 16.00 as the maximum. The cent sign
// takes more than one byte in UTF-8, hence fromUtf8 here where the plain texts below use
// QStringLiteral.
const QString kMaxBet25 = QString::fromUtf8(
    "Wager Not Allowed: You cannot wager more than 64 coins at a time.  At the current coin value "
    "of 25\u00a2, "
    "your maximum bet is $16.00.");
const QString kNoCredits =
    QStringLiteral("Wager Not Allowed: You cannot wager more credits than you have!");
const QString kNoWager = QStringLiteral("No Wager Placed: Place a bet before spinning!");
const QString kInvalidWager = QStringLiteral(
    "Invalid Wager: Your last wager is more than your available credits!  You need to borrow more "
    "credits or "
    "place a new wager.");
// Follows kInvalidWager when the refused re-bet happens with Auto Spin on; with it off,
// kInvalidWager comes alone.
const QString kAutoSpinOff = QStringLiteral(
    "Auto Spin Off: Auto Spin mode turned off due to lack of available credits.  Maybe you should "
    "borrow some "
    "credits!");

// Places the bets in order, each number being the coins of one bet. The bet that brings the wager
// to 64 coins also spins, so a list that adds up to 64 returns with the spin already played.
void Bets(Game& game, std::initializer_list<int> coins) {
  for (int c : coins) BetCommand(game, c);
}

// Seven bets of 8 and four of 1 make 60 coins, 15.00 at the starting quarter coin. Eight more
// would make 68 and are refused whole, not cut down to the four that still fit.
TEST(BetCommand, SixtyCoinsRefuseBetEightButTakeFourSingleCoins) {
  SpinGame sg;
  GameState& s = sg.state();
  Bets(sg.game, {8, 8, 8, 8, 8, 8, 8, 1, 1, 1, 1});
  ASSERT_EQ(s.Wager, 15.0_usd);
  BetCommand(sg.game, 8);
  EXPECT_EQ(sg.window.messages, QStringList{kMaxBet25});
  EXPECT_EQ(s.Wager, 15.0_usd);
  EXPECT_EQ(s.Credits, 985.0_usd);
  // Eleven bets were accepted. The refused twelfth leaves the wager and credits alone and makes no
  // bet sound.
  EXPECT_EQ(sg.window.count(QStringLiteral("PlayBetSound")), 11);
  // These bring the wager to 63 coins, one short of the limit, so no plan may have been drawn yet.
  Bets(sg.game, {1, 1, 1});
  EXPECT_EQ(sg.random.plans, 0);
  BetCommand(sg.game, 1);
  EXPECT_EQ(sg.random.plans, 1) << "the 64th coin spins";
  EXPECT_EQ(s.LastBet, 16.0_usd);
  EXPECT_EQ(s.TotalWagers, 16.0_usd);

  // The limit's text names the coin value and the maximum in dollars.
  SpinGame dimes;
  BetAmountCommand(dimes.game, 3);
  // The wager is set directly and the lines get no coins, so the refusal has to come from the
  // wager: 6.00 is 60 dimes, and 8 more make 68.
  dimes.state().Wager = 6.0_usd;
  BetCommand(dimes.game, 8);
  EXPECT_EQ(dimes.window.messages,
            QStringList{QString::fromUtf8(
                "Wager Not Allowed: You cannot wager more than 64 coins at a time.  At the "
                "current coin value of 10\u00a2, your maximum bet is $6.40.")});
}

// The automatic spin must depend on the coin total alone, not on the order of the bets, their size
// or the coin value. The small coins also show that adding them one at a time loses nothing.
TEST(BetCommand, TheSixtyFourthCoinSpinsForEveryCoinValueAndMix) {
  // The bets of each mix add up to exactly 64, for example 1 + 7 * 8 + 7 in the third. Its last
  // coin must therefore be the one that spins.
  const std::vector<std::vector<int>> mixes = {
      {8, 8, 8, 8, 8, 8, 8, 8},
      std::vector<int>(64, 1),
      {1, 8, 8, 8, 8, 8, 8, 8, 1, 1, 1, 1, 1, 1, 1},
      {8, 8, 8, 8, 8, 8, 8, 1, 1, 1, 1, 1, 1, 1, 1},
  };
  const Money coinValues[] = {1_usd, 0.5_usd, 0.25_usd, 0.1_usd, 0.05_usd};
  for (int item = 0; item < 5; ++item) {
    for (size_t m = 0; m < mixes.size(); ++m) {
      SCOPED_TRACE(::testing::Message() << "coin item " << item << " mix " << m);
      SpinGame sg;
      GameState& s = sg.state();
      // The coin has to be chosen before the bets, because choosing one drops any wager already
      // placed.
      BetAmountCommand(sg.game, item);
      std::array<int16_t, 9> coinsAtSpin{};
      // With no payoff hook nothing adds a win to the credits, so the credits check below measures
      // the stake alone.
      sg.window.onPayoffs = nullptr;
      // The line coins are read while the wheels turn, because the wager is gone once the spin has
      // finished.
      sg.window.betweenFrames = [&] { coinsAtSpin = s.LineCoins; };
      for (size_t i = 0; i < mixes[m].size(); ++i) {
        // Checked ahead of each bet, so a spin that starts too early is reported with the bet that
        // follows it. The last bet is the one allowed to change the count.
        ASSERT_EQ(sg.random.plans, 0) << "spun before the 64th coin, at bet " << i;
        BetCommand(sg.game, mixes[m][i]);
      }
      EXPECT_EQ(sg.random.plans, 1);
      EXPECT_TRUE(sg.window.messages.isEmpty());
      // 64 coins over eight lines are 8 on each. The ninth entry takes no coins.
      EXPECT_EQ(coinsAtSpin, (std::array<int16_t, 9>{8, 8, 8, 8, 8, 8, 8, 8, 0}));
      EXPECT_EQ(s.TotalWagers, 64 * coinValues[item]);
      // To the cent, however many single coins it took.
      EXPECT_EQ(s.Credits, 1000_usd - 64 * coinValues[item]);
      EXPECT_EQ(s.Wager, 0.0_usd);
    }
  }
}

// Eight quarters cost 2.00, more than the 1.75 held. The player gets a message, and "silently"
// means that no bet sound is played. A single coin still fits and leaves 1.50.
TEST(BetCommand, MoreThanTheCreditsIsRefusedSilently) {
  SpinGame sg;
  GameState& s = sg.state();
  s.Credits = 1.75_usd;
  BetCommand(sg.game, 8);
  EXPECT_EQ(sg.window.messages, QStringList{kNoCredits});
  EXPECT_EQ(sg.window.count(QStringLiteral("PlayBetSound")), 0);
  EXPECT_EQ(s.Wager, 0.0_usd);
  BetCommand(sg.game, 1);
  EXPECT_EQ(s.Credits, 1.5_usd);
  // An accepted bet plays its sound first and then redraws the status panel and the line coins, in
  // this order.
  EXPECT_EQ(sg.window.calls.mid(sg.window.calls.size() - 3),
            (QStringList{QStringLiteral("PlayBetSound"), QStringLiteral("DrawStatusPanel"),
                         QStringLiteral("DrawLineCoins")}));
}

// With no wager placed, a spin tries to bet LastBet again. It needs a last bet that is a whole
// number of coins, at most 64, and no larger than the credits; a bet equal to the credits is still
// good.
TEST(SpinCommand, ReBetsTheLastWagerOrSaysWhyNot) {
  struct Case {
    Money lastBet, credits;
    int autoSpin;
    QStringList messages;
    bool spins;
    int autoSpinAfter;
    Money lastBetAfter;
  };
  // At 25 cents, 16.25 is 65 coins and is refused, while 16.00 is exactly 64 and spins. A bet that
  // is merely too dear stays in LastBet, so it can be played again after borrowing.
  const Case cases[] = {
      {0_usd, 100_usd, 0, {kNoWager}, false, 0, 0_usd},
      {2_usd, 1.5_usd, 0, {kInvalidWager}, false, 0, 2_usd},
      {2_usd, 1.5_usd, 1, {kInvalidWager, kAutoSpinOff}, false, 0, 2_usd},
      {2_usd, 2_usd, 0, {}, true, 0, 2_usd},
      // A last bet the lines cannot take (only a hand-edited file holds one) is no bet: part
      // of a 25-cent coin would play a whole coin, 400 coins would pass the 64-coin limit.
      {0.13_usd, 100_usd, 0, {kNoWager}, false, 0, 0_usd},
      {99.99_usd, 100_usd, 0, {kNoWager}, false, 0, 0_usd},
      {16.25_usd, 100_usd, 0, {kNoWager}, false, 0, 0_usd},
      {16_usd, 100_usd, 0, {}, true, 0, 16_usd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "last bet " << c.lastBet.Cents() << " credits "
                                      << c.credits.Cents() << " cents");
    SpinGame sg;
    GameState& s = sg.state();
    s.LastBet = c.lastBet;
    s.Credits = c.credits;
    s.AutoSpin = static_cast<int16_t>(c.autoSpin);
    // A nonzero count shows whether a refusal resets it. The cases that spin have Auto Spin off,
    // so their animation does not count either.
    s.AutoSpinCount = 7;
    SpinCommand(sg.game);
    EXPECT_EQ(sg.window.messages, c.messages);
    EXPECT_EQ(sg.random.plans, c.spins ? 1 : 0);
    EXPECT_EQ(s.AutoSpin, c.autoSpinAfter);
    // Auto Spin is on in one case, and there the refusal switches it off, which must refresh the
    // menu checks once. The other cases expect no refresh.
    EXPECT_EQ(sg.window.count(QStringLiteral("MenuChecksChanged")), c.autoSpin);
    EXPECT_EQ(s.Credits, c.spins ? c.credits - c.lastBet : c.credits);
    EXPECT_EQ(s.TotalWagers, c.spins ? c.lastBet : 0_usd);
    EXPECT_EQ(s.AutoSpinCount, 7) << "a failed re-bet leaves the count";
    EXPECT_EQ(s.LastBet, c.lastBetAfter) << "a bet the lines cannot take is cleared";
    EXPECT_EQ(sg.window.count(QStringLiteral("StartBannerTimer")), c.spins ? 1 : 0);
  }
}

// The order matters: menus and buttons are locked before the wheels move and released after the
// losing sound, and the banner timer starts last, when the machine is free again.
TEST(SpinCommand, OneSpinLocksPlansAnimatesAndEvaluatesInOrder) {
  SpinGame sg;
  BetCommand(sg.game, 1);
  // Drops the calls made by the bet, so the list below holds the spin's calls alone.
  sg.window.calls.clear();
  SpinCommand(sg.game);
  QStringList expected = {QStringLiteral("EnableMenus 0"), QStringLiteral("ClearBanner"),
                          QStringLiteral("SetButtonsEnabled 0"), QStringLiteral("DrawSpinCounter"),
                          QStringLiteral("SetButtonImages 2")};
  // One stop click for each of the nine wheels, all between the change of the button images to 2
  // and back to 0.
  for (int i = 0; i < 9; ++i) expected << QStringLiteral("PlayStopSound");
  expected << QStringLiteral("SetButtonImages 0") << QStringLiteral("DrawStatusPanel")
           << QStringLiteral("PlayNumberedSound") << QStringLiteral("EnableMenus 1")
           << QStringLiteral("SetButtonsEnabled 1") << QStringLiteral("HideRollCaption")
           << QStringLiteral("StartBannerTimer");
  EXPECT_EQ(sg.window.calls, expected);
  EXPECT_EQ(sg.state().LastBet, 0.25_usd);
  EXPECT_EQ(sg.state().Spins[0], 1);
}

TEST(SpinCommand, CherryRollsPlayAtOnceAndBarRollsWaitForTheNextSequence) {
  SpinGame sg;
  GameState& s = sg.state();
  // One step short of a Cherry Roll, so the paid spin's cherries bring the counter to 0 and award
  // it.
  s.Cherries = 1;
  // Paid spin: SingleBars across the top (7 Bar Rolls), two leading Cherries in the middle
  // (the counter reaches 0: one Cherry Roll). Then the roll: a Cherry on the first wheel.
  sg.random.queue({6, 6, 6, 3, 3, 0, 0, 0, 0});
  // Each queued list gives one plan its stops, wheel by wheel and row by row. This second list is
  // used by the free roll.
  sg.random.queue({1, 0, 0, 0, 0, 0, 0, 0, 0});
  struct Seen {
    int reelMode;
    Money wager;
    QString caption;
  };
  std::vector<Seen> payoffs;
  // The hook runs while the spin is being paid, when the reel mode, wager and caption still belong
  // to that spin. It replaces the hook that normally pays, so it must add the win itself or the
  // final credits would be 15.00 short.
  sg.window.onPayoffs = [&] {
    payoffs.push_back({s.ReelMode, s.Wager, sg.window.rollCaption});
    s.Credits += s.SpinWin;
  };
  Bets(sg.game, {1, 1});
  SpinCommand(sg.game);

  ASSERT_EQ(payoffs.size(), 2u);
  EXPECT_EQ(payoffs[0].reelMode, 0);
  EXPECT_EQ(payoffs[1].reelMode, 1);
  EXPECT_EQ(payoffs[1].wager, 0.5_usd) << "the roll plays on the wager that earned it";
  EXPECT_EQ(payoffs[1].caption, QStringLiteral("Cherry Roll"));
  EXPECT_EQ(sg.window.count(QStringLiteral("ShowRollCaption Cherry Roll 12")), 1);
  // Spins[0] counts free rolls as well as paid spins, while TotalWagers below counts the paid spin
  // alone.
  EXPECT_EQ(s.Spins[0], 2);
  EXPECT_EQ(s.CherryRollsLeft, 0);
  EXPECT_EQ(s.BarRollsLeft, 7);
  EXPECT_EQ(s.ReelMode, 0);
  EXPECT_EQ(s.ReelStrips[16][2], Lemon) << "normal strips back";
  EXPECT_TRUE(sg.window.rollCaption.isEmpty());
  EXPECT_EQ(s.TotalWagers, 0.5_usd) << "free spins take nothing";
  EXPECT_EQ(s.CherryPts, 1.25_usd);
  // The stake of 0.50 is taken once and both wins are added: 1000 - 0.50 + 13.75 + 1.25 = 1014.50.
  EXPECT_EQ(s.Credits, 1000_usd - 0.5_usd + 13.75_usd + 1.25_usd);

  // The next sequence awards no Cherry Rolls, so the pending Bar Rolls play after it.
  sg.window.calls.clear();
  // No new bet is placed, so this repeats the last one of 0.50 and brings TotalWagers to 1.00.
  SpinCommand(sg.game);
  // The two spins so far, one more paid spin and the seven waiting Bar Rolls make 10.
  EXPECT_EQ(s.Spins[0], 2 + 1 + 7);
  EXPECT_EQ(sg.window.count(QStringLiteral("ShowRollCaption Bar Roll 9")), 7);
  EXPECT_EQ(s.BarRollsLeft, 0);
  EXPECT_EQ(s.ReelMode, 0);
  EXPECT_EQ(s.TotalWagers, 1.0_usd);
}

// Free rolls count towards the 200 as well. From 199 the paid spin reaches 200, but its seven
// rolls still play, giving 8 spins. From 198 without rolls, two spins end the run.
TEST(SpinCommand, AutoSpinRunsToTwoHundredAndARollSequenceCarriesItPast) {
  struct Case {
    int startCount;
    bool barRolls;  // the first spin awards 7 Bar Rolls
    int spins;
  };
  // From 195 the roll sequence carries the count to 203; it is tested only after the rolls.
  const Case cases[] = {{0, false, 200}, {198, false, 2}, {199, true, 8}, {195, true, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from " << c.startCount);
    SpinGame sg;
    GameState& s = sg.state();
    s.AutoSpin = 1;
    s.AutoSpinCount = static_cast<int16_t>(c.startCount);
    if (c.barRolls) sg.random.queue({6, 6, 6, 0, 1, 2, 4, 5, 7});
    BetCommand(sg.game, 1);
    SpinCommand(sg.game);
    EXPECT_EQ(sg.random.plans, c.spins);
    // Reaching the limit switches Auto Spin off and clears the count, so the next run starts from
    // zero.
    EXPECT_EQ(s.AutoSpin, 0);
    EXPECT_EQ(s.AutoSpinCount, 0);
    // The win stop prompt belongs to switching Auto Spin on by command. Here the flag was set
    // directly, so it must not appear.
    EXPECT_EQ(sg.window.count(QStringLiteral("ShowWinStop")), 0);
    // The banner restarts once, after the whole run, and not between its spins.
    EXPECT_EQ(sg.window.count(QStringLiteral("StartBannerTimer")), 1);
  }
}

// The placed quarter leaves 0.35 and the automatic re-bet leaves 0.10. The third spin cannot be
// paid for, so two plans are drawn and both messages appear.
TEST(SpinCommand, AutoSpinStopsWhenTheCreditsRunShort) {
  SpinGame sg;
  GameState& s = sg.state();
  s.Credits = 0.6_usd;
  s.AutoSpin = 1;
  BetCommand(sg.game, 1);
  SpinCommand(sg.game);
  EXPECT_EQ(sg.random.plans, 2);
  EXPECT_EQ(sg.window.messages, (QStringList{kInvalidWager, kAutoSpinOff}));
  EXPECT_EQ(s.AutoSpin, 0);
  EXPECT_EQ(s.Credits, 0.1_usd);
  EXPECT_EQ(sg.window.count(QStringLiteral("StartBannerTimer")), 1);
}

TEST(SpinCommand, EventsDuringTheAnimation) {
  // Spin and bet are refused while a spin runs; Auto Spin switched off mid-spin ends the run.
  SpinGame sg;
  GameState& s = sg.state();
  AutoSpinCommand(sg.game);
  EXPECT_EQ(sg.random.plans, 0) << "switching Auto Spin on does not spin";
  int frames = 0;
  sg.window.betweenFrames = [&] {
    // Acts on frame 50 alone. A spin has 131 frames, so this falls inside the first one, and the
    // toggle cannot be undone by a second call.
    if (++frames != 50) return;
    SpinCommand(sg.game);
    BetCommand(sg.game, 1);
    AutoSpinCommand(sg.game);
  };
  BetCommand(sg.game, 8);
  SpinCommand(sg.game);
  EXPECT_EQ(sg.random.plans, 1);
  // The one sound is from the bet of 8 placed before the spin. The bet tried during the animation
  // adds no sound and takes no credits: 1000 - 2.00 = 998.00.
  EXPECT_EQ(sg.window.count(QStringLiteral("PlayBetSound")), 1);
  EXPECT_EQ(s.AutoSpin, 0);
  EXPECT_EQ(s.Credits, 998.0_usd);
}

// Closing the program in the middle of an animation: the outcome is planned, so the spin is
// evaluated and its win taken, the rolls it earned play out at once, and no further Auto Spin
// follows. Nothing asks to keep the game: the exit save follows.
TEST(SpinCommand, ClosingCompletesTheRunningSequenceAtOnce) {
  SpinGame sg;
  GameState& s = sg.state();
  s.Cherries = 1;
  s.AutoSpin = 1;
  sg.random.queue({6, 6, 6, 3, 3, 0, 0, 0, 0});  // wins 13.75 and one Cherry Roll
  sg.random.queue({1, 0, 0, 0, 0, 0, 0, 0, 0});  // the roll's Cherry wins 1.25
  int frames = 0;
  sg.window.betweenFrames = [&] {
    if (++frames == 40) sg.window.closing = true;
  };
  Bets(sg.game, {1, 1});
  SpinCommand(sg.game);
  EXPECT_EQ(sg.random.plans, 2) << "the paid spin and its roll, no Auto Spin after them";
  // The count stays at 40 because both the rest of the paid spin and all frames of the roll are
  // skipped.
  EXPECT_EQ(frames, 40) << "no frame is played once the program is closing";
  // Skipping frames must not skip payment: the paid spin and the roll are each evaluated.
  EXPECT_EQ(sg.window.count(QStringLiteral("ShowPayoffs")), 2);
  EXPECT_EQ(s.Credits, 1000_usd - 0.5_usd + 13.75_usd + 1.25_usd);
  EXPECT_EQ(s.Spins[0], 2);
  EXPECT_EQ(s.CherryRollsLeft, 0);
  EXPECT_EQ(s.Wager, Money());
  EXPECT_EQ(sg.window.keeps, 0);
  EXPECT_EQ(sg.window.count(QStringLiteral("StartBannerTimer")), 0);
}

// The game is kept once per completed sequence (its rolls included) and after each bank or
// option choice; not for a refused spin, and not while a load applies a stored game.
TEST(KeepGame, AfterEverySequenceAndEveryBankOrOptionChange) {
  SpinGame sg;
  GameState& s = sg.state();
  SpinCommand(sg.game);
  EXPECT_EQ(sg.window.keeps, 0) << "a spin refused for want of a wager";
  BetCommand(sg.game, 1);
  EXPECT_EQ(sg.window.keeps, 0) << "a bet placed is not a change worth keeping";
  SpinCommand(sg.game);
  EXPECT_EQ(sg.window.keeps, 1);

  s.Cherries = 1;
  sg.random.queue({6, 6, 6, 3, 3, 0, 0, 0, 0});
  sg.random.queue({1, 0, 0, 0, 0, 0, 0, 0, 0});
  Bets(sg.game, {1, 1});
  SpinCommand(sg.game);
  EXPECT_EQ(sg.random.plans, 3);
  EXPECT_EQ(sg.window.keeps, 2) << "a spin with its roll is one sequence";

  // The spin above also earned seven Bar Rolls, which are still waiting. Left in place they would
  // play in the next sequence and upset the count of plans.
  s.BarRollsLeft = 0;
  s.AutoSpin = 1;
  // Shortens the Auto Spin run from its usual 200 spins to three.
  s.autoSpinSpins = 3;
  s.AutoSpinCount = 0;
  SpinCommand(sg.game);
  EXPECT_EQ(sg.random.plans, 3 + 3);
  EXPECT_EQ(sg.window.keeps, 2 + 3) << "every sequence of an Auto Spin run";

  const int before = sg.window.keeps;
  BetAmountCommand(sg.game, 1);
  SpinSpeedCommand(sg.game, 2);
  BorrowCommand(sg.game, 0);
  BannerCommand(sg.game, 1);
  // The four valid choices above keep the game once each. The four after this use item numbers out
  // of range and must add nothing.
  EXPECT_EQ(sg.window.keeps, before + 4);
  BetAmountCommand(sg.game, 9);
  SpinSpeedCommand(sg.game, -1);
  BorrowCommand(sg.game, 7);
  BannerCommand(sg.game, 2);
  EXPECT_EQ(sg.window.keeps, before + 4) << "no such menu item";

  // While keepHeld is nonzero a change is made but not kept. It is put back to 0 before closing is
  // set, so that each condition is tested by itself.
  sg.game.keepHeld = 1;
  BorrowCommand(sg.game, 0);
  sg.game.keepHeld = 0;
  sg.window.closing = true;
  BorrowCommand(sg.game, 0);
  EXPECT_EQ(sg.window.keeps, before + 4);
}

// Nine quarters are 2.25, which leaves 997.75. TotalWagers is still zero because a wager counts
// there only once it is spun, so returning it has nothing to take back.
TEST(ReturnWager, APlacedWagerGoesBackToTheCredits) {
  SpinGame sg;
  GameState& s = sg.state();
  Bets(sg.game, {8, 1});
  ASSERT_EQ(s.Credits, 997.75_usd);
  ReturnWager(s);
  EXPECT_EQ(s.Credits, 1000_usd);
  EXPECT_EQ(s.TotalWagers, Money());
  EXPECT_EQ(s.Wager, Money());
  EXPECT_EQ(s.LineCoins, (std::array<int16_t, 9>{}));
  // Calling it again must not pay twice; the first call has already emptied the wager.
  ReturnWager(s);
  EXPECT_EQ(s.Credits, 1000_usd) << "nothing placed, nothing returned";
}

// BannerItem 0 means the banner is on and 1 means it is off.
TEST(SpinCommand, BannerRestartsOnlyWhenOn) {
  for (int item : {0, 1}) {
    SpinGame sg;
    sg.state().BannerItem = static_cast<int16_t>(item);
    BetCommand(sg.game, 1);
    SpinCommand(sg.game);
    EXPECT_EQ(sg.window.count(QStringLiteral("StartBannerTimer")), item == 0 ? 1 : 0);
  }
}

TEST(AutoSpinCommand, TogglesAndReadsTheWinStopValue) {
  SpinGame sg;
  GameState& s = sg.state();
  s.AutoSpinCount = 12;
  // The spaces around the number must not stop it from being read.
  sg.window.winStopText = QStringLiteral(" 1000 ");
  AutoSpinCommand(sg.game);
  EXPECT_EQ(s.AutoSpin, 1);
  EXPECT_EQ(s.WinStopValue, 1000);
  EXPECT_EQ(s.AutoSpinCount, 0);
  EXPECT_EQ(sg.window.calls,
            (QStringList{QStringLiteral("MenuChecksChanged"), QStringLiteral("ShowWinStop")}));
  // Set to 12 again so that the check below shows switching off clears the count too, not just
  // switching on.
  s.AutoSpinCount = 12;
  AutoSpinCommand(sg.game);
  EXPECT_EQ(s.AutoSpin, 0);
  EXPECT_EQ(s.AutoSpinCount, 0);
  EXPECT_EQ(s.WinStopValue, 1000) << "switching off keeps the value";
  EXPECT_EQ(sg.window.count(QStringLiteral("ShowWinStop")), 1);
}

// Reading stops at the first character that cannot belong to the number, so "99.4x" is read as
// 99.4 and gives 99. Exact halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Text
// without a leading number gives 0, and values too large for 32 bits stop at the nearest limit.
TEST(ParseWinStopValue, LeadingNumberRoundedHalfToEvenAndClamped) {
  struct Case {
    const char* text;
    int32_t value;
  };
  const Case cases[] = {
      {"0", 0},
      {"  250  ", 250},
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"1000 dollars", 1000},
      {"99.4x", 99},
      {"abc", 0},
      {"", 0},
      {"2147483647", std::numeric_limits<int32_t>::max()},
      {"99999999999", std::numeric_limits<int32_t>::max()},
      {"-99999999999", std::numeric_limits<int32_t>::min()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseWinStopValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(DealWagerToLines, LowerLinesTakeTheRemainderFirst) {
  struct Case {
    int coins;
    std::array<int16_t, 9> lines;
  };
  const Case cases[] = {
      {0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},  {1, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {9, {2, 1, 1, 1, 1, 1, 1, 1, 0}},  {12, {2, 2, 2, 2, 1, 1, 1, 1, 0}},
      {64, {8, 8, 8, 8, 8, 8, 8, 8, 0}},
  };
  for (const Case& c : cases) {
    GameState s;
    s.CoinValue = 0.05_usd;
    s.Wager = 0_usd;
    // The wager is built up coin by coin, as single bets would do it, so the deal has to recover
    // the exact number of coins from a sum of small amounts.
    for (int i = 0; i < c.coins; ++i) s.Wager += s.CoinValue;
    DealWagerToLines(s);
    EXPECT_EQ(s.LineCoins, c.lines) << c.coins << " coins";
  }
  // 28 dimes however they were placed.
  for (const auto& mix : {std::vector<int>{8, 8, 8, 1, 1, 1, 1}, std::vector<int>(28, 1),
                          std::vector<int>{1, 1, 8, 1, 8, 1, 8}}) {
    SpinGame sg;
    BetAmountCommand(sg.game, 3);
    for (int c : mix) BetCommand(sg.game, c);
    // 28 coins are 3 on each of the eight lines with 4 left over, which go to the first four.
    EXPECT_EQ(sg.state().LineCoins, (std::array<int16_t, 9>{4, 4, 4, 4, 3, 3, 3, 3, 0}));
  }
}

TEST(BetAmountCommand, SetsTheCoinAndDropsThePlacedWager) {
  struct Row {
    Money coinValue;
    const char* label;
    Money maxWager;
  };
  // The maximum is always 64 coins, for example 64 * 0.05 = 3.20. The rows are in menu order, so
  // the index is also the BetItem expected.
  const Row rows[] = {{1_usd, "$1.00", 64_usd},
                      {0.5_usd, "50\u00a2", 32_usd},
                      {0.25_usd, "25\u00a2", 16_usd},
                      {0.1_usd, "10\u00a2", 6.4_usd},
                      {0.05_usd, "5\u00a2", 3.2_usd}};
  for (int index = 0; index < 5; ++index) {
    SpinGame sg;
    GameState& s = sg.state();
    // Ten coins placed at the starting value of 25 cents cost 2.50, whichever coin is chosen
    // afterwards.
    for (int i = 0; i < 10; ++i) BetCommand(sg.game, 1);
    ASSERT_EQ(s.Credits, 997.5_usd);
    BetAmountCommand(sg.game, index);
    EXPECT_EQ(s.CoinValue, rows[index].coinValue);
    EXPECT_EQ(s.CoinLabel, QString::fromUtf8(rows[index].label));
    EXPECT_EQ(s.MaxWager, rows[index].maxWager);
    EXPECT_EQ(s.BetItem, index);
    EXPECT_EQ(s.Wager, 0.0_usd);
    EXPECT_EQ(s.LastBet, 0.0_usd);
    EXPECT_EQ(s.Credits, 997.5_usd) << "placed coins are not returned";
    EXPECT_EQ(sg.window.calls.mid(sg.window.calls.size() - 2),
              (QStringList{QStringLiteral("MenuChecksChanged"), QStringLiteral("RepaintMachine")}));
    // With both the wager and the last bet at zero there is nothing to bet again, so the spin is
    // refused.
    SpinCommand(sg.game);
    EXPECT_EQ(sg.window.messages, QStringList{kNoWager});
  }
  SpinGame sg;
  sg.window.calls.clear();
  BetAmountCommand(sg.game, 5);
  BetAmountCommand(sg.game, -1);
  EXPECT_TRUE(sg.window.calls.isEmpty());
  // Item 2, the 25-cent coin, is the starting choice and survives both bad item numbers.
  EXPECT_EQ(sg.state().BetItem, 2);
}

TEST(OptionsAndBank, SpeedBorrowAndBanner) {
  SpinGame sg;
  GameState& s = sg.state();
  const int16_t delays[] = {10, 25, 40, 60};
  for (int i = 0; i < 4; ++i) {
    SpinSpeedCommand(sg.game, i);
    EXPECT_EQ(s.FrameDelay, delays[i]);
    EXPECT_EQ(s.SpeedItem, i);
  }
  // One past the last speed is ignored, so the delay of 60 from item 3 remains.
  SpinSpeedCommand(sg.game, 4);
  EXPECT_EQ(s.FrameDelay, 60);

  for (int i = 0; i < 5; ++i) BorrowCommand(sg.game, 4);
  EXPECT_EQ(s.Credits, 1250.0_usd);
  // Five loans of 50 add 250, so the 1000 credits at the start already count as borrowed.
  EXPECT_EQ(s.Borrowed, 1250.0_usd);
  const Money amounts[] = {1000_usd, 500_usd, 250_usd, 100_usd, 50_usd};
  for (int i = 0; i < 5; ++i) {
    const Money before = s.Credits;
    BorrowCommand(sg.game, i);
    EXPECT_EQ(s.Credits - before, amounts[i]);
  }
  // One redraw for each of the ten loans made so far. The call after this names no menu item and
  // changes nothing.
  EXPECT_EQ(sg.window.count(QStringLiteral("DrawStatusPanel")), 10);
  BorrowCommand(sg.game, 5);
  // 1250 plus the five amounts, 1900 together, makes 3150.
  EXPECT_EQ(s.Borrowed, 3150.0_usd);

  // At the largest amount the game holds a loan would add nothing: it is refused and said.
  for (const auto& [credits, borrowed] :
       {std::pair{Money::Max(), 3150_usd}, std::pair{Money::Max() - 999_usd, 3150_usd},
        std::pair{100_usd, Money::Max()}}) {
    // The loan is 1000, so credits of Max - 999 are too high by 1. The last case has room in the
    // credits but not in the borrowed total. Either one refuses the whole loan, and neither amount
    // moves.
    s.Credits = credits;
    s.Borrowed = borrowed;
    sg.window.messages.clear();
    BorrowCommand(sg.game, 0);
    EXPECT_EQ(s.Credits, credits);
    EXPECT_EQ(s.Borrowed, borrowed);
    EXPECT_EQ(
        sg.window.messages,
        QStringList{QStringLiteral(
            "Borrow Not Allowed: Your credits cannot hold any more.  Nothing was borrowed.")});
  }
  s.Credits = Money::Max() - 1000_usd;
  s.Borrowed = 3150_usd;
  sg.window.messages.clear();
  BorrowCommand(sg.game, 0);
  EXPECT_EQ(s.Credits, Money::Max()) << "a loan that just fits is made";
  EXPECT_TRUE(sg.window.messages.isEmpty());

  // The calls are cleared so the final list shows the banner commands alone: switching off clears
  // the banner, switching on starts its timer, and both then refresh the menu checks. Item 2 does
  // not exist and adds no call.
  sg.window.calls.clear();
  BannerCommand(sg.game, 1);
  EXPECT_EQ(s.BannerItem, 1);
  BannerCommand(sg.game, 0);
  EXPECT_EQ(s.BannerItem, 0);
  BannerCommand(sg.game, 2);
  EXPECT_EQ(sg.window.calls,
            (QStringList{QStringLiteral("ClearBanner"), QStringLiteral("MenuChecksChanged"),
                         QStringLiteral("StartBannerTimer"), QStringLiteral("MenuChecksChanged")}));
}

}  // namespace
}  // namespace velmora::testing
