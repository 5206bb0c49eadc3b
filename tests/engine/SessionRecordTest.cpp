// The session record: one point per spin sequence as the spin control plays it, the play time
// on the game's clock, the run's figures, and the oldest points let go past twice the kept.
#include <gtest/gtest.h>

#include "EngineFixtures.h"
#include "engine/SessionRecord.h"

namespace velmora::testing {
namespace {

TEST(SessionRecord, EachSequenceIsOnePointWithItsMoneyAndTime) {
  SpinGame g;
  GameState& s = g.state();
  BetAmountCommand(g.game, 2);
  g.game.session.startRun(g.clock.now);
  g.game.session.clear(g.clock.now);
  g.clock.advance(5000);
  BetCommand(g.game, 8);  // $2 on the lines, no win on the fallback screen
  SpinCommand(g.game);
  BorrowCommand(g.game, 3);  // $100
  // Three Sevens on the top line and elsewhere: a win, whatever the screen pays.
  g.random.queueAll(0);
  BetCommand(g.game, 8);
  SpinCommand(g.game);

  const std::vector<SessionPoint>& points = g.game.session.points();
  ASSERT_EQ(points.size(), 2u);
  const SessionPoint& first = points[0];
  EXPECT_EQ(first.creditsBefore, 1000_usd);
  EXPECT_EQ(first.wager, 2_usd);
  EXPECT_EQ(first.creditsAfter, 998_usd);
  EXPECT_EQ(first.won(), Money());
  EXPECT_EQ(first.spinNumber, 1);
  EXPECT_EQ(first.borrowed, 1000_usd);
  EXPECT_GE(first.playedMs, 5000) << "the clock ran on from when the game came on the table";
  const SessionPoint& second = points[1];
  EXPECT_EQ(second.creditsBefore, 1098_usd) << "the Borrow came between the two";
  EXPECT_EQ(second.borrowed, 1100_usd);
  EXPECT_EQ(second.creditsAfter, s.Credits);
  EXPECT_GT(second.won(), Money());
  EXPECT_EQ(second.spinNumber, s.CurrentSpins());
  EXPECT_GT(second.playedMs, first.playedMs);
  EXPECT_EQ(g.game.session.unsaved(), 2u);

  const RunFigures& run = g.game.session.run();
  EXPECT_EQ(run.spins, 2);
  EXPECT_EQ(run.bet, 4_usd);
  EXPECT_EQ(run.net, second.won() - 4_usd);
  EXPECT_EQ(g.game.session.runMs(g.clock.now), g.clock.now - 1000);
}

TEST(SessionRecord, PlayTimeGoesOnFromTheStoredRecordAndAcrossTheClocksWrap) {
  SessionRecord record;
  SessionPoint stored;
  stored.spinNumber = 7;
  stored.playedMs = 90000;
  const uint32_t nearWrap = 0xffffff00u;
  record.setPoints({stored}, nearWrap);
  EXPECT_EQ(record.playedMs(nearWrap), 90000);
  EXPECT_EQ(record.playedMs(nearWrap + 0x200u), 90000 + 0x200) << "across the wrap";
  record.clear(5);
  EXPECT_EQ(record.playedMs(65), 60);
  EXPECT_TRUE(record.points().empty());
}

TEST(SessionRecord, TheOldestPointsGoOnlyPastTwiceThoseKept) {
  SessionRecord record;
  GameState s;
  const auto play = [&](int n) {
    for (int i = 0; i < n; ++i) {
      s.Wager = 1_usd;
      record.beginSequence(s);
      ++s.CurrentSpins();
      record.endSequence(s, 0);
    }
  };
  play(static_cast<int>(2 * kSessionPointsKept) - 1);
  EXPECT_EQ(record.points().size(), 2 * kSessionPointsKept - 1);
  EXPECT_FALSE(record.droppedSinceSaved());
  record.markSaved();
  play(1);
  ASSERT_EQ(record.points().size(), kSessionPointsKept);
  EXPECT_TRUE(record.droppedSinceSaved()) << "the stored record must be written afresh";
  EXPECT_EQ(record.points().front().spinNumber, static_cast<int32_t>(kSessionPointsKept + 1));
  EXPECT_EQ(record.points().back().spinNumber, static_cast<int32_t>(2 * kSessionPointsKept));
  // Switched off, a run keeps its figures but no point.
  record.setEnabled(false);
  play(3);
  EXPECT_EQ(record.points().size(), kSessionPointsKept);
  EXPECT_EQ(record.run().spins, static_cast<int64_t>(2 * kSessionPointsKept) + 3);
}

}  // namespace
}  // namespace velmora::testing
