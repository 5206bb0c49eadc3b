// The INI game file: reads with defaults and capacities, writes that change only what they
// must, CR LF lines, Windows-1252 text, failed writes and damaged files, batches of writes
// stored in one commit, and commits that fail part-way.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>

#include "platform/ProfileFile.h"
#include "support/FileWatch.h"

namespace velmora {
namespace {

using testing::FileSizeLimit;
using testing::RenameWatch;

class ProfileFileTest : public ::testing::Test {
 protected:
  QString path() const { return dir_.filePath(QStringLiteral("VELMO.INI")); }
  void store(const QByteArray& bytes) const {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray stored() const {
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }
  QTemporaryDir dir_;
};

const QByteArray kGameFile =
    "[Settings]\r\n"
    "LeftPos=1650\r\n"
    "BannerText=  Welcome  \r\n"
    "[Saved Game #1]\r\n"
    "GameName=Game #1                                 \r\n"
    "Credits=1000      \r\n"
    "\r\n"
    "[Current Game]\r\n"
    "Credits=1234.50\r\n"
    "Spins=1234567\r\n";

TEST_F(ProfileFileTest, ReadsGiveTheStoredTextOrTheDefaultCutToCapacity) {
  struct Case {
    const char* section;
    const char* key;
    const char* fallback;
    int capacity;
    QString expected;
  } cases[] = {
      {"Settings", "LeftPos", "0", 9, "1650"},
      {"settings", "LEFTPOS", "0", 9, "1650"},             // names ignore case
      {"Settings", "BannerText", "", 254, "  Welcome  "},  // blanks kept as stored
      {"Saved Game #1", "Credits", "0", 10, "1000      "},
      {"Saved Game #1", "GameName", "", 40, "Game #1" + QString(33, ' ')},
      {"Current Game", "Spins", "0", 6, "123456"},  // value cut to capacity
      {"Current Game", "Credits", "0", 0, ""},
      {"Current Game", "Missing", "default text", 7, "default"},  // default cut too
      {"Saved Game #2", "Credits", "1000.00", 10, "1000.00"},     // missing section
      {"Settings", "Credits", "42", 10, "42"},                    // key of another section
      {"Saved Game #1", "LeftPos", "x", 9, "x"},
  };
  store(kGameFile);
  const ProfileFile file(path());
  for (const Case& c : cases) {
    EXPECT_EQ(file.read(QString::fromLatin1(c.section), QString::fromLatin1(c.key),
                        QString::fromLatin1(c.fallback), c.capacity),
              c.expected)
        << c.section << "/" << c.key;
  }
  const ProfileFile missing(dir_.filePath(QStringLiteral("NONE.INI")));
  EXPECT_EQ(missing.read(QStringLiteral("Settings"), QStringLiteral("LeftPos"),
                         QStringLiteral("1234567890"), 9),
            QStringLiteral("123456789"));
}

TEST_F(ProfileFileTest, WritesChangeOnlyWhatTheyMust) {
  struct Case {
    const char* name;
    QByteArray before;
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
  } cases[] = {
      {"no file", QByteArray(), "Settings", "BannerText", "Hi  ",
       "[Settings]\r\nBannerText=Hi  \r\n"},
      {"in-place replacement keeps every other byte", kGameFile, "saved game #1", "CREDITS",
       "987.65", QByteArray(kGameFile).replace("Credits=1000      ", "Credits=987.65")},
      {"new key at the end of its section, not of the file", kGameFile, "Saved Game #1", "Bells",
       "3",
       QByteArray(kGameFile).replace("Credits=1000      \r\n",
                                     "Credits=1000      \r\nBells=3\r\n")},
      {"new section at the end", kGameFile, "Saved Game #2", "GameName", "Game #2",
       kGameFile + "[Saved Game #2]\r\nGameName=Game #2\r\n"},
      {"other line ends left alone", "[A]\nX=1\n[B]\nY=2\n", "A", "X", "5", "[A]\nX=5\n[B]\nY=2\n"},
      {"last line without a line break", "[A]\r\nX=1", "A", "Y", "2", "[A]\r\nX=1\r\nY=2\r\n"},
      {"new section after an unfinished line", "[A]\r\nX=1", "B", "Y", "2",
       "[A]\r\nX=1\r\n[B]\r\nY=2\r\n"},
      {"section without keys", "[A]\r\n[B]\r\nY=2\r\n", "A", "X", "1",
       "[A]\r\nX=1\r\n[B]\r\nY=2\r\n"},
      {"key found past junk lines", "[A]\r\nnoise\r\nX=1\r\n[unclosed\r\n", "A", "X", "22",
       "[A]\r\nnoise\r\nX=22\r\n[unclosed\r\n"},
      {"line breaks in a value become blanks", "[A]\r\n", "A", "Text", "one\r\n[B]\nX=2",
       "[A]\r\nText=one [B] X=2\r\n"},
  };
  for (const Case& c : cases) {
    QFile::remove(path());
    if (!c.before.isNull()) store(c.before);
    EXPECT_TRUE(ProfileFile(path()).write(QString::fromLatin1(c.section),
                                          QString::fromLatin1(c.key), QString::fromLatin1(c.value)))
        << c.name;
    EXPECT_EQ(stored(), c.after) << c.name;
  }
}

TEST_F(ProfileFileTest, TextIsStoredInWindows1252) {
  const ProfileFile file(path());
  const QString text = QStringLiteral("25\u00a2 \u20ac \u201cHi\u201d \u0161 \u4e2d \U0001F600");
  ASSERT_TRUE(file.write(QStringLiteral("Settings"), QStringLiteral("BannerText"), text));
  EXPECT_EQ(stored(), QByteArray("[Settings]\r\nBannerText=25\xa2 \x80 \x93Hi\x94 \x9a ? ?\r\n"));
  EXPECT_EQ(file.read(QStringLiteral("Settings"), QStringLiteral("BannerText"), QString(), 254),
            QStringLiteral("25\u00a2 \u20ac \u201cHi\u201d \u0161 ? ?"));

  QByteArray everyByte;
  for (int b = 1; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
  EXPECT_EQ(EncodeWindows1252(DecodeWindows1252(everyByte)), everyByte);
  EXPECT_EQ(DecodeWindows1252("\x80\x9f\xff"), QStringLiteral("\u20ac\u0178\u00ff"));
}

TEST_F(ProfileFileTest, FailedWritesReturnFalseQuietly) {
  store("[A]\r\nX=1\r\n");
  // A path whose parent is a regular file, and a directory that does not exist (root ignores
  // permissions, so a read-only directory would not do).
  const QString throughFile = path() + QStringLiteral("/VELMO.INI");
  const QString noDirectory = dir_.filePath(QStringLiteral("absent/VELMO.INI"));
  for (const QString& bad : {throughFile, noDirectory}) {
    EXPECT_FALSE(
        ProfileFile(bad).write(QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("2")));
    EXPECT_EQ(
        ProfileFile(bad).read(QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("d"), 5),
        QStringLiteral("d"));
  }
  EXPECT_FALSE(ProfileFile(dir_.path())
                   .write(QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("2")));
  EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("absent"))));
  EXPECT_EQ(stored(), QByteArray("[A]\r\nX=1\r\n"));
  // No stray temporary files are left behind by the atomic writes.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("VELMO.INI")});
}

TEST_F(ProfileFileTest, DamagedFilesStillGiveTheirGoodKeys) {
  QByteArray damaged;
  damaged += "Orphan=before any section\r\n";
  damaged += "[Current Game]\r\n";
  damaged += "a line without an equals sign\r\n";
  damaged += "Credits=12.50\r\n";
  damaged += "[Unclosed\r\n";
  damaged += "Spins=42\r\n";  // still in Current Game
  damaged += QByteArray(100 * 1024, 'x') + "=long\r\n";
  damaged += QByteArray("Bin\0ary=\xff\0\xfe", 11) + "\r\n";
  damaged += "\xff\xfe\xfd\r\n";
  damaged += "Bells=2\r\n";
  damaged += "[Settings\r\n";
  damaged += "[Settings]\r\n";
  damaged += "LeftPos=15\r\n";
  store(damaged);
  const ProfileFile file(path());
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"Current Game", "Credits", "12.50"},
      {"Current Game", "Spins", "42"},
      {"Current Game", "Bells", "2"},
      {"Settings", "LeftPos", "15"},
      {"Unclosed", "Spins", "none"},
      {"Current Game", "Orphan", "none"},
      {"Current Game", "a line without an equals sign", "none"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(file.read(QString::fromLatin1(c.section), QString::fromLatin1(c.key),
                        QStringLiteral("none"), 20),
              QString::fromLatin1(c.expected))
        << c.key;
  }
  EXPECT_EQ(file.read(QStringLiteral("Current Game"), QString(100 * 1024, 'x'), QString(), 10),
            QStringLiteral("long"));

  // A write into the damaged file changes its one value and keeps the rest, bytes and all.
  ASSERT_TRUE(
      file.write(QStringLiteral("Current Game"), QStringLiteral("Bells"), QStringLiteral("1")));
  EXPECT_EQ(stored(), QByteArray(damaged).replace("Bells=2", "Bells=1"));

  store(QByteArray());
  EXPECT_EQ(file.read(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("d"), 3),
            QStringLiteral("d"));
  ASSERT_TRUE(file.write(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("c")));
  EXPECT_EQ(stored(), QByteArray("[A]\r\nB=c\r\n"));
}

TEST_F(ProfileFileTest, ReadsAsTheDesktopProfileFunctionsDo) {
  struct Case {
    const char* name;
    QByteArray file;
    const char* key;
    const char* fallback;
    int capacity;
    QString expected;
  } cases[] = {
      {"double quotes", "[A]\r\nX=\"5000\"\r\n", "X", "", 20, "5000"},
      {"single quotes", "[A]\r\nX='5000'\r\n", "X", "", 20, "5000"},
      {"quotes inside blanks", "[A]\r\nX=  \" spaced \"  \r\n", "X", "", 20, " spaced "},
      {"empty quotes", "[A]\r\nX=\"\"\r\n", "X", "d", 20, ""},
      {"quotes that do not match", "[A]\r\nX=\"5000'\r\n", "X", "", 20, "\"5000'"},
      {"one quote alone", "[A]\r\nX=\"\r\n", "X", "", 20, "\""},
      {"quote at one end only", "[A]\r\nX=\"5000\r\n", "X", "", 20, "\"5000"},
      {"quotes inside the value", "[A]\r\nX=say \"hi\"\r\n", "X", "", 20, "say \"hi\""},
      {"quoted value cut to capacity", "[A]\r\nX=\"123456\"\r\n", "X", "", 3, "123"},
      {"old Mac line ends", "[A]\rW=1\rX=2\r[B]\rX=3\r", "X", "", 20, "2"},
      {"mixed line ends", "[A]\nW=1\rX=2\r\n", "X", "", 20, "2"},
      {"a lone CR ends a header too", "[B]\rX=3\r[A]\rX=4", "X", "", 20, "4"},
      {"default loses its trailing blanks", "[A]\r\n", "X", "  two  blanks  ", 40, "  two  blanks"},
      {"default of blanks only", "", "X", "    ", 40, ""},
      {"blanks of a stored value stay", "[A]\r\nX=  7  \r\n", "X", "", 20, "  7  "},
      // A read delivers up to the capacity in characters (not one less).
      {"capacity is in characters", "[A]\r\nX=12345\r\n", "X", "", 5, "12345"},
  };
  for (const Case& c : cases) {
    store(c.file);
    EXPECT_EQ(ProfileFile(path()).read(QStringLiteral("A"), QString::fromLatin1(c.key),
                                       QString::fromLatin1(c.fallback), c.capacity),
              c.expected)
        << c.name;
  }
}

TEST_F(ProfileFileTest, WritesIntoFilesWithOtherLineEndsKeepThem) {
  struct Case {
    const char* name;
    QByteArray before;
    const char* section;
    const char* key;
    QByteArray after;
  } cases[] = {
      {"value replaced on a CR line", "[A]\rX=1\rY=2\r", "A", "X", "[A]\rX=9\rY=2\r"},
      {"new key after the last CR line", "[A]\rX=1\r[B]\rY=2\r", "A", "Z",
       "[A]\rX=1\rZ=9\r\n[B]\rY=2\r"},
      {"new section after a CR end", "[A]\rX=1\r", "B", "X", "[A]\rX=1\r[B]\r\nX=9\r\n"},
  };
  for (const Case& c : cases) {
    store(c.before);
    ASSERT_TRUE(ProfileFile(path()).write(QString::fromLatin1(c.section),
                                          QString::fromLatin1(c.key), QStringLiteral("9")));
    EXPECT_EQ(stored(), c.after) << c.name;
  }
}

TEST_F(ProfileFileTest, NamesTheSyntaxCannotHoldAreRefused) {
  store("[A]\r\nX=1\r\n");
  const ProfileFile file(path());
  for (const char* section : {"A]B", "A\r\n[B", "A\nB"}) {
    EXPECT_FALSE(file.write(QString::fromLatin1(section), QStringLiteral("X"), QStringLiteral("2")))
        << section;
  }
  for (const char* key : {"X=Y", "[X]", "  [X", "X\rY"}) {
    EXPECT_FALSE(file.write(QStringLiteral("A"), QString::fromLatin1(key), QStringLiteral("2")))
        << key;
  }
  EXPECT_EQ(stored(), QByteArray("[A]\r\nX=1\r\n"));
}

// A batch gives the same file as the same writes made one by one, reads its own writes, and
// replaces the file once; a batch that changes nothing does not touch the file.
TEST_F(ProfileFileTest, BatchIsOneCommitOfWhatSingleWritesWouldGive) {
  struct Write {
    const char* section;
    const char* key;
    const char* value;
  };
  const Write writes[] = {
      {"Saved Game #1", "Credits", "55.00"},
      {"Saved Game #1", "Bells", "2"},
      {"New", "A", "1"},
      {"new", "B", "2"},
      {"Settings", "BannerText", "a\r\nb"},
      {"Current Game", "Spins", "7"},
      {"New", "A", "3"},
      {"Saved Game #1", "credits", "56.00"},
  };
  store(kGameFile);
  for (const Write& w : writes) {
    ASSERT_TRUE(ProfileFile(path()).write(
        QString::fromLatin1(w.section), QString::fromLatin1(w.key), QString::fromLatin1(w.value)));
  }
  const QByteArray oneByOne = stored();

  store(kGameFile);
  RenameWatch watch(dir_.path());
  ProfileBatch batch(path());
  for (const Write& w : writes) {
    ASSERT_TRUE(batch.write(QString::fromLatin1(w.section), QString::fromLatin1(w.key),
                            QString::fromLatin1(w.value)));
  }
  EXPECT_EQ(batch.read(QStringLiteral("NEW"), QStringLiteral("a"), QString(), 9),
            QStringLiteral("3"));
  EXPECT_EQ(stored(), kGameFile) << "nothing reaches the disk before the commit";
  ASSERT_TRUE(batch.commit()) << batch.errorString().toStdString();
  EXPECT_EQ(stored(), oneByOne);
  EXPECT_EQ(watch.renamesTo(QStringLiteral("VELMO.INI")), 1);

  ProfileBatch same(path());
  ASSERT_TRUE(
      same.write(QStringLiteral("Current Game"), QStringLiteral("Spins"), QStringLiteral("7")));
  EXPECT_TRUE(same.commit());
  EXPECT_EQ(watch.renamesTo(QStringLiteral("VELMO.INI")), 1)
      << "an unchanged file is not rewritten";
  EXPECT_EQ(files(), QStringList{QStringLiteral("VELMO.INI")});
}

TEST_F(ProfileFileTest, EveryByteReadComesBackWhenNothingChanges) {
  const QByteArray odd[] = {
      kGameFile,
      "",
      "\r",
      "\n\n\r\r\n",
      "no line end",
      "[A]\rX=1\r\n\rY\n",
      "[A]",
      "=\r\n[]\r\n",
      QByteArray("\0[A]\0\r\nX=\0\r", 12),
  };
  for (const QByteArray& bytes : odd) EXPECT_EQ(ProfileText(bytes).bytes(), bytes);
}

// A copy of a text shares what it read until one of them writes: each then sees its own writes
// only, and the lines around them come out as they were read.
TEST_F(ProfileFileTest, CopiesOfATextWriteApart) {
  const QByteArray bytes = "x\n[A]\r\nK=1\r\nforeign\r[B]\nL=2";
  const ProfileText read(bytes);
  ProfileText one = read;
  ProfileText two = read;
  ASSERT_TRUE(one.write(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("5")));
  ASSERT_TRUE(two.write(QStringLiteral("B"), QStringLiteral("M"), QStringLiteral("3")));
  ASSERT_TRUE(two.write(QStringLiteral("C"), QStringLiteral("N"), QStringLiteral("4")));
  EXPECT_EQ(read.bytes(), bytes);
  EXPECT_FALSE(read.changed());
  EXPECT_EQ(one.bytes(), QByteArray("x\n[A]\r\nK=5\r\nforeign\r[B]\nL=2"));
  EXPECT_EQ(two.bytes(), QByteArray("x\n[A]\r\nK=1\r\nforeign\r[B]\nL=2\r\nM=3\r\n[C]\r\nN=4\r\n"));
  EXPECT_EQ(one.read(QStringLiteral("B"), QStringLiteral("M"), QStringLiteral("-"), 9),
            QStringLiteral("-"));
}

// Saves one after the other go on from the text the last one stored, without reading the file
// again; whatever changes the file on disk in between is read afresh, in place or replaced.
TEST_F(ProfileFileTest, EachSaveGoesOnFromTheFileAsItStands) {
  const QByteArray foreign = "; the player's own notes\n\n[Notes]\rkept=as is\r\n";
  store(foreign + "[Game]\r\nCredits=1.00\r\n");
  ProfileBatch first(path());
  ASSERT_TRUE(
      first.write(QStringLiteral("Game"), QStringLiteral("Credits"), QStringLiteral("2.00")));
  ASSERT_TRUE(first.commit());
  ProfileBatch second(path());
  EXPECT_EQ(second.text().readSize(), stored().size()) << "the size stored, not the size read";
  ASSERT_TRUE(second.write(QStringLiteral("Game"), QStringLiteral("Spins"), QStringLiteral("3")));
  ASSERT_TRUE(second.commit());
  EXPECT_EQ(stored(), foreign + "[Game]\r\nCredits=2.00\r\nSpins=3\r\n");
  // The batch itself goes on from what it stored.
  ASSERT_TRUE(second.write(QStringLiteral("Game"), QStringLiteral("Spins"), QStringLiteral("4")));
  ASSERT_TRUE(second.commit());
  EXPECT_EQ(stored(), foreign + "[Game]\r\nCredits=2.00\r\nSpins=4\r\n");

  // Written over in place by another program: another size.
  store("[Game]\r\nCredits=77.00\r\n");
  EXPECT_EQ(ProfileFile(path()).read(QStringLiteral("Game"), QStringLiteral("Credits"), {}, 10),
            QStringLiteral("77.00"));
  ASSERT_TRUE(ProfileFile(path()).write(QStringLiteral("Game"), QStringLiteral("Spins"),
                                        QStringLiteral("5")));
  // Replaced by another file of the very same size: another inode.
  const QByteArray same = stored().replace("77.00", "88.00");
  const QString other = dir_.filePath(QStringLiteral("other"));
  {
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(same);
  }
  ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path()).constData()),
            0);
  EXPECT_EQ(ProfileFile(path()).read(QStringLiteral("Game"), QStringLiteral("Credits"), {}, 10),
            QStringLiteral("88.00"));
  // Removed: no file, an empty text.
  QFile::remove(path());
  EXPECT_EQ(ProfileFile(path()).read(QStringLiteral("Game"), QStringLiteral("Credits"),
                                     QStringLiteral("none"), 10),
            QStringLiteral("none"));
}

TEST_F(ProfileFileTest, AFullDiskLeavesTheOldFileByteForByte) {
  QByteArray old = kGameFile;
  while (old.size() < 3000) old += "[Filler]\r\nText=" + QByteArray(100, 'f') + "\r\n";
  store(old);
  ProfileBatch batch(path());
  batch.write(QStringLiteral("Settings"), QStringLiteral("BannerText"), QString(600, 'b'));
  {
    // The new text runs past the limit in the middle of its write.
    const FileSizeLimit limit(static_cast<rlim_t>(old.size()));
    EXPECT_FALSE(batch.commit());
  }
  EXPECT_EQ(batch.errorString(), QString::fromLocal8Bit(std::strerror(EFBIG)));
  EXPECT_EQ(stored(), old);
  EXPECT_EQ(files(), QStringList{QStringLiteral("VELMO.INI")}) << "the temporary file is gone";
  // Once there is room the same batch stores its writes.
  EXPECT_TRUE(batch.commit());
  EXPECT_TRUE(stored().contains(QString(600, 'b').toLatin1()));
}

TEST_F(ProfileFileTest, FailedCommitsGiveTheSystemsReasonAndLeaveNoTemporaryFile) {
  // The game file turned into a folder after the batch read it: the rename cannot replace it.
  store("[A]\r\nX=1\r\n");
  ProfileBatch renamed(path());
  renamed.write(QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("2"));
  QFile::remove(path());
  ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("VELMO.INI/inside")));
  EXPECT_FALSE(renamed.commit());
  EXPECT_EQ(renamed.errorString(), QString::fromLocal8Bit(std::strerror(EISDIR)));
  EXPECT_TRUE(QFileInfo(path()).isDir());

  // A folder where the file should be cannot be read in the first place.
  ProfileBatch folder(path());
  folder.write(QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("3"));
  EXPECT_FALSE(folder.commit());
  EXPECT_EQ(folder.errorString(), QString::fromLocal8Bit(std::strerror(EISDIR)));

  // A game folder that is a file, and one that does not exist (no home folder).
  QDir(path()).removeRecursively();
  store("plain file");
  struct Case {
    QString path;
    int error;
  } cases[] = {
      {path() + QStringLiteral("/VELMO.INI"), ENOTDIR},
      {dir_.filePath(QStringLiteral("absent/VELMO.INI")), ENOENT},
  };
  for (const Case& c : cases) {
    ProfileBatch bad(c.path);
    bad.write(QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("4"));
    EXPECT_FALSE(bad.commit()) << c.path.toStdString();
    EXPECT_EQ(bad.errorString(), QString::fromLocal8Bit(std::strerror(c.error)));
  }
  EXPECT_EQ(files(), QStringList{QStringLiteral("VELMO.INI")});
}

// Only a plain file of a sane size is read, without ever blocking: a FIFO of the file's name
// would wait for a writer, a link to /dev/zero would read until memory runs out. Anything else
// reads as no file, and a batch on it is never committed, so it is still there afterwards.
TEST_F(ProfileFileTest, OnlyAPlainFileIsReadAndNothingElseIsWrittenOver) {
  const QString notRegular = QStringLiteral("Not a regular file");
  struct Case {
    const char* name;
    std::function<void(const QString&)> make;
    QString reason;
    mode_t type;  // what stays at the path
  } cases[] = {
      {"a FIFO", [](const QString& at) { ASSERT_EQ(::mkfifo(qPrintable(at), 0644), 0); },
       notRegular, S_IFIFO},
      {"a link to /dev/zero",
       [](const QString& at) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), at)); },
       notRegular, S_IFCHR},
      {"a sparse file past the largest game file",
       [](const QString& at) {
         QFile file(at);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         ASSERT_TRUE(file.resize(kLargestGameFile + 1));
       },
       QString::fromLocal8Bit(std::strerror(EFBIG)), S_IFREG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(path());
    c.make(path());
    ProfileText text(QByteArray("[A]\r\nX=1\r\n"));
    QString reason;
    EXPECT_FALSE(ProfileFile(path()).load(text, &reason));
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(
        ProfileFile(path()).read(QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("d"), 5),
        QStringLiteral("d"));
    ProfileBatch batch(path());
    EXPECT_TRUE(batch.write(QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("2")));
    EXPECT_FALSE(batch.commit());
    EXPECT_EQ(batch.errorString(), c.reason);
    // Nor does a commit of its own replace what is not a plain file.
    QString commitReason;
    EXPECT_EQ(CommitFile(path(), "[A]\r\nX=3\r\n", &commitReason), c.type == S_IFREG);
    if (c.type != S_IFREG) {
      EXPECT_EQ(commitReason, notRegular);
    }
    struct stat info {};
    ASSERT_EQ(::stat(qPrintable(path()), &info), 0);
    EXPECT_EQ(info.st_mode & S_IFMT, c.type);
  }
  QFile::remove(path());

  // The limit holds for what is read, not only for what the file's size says.
  store(QByteArray(100, 'x'));
  QByteArray bytes;
  bool missing = true;
  EXPECT_TRUE(ReadRegularFile(path(), 100, bytes, &missing));
  EXPECT_EQ(bytes.size(), 100);
  EXPECT_FALSE(missing);
  EXPECT_FALSE(ReadRegularFile(path(), 99, bytes));
  EXPECT_TRUE(bytes.isEmpty());
  EXPECT_TRUE(ReadRegularFile(dir_.filePath(QStringLiteral("absent")), 10, bytes, &missing));
  EXPECT_TRUE(missing);
}

TEST_F(ProfileFileTest, FoldersAreMadeLevelByLevelOrGiveTheirReason) {
  const QString deep = dir_.filePath(QStringLiteral("a/b/c"));
  EXPECT_TRUE(MakeFolders(deep));
  EXPECT_TRUE(QFileInfo(deep).isDir());
  EXPECT_TRUE(MakeFolders(deep)) << "one that is there is no failure";
  store("a file");
  QString reason;
  EXPECT_FALSE(MakeFolders(path() + QStringLiteral("/inside/deeper"), &reason));
  EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(ENOTDIR)));
  EXPECT_FALSE(MakeFolders(path(), &reason)) << "a file of the folder's name";
  EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(ENOTDIR)));
  EXPECT_FALSE(MakeFolders(dir_.filePath(QString(300, QLatin1Char('n'))), &reason));
  EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)));
}

TEST_F(ProfileFileTest, TemporaryFilesOfAProcessThatDiedAreRemovedByTheNextCommit) {
  store("[A]\r\nX=1\r\n");
  // Pids that no process has: beyond the kernel's limit.
  const QStringList dead = {QStringLiteral("VELMO.INI.99999999-0.tmp"),
                            QStringLiteral("VELMO.INI.%1-3.tmp").arg(::getpid())};
  // The parent of this test runs, so its file may be in use and stays.
  const QString live = QStringLiteral("VELMO.INI.%1-0.tmp").arg(::getppid());
  const QStringList foreign = {QStringLiteral("VELMO.INI.backup.tmp"), QStringLiteral("notes.tmp")};
  for (const QString& name : dead + foreign + QStringList{live}) {
    QFile file(dir_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(
      ProfileFile(path()).write(QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("2")));
  QStringList expected = foreign + QStringList{live, QStringLiteral("VELMO.INI")};
  expected.sort();
  QStringList left = files();
  left.sort();
  EXPECT_EQ(left, expected);
}

}  // namespace
}  // namespace velmora
