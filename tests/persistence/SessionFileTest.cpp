// The session record file beside the game file: appended ahead of the game file's commit, read
// back after a restart less what the game file never committed, cut back after a torn append,
// written afresh when the oldest points go, following New Game and the slots of Load and Save,
// and anything that is not such a file read as an empty record.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "persistence/GameFile.h"
#include "persistence/SessionFile.h"
#include "support/TestGame.h"

namespace velmora::testing {
namespace {

struct SessionFileFixture : ::testing::Test {
  SessionFileFixture() {
    tg.state().WindowsDir = dir.path() + QLatin1Char('/');
    tg.state().CurrentSpins() = 0;
    tg.game.session.clear(tg.clock.now);
  }
  QString path() const { return dir.path() + QStringLiteral("/VELMOSES.dat"); }
  QByteArray bytes(const QString& file) const {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void plant(const QString& file, const QByteArray& content) const {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
  }
  // One sequence of a $1 wager that wins `win`, as the spin control records it.
  void play(Money win = Money()) {
    GameState& s = tg.state();
    s.Credits -= 1_usd;
    s.Wager = 1_usd;
    tg.game.session.beginSequence(s);
    ++s.CurrentSpins();
    s.Credits += win;
    tg.clock.advance(1500);
    tg.game.session.endSequence(s, tg.clock.now);
  }
  // The program starting again on the files as they are.
  std::vector<SessionPoint> restart() {
    TestGame again;
    again.state().WindowsDir = tg.state().WindowsDir;
    again.state().CurrentSpins() = tg.state().CurrentSpins();
    LoadSessionRecord(again.game);
    return again.game.session.points();
  }
  QTemporaryDir dir;
  TestGame tg;
};

constexpr qsizetype kHeader = 16, kEntry = 56;

TEST_F(SessionFileFixture, AppendsEachSequenceAndReadsItBackAfterARestart) {
  EXPECT_EQ(SessionFilePath(tg.state()), path());
  for (int i = 0; i < 3; ++i) play(Money::FromCents(50 * i));
  ASSERT_TRUE(AppendSessionRecord(tg.game));
  EXPECT_EQ(tg.game.session.unsaved(), 0u);
  EXPECT_EQ(bytes(path()).size(), kHeader + 3 * kEntry);
  play(3_usd);
  const QByteArray before = bytes(path());
  ASSERT_TRUE(AppendSessionRecord(tg.game));
  const QByteArray after = bytes(path());
  EXPECT_EQ(after.size(), kHeader + 4 * kEntry);
  EXPECT_TRUE(after.startsWith(before)) << "a sequence appends; the stored part stays as it was";
  EXPECT_EQ(restart(), tg.game.session.points());
  EXPECT_EQ(restart().back().won(), 3_usd);
  EXPECT_EQ(restart().back().playedMs, 6000);
}

// A kill between the record's append and the game file's commit leaves a point the game file
// never got; a kill inside the append leaves a torn entry. Neither survives the restart, and
// the next append cuts them off.
TEST_F(SessionFileFixture, AfterAKillTheRecordAgreesWithTheGameFile) {
  for (int i = 0; i < 5; ++i) play();
  ASSERT_TRUE(AppendSessionRecord(tg.game));
  struct Case {
    const char* what;
    int32_t committedSpins;
    qsizetype cut;  // bytes cut from the file's end
    size_t expected;
  };
  const Case cases[] = {
      {"the game file committed every sequence", 5, 0, 5},
      {"the last append outran the game file's commit", 4, 0, 4},
      {"the last entry torn mid-write", 5, kEntry / 2, 4},
      {"a header and nothing else", 0, 0, 0},
  };
  const QByteArray whole = bytes(path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plant(path(), whole.left(whole.size() - c.cut));
    TestGame again;
    again.state().WindowsDir = tg.state().WindowsDir;
    again.state().CurrentSpins() = c.committedSpins;
    LoadSessionRecord(again.game);
    EXPECT_EQ(again.game.session.points().size(), c.expected);
    // The next sequence goes on where the game file is.
    GameState& s = again.state();
    s.Wager = 1_usd;
    again.game.session.beginSequence(s);
    ++s.CurrentSpins();
    again.game.session.endSequence(s, 0);
    ASSERT_TRUE(AppendSessionRecord(again.game));
    EXPECT_EQ(bytes(path()).size(), kHeader + static_cast<qsizetype>(c.expected + 1) * kEntry);
    ASSERT_EQ(SessionPointsFromBytes(bytes(path())).size(), c.expected + 1);
  }
}

TEST_F(SessionFileFixture, AnythingButARecordReadsAsAnEmptyOne) {
  for (int i = 0; i < 4; ++i) play();
  const QByteArray good = SessionRecordBytes(tg.game.session.points());
  ASSERT_EQ(SessionPointsFromBytes(good).size(), 4u);
  QByteArray damaged = good;
  damaged[kHeader + 2 * kEntry + 9] = static_cast<char>(damaged[kHeader + 2 * kEntry + 9] ^ 0x40);
  QByteArray otherVersion = good;
  otherVersion[8] = 2;
  QByteArray outOfOrder =
      SessionRecordBytes({tg.game.session.points()[2], tg.game.session.points()[1]});
  struct Case {
    const char* what;
    QByteArray content;
    size_t expected;
  };
  const Case cases[] = {
      {"empty", QByteArray(), 0},
      {"another program's file", QByteArray("[Settings]\r\nBannerText=x\r\n").repeated(10), 0},
      {"another version", otherVersion, 0},
      {"a damaged third entry: the two before it stay", damaged, 2},
      {"spins out of order", outOfOrder, 1},
      {"the header alone", good.left(kHeader), 0},
  };
  tg.state().CurrentSpins() = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SessionPointsFromBytes(c.content).size(), c.expected);
    plant(path(), c.content);
    EXPECT_EQ(restart().size(), c.expected);
  }
  // A folder or a FIFO where the record should be is never read (a FIFO would block).
  QFile::remove(path());
  ASSERT_EQ(::mkfifo(path().toLocal8Bit().constData(), 0600), 0);
  EXPECT_TRUE(restart().empty());
  QFile::remove(path());
  ASSERT_TRUE(QDir().mkdir(path()));
  EXPECT_TRUE(restart().empty());
  EXPECT_FALSE(AppendSessionRecord(tg.game)) << "a folder in the way: the record is not kept";
}

TEST_F(SessionFileFixture, DroppingTheOldestWritesTheRecordAfreshInOneCommit) {
  GameState& s = tg.state();
  for (size_t i = 0; i < 2 * kSessionPointsKept - 1; ++i) {
    s.Wager = 1_usd;
    tg.game.session.beginSequence(s);
    ++s.CurrentSpins();
    tg.game.session.endSequence(s, 0);
  }
  ASSERT_TRUE(AppendSessionRecord(tg.game));
  play();
  ASSERT_TRUE(tg.game.session.droppedSinceSaved());
  ASSERT_TRUE(AppendSessionRecord(tg.game));
  EXPECT_EQ(bytes(path()).size(), kHeader + static_cast<qsizetype>(kSessionPointsKept) * kEntry);
  const std::vector<SessionPoint> back = restart();
  ASSERT_EQ(back.size(), kSessionPointsKept);
  EXPECT_EQ(back.back().spinNumber, s.CurrentSpins());
}

TEST_F(SessionFileFixture, NewGameClearsItAndTheSlotsCarryTheirOwn) {
  for (int i = 0; i < 3; ++i) play();
  ASSERT_TRUE(SaveSessionSlot(tg.game, 4));  // appends the current record first
  EXPECT_EQ(SessionSlotPath(tg.state(), 4), dir.path() + QStringLiteral("/VELMOSES.5.dat"));
  EXPECT_EQ(restart().size(), 3u);
  const std::vector<SessionPoint> saved = tg.game.session.points();

  ClearSessionRecord(tg.game);
  EXPECT_TRUE(tg.game.session.points().empty());
  EXPECT_TRUE(restart().empty());
  tg.state().CurrentSpins() = 0;
  play();

  // Loading slot 5 brings its chart, as far as the loaded game's spin count goes.
  tg.state().CurrentSpins() = 3;
  LoadSessionSlot(tg.game, 4);
  EXPECT_EQ(tg.game.session.points(), saved);
  EXPECT_EQ(restart(), saved);
  tg.state().CurrentSpins() = 2;
  LoadSessionSlot(tg.game, 4);
  EXPECT_EQ(tg.game.session.points().size(), 2u);
  // A slot saved before there were records: an empty chart.
  LoadSessionSlot(tg.game, 7);
  EXPECT_TRUE(tg.game.session.points().empty());
  EXPECT_TRUE(restart().empty());
}

}  // namespace
}  // namespace velmora::testing
