// Start of a run, game variants and the New Game command.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "EngineFixtures.h"
#include "platform/ProfileFile.h"

namespace velmora::testing {
namespace {

// The two directories follow opposite rules. AppPath loses surrounding blanks and its closing
// slash, because file names are appended to it with a slash of their own, while WindowsDir ends in
// exactly one slash.
TEST(InitializeRun, PathsNeverDoubleTheSeparator) {
  struct Case {
    const char* programDir;
    const char* gameFileDir;
    const char* appPath;
    const char* windowsDir;
  };
  // The root directory is the edge case: "/" must become an empty AppPath, so that appending
  // "/VELMO3.WAV" gives "/VELMO3.WAV" and not "//VELMO3.WAV". As WindowsDir it stays "/".
  const Case cases[] = {
      {"/opt/velmora", "/home/ann/.config/velmora/", "/opt/velmora", "/home/ann/.config/velmora/"},
      {"  /opt/velmora/ ", "/home/ann/.config/velmora", "/opt/velmora",
       "/home/ann/.config/velmora/"},
      {"/", "/", "", "/"},
  };
  for (const Case& c : cases) {
    TestGame tg;
    InitializeRun(tg.game, QString::fromLatin1(c.programDir), QString::fromLatin1(c.gameFileDir));
    EXPECT_EQ(tg.state().AppPath, QString::fromLatin1(c.appPath)) << c.programDir;
    EXPECT_EQ(tg.state().WindowsDir, QString::fromLatin1(c.windowsDir)) << c.gameFileDir;
    EXPECT_FALSE(
        (tg.state().AppPath + QStringLiteral("/VELMO3.WAV")).contains(QStringLiteral("//")));
  }
}

TEST(InitializeRun, StartValuesAndStopSound) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  {
    // The inner block destroys the QFile, which flushes and closes it before InitializeRun reads
    // the wave.
    QFile wave(dir.filePath(QStringLiteral("VELMO4.WAV")));
    ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
    // The length is given because the data holds a zero byte; without it QByteArray would stop
    // after the four letters of RIFF.
    wave.write(QByteArray("RIFF\0\x01\x02\xff", 8));
  }
  TestGame tg;
  GameState& s = tg.state();
  // These four fields start away from their start values, so the checks below pass only if
  // InitializeRun writes them.
  s.FrameDelay = 60;
  s.SoundOn = 0;
  s.ControlsEnabled = 0;
  s.Wager = 3_usd;
  InitializeRun(tg.game, dir.path(), dir.path());
  EXPECT_EQ(s.StopSound, QByteArray("RIFF\0\x01\x02\xff", 8));
  EXPECT_EQ(s.NewLine, QStringLiteral("\r\n"));
  EXPECT_EQ(s.ProgramName, QStringLiteral("Velmora"));
  EXPECT_EQ(s.ProgramVersion, QStringLiteral("v4.6"));
  EXPECT_TRUE(s.ProgramBlurb.startsWith(
      QStringLiteral("Velmora is not your grandmother's slot machine!  ")));
  EXPECT_TRUE(
      s.ProgramBlurb.endsWith(QStringLiteral("actually bring strategy to slot machine play.")));
  EXPECT_EQ(s.FrameDelay, 25);
  EXPECT_EQ(s.SoundOn, 1);
  EXPECT_EQ(s.ControlsEnabled, 1);
  EXPECT_EQ(s.Wager, 0.0_usd);
  EXPECT_EQ(s.CoinValue, 0.25_usd);
  EXPECT_EQ(s.MaxWager, 16.0_usd);
  EXPECT_EQ(s.CoinLabel, QString::fromUtf8("25\u00a2"));
  EXPECT_EQ(s.DigitColor, 2);
  // The rest frame before the first spin: offsets 280 on odd wheels, 214 on even ones.
  for (int j = 0; j < kWheels; ++j) {
    // Index 0 holds x, 1 holds y and 2 the strip offset. Wheel 5, for example, is in column 2 of
    // row 1: x = 170 + 160 = 330, y = 67 + 112 = 179, and being odd it rests at 280.
    EXPECT_EQ(s.SpinFrames[j][0][130], 170 + 80 * (j % 3));
    EXPECT_EQ(s.SpinFrames[j][1][130], 67 + 112 * (j / 3));
    EXPECT_EQ(s.SpinFrames[j][2][130], j % 2 ? 280 : 214);
  }

  // Only the program directory is missing here. The run still starts, with an empty stop sound.
  TestGame missing;
  InitializeRun(missing.game, dir.path() + QStringLiteral("/nowhere"), dir.path());
  EXPECT_TRUE(missing.state().StopSound.isEmpty());
}

TEST(SelectGameVariant, RowZeroIsThisGameAndOtherRowsLeaveTheRecord) {
  GameState s;
  SelectGameVariant(s, 0);
  // text() keeps the padding of the fixed-width field, here 19 characters filled up to 30, while
  // trimmed() drops it.
  EXPECT_EQ(s.GameInfo.Title.text(), QStringLiteral("Velmora Video Slots").leftJustified(30));
  EXPECT_EQ(s.GameInfo.ShortTitle.trimmed(), QStringLiteral("Velmora"));
  EXPECT_EQ(s.GameInfo.Version.trimmed(), QStringLiteral("4.5"));
  EXPECT_EQ(s.GameInfo.ReelArt.text(), QStringLiteral("VELMO   "));
  EXPECT_EQ(s.GameInfo.ReelArt2.trimmed(), QStringLiteral("VELMO2"));
  s.WindowsDir = QStringLiteral("/home/ann/");
  EXPECT_EQ(GameFilePath(s), QStringLiteral("/home/ann/VELMO.INI"));

  // The same state is used again without a reset, so a row outside 0 to 2 that wrote anything to
  // the title would show.
  for (int row : {-1, 3, 100}) {
    SelectGameVariant(s, row);
    EXPECT_EQ(s.GameInfo.Title.trimmed(), QStringLiteral("Velmora Video Slots")) << row;
  }
  for (int row : {1, 2}) {
    GameState other;
    SelectGameVariant(other, row);
    EXPECT_FALSE(other.GameInfo.Title.trimmed().isEmpty());
    EXPECT_NE(other.GameInfo.ReelArt.trimmed(), QStringLiteral("VELMO"));
  }
}

TEST(ResetGameState, SetsTheBankAndCountersAndNothingElse) {
  GameState s;
  s.Credits = 5_usd;
  s.Borrowed = 7_usd;
  s.Bells = 1;
  s.Cherries = 2;
  s.CherryRollsLeft = 3;
  s.BarRollsLeft = 14;
  s.TotalWagers = 99_usd;
  s.DoubleNothing = -4_usd;
  s.ReelMode = 2;
  // Each of the three starts at 11, so the single sum checked below would be 11, 22 or 33 if one
  // or more were left alone.
  s.PoolPts = s.BarPts = s.CherryPts = 11_usd;
  s.Spins = {40, 41, 42};
  s.BonusPool = {12.5_usd, 1_usd, 2_usd};
  // What a new game keeps.
  s.CoinValue = 0.1_usd;
  s.Wager = 2.5_usd;
  s.LastBet = 1.5_usd;
  s.FrameDelay = 60;
  s.SoundOn = 0;
  s.DigitColor = 5;
  s.PayLinesOn = 0;
  s.BannerItem = 1;
  s.AutoSpin = 1;
  s.WinStopValue = 250;
  ResetGameState(s);
  EXPECT_EQ(s.Credits, 1000.0_usd);
  // The opening bank counts as borrowed money, so a new game starts with Credits and Borrowed
  // equal.
  EXPECT_EQ(s.Borrowed, 1000.0_usd);
  EXPECT_EQ(s.Bells, 3);
  EXPECT_EQ(s.Cherries, 6);
  EXPECT_EQ(s.CherryRollsLeft, 0);
  EXPECT_EQ(s.BarRollsLeft, 0);
  EXPECT_EQ(s.TotalWagers, 0.0_usd);
  EXPECT_EQ(s.DoubleNothing, 0.0_usd);
  EXPECT_EQ(s.ReelMode, 0);
  EXPECT_EQ(s.PoolPts + s.BarPts + s.CherryPts, 0.0_usd);
  // Only the first entry of Spins and of BonusPool belongs to the reset; the other two must come
  // through unchanged.
  EXPECT_EQ(s.Spins, (std::array<int32_t, 3>{0, 41, 42}));
  EXPECT_EQ(s.BonusPool, (std::array<Money, 3>{0_usd, 1_usd, 2_usd}));
  EXPECT_EQ(s.CoinValue, 0.1_usd);
  EXPECT_EQ(s.Wager, 2.5_usd);
  EXPECT_EQ(s.LastBet, 1.5_usd);
  EXPECT_EQ(s.FrameDelay, 60);
  EXPECT_EQ(s.SoundOn, 0);
  EXPECT_EQ(s.DigitColor, 5);
  EXPECT_EQ(s.PayLinesOn, 0);
  EXPECT_EQ(s.BannerItem, 1);
  EXPECT_EQ(s.AutoSpin, 1);
  EXPECT_EQ(s.WinStopValue, 250);
}

TEST(NewGameCommand, BuildsTheGameAndReadsTheBannerText) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TestGame tg;
  GameState& s = tg.state();
  // InitializeRun is not called here, so the directory is set by hand, closing slash included. It
  // is empty, so the first NewGameCommand finds no stored banner text and falls back to the
  // greeting.
  s.WindowsDir = dir.path() + QStringLiteral("/");
  s.VariantIndex = 2;
  s.BannerReady = 1;
  EXPECT_EQ(NewGameCommand(tg.game), QStringLiteral("Velmora Video Slots (32-bit version)"));
  EXPECT_EQ(s.VariantIndex, 0);
  EXPECT_EQ(s.Credits, 1000.0_usd);
  EXPECT_EQ(s.BannerReady, 0);
  EXPECT_EQ(s.BannerText,
            QString(15, QLatin1Char(' ')) + QStringLiteral("Welcome to Velmora Video Slots!"));
  EXPECT_EQ(s.SoundNames[1], QStringLiteral("VELMOA"));
  EXPECT_EQ(s.SoundNames[5], QStringLiteral("VELMOE"));
  EXPECT_EQ(s.SoundNames[6], QStringLiteral("VELMO"));
  // One pay and one strip position show that the command also built the tables: the Lemon stands
  // at position 16 of column 2 on the normal strips.
  EXPECT_EQ(s.LinePays[0], 300);
  EXPECT_EQ(s.ReelStrips[16][2], Lemon);
  EXPECT_TRUE(tg.window.calls.isEmpty()) << "a new game draws nothing by itself";

  // Written only after the first command has shown the default, and to the path that GameFilePath
  // gives, where the second command looks for it.
  ProfileFile(GameFilePath(s))
      .write(QStringLiteral("Settings"), QStringLiteral("BannerText"),
             QString(300, QLatin1Char('x')));
  NewGameCommand(tg.game);
  // A stored text is cut to 254 characters, so 46 of the 300 are dropped.
  EXPECT_EQ(s.BannerText, QString(254, QLatin1Char('x')));
}

}  // namespace
}  // namespace velmora::testing
