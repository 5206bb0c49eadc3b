// The player's limits on Auto Spin: the loss at which it stops, the number of spins it plays,
// and the defaults, which leave it as it always was.
#include <gtest/gtest.h>

#include "EngineFixtures.h"

namespace velmora::testing {
namespace {

const QString kAutoSpinOffTitle = QStringLiteral("Auto Spin Off: ");

// Switches Auto Spin on through its command with the limits typed in the dialog, then plays
// from a bet of `coins` coins until the run ends. No spin wins (the fallback screen).
struct LimitedRun {
  LimitedRun(const char* lossLimit, const char* spins, int coins) {
    sg.window.winStopText = QStringLiteral("0");
    SetAutoSpinLimits(sg.state(), QString::fromLatin1(lossLimit), QString::fromLatin1(spins));
    AutoSpinCommand(sg.game);
    for (int i = 0; i < coins / 8; ++i) BetCommand(sg.game, 8);
    for (int i = 0; i < coins % 8; ++i) BetCommand(sg.game, 1);
    if (coins < kMaxWagerCoins) SpinCommand(sg.game);  // the 64th coin spins by itself
  }
  SpinGame sg;
};

TEST(AutoSpinLimits, TheLossLimitStopsAtTheFirstSequenceThatReachesIt) {
  struct Case {
    const char* lossLimit;
    int coins;  // at 25 cents
    int spins;  // the sequences played before the stop
    const char* lost;
  };
  const Case cases[] = {
      {"5", 8, 3, "6.00"},       // $2 a spin: $4 lost is short of $5, $6 reaches it
      {"6", 8, 3, "6.00"},       // exactly the limit stops
      {"$6.01", 8, 4, "8.00"},   // a leading dollar sign is allowed
      {"0.25", 1, 1, "0.25"},    // the first spin can reach it
      {"1.10", 1, 5, "1.25"},    // cents count
      {"12.5", 64, 1, "16.00"},  // a 64-coin bet goes past it at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "limit " << c.lossLimit << ", " << c.coins << " coins");
    LimitedRun run(c.lossLimit, "200", c.coins);
    GameState& s = run.sg.state();
    EXPECT_EQ(run.sg.random.plans, c.spins);
    EXPECT_EQ(s.AutoSpin, 0);
    EXPECT_EQ(s.AutoSpinCount, 0);
    EXPECT_EQ(run.sg.window.messages,
              QStringList{kAutoSpinOffTitle + QStringLiteral("Auto Spin stopped: you have lost $") +
                          QString::fromLatin1(c.lost) + QStringLiteral(" since it started.")});
    // The menu mark goes before the message: once on, once off.
    EXPECT_EQ(run.sg.window.count(QStringLiteral("MenuChecksChanged")), 2);
    EXPECT_EQ(run.sg.window.calls.mid(run.sg.window.calls.size() - 3),
              (QStringList{QStringLiteral("MenuChecksChanged"),
                           QStringLiteral("ShowMessage Auto Spin Off"),
                           QStringLiteral("StartBannerTimer")}));
    EXPECT_EQ(s.autoSpinLossLimit, Money::FromText(QString::fromLatin1(c.lossLimit).remove('$')))
        << "the limit is kept for the next run";
  }
}

TEST(AutoSpinLimits, TheLossIsCountedFromTheCreditsWhenAutoSpinWasSwitchedOn) {
  // Coins placed before switching on are still the player's: the loss counts them.
  SpinGame sg;
  GameState& s = sg.state();
  SetAutoSpinLimits(s, QStringLiteral("4"), QStringLiteral("200"));
  BetCommand(sg.game, 8);
  AutoSpinCommand(sg.game);
  EXPECT_EQ(s.autoSpinStartCredits, 1000_usd);
  SpinCommand(sg.game);
  EXPECT_EQ(sg.random.plans, 2) << "$2 then $4 lost";

  // A win on the way puts the stop off: the limit is on the credits, not on the bets.
  SpinGame winning;
  GameState& w = winning.state();
  // SingleBars across the top: a line pay and seven Bar Rolls, all won on the first sequence.
  winning.random.queue({6, 6, 6, 0, 1, 2, 4, 5, 7});
  SetAutoSpinLimits(w, QStringLiteral("2"), QStringLiteral("200"));
  AutoSpinCommand(winning.game);
  BetCommand(winning.game, 8);
  SpinCommand(winning.game);
  // Without the win the first sequence's $2 would have stopped it.
  EXPECT_GT(winning.random.plans, 8) << "the paid spin and its rolls, then more sequences";
  EXPECT_LE(w.Credits, 998_usd);
  EXPECT_GT(w.Credits, 996_usd) << "it stops at the first sequence that reaches the loss";
}

TEST(AutoSpinLimits, TheSpinCountEndsTheRunAndSaysSo) {
  struct Case {
    const char* spins;
    bool barRolls;  // the first spin awards seven Bar Rolls
    int plans;
    QStringList messages;
  };
  const QString played =
      kAutoSpinOffTitle + QStringLiteral("Auto Spin stopped: it has played the ");
  const Case cases[] = {
      {"1", false, 1, {played + QStringLiteral("1 spins you asked for.")}},
      {"5", false, 5, {played + QStringLiteral("5 spins you asked for.")}},
      // Counted as the 200 are: every animated spin, tested after the sequence's rolls.
      {"3", true, 8, {played + QStringLiteral("8 spins you asked for.")}},
      {"199", false, 199, {played + QStringLiteral("199 spins you asked for.")}},
      // The specified limit: the run ends there without a word.
      {"200", false, 200, {}},
      {"", false, 200, {}},
      {"abc", false, 200, {}},
      {"500", false, 200, {}},
      {"0", false, 1, {played + QStringLiteral("1 spins you asked for.")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "spins \"" << c.spins << "\"");
    SpinGame sg;
    GameState& s = sg.state();
    if (c.barRolls) sg.random.queue({6, 6, 6, 0, 1, 2, 4, 5, 7});
    SetAutoSpinLimits(s, "0", QString::fromLatin1(c.spins));
    AutoSpinCommand(sg.game);
    BetCommand(sg.game, 1);
    SpinCommand(sg.game);
    EXPECT_EQ(sg.random.plans, c.plans);
    EXPECT_EQ(s.AutoSpin, 0);
    EXPECT_EQ(sg.window.messages, c.messages);
  }
}

TEST(AutoSpinLimits, TypedValuesAndTheirDefaults) {
  struct LossCase {
    const char* text;
    Money limit;
    const char* shown;
  };
  const LossCase losses[] = {
      {"0", 0_usd, "0"},           {"", 0_usd, "0"},
      {"abc", 0_usd, "0"},         {"-5", 0_usd, "0"},
      {" 25 ", 25_usd, "25"},      {"$7.5", 7.5_usd, "7.50"},
      {"3.333", 3.33_usd, "3.33"}, {"1000.00", 1000_usd, "1000"},
      {"0.5", 0.5_usd, "0.50"},
  };
  for (const LossCase& c : losses) {
    GameState s;
    SetAutoSpinLimits(s, QString::fromLatin1(c.text), QStringLiteral("200"));
    EXPECT_EQ(s.autoSpinLossLimit, c.limit) << c.text;
    EXPECT_EQ(LossLimitText(s), QString::fromLatin1(c.shown)) << c.text;
  }
  struct SpinsCase {
    const char* text;
    int spins;
  };
  const SpinsCase spins[] = {{"200", 200}, {"1", 1},  {" 50 ", 50}, {"0", 1},     {"-3", 1},
                             {"201", 200}, {"", 200}, {"x5", 200},  {"12.5", 12}, {"7 spins", 7}};
  for (const SpinsCase& c : spins) EXPECT_EQ(ParseAutoSpinSpins(c.text), c.spins) << c.text;

  // A fresh game has no loss limit and the specified 200 spins.
  GameState fresh;
  EXPECT_EQ(fresh.autoSpinLossLimit, 0_usd);
  EXPECT_EQ(fresh.autoSpinSpins, 200);
}

TEST(AutoSpinLimits, TheDefaultsPlayTheSpecifiedRun) {
  // No loss limit: the credits can run out as they always did, with the same two messages.
  LimitedRun run("0", "200", 8);
  GameState& s = run.sg.state();
  EXPECT_EQ(run.sg.random.plans, 200);
  EXPECT_TRUE(run.sg.window.messages.isEmpty());
  EXPECT_EQ(s.Credits, 600_usd);

  SpinGame poor;
  poor.state().Credits = 0.6_usd;
  AutoSpinCommand(poor.game);
  BetCommand(poor.game, 1);
  SpinCommand(poor.game);
  EXPECT_EQ(poor.random.plans, 2);
  ASSERT_EQ(poor.window.messages.size(), 2);
  EXPECT_TRUE(poor.window.messages[1].startsWith(QStringLiteral("Auto Spin Off: Auto Spin mode")));
}

}  // namespace
}  // namespace velmora::testing
