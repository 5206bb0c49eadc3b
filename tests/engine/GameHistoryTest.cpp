// The record of each spin sequence as the engine plays it, the last ten kept, and their JSON
// form read back field for field, with every damaged text read as no history.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "EngineFixtures.h"
#include "engine/CardRound.h"
#include "engine/GameHistory.h"

namespace velmora::testing {
namespace {

const QDateTime kNoon(QDate(2026, 12, 20), QTime(12, 0, 0));

// The results window's Take, as the player presses it.
void TakeLikeThePlayer(SpinGame& sg) {
  sg.window.onPayoffs = [&sg] { TakeShownWin(sg.game, false); };
}

TEST(GameHistory, ASequenceWithACherryRollIsRecordedSpinBySpin) {
  SpinGame sg;
  GameState& s = sg.state();
  sg.game.history.now = [] { return kNoon.addMSecs(250); };
  TakeLikeThePlayer(sg);
  s.Cherries = 1;
  // Paid spin: SingleBars across the top (seven Bar Rolls, which wait), two leading Cherries in
  // the middle (the counter runs out: one Cherry Roll). The roll: a Cherry on the first wheel.
  sg.random.queue({6, 6, 6, 3, 3, 0, 0, 0, 0});
  sg.random.queue({1, 0, 0, 0, 0, 0, 0, 0, 0});
  BetCommand(sg.game, 1);
  BetCommand(sg.game, 1);
  SpinCommand(sg.game);

  ASSERT_EQ(sg.game.history.records().size(), 1u);
  const SequenceRecord& r = sg.game.history.records().front();
  EXPECT_FALSE(sg.game.history.recording());
  EXPECT_EQ(r.spinNumber, 1);
  EXPECT_EQ(r.time, kNoon) << "kept to the second";
  EXPECT_EQ(r.coinValue, 0.25_usd);
  EXPECT_EQ(r.wager, 0.5_usd);
  EXPECT_EQ(r.lineCoins, (std::array<int16_t, 8>{1, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(r.bellsBefore, 3);
  EXPECT_EQ(r.bellsAfter, 3);
  EXPECT_EQ(r.cherriesBefore, 1);
  EXPECT_EQ(r.cherriesAfter, 6);
  EXPECT_EQ(r.creditsBefore, 1000_usd);
  EXPECT_EQ(r.creditsAfter, s.Credits);
  EXPECT_EQ(r.creditsAfter, 1000_usd - 0.5_usd + 13.75_usd + 1.25_usd);

  const SpinRecord& paid = r.paid;
  EXPECT_EQ(paid.reelMode, 0);
  for (int w : {0, 1, 2}) EXPECT_EQ(paid.symbols[static_cast<size_t>(w)], SingleBar) << w;
  for (int w : {3, 4}) EXPECT_EQ(paid.symbols[static_cast<size_t>(w)], Cherry) << w;
  EXPECT_GT(paid.linePays[0], 0);
  EXPECT_GT(paid.linePays[1], 0);
  EXPECT_EQ(paid.lineWins[0] + paid.lineWins[1], 13.75_usd);
  EXPECT_EQ(paid.lineWins[0], 0.25_usd * paid.linePays[0]);
  for (size_t line = 2; line < 8; ++line) EXPECT_EQ(paid.lineWins[line], 0_usd) << line;
  EXPECT_EQ(paid.win, 13.75_usd);
  EXPECT_EQ(paid.ending, WinEnding::Taken);
  EXPECT_EQ(paid.kept, 13.75_usd);
  EXPECT_TRUE(paid.cards.empty());

  ASSERT_EQ(r.rolls.size(), 1u);
  const SpinRecord& roll = r.rolls[0];
  EXPECT_EQ(roll.reelMode, 1);
  EXPECT_EQ(roll.symbols[0], Cherry);
  EXPECT_EQ(roll.win, 1.25_usd);
  EXPECT_EQ(roll.ending, WinEnding::Taken);
  EXPECT_EQ(roll.kept, 1.25_usd);

  // The next sequence plays the seven Bar Rolls that waited, each recorded, newest first.
  sg.window.onPayoffs = [&sg] { TakeShownWin(sg.game, true); };
  SpinCommand(sg.game);
  ASSERT_EQ(sg.game.history.records().size(), 2u);
  const SequenceRecord& next = sg.game.history.records().front();
  EXPECT_EQ(next.spinNumber, 3);
  EXPECT_EQ(next.rolls.size(), 7u);
  for (const SpinRecord& bar : next.rolls) EXPECT_EQ(bar.reelMode, 2);
  EXPECT_EQ(next.creditsBefore, r.creditsAfter);
  EXPECT_EQ(sg.game.history.records().back(), r);
}

TEST(GameHistory, TheCardGameIsRecordedCardByCard) {
  SpinGame sg;
  GameState& s = sg.state();
  // A Cherry on the first wheel of the one line with a coin: a win, and no rolls.
  sg.random.queue({3, 1, 2, 4, 5, 7, 5, 2, 1});
  std::vector<int> cards;
  std::vector<bool> guesses;
  Money won;
  sg.window.onPayoffs = [&] {
    won = s.SpinWin;
    CardRound round(sg.game);
    round.deal();
    // Two right guesses (a seven loses either way), then a wrong one.
    for (int k = 0; k < 3; ++k) {
      const int card = round.cardInPlay();
      const bool higher = (CardRankOf(card) >= 8) == (k < 2);
      cards.push_back(card);
      guesses.push_back(higher);
      round.guess(higher);
      if (round.phase() != CardRound::Phase::Won || k == 2) break;
      round.doubleStake();
    }
    round.take();
  };
  BetCommand(sg.game, 1);
  SpinCommand(sg.game);

  ASSERT_GT(won, 0_usd);
  ASSERT_EQ(sg.game.history.records().size(), 1u);
  const SpinRecord& paid = sg.game.history.records().front().paid;
  EXPECT_EQ(paid.win, won);
  EXPECT_EQ(paid.ending, WinEnding::CardGame);
  ASSERT_FALSE(cards.empty());
  ASSERT_EQ(paid.cards.size(), cards.size());
  Money stake = won;
  for (size_t k = 0; k < cards.size(); ++k) {
    SCOPED_TRACE(::testing::Message() << "guess " << k);
    const CardGuess& g = paid.cards[k];
    EXPECT_EQ(g.card, cards[k]);
    EXPECT_EQ(g.higher, guesses[k]);
    EXPECT_EQ(g.won, GuessWins(guesses[k], CardRankOf(cards[k])));
    stake = g.won ? stake * 2 : Money();
    EXPECT_EQ(g.stakeAfter, stake);
  }
  EXPECT_EQ(paid.kept, stake);
  EXPECT_EQ(sg.game.history.records().front().creditsAfter, 1000_usd - 0.25_usd + stake);
}

TEST(GameHistory, TheProgramsEndKeepsTheCardGamesStakeAsItStands) {
  SpinGame sg;
  sg.random.queue({3, 1, 2, 4, 5, 7, 5, 2, 1});
  Money stake;
  sg.window.onPayoffs = [&] {
    CardRound round(sg.game);
    round.deal();
    round.guess(CardRankOf(round.cardInPlay()) >= 8);
    stake = sg.state().SpinWin;
    round.takeStakeAsItStands();
  };
  BetCommand(sg.game, 1);
  SpinCommand(sg.game);
  const SpinRecord& paid = sg.game.history.records().front().paid;
  EXPECT_EQ(paid.ending, WinEnding::CardGame);
  EXPECT_EQ(paid.cards.size(), 1u);
  EXPECT_EQ(paid.kept, stake);
}

TEST(GameHistory, KeepsTheLastTenAndTellsTheTakesApart) {
  SpinGame sg;
  int n = 0;
  sg.window.onPayoffs = [&] { TakeShownWin(sg.game, ++n % 2 == 0); };
  // Every spin wins: a Cherry on the first wheel.
  sg.random.fallback = {3, 1, 2, 4, 5, 7, 5, 2, 1};
  BetCommand(sg.game, 1);
  SpinCommand(sg.game);
  for (int i = 1; i < 12; ++i) SpinCommand(sg.game);
  const auto& records = sg.game.history.records();
  ASSERT_EQ(records.size(), 10u);
  for (size_t k = 0; k < records.size(); ++k) {
    EXPECT_EQ(records[k].spinNumber, 12 - static_cast<int>(k)) << "newest first";
    EXPECT_EQ(records[k].paid.ending,
              records[k].spinNumber % 2 == 0 ? WinEnding::TakenAutomatically : WinEnding::Taken);
  }

  // A spin with no win ends with nothing to settle; a minimised machine takes it by itself.
  SpinGame quiet;
  BetCommand(quiet.game, 1);
  SpinCommand(quiet.game);
  EXPECT_EQ(quiet.game.history.records().front().paid.ending, WinEnding::None);
  quiet.window.minimized = true;
  quiet.random.queue({3, 1, 2, 4, 5, 7, 5, 2, 1});
  SpinCommand(quiet.game);
  EXPECT_EQ(quiet.game.history.records().front().paid.ending, WinEnding::TakenAutomatically);

  // A sequence the program's end overtakes still runs to its end, and is kept.
  SpinGame closing;
  closing.window.betweenFrames = [&] { closing.window.closing = true; };
  BetCommand(closing.game, 1);
  SpinCommand(closing.game);
  EXPECT_EQ(closing.game.history.records().size(), 1u);
  // And a history switched off records nothing.
  SpinGame off;
  off.game.history.setEnabled(false);
  BetCommand(off.game, 1);
  SpinCommand(off.game);
  EXPECT_TRUE(off.game.history.records().empty());
}

TEST(GameHistory, TheJsonFormReadsBackFieldForField) {
  SpinGame sg;
  sg.game.history.now = [] { return kNoon; };
  TakeLikeThePlayer(sg);
  sg.state().Cherries = 1;
  sg.random.queue({6, 6, 6, 3, 3, 0, 0, 0, 0});
  sg.random.queue({1, 0, 0, 0, 0, 0, 0, 0, 0});
  BetCommand(sg.game, 8);
  SpinCommand(sg.game);
  SpinCommand(sg.game);
  auto records = sg.game.history.records();
  // A card game's record too, written by hand.
  records.front().paid.ending = WinEnding::CardGame;
  records.front().paid.cards = {{12, true, true, 4_usd}, {33, false, false, 0_usd}};
  records.front().paid.kept = 0_usd;

  const QByteArray text = HistoryToJson(records);
  const QJsonObject root = QJsonDocument::fromJson(text).object();
  EXPECT_EQ(root[QStringLiteral("format")].toString(), QStringLiteral("velmora-history"));
  EXPECT_EQ(root[QStringLiteral("version")].toInt(), 1);
  EXPECT_EQ(HistoryFromJson(text), records);

  // Eleven records in a file: the first ten are read.
  std::deque<SequenceRecord> eleven(11, records.back());
  for (size_t k = 0; k < eleven.size(); ++k) eleven[k].spinNumber = static_cast<int32_t>(100 - k);
  const auto read = HistoryFromJson(HistoryToJson(eleven));
  ASSERT_EQ(read.size(), 10u);
  EXPECT_EQ(read.back().spinNumber, 91);

  // Anything that is not a history of this version reads as none.
  auto replaced = [&text](const char* from, const char* to) {
    EXPECT_TRUE(text.contains(from)) << from;
    return QByteArray(text).replace(from, to);
  };
  const QByteArray damaged[] = {
      QByteArray(),
      text.left(text.size() / 2),
      QByteArray("[1, 2, 3]"),
      QByteArray("{\"format\": \"something else\", \"version\": 1, \"records\": []}"),
      replaced("\"version\": 1", "\"version\": 2"),
      replaced("\"coinValue\": \"0.25\"", "\"coinValue\": 0.25"),
      replaced("\"symbols\": [", "\"symbols\": [13, "),
      replaced("\"ending\": \"card game\"", "\"ending\": \"lost at sea\""),
      replaced("\"card\": 12", "\"card\": 53"),
      replaced("\"time\": \"2026", "\"time\": \"noon 2026"),
      replaced("\"reelMode\": 1", "\"reelMode\": 0"),
      // Numbers past every integer (undefined to convert before their range is checked).
      replaced("\"card\": 12", "\"card\": 1e308"),
      replaced("\"card\": 12", "\"card\": -1e308"),
      replaced("\"reelMode\": 1", "\"reelMode\": 1.5"),
      QByteArray("\xff\xfe garbage \x00", 13),
  };
  for (const QByteArray& bad : damaged)
    EXPECT_TRUE(HistoryFromJson(bad).empty()) << bad.left(60).toStdString();
}

}  // namespace
}  // namespace velmora::testing
