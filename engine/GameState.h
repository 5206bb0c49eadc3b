// The whole state of the game: one plain struct whose members are the game's variables, with
// their names, types and start values. The program owns one; every window and procedure reads
// and writes it directly.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "FixedText.h"
#include "platform/Money.h"
#include "platform/Palette.h"

namespace velmora {

// Symbol codes on the reel strips.
enum Symbol : int16_t {
  Seven = 0,
  TripleBar = 1,
  DoubleBar = 2,
  SingleBar = 3,
  Watermelon = 4,
  Bell = 5,
  Plum = 6,
  Grapes = 7,
  AnyBar = 8,
  Cherry = 9,
  TripleSeven = 10,
  Lemon = 11,
  Blank = 12,
};

inline constexpr int kWheels = 9;
inline constexpr int kLines = 8;
inline constexpr int kFrames = 131;  // frames 0..129 animate, 130 is the rest frame
inline constexpr int kStripPositions = 20;
inline constexpr int kStripRows = 1452;
inline constexpr int kStripPeriod = 1320;

struct GameInfoRecord {
  FixedText<30> Title;
  FixedText<30> ShortTitle;
  FixedText<5> Version;
  FixedText<8> ReelArt;
  FixedText<8> ReelArt2;
};

// Fixed-width text image of one saved game, as it passes to and from the game file.
struct SavedGameRecord {
  FixedText<40> GameName;
  FixedText<10> Credits;
  FixedText<10> TotalWagers;
  FixedText<10> BonusPool;
  FixedText<10> CherryPts;
  FixedText<10> BarPts;
  FixedText<10> PoolPts;
  FixedText<10> Borrowed;
  FixedText<10> DoubleNothing;
  FixedText<1> Cherries;
  FixedText<1> Bells;
  FixedText<6> Spins;
  FixedText<5> LastBet;
  FixedText<1> Coins;
  FixedText<1> BannerOn;
  FixedText<1> Speed;
};

// The rows of the Bet Amount menu: the coin value, its label and the most a wager may be
// (64 coins). A run starts on row kStartBetItem, 25 cents.
struct CoinRow {
  Money CoinValue;
  const char* CoinLabel;  // UTF-8
  Money MaxWager;
};
inline constexpr int kMaxWagerCoins = 64;
inline constexpr CoinRow CoinRowOf(int64_t cents, const char* label) {
  return {Money::FromCents(cents), label, Money::FromCents(cents) * kMaxWagerCoins};
}
inline constexpr CoinRow kCoinRows[] = {
    CoinRowOf(100, "$1.00"),   CoinRowOf(50, "50\u00a2"), CoinRowOf(25, "25\u00a2"),
    CoinRowOf(10, "10\u00a2"), CoinRowOf(5, "5\u00a2"),
};
inline constexpr int16_t kStartBetItem = 2;

// Auto Spin plays at most this many spins, and the player may set a smaller count.
inline constexpr int16_t kAutoSpinLimit = 200;

// The reel modes: which strips the wheels carry and which pay table applies.
enum ReelModeNumber : int16_t {
  kNormalReels = 0,      // the paid spins
  kCherryRollReels = 1,  // the free Cherry Rolls
  kBarRollReels = 2,     // the free Bar Rolls
};

// The colour rows of the digit sheet, in the order of the Digit Colors menu.
enum DigitColorRow : int16_t {
  kBlueDigits = 0,
  kCyanDigits = 1,
  kGreenDigits = 2,
  kPurpleDigits = 3,
  kRedDigits = 4,
  kWhiteDigits = 5,
  kYellowDigits = 6,
};
// The digit colour a run starts with.
inline constexpr int16_t kStartDigitColor = kGreenDigits;

struct GameState {
  // Environment and identity
  QString AppPath;     // folder of the program's data (sound files, help/), no trailing separator
  QString WindowsDir;  // directory of the game file, always ending with a separator
  QString NewLine = QStringLiteral("\r\n");
  QString ProgramName;
  QString ProgramVersion;
  QString ProgramBlurb;
  GameInfoRecord GameInfo;
  int16_t VariantIndex = 0;
  QByteArray StopSound;               // bytes of VELMO4.WAV
  std::array<QString, 7> SoundNames;  // indices 1..6 used

  // Bank and statistics: every amount in whole cents.
  Money Credits;
  Money Borrowed;
  Money TotalWagers;
  Money DoubleNothing;
  Money CherryPts;
  Money BarPts;
  Money PoolPts;
  std::array<int32_t, 3> Spins{};
  std::array<Money, 3> BonusPool{};

  // Wager
  Money CoinValue = kCoinRows[kStartBetItem].CoinValue;
  QString CoinLabel = QString::fromUtf8(kCoinRows[kStartBetItem].CoinLabel);
  Money MaxWager = kCoinRows[kStartBetItem].MaxWager;
  Money Wager;
  Money LastBet;
  std::array<int16_t, 9> LineCoins{};

  // Bonus progress and reel mode
  int16_t Bells = 3;
  int16_t Cherries = 6;
  int16_t CherryRollsLeft = 0;
  int16_t BarRollsLeft = 0;
  int16_t ReelMode = kNormalReels;

  // Reels, spin plan and spin result
  int16_t ReelStrips[kStripPositions][3] = {};
  std::array<int16_t, 12> LinePays{};
  std::array<int16_t, 10> ScreenBonusPays{};
  std::array<int16_t, 4> CherryRollPays{};
  std::array<int16_t, 5> BarRollPays{};
  int16_t SpinFrames[kWheels][3][kFrames] = {};  // item 0 = x, 1 = y, 2 = strip offset
  std::array<int16_t, 9> StopIndex{};
  Money SpinWin;
  std::array<int16_t, 9> LineWins{};
  int16_t SevenCount = 0;
  int16_t TripleSevenCount = 0;
  int16_t FruitCount = 0;

  // Options and control state
  int16_t ControlsEnabled = 1;
  int16_t FrameDelay = 25;
  int16_t SoundOn = 1;
  int16_t PayLinesOn = 1;
  int16_t DigitColor = kStartDigitColor;
  int16_t AutoSpin = 0;
  int16_t AutoSpinCount = 0;
  int32_t WinStopValue = 0;
  // The player's own limits on Auto Spin, kept for the run: it stops once the credits have
  // fallen by autoSpinLossLimit since it was switched on (0: no limit) and after autoSpinSpins
  // spins. autoSpinStartCredits is what the player had when it was switched on.
  Money autoSpinLossLimit;
  int16_t autoSpinSpins = kAutoSpinLimit;
  Money autoSpinStartCredits;
  // Options > Reality Check: the checked item (0 Off, 1 every 15, 2 every 30, 3 every 60
  // minutes), kept in the game file's Settings, and when the next check is due, in
  // milliseconds of the program's run.
  int16_t realityCheckItem = 0;
  int64_t realityCheckDueMs = 0;
  int32_t PayoffsLeft = 0;
  int32_t PayoffsTop = 0;
  QString BannerText;
  QString CustomBannerText;
  int16_t BannerReady = 0;
  int16_t BannerOffset = 0;
  int16_t SaveSlot = -1;
  SavedGameRecord SavedGame;
  int16_t CardRow = 0;
  int16_t CardRank = 0;
  int16_t CardSuit = 0;
  std::array<int16_t, 53> Deck{};  // positions 1..52

  // The checked item of each choice menu whose check mark is the stored form of a setting:
  // Bet Amount (0 "$1.00" .. 4 "5c"), Spin Speed (0 "Very Fast" .. 3 "Slow"), Banner (0 On,
  // 1 Off). Digit Colors, Pay Lines, Sound and Auto Spin follow DigitColor, PayLinesOn,
  // SoundOn and AutoSpin.
  int16_t BetItem = kStartBetItem;
  int16_t SpeedItem = 1;
  int16_t BannerItem = 0;

  int32_t& CurrentSpins() { return Spins[static_cast<size_t>(VariantIndex)]; }
  Money& CurrentPool() { return BonusPool[static_cast<size_t>(VariantIndex)]; }
};

// Strip column carried by each wheel: (row + column) mod 3.
constexpr int16_t StripColumnOf(int wheel) {
  return static_cast<int16_t>((wheel / 3 + wheel % 3) % 3);
}

// Where wheel w's window stands on the machine face (its top-left corner): three columns 80
// pixels apart from x = 170, three rows 112 pixels apart from y = 67.
struct WheelPlace {
  int x, y;
};
constexpr WheelPlace WheelPlaceOf(int wheel) {
  return {170 + 80 * (wheel % 3), 67 + 112 * (wheel / 3)};
}

// The symbol wheel w shows at rest: ReelStrips(StopIndex(w), StripColumnOf(w)).
inline int16_t SymbolOnWheel(const GameState& state, int wheel) {
  return state.ReelStrips[state.StopIndex[static_cast<size_t>(wheel)]][StripColumnOf(wheel)];
}

// Pay lines: first, second and third wheel of each line, and each line's palette colour.
inline constexpr int kPayLineWheels[kLines][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                                  {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {6, 4, 2}};
inline constexpr int kPayLineColors[kLines] = {kRed,    kBlue,      kGreen,   kCyan,
                                               kYellow, kDarkGreen, kMagenta, kDarkYellow};

}  // namespace velmora
