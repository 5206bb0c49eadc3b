// The INI game file: reads with defaults and capacities, writes that change only what they
// must, CR LF lines, Windows-1252 text, failed writes and damaged files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ProfileFile.h"

namespace velmora {
namespace {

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

}  // namespace
}  // namespace velmora
