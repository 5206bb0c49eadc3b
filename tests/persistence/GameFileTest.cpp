// The game file: fresh slots, saving and loading a game, the window position, and files that
// a player has edited by hand.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <functional>

#include "GameFileFixture.h"
#include "persistence/GameFile.h"
#include "support/FileWatch.h"

namespace velmora::testing {
namespace {

// Runs the game's saves and loads against a real VELMO.INI in a temporary folder, and checks the
// stored lines, the state a load leaves and the messages the player gets. Most tests follow one
// path: set the state or plant a file, save or load, then compare, often resetting the state in
// between so that a value can only have come from the file. Slot arguments count from 0 while
// section names count from 1, so slot 2 is "Saved Game #3". A save also completes missing slots,
// which is why many tests look at sections they did not save to.
QString Padded(const QString& text, int width) {
  return text.leftJustified(width, QLatin1Char(' '));
}

// The sixteen lines InitGameFile writes for slot n (1 to 10).
QStringList FreshSlotLines(int n) {
  // Figures here are padded with blanks and have no decimals, whereas a saved game writes
  // "1000.00". That difference lets the tests tell an untouched slot from one that has been saved
  // to.
  return {QStringLiteral("GameName=") + Padded(QStringLiteral("Game #%1").arg(n), 40),
          QStringLiteral("Credits=") + Padded(QStringLiteral("1000"), 10),
          QStringLiteral("BonusPool=") + Padded(QStringLiteral("0"), 10),
          QStringLiteral("TotalWagers=") + Padded(QStringLiteral("0"), 10),
          QStringLiteral("DoubleNothing=") + Padded(QStringLiteral("0"), 10),
          QStringLiteral("CherryPts=") + Padded(QStringLiteral("0"), 10),
          QStringLiteral("PoolPts=") + Padded(QStringLiteral("0"), 10),
          QStringLiteral("BarPts=") + Padded(QStringLiteral("0"), 10),
          QStringLiteral("Borrowed=") + Padded(QStringLiteral("1000"), 10),
          QStringLiteral("Spins=") + Padded(QStringLiteral("0"), 6),
          QStringLiteral("LastBet=") + Padded(QStringLiteral("0"), 5),
          QStringLiteral("Cherries=6"),
          QStringLiteral("Bells=3"),
          QStringLiteral("Coins=2"),
          QStringLiteral("Speed=1"),
          QStringLiteral("BannerOn=0")};
}

// A screen of 1920 x 1080 pixels and a window whose centred place is whole: (9750, 4500).
const ScreenTwips kScreen{28800, 16200, 9300, 7200};

using GameFileTest = GameFileFixture;

// With no file on disk, one exit save has to create everything. The sections are compared as an
// ordered list, so their order in the file is part of what is checked.
TEST_F(GameFileTest, FirstExitWritesSettingsTenFreshSlotsAndTheCurrentGame) {
  EXPECT_FALSE(fileExists());
  ExitSave(game(), TwipsPoint{1650, 900}, kScreen);

  QStringList expectedSections{QStringLiteral("Settings")};
  for (int n = 1; n <= 10; ++n) expectedSections << QStringLiteral("Saved Game #%1").arg(n);
  expectedSections << QStringLiteral("Current Game");
  EXPECT_EQ(sectionNames(), expectedSections);

  EXPECT_EQ(sectionLines(QStringLiteral("Settings")),
            (QStringList{QStringLiteral("LeftPos=1650"), QStringLiteral("TopPos=900")}));
  // The first and last slot cover both lengths of number: "Game #1" and "Game #10" must both be
  // padded to the same 40 characters.
  for (int n : {1, 10}) {
    EXPECT_EQ(sectionLines(QStringLiteral("Saved Game #%1").arg(n)), FreshSlotLines(n)) << n;
  }
  // The current game is written from the live state, so its amounts carry two decimals and no
  // padding; the loan is in whole dollars. LastRecord follows the sixteen keys that a slot has.
  EXPECT_EQ(
      sectionLines(QStringLiteral("Current Game")),
      (QStringList{
          QStringLiteral("GameName=") + Padded(QStringLiteral("Current Game Settings"), 40),
          QStringLiteral("Credits=1000.00"), QStringLiteral("BonusPool=0.00"),
          QStringLiteral("TotalWagers=0.00"), QStringLiteral("DoubleNothing=0.00"),
          QStringLiteral("CherryPts=0.00"), QStringLiteral("PoolPts=0.00"),
          QStringLiteral("BarPts=0.00"), QStringLiteral("Borrowed=1000"), QStringLiteral("Spins=0"),
          QStringLiteral("LastBet=0.00"), QStringLiteral("Cherries=6"), QStringLiteral("Bells=3"),
          QStringLiteral("Coins=2"), QStringLiteral("Speed=1"), QStringLiteral("BannerOn=0"),
          QStringLiteral("LastRecord=0")}));
  // A bare line feed would raise the first count but not the second.
  EXPECT_EQ(bytes().count("\n"), bytes().count("\r\n")) << "every line ends in CR LF";
}

TEST_F(GameFileTest, InitGameFileRewritesOnlyAFileUnderSevenHundredFiftyBytes) {
  // A Settings section padded to an exact size.
  auto fileOfSize = [](int size) {
    // The two bytes taken off make room for the closing CR LF, so the file has exactly the size
    // asked for and the limit is tested on both sides, at 749 and 750 bytes.
    const QByteArray head = "[Settings]\r\nBannerText=";
    return head + QByteArray(size - head.size() - 2, 'x') + "\r\n";
  };
  for (int size : {749, 750}) {
    SCOPED_TRACE(size);
    plant(fileOfSize(size));
    // Unlike the 1000 of a fresh game, so a reset or a load inside InitGameFile would be noticed.
    state().Credits = 5_usd;
    InitGameFile(game());
    // Either way the ten slots are there afterwards: a file of useful size that lacks them
    // has them completed.
    EXPECT_EQ(sectionNames().size(), 11);
    EXPECT_EQ(sectionLines(QStringLiteral("Saved Game #7")), FreshSlotLines(7));
    EXPECT_TRUE(bytes().startsWith(fileOfSize(size))) << "Settings is kept";
    EXPECT_EQ(state().Credits, 5_usd) << "the game on the table is not touched";
  }

  // A small file's own slot is kept: only what is missing is completed.
  plantLines({QStringLiteral("[Saved Game #3]"), QStringLiteral("GameName=Made by hand"),
              QStringLiteral("Credits=55.00"), QStringLiteral("Spins=7")});
  // Makes sure that the small-file branch is the one under test.
  ASSERT_LT(bytes().size(), 750);
  InitGameFile(game());
  const QStringList third = sectionLines(QStringLiteral("Saved Game #3"));
  // The three keys made by hand keep their places at the front and the thirteen missing ones are
  // added. Spins therefore stays third here, although it is tenth in a fresh slot.
  ASSERT_EQ(third.size(), 16);
  EXPECT_EQ(third[0], QStringLiteral("GameName=Made by hand"));
  EXPECT_EQ(third[1], QStringLiteral("Credits=55.00"));
  EXPECT_EQ(third[2], QStringLiteral("Spins=7"));
  EXPECT_EQ(stored(QStringLiteral("Saved Game #3"), QStringLiteral("Bells")), QStringLiteral("3"));
  EXPECT_EQ(sectionLines(QStringLiteral("Saved Game #4")), FreshSlotLines(4));
}

// In a file of useful size a slot in use keeps its every key; only what is missing (a slot cut
// short, a slot gone) is completed, with fresh values.
TEST_F(GameFileTest, SavesCompleteMissingSlotsAndKeysButKeepWhatIsThere) {
  InitGameFile(game());
  state().Credits = 777_usd;
  // Slot 2 is the section "Saved Game #3", which must keep its 777.00 through the later save.
  SaveGame(game(), 2, QStringLiteral("Kept"));
  QByteArray cut = bytes();
  // Slot 5 loses everything after its Credits, slot 9 and the current game go altogether.
  const qsizetype five = cut.indexOf("[Saved Game #5]");
  const qsizetype fiveCredits = cut.indexOf("Credits=", five);
  const qsizetype six = cut.indexOf("[Saved Game #6]");
  // Removes from the line after slot 5's Credits up to the next header, which leaves the slot its
  // header, name and credits. The 2 steps over the CR LF, so the Credits line stays complete.
  cut.remove(cut.indexOf("\r\n", fiveCredits) + 2, six - (cut.indexOf("\r\n", fiveCredits) + 2));
  // Looked up only now because the removal above has moved everything behind slot 5; an offset
  // taken earlier would cut in the wrong place.
  const qsizetype nine = cut.indexOf("[Saved Game #9]");
  cut.remove(nine, cut.indexOf("[Saved Game #10]") - nine);
  const qsizetype current = cut.indexOf("[Current Game]");
  if (current >= 0) cut.truncate(current);
  // At this size the file is not treated as too small, so the completion seen below has to come
  // from the check for missing slots and keys.
  ASSERT_GE(cut.size(), 750);
  plant(cut);

  state().Credits = 55_usd;
  SaveGame(game(), 0, QStringLiteral("First"));
  EXPECT_EQ(sectionLines(QStringLiteral("Saved Game #5")), FreshSlotLines(5));
  EXPECT_EQ(sectionLines(QStringLiteral("Saved Game #9")), FreshSlotLines(9));
  EXPECT_EQ(stored(QStringLiteral("Saved Game #3"), QStringLiteral("Credits")),
            QStringLiteral("777.00"));
  EXPECT_EQ(stored(QStringLiteral("Saved Game #1"), QStringLiteral("Credits")),
            QStringLiteral("55.00"));
  EXPECT_EQ(stored(QStringLiteral("Current Game"), QStringLiteral("Credits")),
            QStringLiteral("55.00"))
      << "a save into a slot brings back a lost current game";
  // The record in memory holds the name given for the slot, although the same save also wrote the
  // current game under its own name. The field is blank-padded, hence the trim.
  EXPECT_EQ(state().SavedGame.GameName.text().trimmed(), QStringLiteral("First"));
}

TEST_F(GameFileTest, FreshSlotsAndSavedDecimalsLoadTheSame) {
  InitGameFile(game());
  // Load the padded fresh slot over a game in progress.
  state().Credits = 12.5_usd;
  // These values and menu choices differ from a fresh game's, so each one that matches later was
  // set by the load.
  state().Borrowed = 2000_usd;
  state().Cherries = 1;
  state().Bells = 1;
  state().CurrentSpins() = 77;
  BetAmountCommand(game(), 4);
  SpinSpeedCommand(game(), 3);
  LoadGame(game(), 0);

  // Used for two loads, first from the padded whole numbers of a fresh slot and then from the
  // decimals of a saved one; both must give the same game.
  auto expectFreshGame = [this] {
    EXPECT_EQ(state().Credits, 1000_usd);
    EXPECT_EQ(state().Borrowed, 1000_usd);
    EXPECT_EQ(state().TotalWagers, 0_usd);
    EXPECT_EQ(state().CurrentPool(), 0_usd);
    EXPECT_EQ(state().CurrentSpins(), 0);
    EXPECT_EQ(state().Cherries, 6);
    EXPECT_EQ(state().Bells, 3);
    EXPECT_EQ(state().BetItem, 2);
    // The file stores menu items, not the coin value or the delay, so the load must derive them:
    // item 2 gives 25 cents and speed item 1 gives a delay of 25.
    EXPECT_EQ(state().CoinValue, 0.25_usd);
    EXPECT_EQ(state().SpeedItem, 1);
    EXPECT_EQ(state().FrameDelay, 25);
    EXPECT_EQ(state().BannerItem, 0);
  };
  expectFreshGame();

  SaveGame(game(), 1, QStringLiteral("Copy"));
  // The slot that was loaded still has its padded text, so the load wrote nothing back and the
  // save went to the second slot alone.
  EXPECT_EQ(stored(QStringLiteral("Saved Game #1"), QStringLiteral("Credits")),
            Padded(QStringLiteral("1000"), 10));
  EXPECT_EQ(stored(QStringLiteral("Saved Game #2"), QStringLiteral("Credits")),
            QStringLiteral("1000.00"));
  // Moves the table away from the saved figures, so the second load has something to restore.
  state().Credits = 3_usd;
  state().Cherries = 2;
  LoadGame(game(), 1);
  expectFreshGame();
}

TEST_F(GameFileTest, SavedNameIsCutOrPaddedToForty) {
  const QString longName =
      QStringLiteral("A name that runs well past the forty characters a slot holds");
  SaveGame(game(), 3, longName);
  SaveGame(game(), 4, QStringLiteral("Short"));
  EXPECT_EQ(stored(QStringLiteral("Saved Game #4"), QStringLiteral("GameName")), longName.left(40));
  EXPECT_EQ(stored(QStringLiteral("Saved Game #5"), QStringLiteral("GameName")),
            Padded(QStringLiteral("Short"), 40));
  // The record in memory follows the latest save and holds the padded name, just as the file does.
  EXPECT_EQ(state().SavedGame.GameName.text(), Padded(QStringLiteral("Short"), 40));
}

TEST_F(GameFileTest, BannerOnZeroStartsTheBannerAndOneStopsIt) {
  struct Case {
    const char* stored;
    int item;
    const char* call;
  };
  // The key works the other way round from its name: 0 runs the banner and 1 stops it.
  for (const Case& c : {Case{"0", 0, "StartBannerTimer"}, Case{"1", 1, "ClearBanner"}}) {
    SCOPED_TRACE(c.stored);
    plantLines(
        {QStringLiteral("[Current Game]"), QStringLiteral("BannerOn=") + QLatin1String(c.stored)});
    // Starts from the opposite choice, so the load has to change it. The recorded calls are
    // cleared afterwards, so the count covers the load alone.
    state().BannerItem = static_cast<int16_t>(1 - c.item);
    window().calls.clear();
    LoadGame(game(), kCurrentGameSlot);
    EXPECT_EQ(state().BannerItem, c.item);
    EXPECT_EQ(window().count(QLatin1String(c.call)), 1)
        << window().calls.join(QStringLiteral(", ")).toStdString();
  }
}

TEST_F(GameFileTest, LoadClearsTheWagerAndKeepsTheStoredLastBet) {
  plantLines({QStringLiteral("[Saved Game #6]"), QStringLiteral("Coins=0"),
              QStringLiteral("Speed=2"), QStringLiteral("LastBet=8.00")});
  // Money on the lines and an older last bet, both of which the load must replace. The stored 8.00
  // is eight whole coins at the one-dollar value that Coins=0 selects, so it is accepted.
  state().Wager = 4_usd;
  state().LastBet = 1.25_usd;
  LoadGame(game(), 5);
  EXPECT_EQ(state().Wager, 0_usd);
  EXPECT_EQ(state().LastBet, 8_usd);
  EXPECT_EQ(state().BetItem, 0);
  EXPECT_EQ(state().CoinValue, 1_usd);
  // The limit follows from the coin loaded: 64 coins of one dollar. With the coin value of the
  // game before, it would be wrong.
  EXPECT_EQ(state().MaxWager, 64_usd);
  EXPECT_EQ(state().FrameDelay, 40);
}

TEST_F(GameFileTest, MissingSectionKeepsTheGameWithFreshMenuChoices) {
  // This writes the ten slots but no current game, so the load below finds no section for it.
  InitGameFile(game());
  state().Credits = 1234.56_usd;
  state().TotalWagers = 99.5_usd;
  state().Borrowed = 1500.4_usd;
  state().CurrentSpins() = 4321;
  state().Cherries = 2;
  // Menu choices other than the fresh ones. With no section to read, the amounts and counters on
  // the table stay, while these three go back to items 2, 1 and 0.
  BetAmountCommand(game(), 0);
  SpinSpeedCommand(game(), 3);
  BannerCommand(game(), 1);
  LoadGame(game(), kCurrentGameSlot);
  EXPECT_EQ(state().Credits, 1234.56_usd);
  EXPECT_EQ(state().TotalWagers, 99.5_usd);
  EXPECT_EQ(state().Borrowed, 1500_usd) << "Borrowed is kept to whole dollars";
  EXPECT_EQ(state().CurrentSpins(), 4321);
  EXPECT_EQ(state().Cherries, 2);
  EXPECT_EQ(state().BetItem, 2);
  EXPECT_EQ(state().SpeedItem, 1);
  EXPECT_EQ(state().BannerItem, 0);
}

TEST_F(GameFileTest, SaveLoadSaveGivesTheSameBytes) {
  state().Credits = 2345.75_usd;
  state().CurrentPool() = 17.3_usd;
  state().TotalWagers = 4567.25_usd;
  state().DoubleNothing = -42.5_usd;
  state().CherryPts = 12.75_usd;
  state().PoolPts = 88.1_usd;
  state().BarPts = 3.2_usd;
  state().Borrowed = 2500_usd;
  state().CurrentSpins() = 812;
  state().Cherries = 4;
  state().Bells = 2;
  BetAmountCommand(game(), 3);
  SpinSpeedCommand(game(), 0);
  BannerCommand(game(), 1);
  // The largest bet at the 10-cent coin of item 3: 64 coins make 6.40. It lies right at the limit
  // that a load accepts, so it must come back and not be cleared.
  state().LastBet = 6.4_usd;
  InitGameFile(game());
  SaveGame(game(), 2, QStringLiteral("Round trip"));
  const QByteArray first = bytes();

  // Everything saved is replaced first, the menu items too, so the second save can give the same
  // bytes only if the load restored each figure exactly.
  ResetGameState(state());
  BetAmountCommand(game(), 2);
  SpinSpeedCommand(game(), 1);
  BannerCommand(game(), 0);
  LoadGame(game(), 2);
  EXPECT_EQ(state().DoubleNothing, -42.5_usd);
  EXPECT_EQ(state().LastBet, 6.4_usd);
  EXPECT_EQ(state().BetItem, 3);
  EXPECT_EQ(state().SpeedItem, 0);
  EXPECT_EQ(state().BannerItem, 1);
  SaveGame(game(), 2, QStringLiteral("Round trip"));
  // Compares the whole file, so a change in another slot, in the order of keys or in the padding
  // would fail too. The name is part of the bytes, which is why both saves use the same one.
  EXPECT_EQ(bytes(), first);
}

// A file written when the game kept its amounts in single precision: every figure it shows is
// the figure that loads, and saving it again writes the same section.
TEST_F(GameFileTest, AFileOfSinglePrecisionAmountsLoadsTheFiguresItShows) {
  // The keys stand in the order a save writes them, because the list is compared with the saved
  // section below. 16777216 is 2 to the 24th, the point from which single precision can no longer
  // hold every whole number.
  const QStringList section = {
      QStringLiteral("[Current Game]"),
      QStringLiteral("GameName=") + Padded(QStringLiteral("Current Game Settings"), 40),
      QStringLiteral("Credits=1234567.88"),  // from 1234567.875, the float nearest
      QStringLiteral("BonusPool=17.30"),
      QStringLiteral("TotalWagers=2226767.25"),
      QStringLiteral("DoubleNothing=-42.50"),
      QStringLiteral("CherryPts=0.10"),
      QStringLiteral("PoolPts=88.10"),
      QStringLiteral("BarPts=16777216.00"),
      QStringLiteral("Borrowed=2500"),
      QStringLiteral("Spins=812"),
      QStringLiteral("LastBet=6.40"),
      QStringLiteral("Cherries=4"),
      QStringLiteral("Bells=2"),
      QStringLiteral("Coins=3"),
      QStringLiteral("Speed=0"),
      QStringLiteral("BannerOn=1")};
  plantLines(section);
  LoadGame(game(), kCurrentGameSlot);
  EXPECT_EQ(state().Credits, 1'234'567.88_usd);
  EXPECT_EQ(state().CurrentPool(), 17.30_usd);
  EXPECT_EQ(state().TotalWagers, 2'226'767.25_usd);
  EXPECT_EQ(state().DoubleNothing, -42.50_usd);
  EXPECT_EQ(state().CherryPts, 0.10_usd);
  EXPECT_EQ(state().PoolPts, 88.10_usd);
  EXPECT_EQ(state().BarPts, 16'777'216_usd);
  EXPECT_EQ(state().Borrowed, 2500_usd);
  // The last bet is checked against the coin loaded from the same section: 6.40 is 64 coins of 10
  // cents, which is also the maximum wager.
  EXPECT_EQ(state().LastBet, 6.40_usd);
  EXPECT_EQ(state().CoinValue, 0.10_usd);
  EXPECT_EQ(state().MaxWager, 6.40_usd);

  SaveGame(game(), kCurrentGameSlot, QStringLiteral("Current Game Settings"));
  // The same lines, and after them the last spin sequence the game includes (none yet).
  EXPECT_EQ(sectionLines(QStringLiteral("Current Game")),
            section.mid(1) + QStringList{QStringLiteral("LastRecord=0")});
}

// The fixed-width fields would read a seven-digit spin count as its first six digits and
// credits of ten million as their first ten characters; what the game writes reads back whole.
TEST_F(GameFileTest, LargeNumbersTheGameWroteReadBackWhole) {
  state().Credits = 10000000_usd;
  state().TotalWagers = 123456789_usd;
  state().CurrentSpins() = 1234567;
  SaveGame(game(), kCurrentGameSlot, QStringLiteral("Current Game Settings"));
  // Eleven characters, one more than the ten of the padded field; the seven-digit spin count
  // likewise exceeds its six.
  EXPECT_EQ(stored(QStringLiteral("Current Game"), QStringLiteral("Credits")),
            QStringLiteral("10000000.00"));
  EXPECT_EQ(stored(QStringLiteral("Current Game"), QStringLiteral("Spins")),
            QStringLiteral("1234567"));

  // Clears the large values from memory, so the load has to take them from the file.
  ResetGameState(state());
  LoadGame(game(), kCurrentGameSlot);
  EXPECT_EQ(state().Credits, 10000000_usd);
  EXPECT_EQ(state().TotalWagers, 123456789_usd);
  EXPECT_EQ(state().CurrentSpins(), 1234567);

  // A missing key keeps a large value on the table as well.
  plantLines({QStringLiteral("[Current Game]"), QStringLiteral("Coins=2")});
  // Keys that are absent keep the value on the table. That value must not pass through the
  // fixed-width field either, or 1234567 spins would become 123456.
  LoadGame(game(), kCurrentGameSlot);
  EXPECT_EQ(state().CurrentSpins(), 1234567);
  EXPECT_EQ(state().Credits, 10000000_usd);
}

TEST_F(GameFileTest, RestoredPositionKeepsWhatIsLeftOfOrAboveTheScreenEdge) {
  struct Case {
    const char* name;
    QStringList settings;
    int left;
    int top;
  };
  // Centring gives (28800 - 9300) / 2 = 9750 and (16200 - 7200) / 2 = 4500. Each coordinate is
  // judged alone, and one equal to the screen size already counts as outside. A stored text
  // without a number reads as 0 and is not centred; "00000000012" also gives 0, because its first
  // nine characters are zeros.
  const Case cases[] = {
      {"no file", {}, 9750, 4500},
      {"stored", {"LeftPos=1650", "TopPos=900"}, 1650, 900},
      {"at the edges", {"LeftPos=28800", "TopPos=16200"}, 9750, 4500},
      {"beyond the edges", {"LeftPos=40000", "TopPos=99999"}, 9750, 4500},
      {"just inside", {"LeftPos=28799", "TopPos=16199"}, 28799, 16199},
      {"negative", {"LeftPos=-300", "TopPos=-45"}, -300, -45},
      {"only left", {"LeftPos=15"}, 15, 4500},
      {"padded", {"LeftPos=   120", "TopPos=60 twips"}, 120, 60},
      {"text", {"LeftPos=left", "TopPos="}, 0, 0},
      // Nine characters are read: 123456789 is beyond the screen, so the window is centred.
      {"long", {"LeftPos=1234567890", "TopPos=00000000012"}, 9750, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file is removed because the case before may have left one with a position in it.
    if (c.settings.isEmpty()) {
      QFile::remove(path());
    } else {
      plantLines(QStringList{QStringLiteral("[Settings]")} + c.settings);
    }
    const TwipsPoint pos = RestoredWindowPosition(game(), kScreen);
    EXPECT_EQ(pos.left, c.left);
    EXPECT_EQ(pos.top, c.top);
  }
}

TEST_F(GameFileTest, ExitStoresThePositionOnlyWhenTheWindowIsOnScreen) {
  struct Case {
    const char* name;
    TwipsPoint pos;
    const char* left;
    const char* top;
  };
  // The position is stored as a pair: when one coordinate is off the screen, the other is not
  // written either. In the right-edge case the valid top of 1200 is dropped and 900 stays.
  const Case cases[] = {
      {"on screen", {2400, 1200}, "2400", "1200"},
      {"negative", {-90, -30}, "-90", "-30"},
      {"at the right edge", {28800, 1200}, "1650", "900"},
      {"below the bottom", {2400, 17000}, "1650", "900"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plantLines({QStringLiteral("[Settings]"), QStringLiteral("LeftPos=1650"),
                QStringLiteral("TopPos=900")});
    ExitSave(game(), c.pos, kScreen);
    EXPECT_EQ(stored(QStringLiteral("Settings"), QStringLiteral("LeftPos")), QLatin1String(c.left));
    EXPECT_EQ(stored(QStringLiteral("Settings"), QStringLiteral("TopPos")), QLatin1String(c.top));
    EXPECT_EQ(stored(QStringLiteral("Current Game"), QStringLiteral("GameName")).trimmed(),
              QStringLiteral("Current Game Settings"));
    // Settings, ten slots and the current game: the exit has completed a file that held Settings
    // alone.
    EXPECT_EQ(sectionNames().size(), 12);
  }
}

// Files a player has edited by hand: each case plants a Current Game section whose lines are
// the good ones below with some replaced or added, loads it, and checks what came of it. The
// good keys around a broken line must still load.
TEST_F(GameFileTest, HandEditedFilesLoadWhatTheyCan) {
  // Every figure here is valid, so a wrong result comes from the line a case changes. Coins=1 is
  // the 50-cent coin, which makes the last bet of 2.00 four coins.
  const QStringList good = {
      "[Settings]",     "LeftPos=1650",    "[Current Game]",    "GameName=Edited",
      "Credits=250.50", "BonusPool=12.00", "TotalWagers=40.00", "DoubleNothing=0.00",
      "CherryPts=0.00", "PoolPts=0.00",    "BarPts=0.00",       "Borrowed=1000",
      "Spins=33",       "LastBet=2.00",    "Cherries=5",        "Bells=2",
      "Coins=1",        "Speed=2",         "BannerOn=0"};
  struct Case {
    const char* name;
    QStringList replace;  // lines whose key replaces the good line of that key, or added
    std::function<void(const GameState&)> check;
  };
  // An amount is read from the digits at its start, so "300dollars" gives 300 and "lots" gives 0.
  // For a menu choice the first digit counts: "34" selects item 3, while a letter, a minus or a
  // digit the menu lacks falls back to the fresh choice. Figures beyond their range take the
  // nearest limit.
  const Case cases[] = {
      {"letters for credits",
       {"Credits=lots"},
       [](const GameState& s) { EXPECT_EQ(s.Credits, 0_usd); }},
      {"empty credits", {"Credits="}, [](const GameState& s) { EXPECT_EQ(s.Credits, 0_usd); }},
      // Out of range, the nearest value the game can hold: no negative credits (the player
      // borrows, as the game offers), counters within what their lamps and panels show.
      {"negative credits",
       {"Credits=-12.25"},
       [](const GameState& s) { EXPECT_EQ(s.Credits, 0_usd); }},
      {"negative wagers, pool and loan",
       {"TotalWagers=-5.00", "BonusPool=-1.00", "Borrowed=-1000", "DoubleNothing=-50.25"},
       [](const GameState& s) {
         // Each of these stops at 0, so a negative figure is not turned into a positive one.
         EXPECT_EQ(s.TotalWagers, 0_usd);
         EXPECT_EQ(s.BonusPool[0], 0_usd);
         EXPECT_EQ(s.Borrowed, 0_usd);
         EXPECT_EQ(s.DoubleNothing, -50.25_usd) << "the card game's result may be a loss";
       }},
      // Rounded once, as the save writes it: a load, a save and a load give the same loan.
      {"a loan with cents",
       {"Borrowed=1500.5"},
       [](const GameState& s) { EXPECT_EQ(s.Borrowed, 1501_usd); }},
      {"a loan with fewer cents",
       {"Borrowed=1500.49"},
       [](const GameState& s) { EXPECT_EQ(s.Borrowed, 1500_usd); }},
      {"number then text",
       {"Credits=300dollars"},
       [](const GameState& s) { EXPECT_EQ(s.Credits, 300_usd); }},
      {"coins out of range", {"Coins=7"}, [](const GameState& s) { EXPECT_EQ(s.BetItem, 2); }},
      {"coins two digits", {"Coins=34"}, [](const GameState& s) { EXPECT_EQ(s.BetItem, 3); }},
      {"coins letter", {"Coins=x"}, [](const GameState& s) { EXPECT_EQ(s.BetItem, 2); }},
      {"coins minus", {"Coins=-1"}, [](const GameState& s) { EXPECT_EQ(s.BetItem, 2); }},
      {"speed letter", {"Speed=q"}, [](const GameState& s) { EXPECT_EQ(s.SpeedItem, 1); }},
      {"speed out of range", {"Speed=9"}, [](const GameState& s) { EXPECT_EQ(s.SpeedItem, 1); }},
      {"banner out of range",
       {"BannerOn=5"},
       [](const GameState& s) { EXPECT_EQ(s.BannerItem, 0); }},
      {"banner minus", {"BannerOn=-1"}, [](const GameState& s) { EXPECT_EQ(s.BannerItem, 0); }},
      {"spins beyond 32 bits",
       {"Spins=99999999999999999999"},
       [](const GameState& s) { EXPECT_EQ(s.Spins[0], 999999999); }},
      {"eleven-digit spins (the next spin's number wrapped)",
       {"Spins=99999999999"},
       [](const GameState& s) { EXPECT_EQ(s.Spins[0], 999999999); }},
      {"negative spins", {"Spins=-3"}, [](const GameState& s) { EXPECT_EQ(s.Spins[0], 0); }},
      {"cherries beyond 16 bits",
       {"Cherries=-40000"},
       [](const GameState& s) { EXPECT_EQ(s.Cherries, 1); }},
      // A cherry count below one would pay one free roll for every cherry under it.
      {"negative cherries", {"Cherries=-9"}, [](const GameState& s) { EXPECT_EQ(s.Cherries, 1); }},
      {"cherries and bells past their lamps",
       {"Cherries=9", "Bells=7"},
       [](const GameState& s) {
         // Cherries are held between 1 and 6, and bells to at most 3. The range must be applied
         // before the value is narrowed: -40000 cut to 16 bits would become 25536 and end as 6,
         // where the case above expects 1.
         EXPECT_EQ(s.Cherries, 6);
         EXPECT_EQ(s.Bells, 3);
       }},
      {"spins with a fraction",
       {"Spins=41.6"},
       [](const GameState& s) { EXPECT_EQ(s.Spins[0], 42); }},
      {"blank-padded",
       {"Credits=   77.25   "},
       [](const GameState& s) { EXPECT_EQ(s.Credits, 77.25_usd); }},
      {"junk lines",
       {"no equals sign here", "=no key", QString::fromLatin1("\x01\x02\x7f\xff"), ";comment"},
       [](const GameState& s) { EXPECT_EQ(s.Credits, 250.5_usd); }},
      // The largest amount a file may load is far below the largest the game holds.
      {"very long value",
       {"GameName=" + QString(5000, 'n'), "Credits=" + QString(5000, '9')},
       [](const GameState& s) { EXPECT_EQ(s.Credits, 999999999999.99_usd); }},
      {"sixteen-digit credits",
       {"Credits=9999999999999999.99"},
       [](const GameState& s) { EXPECT_EQ(s.Credits, 999999999999.99_usd); }},
      {"the largest amount a file loads, exactly",
       {"Credits=999999999999.99", "TotalWagers=123456789012.34"},
       [](const GameState& s) {
         // Both amounts have fourteen significant digits, far more than single precision keeps,
         // and they lie inside the range, so they must load to the cent.
         EXPECT_EQ(s.Credits, 999999999999.99_usd);
         EXPECT_EQ(s.TotalWagers, 123456789012.34_usd);
       }},
      // A last bet is whole coins of the coin value (50 cents here), one to 64 of them.
      {"a last bet of part of a coin",
       {"LastBet=0.13"},
       [](const GameState& s) { EXPECT_EQ(s.LastBet, 0_usd); }},
      {"a last bet past 64 coins",
       {"LastBet=99.99"},
       [](const GameState& s) { EXPECT_EQ(s.LastBet, 0_usd); }},
      {"a last bet of 65 whole coins",
       {"LastBet=32.50"},
       [](const GameState& s) { EXPECT_EQ(s.LastBet, 0_usd); }},
      {"a last bet of half a coin",
       {"LastBet=0.25"},
       [](const GameState& s) { EXPECT_EQ(s.LastBet, 0_usd); }},
      {"a last bet of 64 coins",
       {"LastBet=32.00"},
       [](const GameState& s) { EXPECT_EQ(s.LastBet, 32_usd); }},
      {"a negative last bet",
       {"LastBet=-2.00"},
       [](const GameState& s) { EXPECT_EQ(s.LastBet, 0_usd); }},
      {"three decimals round half away from zero",
       {"Credits=2.675", "TotalWagers=12.3449", "DoubleNothing=-0.125"},
       [](const GameState& s) {
         // The binary double nearest to 2.675 lies slightly below it, so rounding that double
         // would give 2.67. Rounding 12.3449 in two steps, by way of 12.345, would give 12.35. The
         // amount has to be rounded once, from its decimal digits.
         EXPECT_EQ(s.Credits, 2.68_usd);
         EXPECT_EQ(s.TotalWagers, 12.34_usd);
         EXPECT_EQ(s.DoubleNothing, -0.13_usd);
       }},
      {"a single-precision giant",
       {"Credits=340282346638528859811704183484516925440.00"},
       [](const GameState& s) { EXPECT_EQ(s.Credits, 999999999999.99_usd); }},
      {"key in another case",
       {"CREDITS=99.00"},
       [](const GameState& s) { EXPECT_EQ(s.Credits, 99_usd); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList lines = good;
    for (const QString& line : c.replace) {
      const qsizetype eq = line.indexOf(QLatin1Char('='));
      // The key keeps its equals sign, so it cannot match a longer key with the same beginning. A
      // line without an equals sign, or with nothing before it, gets an empty key and is added as
      // junk.
      const QString key = eq > 0 ? line.left(eq + 1) : QString();
      bool replaced = false;
      for (QString& existing : lines) {
        // Matching without regard to case makes "CREDITS=" take the place of the good Credits
        // line; otherwise the section would hold both.
        if (!key.isEmpty() && existing.startsWith(key, Qt::CaseInsensitive)) {
          existing = line;
          replaced = true;
        }
      }
      // The added line stands ahead of the figures, so a reader that gave up at junk would lose
      // them and fail the case.
      if (!replaced) lines.insert(4, line);  // inside Current Game, before Credits
    }
    plant((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    ResetGameState(state());
    // A wager on the table, so that the zero checked after the load is the work of the load.
    state().Wager = 1_usd;
    LoadGame(game(), kCurrentGameSlot);
    c.check(state());
    // The rest of the section still loads.
    if (!c.replace.join(QString()).contains(QStringLiteral("LastBet="))) {
      // This holds in the cases that change the coin as well: 2.00 is eight coins of 25 cents or
      // twenty of 10 cents, whole numbers within the limit of 64.
      EXPECT_EQ(state().LastBet, 2_usd);
    }
    EXPECT_EQ(state().Wager, 0_usd);
    if (!c.replace.join(QString()).contains(QStringLiteral("Bells="))) {
      EXPECT_EQ(state().Bells, 2);
    }
  }
}

// Every save replaces the file once, so a game on disk is always wholly the old or the new one.
TEST_F(GameFileTest, EverySaveIsOneCommit) {
  // Counts the times a file is renamed to the game file's name, which is how a finished save
  // replaces the old file.
  RenameWatch watch(dir.path());
  auto commitsOf = [&](const std::function<void()>& save) {
    // The watch keeps a running total, so one save's share is the difference between before and
    // after.
    const int before = watch.renamesTo(QStringLiteral("VELMO.INI"));
    save();
    return watch.renamesTo(QStringLiteral("VELMO.INI")) - before;
  };
  EXPECT_EQ(commitsOf([&] {
              ExitSave(game(), TwipsPoint{1650, 900}, kScreen);
            }),
            1)
      << "the first exit: position, ten slots and the current game";
  EXPECT_EQ(sectionNames().size(), 12);
  EXPECT_EQ(commitsOf([&] { InitGameFile(game()); }), 0) << "a complete file is not rewritten";
  state().Credits = 12_usd;
  EXPECT_EQ(commitsOf([&] { SaveGame(game(), 4, QStringLiteral("Five")); }), 1);
  // The state changes before each of these saves, so there is something new to write each time.
  state().CurrentSpins() = 3;
  EXPECT_EQ(commitsOf([&] { SaveCurrentGame(game()); }), 1);
  state().CurrentSpins() = 4;
  EXPECT_EQ(commitsOf([&] { ExitSave(game(), TwipsPoint{1700, 900}, kScreen); }), 1);
  EXPECT_EQ(stored(QStringLiteral("Current Game"), QStringLiteral("Spins")), QStringLiteral("4"));
  EXPECT_EQ(stored(QStringLiteral("Settings"), QStringLiteral("LeftPos")), QStringLiteral("1700"));
}

// A save that cannot be written tells the player once per run where and why, and play goes on;
// what is on disk is not touched.
TEST_F(GameFileTest, AFailedSaveIsToldOnceAndPlayGoesOn) {
  // The expected text comes from the system's own error messages, so the test does not depend on
  // their wording or language.
  const auto reasonOf = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
  struct Case {
    const char* name;
    // Called inside the loop, after the previous case has been cleared away, because each case
    // puts something different at the same path.
    std::function<QString()> prepare;  // returns the game folder
    QString reason;
  } cases[] = {
      {"the game folder is a file",
       [this] {
         // The game file itself serves as the folder here, so the save looks for VELMO.INI beneath
         // a regular file.
         plant("not a folder");
         return path();
       },
       reasonOf(ENOTDIR)},
      {"VELMO.INI is a folder",
       [this] {
         QDir(dir.path()).mkpath(QStringLiteral("VELMO.INI"));
         return dir.path();
       },
       reasonOf(EISDIR)},
      // The folder is made at the save; why it cannot be made is the reason given.
      {"a game folder that cannot be made",
       [this] { return dir.path() + QLatin1Char('/') + QString(300, QLatin1Char('n')); },
       reasonOf(ENAMETOOLONG)},
      {"VELMO.INI is a FIFO",
       [this] {
         // Opening a FIFO normally waits for the other end. The save has to notice what it is
         // beforehand, or the test would hang here.
         EXPECT_EQ(::mkfifo(qPrintable(path()), 0644), 0);
         return dir.path();
       },
       QStringLiteral("Not a regular file")},
      {"VELMO.INI is a link to /dev/zero",
       [this] {
         // Reading /dev/zero has no end, so the link's target must be checked before any attempt
         // to read the old file.
         EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path()));
         return dir.path();
       },
       QStringLiteral("Not a regular file")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first call clears the folder of one case and the second the file, FIFO or link of the
    // others.
    QDir(path()).removeRecursively();
    QFile::remove(path());
    const QString folder = c.prepare();
    state().WindowsDir = folder + QLatin1Char('/');
    // The flag lasts for a whole run; clearing it makes each case a run of its own, in which the
    // first failure is told again.
    game().saveFailureTold = false;
    window().messages.clear();

    EXPECT_FALSE(SaveCurrentGame(game()));
    ASSERT_EQ(window().messages.size(), 1);
    const QString message = window().messages.front();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Game Not Saved: "))) << message.toStdString();
    EXPECT_TRUE(message.contains(folder + QStringLiteral("/VELMO.INI"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("(%1)").arg(c.reason))) << message.toStdString();

    // The next failures of the run are not shown again.
    EXPECT_FALSE(ExitSave(game(), TwipsPoint{1650, 900}, kScreen));
    // Exit, slot and slot-file saves share the one flag with the current game's save. They still
    // report failure to their caller, although no further message is shown.
    EXPECT_FALSE(SaveGame(game(), 3, QStringLiteral("Three")));
    EXPECT_FALSE(InitGameFile(game()));
    EXPECT_EQ(window().messages.size(), 1);
  }
  // Clears away what the last case planted, so anything found in the folder now would be a
  // leftover of the failed saves. Hidden files are listed too.
  QFile::remove(path());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList())
      << "no temporary files are left";

  // No window opens while the program is closing.
  state().WindowsDir = path() + QStringLiteral("/");
  plant("not a folder");
  // With the flag cleared a message would be due, so the silence below can only be the result of
  // closing.
  game().saveFailureTold = false;
  window().messages.clear();
  window().closing = true;
  EXPECT_FALSE(ExitSave(game(), TwipsPoint{1650, 900}, kScreen));
  EXPECT_TRUE(window().messages.isEmpty());
}

// A game folder removed while the game runs (or never made) is made again by the next save.
TEST_F(GameFileTest, AGameFolderThatIsMissingIsMadeAtTheSave) {
  // Two levels are missing, so making just the last folder would not be enough.
  const QString folder = dir.path() + QStringLiteral("/gone/home");
  state().WindowsDir = folder + QLatin1Char('/');
  state().Credits = 1234_usd;
  EXPECT_TRUE(SaveCurrentGame(game()));
  EXPECT_TRUE(window().messages.isEmpty());
  ResetGameState(state());
  LoadGame(game(), kCurrentGameSlot);
  EXPECT_EQ(state().Credits, 1234_usd);
}

TEST_F(GameFileTest, AFullDiskLeavesTheWholeOldFile) {
  state().Credits = 4321_usd;
  ExitSave(game(), TwipsPoint{1650, 900}, kScreen);
  const QByteArray old = bytes();
  // The old file is more than three times the limit set below, so a save that wrote over it in
  // place would leave it cut short.
  ASSERT_GT(old.size(), 3000);
  state().Credits = 1_usd;
  state().CurrentSpins() = 99;
  {
    // The limit on file size plays the part of the full disk, which is why the reason told is
    // EFBIG. The inner braces confine it to the two saves.
    const FileSizeLimit limit(1000);
    EXPECT_FALSE(ExitSave(game(), TwipsPoint{1650, 900}, kScreen));
    EXPECT_FALSE(SaveCurrentGame(game()));
  }
  EXPECT_EQ(bytes(), old);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("VELMO.INI")});
  // Two saves have failed but the player is told once.
  ASSERT_EQ(window().messages.size(), 1);
  EXPECT_TRUE(window().messages.front().contains(QString::fromLocal8Bit(std::strerror(EFBIG))));
  ResetGameState(state());
  LoadGame(game(), kCurrentGameSlot);
  EXPECT_EQ(state().Credits, 4321_usd);
}

// A wager on the lines that no spin has taken yet is still the player's money: the current
// game holds it as credits (the table keeps it on the lines). A spin under way has taken it.
TEST_F(GameFileTest, APlacedButUnspunWagerIsSavedAsCredits) {
  struct Case {
    const char* name;
    int16_t controlsEnabled;
    const char* credits;
    const char* totalWagers;
  } cases[] = {
      {"placed, not spun", 1, "1000.00", "0.00"},
      {"taken by a spin under way", 0, "998.00", "2.00"},
  };
  // For the unspun wager, the 2 dollars go back to the credits, 998 + 2 = 1000, and come off the
  // total wagers, 2 - 2 = 0. With the controls disabled a spin has taken the money, so both
  // figures are stored as they stand.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameState(state());
    state().Credits = 998_usd;
    state().TotalWagers = 2_usd;
    state().Wager = 2_usd;
    state().ControlsEnabled = c.controlsEnabled;
    ASSERT_TRUE(SaveCurrentGame(game()));
    EXPECT_EQ(stored(QStringLiteral("Current Game"), QStringLiteral("Credits")),
              QLatin1String(c.credits));
    EXPECT_EQ(stored(QStringLiteral("Current Game"), QStringLiteral("TotalWagers")),
              QLatin1String(c.totalWagers));
    // The correction belongs to the stored copy. Made on the live state, it would hand the player
    // the wager while it still lies on the lines.
    EXPECT_EQ(state().Credits, 998_usd) << "the table is not touched";
    EXPECT_EQ(state().Wager, 2_usd);
  }
}

TEST_F(GameFileTest, ALoadIsKeptAsOneChangeNotStepByStep) {
  InitGameFile(game());
  // Reset after the file is set up, so the count covers the load alone.
  window().keeps = 0;
  LoadGame(game(), 3);
  EXPECT_EQ(window().keeps, 0) << "the menu handlers a load runs do not each save";
  // The hold on keeping must be released when the load ends; if it stayed, the borrowing below
  // would not be kept and its count of 1 would fail.
  EXPECT_EQ(game().keepHeld, 0);
  BorrowCommand(game(), 0);
  EXPECT_EQ(window().keeps, 1);
}

TEST_F(GameFileTest, TheBannerTextIsSavedInOneCommitOrTold) {
  ExitSave(game(), TwipsPoint{1650, 900}, kScreen);
  const QByteArray before = bytes();
  // The text ends in twenty blanks, which must be stored as they are and not trimmed.
  state().BannerText = QStringLiteral("Hello there") + QString(20, QLatin1Char(' '));
  RenameWatch watch(dir.path());
  EXPECT_TRUE(SaveBannerText(game()));
  EXPECT_EQ(watch.renamesTo(QStringLiteral("VELMO.INI")), 1);
  EXPECT_EQ(stored(QStringLiteral("Settings"), QStringLiteral("BannerText")), state().BannerText);
  // The file grows by one line and nothing else: 11 characters for "BannerText=" and 2 for the CR
  // LF make the 13, to which the text is added.
  EXPECT_EQ(bytes().size(), before.size() + state().BannerText.size() + 13);

  // Uses the game file as if it were the folder, so the next save cannot succeed.
  state().WindowsDir = path() + QStringLiteral("/");
  EXPECT_FALSE(SaveBannerText(game()));
  ASSERT_EQ(window().messages.size(), 1);
  EXPECT_TRUE(window().messages.front().contains(path() + QStringLiteral("/VELMO.INI")));
}

// The View menu's choice in Settings: an older file without it, or a value the menu does not
// offer, opens at 100 % in a window; a save writes both keys after the keys already there.
TEST_F(GameFileTest, ViewChoiceLoadsWhatTheMenuOffersAndSavesAfterTheOtherKeys) {
  struct Case {
    const char* name;
    QStringList settings;
    int zoom;
    bool fullScreen;
  };
  // The two keys are judged separately, and an unknown value falls back to the default.
  // FullScreen=2 therefore counts as a window, not as "anything but zero".
  const Case cases[] = {
      {"a file from before the View menu", {"LeftPos=1650", "TopPos=900"}, 100, false},
      {"200 % in a window", {"Zoom=200", "FullScreen=0"}, 200, false},
      {"300 % in full screen", {"Zoom=300", "FullScreen=1"}, 300, true},
      {"a zoom the menu does not offer", {"Zoom=175", "FullScreen=2"}, 100, false},
      {"no number at all", {"Zoom=large", "FullScreen=yes"}, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList lines = {QStringLiteral("[Settings]")};
    lines += c.settings;
    plantLines(lines);
    const ViewChoice choice = LoadViewChoice(game());
    EXPECT_EQ(choice.zoomPercent, c.zoom);
    EXPECT_EQ(choice.fullScreen, c.fullScreen);
  }
  plantLines({QStringLiteral("[Settings]"), QStringLiteral("LeftPos=1650"),
              QStringLiteral("TopPos=900"), QStringLiteral("BannerText=Hello")});
  ASSERT_TRUE(SaveViewChoice(game(), ViewChoice{150, true}));
  EXPECT_EQ(stored(QStringLiteral("Settings"), QStringLiteral("Zoom")), QStringLiteral("150"));
  EXPECT_EQ(stored(QStringLiteral("Settings"), QStringLiteral("FullScreen")), QStringLiteral("1"));
  const ViewChoice back = LoadViewChoice(game());
  EXPECT_EQ(back.zoomPercent, 150);
  EXPECT_TRUE(back.fullScreen);
  // Reads the file as one text because the order of the keys matters here, and looking up a single
  // value would not show it.
  QFile file(GameFilePath(game().state));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromLatin1(file.readAll());
  EXPECT_LT(text.indexOf(QLatin1String("BannerText=Hello")),
            text.indexOf(QLatin1String("Zoom=150")));
}

// Where the platform reports no window position (Wayland), the exit save keeps the stored one.
TEST_F(GameFileTest, ExitWithoutAPositionKeepsTheStoredOne) {
  plantLines({QStringLiteral("[Settings]"), QStringLiteral("LeftPos=2400"),
              QStringLiteral("TopPos=1200")});
  // Without a position the two stored coordinates stay, but the rest of the exit save still
  // happens, as the current game's name shows.
  ExitSave(game());
  EXPECT_EQ(stored(QStringLiteral("Settings"), QStringLiteral("LeftPos")), QStringLiteral("2400"));
  EXPECT_EQ(stored(QStringLiteral("Settings"), QStringLiteral("TopPos")), QStringLiteral("1200"));
  EXPECT_EQ(stored(QStringLiteral("Current Game"), QStringLiteral("GameName")).trimmed(),
            QStringLiteral("Current Game Settings"));
}

}  // namespace
// Sound, Digit Colors and Pay Lines are kept in Settings after the older keys; a file without
// them, or with values the menus do not have, opens with the run's start choices.
TEST_F(GameFileTest, ThePlayersChoicesAreKeptAfterTheOlderSettingsKeys) {
  plantLines({"[Settings]", "LeftPos=1650", "TopPos=900", "BannerText=Hello"});
  LoadChoices(game());
  EXPECT_EQ(state().SoundOn, 1);
  EXPECT_EQ(state().DigitColor, kStartDigitColor);
  EXPECT_EQ(state().PayLinesOn, 1);

  // Each choice is moved away from the start choice, so the saved lines cannot be mistaken for
  // defaults.
  state().SoundOn = 0;
  state().DigitColor = kYellowDigits;
  state().PayLinesOn = 0;
  state().realityCheckItem = 3;
  ASSERT_TRUE(SaveChoices(game()));
  // The list is compared in order: the older keys keep their places and the four choices follow
  // them.
  EXPECT_EQ(sectionLines(QStringLiteral("Settings")),
            (QStringList{"LeftPos=1650", "TopPos=900", "BannerText=Hello", "SoundOn=0",
                         "DigitColor=6", "PayLinesOn=0", "RealityCheck=3"}));
  ResetGameState(state());
  // Set by hand to something other than the saved choices, so the load has to change each one
  // whatever the reset does to them.
  state().SoundOn = 1;
  state().DigitColor = kStartDigitColor;
  state().PayLinesOn = 1;
  state().realityCheckItem = 0;
  LoadChoices(game());
  EXPECT_EQ(state().SoundOn, 0);
  EXPECT_EQ(state().DigitColor, kYellowDigits);
  EXPECT_EQ(state().PayLinesOn, 0);
  EXPECT_EQ(state().realityCheckItem, 3);

  const struct {
    const char* line;
    // A pointer to the member lets one table check different fields of the state.
    int16_t GameState::*field;
    int16_t value;
  } cases[] = {
      {"SoundOn=2", &GameState::SoundOn, 1},
      {"SoundOn=", &GameState::SoundOn, 1},
      {"SoundOn=-1", &GameState::SoundOn, 1},
      {"SoundOn= 0 ", &GameState::SoundOn, 0},
      {"DigitColor=7", &GameState::DigitColor, 2},
      {"DigitColor=x", &GameState::DigitColor, 2},
      {"DigitColor=0", &GameState::DigitColor, 0},
      {"PayLinesOn=1.5", &GameState::PayLinesOn, 1},
      {"PayLinesOn=99999999999", &GameState::PayLinesOn, 1},
      {"RealityCheck=4", &GameState::realityCheckItem, 0},
      {"RealityCheck=2", &GameState::realityCheckItem, 2},
  };
  // Each file holds a single choice. A value the menu lacks gives the start choice, so
  // DigitColor=7 ends as 2. The lines that expect something else, such as DigitColor=0 and
  // RealityCheck=2, show that good values are read and not replaced as well.
  for (const auto& c : cases) {
    plantLines({"[Settings]", c.line});
    state().SoundOn = 1;
    state().DigitColor = kStartDigitColor;
    state().PayLinesOn = 1;
    state().realityCheckItem = 0;
    LoadChoices(game());
    EXPECT_EQ(state().*c.field, c.value) << c.line;
  }
}

}  // namespace velmora::testing
