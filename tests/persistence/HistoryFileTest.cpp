// The history file beside the game file: the last ten records committed whole after every
// sequence, read back at start-up, and any file that is not a history read as none.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>

#include "engine/GameHistory.h"
#include "engine/Procedures.h"
#include "persistence/GameFile.h"
#include "persistence/HistoryFile.h"
#include "platform/NumberFormat.h"
#include "platform/ProfileFile.h"
#include "support/TestGame.h"

namespace velmora::testing {
namespace {

SequenceRecord RecordOfSpin(int spin) {
  SequenceRecord r;
  r.spinNumber = spin;
  r.time = QDateTime(QDate(2026, 12, 20), QTime(9, 0, spin % 60));
  r.coinValue = 0.25_usd;
  r.wager = 2_usd;
  r.lineCoins = {1, 1, 1, 1, 1, 1, 1, 1};
  r.bellsBefore = r.bellsAfter = 3;
  r.cherriesBefore = r.cherriesAfter = 6;
  r.creditsBefore = 1000_usd;
  r.creditsAfter = 998_usd + Money::FromCents(spin);
  r.paid.symbols = {Cherry, Bell, Plum, Grapes, Lemon, Seven, Bell, Plum, Blank};
  r.paid.linePays[0] = static_cast<int16_t>(spin % 5);
  r.paid.lineWins[0] = 0.25_usd * (spin % 5);
  r.paid.win = r.paid.lineWins[0];
  r.paid.ending = spin % 2 ? WinEnding::Taken : WinEnding::TakenAutomatically;
  r.paid.kept = r.paid.win;
  return r;
}

struct HistoryFileFixture : ::testing::Test {
  HistoryFileFixture() {
    tg.state().WindowsDir = dir.path() + QLatin1Char('/');
    SelectGameVariant(tg.state(), 0);
  }
  QString path() const { return dir.path() + QStringLiteral("/VELMOHIS.json"); }
  void plant(const QByteArray& bytes) const {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }
  QByteArray bytes() const {
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QTemporaryDir dir;
  TestGame tg;
};

TEST_F(HistoryFileFixture, TenRecordsAreCommittedAndReadBackAfterARestart) {
  EXPECT_EQ(HistoryFilePath(tg.state()), path());
  std::deque<SequenceRecord> records;
  for (int spin = 12; spin >= 1; --spin) records.push_back(RecordOfSpin(spin));
  tg.game.history.setRecords(records);
  ASSERT_EQ(tg.game.history.records().size(), 10u) << "at most ten are kept";
  ASSERT_TRUE(SaveHistory(tg.game));
  EXPECT_TRUE(bytes().contains("\"format\": \"velmora-history\""));
  // Nothing is left beside it: the commit replaced the file in one step.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("VELMOHIS.json")});

  TestGame restarted;
  restarted.state().WindowsDir = tg.state().WindowsDir;
  LoadHistory(restarted.game);
  const auto& back = restarted.game.history.records();
  ASSERT_EQ(back.size(), 10u);
  EXPECT_EQ(back.front().spinNumber, 12);
  EXPECT_EQ(back.back().spinNumber, 3);
  EXPECT_TRUE(std::equal(back.begin(), back.end(), tg.game.history.records().begin()));
}

TEST_F(HistoryFileFixture, AMissingDamagedOrForeignFileStartsAnEmptyHistory) {
  tg.game.history.setRecords({RecordOfSpin(1)});
  ASSERT_TRUE(SaveHistory(tg.game));
  const QByteArray good = bytes();
  const QByteArray files[] = {
      good.left(good.size() - 40),      // cut short
      QByteArray("not json at all"),    // damaged
      QByteArray("{\"records\": []}"),  // no format
      QByteArray("{\"format\": \"velmora-history\", \"version\": 7, \"records\": []}"),
      QByteArray(good).replace("\"spin\": 1", "\"spin\": \"one\""),
      QByteArray(5 * 1024 * 1024, ' '),  // far too large to be one
  };
  for (const QByteArray& planted : files) {
    SCOPED_TRACE(planted.left(40).toStdString());
    plant(planted);
    tg.game.history.setRecords({RecordOfSpin(5)});
    LoadHistory(tg.game);
    EXPECT_TRUE(tg.game.history.records().empty());
  }
  QFile::remove(path());
  tg.game.history.setRecords({RecordOfSpin(5)});
  LoadHistory(tg.game);
  EXPECT_TRUE(tg.game.history.records().empty()) << "missing";

  // The game goes on, and the next save writes a good file over the damaged one.
  plant("garbage");
  LoadHistory(tg.game);
  tg.game.history.setRecords({RecordOfSpin(2)});
  ASSERT_TRUE(SaveHistory(tg.game));
  LoadHistory(tg.game);
  ASSERT_EQ(tg.game.history.records().size(), 1u);
  EXPECT_EQ(tg.game.history.records().front(), RecordOfSpin(2));
}

TEST_F(HistoryFileFixture, ClearingEmptiesTheFileAndAFailedSaveLeavesTheOldOne) {
  tg.game.history.setRecords({RecordOfSpin(3), RecordOfSpin(2)});
  ASSERT_TRUE(SaveHistory(tg.game));
  ClearHistory(tg.game);
  EXPECT_TRUE(tg.game.history.records().empty());
  LoadHistory(tg.game);
  EXPECT_TRUE(tg.game.history.records().empty());
  const QJsonObject root = QJsonDocument::fromJson(bytes()).object();
  EXPECT_EQ(root[QStringLiteral("format")].toString(), QStringLiteral("velmora-history"));
  EXPECT_TRUE(root[QStringLiteral("records")].isArray());
  EXPECT_TRUE(root[QStringLiteral("records")].toArray().isEmpty());

  // A folder that cannot be made (a file stands in its way): the save fails, tells it once
  // as a failed save of the game file is told, and nothing stops.
  tg.game.history.setRecords({RecordOfSpin(4)});
  ASSERT_TRUE(SaveHistory(tg.game));
  const QByteArray before = bytes();
  tg.state().WindowsDir = path() + QStringLiteral("/folder/");
  tg.game.history.setRecords({RecordOfSpin(5)});
  EXPECT_FALSE(SaveHistory(tg.game));
  EXPECT_FALSE(SaveHistory(tg.game));
  EXPECT_EQ(bytes(), before);
  ASSERT_EQ(tg.window.messages.size(), 1);
  EXPECT_TRUE(tg.window.messages.front().startsWith(QStringLiteral("History Not Saved: ")));
  EXPECT_TRUE(tg.window.messages.front().contains(
      QStringLiteral("(%1)").arg(QString::fromLocal8Bit(std::strerror(ENOTDIR)))));
}

// The game file and the history are two commits. The game file's current game names the last
// sequence it includes; at a start the history is made to agree with it: a record the game
// never reached is dropped, a missing one stands as a record not kept, never invented.
TEST_F(HistoryFileFixture, TheHistoryIsReconciledWithTheGameFileAtAStart) {
  const SequenceRecord r12 = RecordOfSpin(12);
  const SequenceRecord r11 = RecordOfSpin(11);
  const QString c12 =
      QStringLiteral("12 ") + FormatNumber(r12.creditsAfter, QStringLiteral("0.00"));
  const QString c11 =
      QStringLiteral("11 ") + FormatNumber(r11.creditsAfter, QStringLiteral("0.00"));
  auto notKept = [](int spin, Money credits) {
    SequenceRecord r;
    r.spinNumber = spin;
    r.creditsAfter = credits;
    r.kept = false;
    return r;
  };
  struct Case {
    const char* name;
    QString lastRecord;  // null: no game file
    std::deque<SequenceRecord> expected;
  } cases[] = {
      {"in step", c12, {r12, r11}},
      {"no game file", QString(), {r12, r11}},
      {"a game file from before the key", QStringLiteral("<none>"), {r12, r11}},
      {"one ahead (ended between the two commits at the exit)", c11, {r11}},
      {"one behind (ended between the two commits after a sequence)",
       QStringLiteral("13 1017.25"),
       {notKept(13, 1017.25_usd), r12, r11}},
      {"another game's record of the same number",
       QStringLiteral("12 5.00"),
       {notKept(12, 5_usd), r11}},
      {"a game with no sequence yet", QStringLiteral("0"), {}},
      {"damaged", QStringLiteral("twelve"), {r12, r11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(GameFilePath(tg.state()));
    if (!c.lastRecord.isNull()) {
      ProfileFile ini(GameFilePath(tg.state()));
      ASSERT_TRUE(ini.write(QStringLiteral("Current Game"), QStringLiteral("Credits"),
                            QStringLiteral("1000.00")));
      if (c.lastRecord != QStringLiteral("<none>")) {
        ASSERT_TRUE(ini.write(QStringLiteral("Current Game"), LastRecordKey(), c.lastRecord));
      }
    }
    tg.game.history.setRecords({r12, r11});
    ASSERT_TRUE(SaveHistory(tg.game));
    LoadHistory(tg.game);
    EXPECT_EQ(tg.game.history.records(), c.expected);
    // A record not kept is kept as such through a save and a read.
    ASSERT_TRUE(SaveHistory(tg.game));
    std::deque<SequenceRecord> saved = tg.game.history.records();
    tg.game.history.setRecords({});
    LoadHistory(tg.game);
    EXPECT_EQ(tg.game.history.records(), saved);
  }
}

// Every save of the current game names the newest record on the table, so a kill after the game
// file's commit and before the history's is told at the next start.
TEST_F(HistoryFileFixture, TheCurrentGameNamesItsLastRecord) {
  tg.game.history.setRecords({RecordOfSpin(7), RecordOfSpin(6)});
  ASSERT_TRUE(SaveHistory(tg.game));
  tg.game.history.setRecords({RecordOfSpin(8), RecordOfSpin(7), RecordOfSpin(6)});
  ASSERT_TRUE(SaveCurrentGame(tg.game));  // the history's commit never came
  EXPECT_EQ(
      LastRecordOf(tg.state()),
      QStringLiteral("8 ") + FormatNumber(RecordOfSpin(8).creditsAfter, QStringLiteral("0.00")));
  TestGame restarted;
  restarted.state().WindowsDir = tg.state().WindowsDir;
  SelectGameVariant(restarted.state(), 0);
  LoadHistory(restarted.game);
  const auto& back = restarted.game.history.records();
  ASSERT_EQ(back.size(), 3u);
  EXPECT_FALSE(back[0].kept);
  EXPECT_EQ(back[0].spinNumber, 8);
  EXPECT_EQ(back[1], RecordOfSpin(7));

  tg.game.history.clear();
  ASSERT_TRUE(SaveCurrentGame(tg.game));
  EXPECT_EQ(LastRecordOf(tg.state()), QStringLiteral("0"));
}

// What stands at the history's name and cannot be read as a file is not read (a FIFO would
// hang the start, a link to /dev/zero read until memory runs out), and never written over: the
// saves fail and the first one says so.
TEST_F(HistoryFileFixture, WhatCannotBeReadAsAFileIsNeverWrittenOver) {
  const QString notRegular = QStringLiteral("Not a regular file");
  struct Case {
    const char* name;
    std::function<void()> make;
    QString reason;
  } cases[] = {
      {"a FIFO", [this] { ASSERT_EQ(::mkfifo(qPrintable(path()), 0644), 0); }, notRegular},
      {"a link to /dev/zero",
       [this] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path())); }, notRegular},
      {"a folder", [this] { ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("VELMOHIS.json"))); },
       QString::fromLocal8Bit(std::strerror(EISDIR))},
      {"a file far too large to be one", [this] { plant(QByteArray(5 * 1024 * 1024, ' ')); },
       QString::fromLocal8Bit(std::strerror(EFBIG))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(path()).removeRecursively();
    QFile::remove(path());
    c.make();
    const QFileInfo made(path());
    const qint64 size = made.isFile() ? made.size() : -1;
    tg.game.historyFailureTold = false;
    tg.window.messages.clear();
    tg.game.history.setRecords({RecordOfSpin(5)});
    LoadHistory(tg.game);
    EXPECT_TRUE(tg.game.history.records().empty());
    tg.game.history.setRecords({RecordOfSpin(6)});
    EXPECT_FALSE(SaveHistory(tg.game));
    EXPECT_FALSE(SaveHistory(tg.game));
    ASSERT_EQ(tg.window.messages.size(), 1);
    EXPECT_TRUE(tg.window.messages.front().contains(path()))
        << tg.window.messages.front().toStdString();
    EXPECT_TRUE(tg.window.messages.front().contains(QStringLiteral("(%1)").arg(c.reason)))
        << tg.window.messages.front().toStdString();
    const QFileInfo after(path());
    EXPECT_TRUE(after.exists() || after.isSymLink());
    EXPECT_EQ(after.isFile() ? after.size() : -1, size);
  }
}

}  // namespace
}  // namespace velmora::testing
