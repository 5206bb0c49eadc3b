// Reality checks: timed on the game's clock from the run's start, shown at the end of the
// sequence in play with the session's figures, the next one an interval after the answer,
// Auto Spin waiting for it, and Quit ending the automatic series.
#include <gtest/gtest.h>

#include "EngineFixtures.h"
#include "engine/RealityCheck.h"

namespace velmora::testing {
namespace {

constexpr uint32_t kMinute = 60 * 1000;

struct RealityGame : SpinGame {
  RealityGame() {
    BetAmountCommand(game, 2);
    game.session.startRun(clock.now);
    window.onRealityCheck = [this](const QString&) { return keepPlaying; };
  }
  void spin() {
    BetCommand(game, 8);
    SpinCommand(game);
  }
  int checks() const { return window.count(QStringLiteral("ShowRealityCheck")); }
  bool keepPlaying = true;
};

TEST(RealityCheck, ComesAtTheEndOfTheSequenceOnceTheIntervalHasPassed) {
  RealityGame g;
  RealityCheckCommand(g.game, 1);  // every 15 minutes
  g.clock.advance(14 * kMinute);
  g.spin();
  EXPECT_EQ(g.checks(), 0) << "not yet";
  g.clock.advance(kMinute);
  g.spin();  // $2 bet, nothing won
  ASSERT_EQ(g.checks(), 1);
  const QString text = g.window.realityChecks.back();
  EXPECT_TRUE(text.contains(QStringLiteral("You have played for 15 minutes this session.")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Spins: 2"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Amount bet: $4.00"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Net result: -$4.00"))) << text.toStdString();
  // After it, the sequence ends as ever: the banner ticks again.
  EXPECT_EQ(g.window.calls.back(), QStringLiteral("StartBannerTimer"));
  // The next one is a whole interval after the answer.
  g.clock.advance(14 * kMinute);
  g.spin();
  EXPECT_EQ(g.checks(), 1);
  g.clock.advance(2 * kMinute);
  g.spin();
  ASSERT_EQ(g.checks(), 2);
  EXPECT_TRUE(g.window.realityChecks.back().contains(QStringLiteral("31 minutes")));
}

TEST(RealityCheck, EachMenuItemHasItsIntervalAndOffNeverComes) {
  const struct {
    int item;
    uint32_t minutes;  // 0: never
  } cases[] = {{0, 0}, {1, 15}, {2, 30}, {3, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    RealityGame g;
    SetRealityCheck(g.game, c.item);  // as the game file restores it at start-up
    EXPECT_EQ(g.state().realityCheckItem, c.item);
    if (c.minutes > 0) {
      g.clock.advance(c.minutes * kMinute - 1);
      EXPECT_FALSE(RealityCheckDue(g.game));
      g.clock.advance(1);
      EXPECT_TRUE(RealityCheckDue(g.game));
    } else {
      g.clock.advance(24 * 60 * kMinute);
      g.spin();
      EXPECT_EQ(g.checks(), 0);
    }
  }
  RealityGame g;
  RealityCheckCommand(g.game, 2);
  RealityCheckCommand(g.game, 7);  // no such item: nothing changes
  EXPECT_EQ(g.state().realityCheckItem, 2);
}

// Auto Spin waits for the check; Keep Playing lets the series go on, Quit ends it there.
TEST(RealityCheck, AutoSpinWaitsForItAndQuitEndsTheSeries) {
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep ? "Keep Playing" : "Quit");
    RealityGame g;
    g.keepPlaying = keep;
    RealityCheckCommand(g.game, 1);
    g.window.winStopText = QStringLiteral("0");
    AutoSpinCommand(g.game);
    g.state().autoSpinSpins = 10;
    int sequences = 0;
    // The quarter hour passes during the third sequence's animation.
    g.window.betweenFrames = [&] {
      if (g.window.count(QStringLiteral("DrawSpinCounter")) == 3 && sequences == 0) {
        sequences = 3;
        g.clock.advance(15 * kMinute);
      }
    };
    g.spin();
    EXPECT_EQ(g.checks(), 1);
    EXPECT_EQ(g.game.session.run().spins, keep ? 10 : 3)
        << "the check came at the end of the third sequence";
    if (!keep) {
      EXPECT_EQ(g.state().AutoSpin, 1) << "Quit leaves the rest to the program's end";
    }
  }
}

}  // namespace
}  // namespace velmora::testing
