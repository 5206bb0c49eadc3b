// The game file: the sixteen keys of a saved game in one table, the three procedures that move
// a game between the table and the file, and the window position kept in Settings.
#include "GameFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/GameWindow.h"
#include "engine/PayRules.h"
#include "engine/Procedures.h"
#include "engine/RealityCheck.h"
#include "platform/NumberFormat.h"
#include "platform/ProfileFile.h"

namespace velmora {

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kCurrentGame = QStringLiteral("Current Game");
const QString kCurrentGameName = QStringLiteral("Current Game Settings");

// A file shorter than this cannot hold the ten slots, so InitGameFile writes them afresh.
constexpr qint64 kUsefulFileSize = 750;

// Numbers are read with room for far more than SaveGame writes (the largest amount has 16
// digits before its point; a file written with single-precision amounts could hold 39), so a
// spin count of seven digits or credits of ten million come back whole, and a giant reads as
// the largest amount rather than as its first digits. The record's fields keep their widths.
constexpr int kNumberCapacity = 64;

// The largest amount a file may load, in any key: a thousand billion dollars less a cent. Far
// above anything a game reaches by play (the largest win is a few thousand dollars, the largest
// loan a thousand), and ten thousand times below the largest amount the game holds, so no play
// from a loaded game can come near the point where sums stop growing. A larger stored amount
// loads as this one.
constexpr Money kLargestLoadedAmount = Money::FromCents(99'999'999'999'999);

// The spin count a file may load: past a thousand million spins a count is a hand edit, and the
// next spin's number must still fit its 32 bits.
constexpr double kLargestLoadedSpins = 999'999'999;

// Settings keys for the main window position hold at most this many characters.
constexpr int kPositionCapacity = 9;

enum class KeyKind {
  Name,       // GameName: text, read back only as the slot's caption
  Amount,     // an amount of money written with the key's pattern
  Number,     // a game-state number written with the key's pattern
  MenuDigit,  // the checked item of a choice menu, one digit
};

// One key of a game section. The table below is read by InitGameFile (fresh value and field),
// SaveGame (pattern and current value) and LoadGame (width, default and applier, in the load
// step order).
struct GameKey {
  const char* key;
  KeyKind kind;
  const char* pattern;  // SaveGame's format, and the format of LoadGame's default
  int width;            // characters the SavedGame field holds
  const char* fresh;    // what InitGameFile puts in a fresh slot (GameName: per slot)
  void (*store)(SavedGameRecord&, const QString&);
  const QString& (*field)(const SavedGameRecord&);
  double (*current)(const GameState&);  // the value saved, and the default of a load
  void (*apply)(Game&, double);         // how a loaded number goes onto the table
  Money (*amount)(const GameState&);    // Amount: the amount saved, and the default of a load
  void (*applyAmount)(Game&, Money);    // Amount: how a loaded amount goes onto the table
  int loadStep;                         // order of application in LoadGame; 0 never applied
  int menuItems;                        // MenuDigit: the menu has items 0 .. menuItems - 1
  // Number: what a loaded number is kept within, the nearest of them taken for one outside.
  double lowest = 0;
  double highest = 0;
};

template <auto Member>
void StoreField(SavedGameRecord& record, const QString& text) {
  record.*Member = text;
}

template <auto Member>
const QString& FieldText(const SavedGameRecord& record) {
  return (record.*Member).text();
}

// Whole-number targets take the nearest whole number, kept inside the target's range so a
// hand-edited giant cannot overflow it.
template <typename Int>
Int RoundedTo(double value) {
  const double low = std::numeric_limits<Int>::min();
  const double high = std::numeric_limits<Int>::max();
  return static_cast<Int>(std::clamp(std::rint(value), low, high));
}

double NoValue(const GameState&) { return 0; }
void ApplyNothing(Game&, double) {}
Money NoAmount(const GameState&) { return Money(); }
void ApplyNoAmount(Game&, Money) {}

// The two accessors of an amount key, from the state member it keeps.
template <Money GameState::*Member>
Money AmountOf(const GameState& s) {
  return s.*Member;
}
template <Money GameState::*Member>
void ApplyAmountTo(Game& g, Money amount) {
  g.state.*Member = amount;
}

// clang-format off
const GameKey kGameKeys[] = {
  {"GameName", KeyKind::Name, nullptr, 40, "",
   StoreField<&SavedGameRecord::GameName>, FieldText<&SavedGameRecord::GameName>,
   NoValue, ApplyNothing, NoAmount, ApplyNoAmount, 0, 0},
  {"Credits", KeyKind::Amount, "######0.00", 10, "1000",
   StoreField<&SavedGameRecord::Credits>, FieldText<&SavedGameRecord::Credits>,
   NoValue, ApplyNothing,
   AmountOf<&GameState::Credits>, ApplyAmountTo<&GameState::Credits>, 1, 0},
  {"BonusPool", KeyKind::Amount, "######0.00", 10, "0",
   StoreField<&SavedGameRecord::BonusPool>, FieldText<&SavedGameRecord::BonusPool>,
   NoValue, ApplyNothing,
   [](const GameState& s) { return s.BonusPool[static_cast<size_t>(s.VariantIndex)]; },
   [](Game& g, Money v) { g.state.CurrentPool() = v; }, 3, 0},
  {"TotalWagers", KeyKind::Amount, "######0.00", 10, "0",
   StoreField<&SavedGameRecord::TotalWagers>, FieldText<&SavedGameRecord::TotalWagers>,
   NoValue, ApplyNothing,
   AmountOf<&GameState::TotalWagers>, ApplyAmountTo<&GameState::TotalWagers>, 2, 0},
  {"DoubleNothing", KeyKind::Amount, "######0.00", 10, "0",
   StoreField<&SavedGameRecord::DoubleNothing>, FieldText<&SavedGameRecord::DoubleNothing>,
   NoValue, ApplyNothing,
   AmountOf<&GameState::DoubleNothing>, ApplyAmountTo<&GameState::DoubleNothing>, 13, 0},
  {"CherryPts", KeyKind::Amount, "######0.00", 10, "0",
   StoreField<&SavedGameRecord::CherryPts>, FieldText<&SavedGameRecord::CherryPts>,
   NoValue, ApplyNothing,
   AmountOf<&GameState::CherryPts>, ApplyAmountTo<&GameState::CherryPts>, 10, 0},
  {"PoolPts", KeyKind::Amount, "######0.00", 10, "0",
   StoreField<&SavedGameRecord::PoolPts>, FieldText<&SavedGameRecord::PoolPts>,
   NoValue, ApplyNothing,
   AmountOf<&GameState::PoolPts>, ApplyAmountTo<&GameState::PoolPts>, 12, 0},
  {"BarPts", KeyKind::Amount, "######0.00", 10, "0",
   StoreField<&SavedGameRecord::BarPts>, FieldText<&SavedGameRecord::BarPts>,
   NoValue, ApplyNothing,
   AmountOf<&GameState::BarPts>, ApplyAmountTo<&GameState::BarPts>, 11, 0},
  {"Borrowed", KeyKind::Amount, "#########0", 10, "1000",
   StoreField<&SavedGameRecord::Borrowed>, FieldText<&SavedGameRecord::Borrowed>,
   NoValue, ApplyNothing,
   AmountOf<&GameState::Borrowed>, ApplyAmountTo<&GameState::Borrowed>, 14, 0},
  {"Spins", KeyKind::Number, "#####0", 6, "0",
   StoreField<&SavedGameRecord::Spins>, FieldText<&SavedGameRecord::Spins>,
   [](const GameState& s) -> double { return s.Spins[static_cast<size_t>(s.VariantIndex)]; },
   [](Game& g, double v) { g.state.CurrentSpins() = RoundedTo<int32_t>(v); },
   NoAmount, ApplyNoAmount, 4, 0, 0, kLargestLoadedSpins},
  {"LastBet", KeyKind::Amount, "#0.00", 5, "0",
   StoreField<&SavedGameRecord::LastBet>, FieldText<&SavedGameRecord::LastBet>,
   NoValue, ApplyNothing,
   // After the bet amount, which clears it, so the stored last bet survives the load.
   AmountOf<&GameState::LastBet>, ApplyAmountTo<&GameState::LastBet>, 15, 0},
  {"Cherries", KeyKind::Number, "0", 1, "6",
   StoreField<&SavedGameRecord::Cherries>, FieldText<&SavedGameRecord::Cherries>,
   [](const GameState& s) -> double { return s.Cherries; },
   [](Game& g, double v) { g.state.Cherries = RoundedTo<int16_t>(v); },
   // Counted down from six and set back to six as it reaches nothing: a lamp per cherry.
   NoAmount, ApplyNoAmount, 8, 0, 1, kCherriesForRoll},
  {"Bells", KeyKind::Number, "0", 1, "3",
   StoreField<&SavedGameRecord::Bells>, FieldText<&SavedGameRecord::Bells>,
   [](const GameState& s) -> double { return s.Bells; },
   [](Game& g, double v) { g.state.Bells = RoundedTo<int16_t>(v); },
   NoAmount, ApplyNoAmount, 9, 0, 1, kBellsToWinPool},
  {"Coins", KeyKind::MenuDigit, "0", 1, "2",
   StoreField<&SavedGameRecord::Coins>, FieldText<&SavedGameRecord::Coins>,
   [](const GameState& s) -> double { return s.BetItem; },
   [](Game& g, double v) { BetAmountCommand(g, static_cast<int>(v)); },
   NoAmount, ApplyNoAmount, 5, 5},
  {"Speed", KeyKind::MenuDigit, "0", 1, "1",
   StoreField<&SavedGameRecord::Speed>, FieldText<&SavedGameRecord::Speed>,
   [](const GameState& s) -> double { return s.SpeedItem; },
   [](Game& g, double v) { SpinSpeedCommand(g, static_cast<int>(v)); },
   NoAmount, ApplyNoAmount, 6, 4},
  {"BannerOn", KeyKind::MenuDigit, "0", 1, "0",
   StoreField<&SavedGameRecord::BannerOn>, FieldText<&SavedGameRecord::BannerOn>,
   [](const GameState& s) -> double { return s.BannerItem; },
   [](Game& g, double v) { BannerCommand(g, static_cast<int>(v)); },
   NoAmount, ApplyNoAmount, 7, 2},
};
// clang-format on

constexpr int kLoadSteps = 15;

QString SectionOf(int slot) {
  return slot == kCurrentGameSlot ? kCurrentGame : QStringLiteral("Saved Game #%1").arg(slot + 1);
}

QString Text(const char* latin1) { return QString::fromLatin1(latin1); }

// The menu item a loaded digit names. Anything but a digit of an item the menu has (a minus
// sign, a letter, nothing) loads as the fresh choice.
int MenuItemOf(const GameKey& key, const QString& text) {
  const QString digit = text.trimmed();
  if (digit.size() == 1 && digit[0].isDigit()) {
    const int item = digit[0].digitValue();
    if (item >= 0 && item < key.menuItems) return item;
  }
  return static_cast<int>(LeadingNumber(Text(key.fresh)));
}

// An amount as the game keeps it from a file: within what the key may hold (credits, wagers,
// the pool, the loan and the pays collected are never negative; the card game's result may be),
// and rounded once, as the save writes it, so that loading, saving and loading again give the
// same amount (a loan of 1500.50 loads as the 1501 the save writes).
Money LoadedAmount(const GameKey& key, const QString& text) {
  const bool signedKey = std::strcmp(key.key, "DoubleNothing") == 0;
  const Money low = signedKey ? -kLargestLoadedAmount : Money();
  const Money amount = std::clamp(Money::FromText(text), low, kLargestLoadedAmount);
  return Money::FromText(FormatNumber(amount, Text(key.pattern)));
}

int CentredTwips(int screen, int window) { return RoundedTo<int>((screen - window) / 2.0); }

int StoredPosition(const ProfileText& file, const QString& key, int centred, int limit) {
  const QString stored = file.read(kSettings, key, QString::number(centred), kPositionCapacity);
  const double value = LeadingNumber(stored);
  return value < limit ? RoundedTo<int>(value) : centred;
}

// The ten slots, completed: a slot or key that is missing (a file under 750 bytes, a slot lost to
// a hand edit or to a crash of an older version) gets its fresh value, and everything present,
// a slot the player made by hand in a small file included, is kept. A file too small to hold
// the slots also leaves the record holding the fresh values, as a fresh file would.
void CompleteSlots(GameState& state, ProfileText& file) {
  SavedGameRecord& record = state.SavedGame;
  if (file.readSize() < kUsefulFileSize) {
    for (const GameKey& key : kGameKeys) {
      if (key.kind != KeyKind::Name) key.store(record, Text(key.fresh));
    }
  }
  for (int slot = 0; slot < 10; ++slot) {
    const QString section = SectionOf(slot);
    const QString name = QStringLiteral("Game #%1").arg(slot + 1);
    for (const GameKey& key : kGameKeys) {
      const QString keyName = Text(key.key);
      if (file.hasKey(section, keyName)) continue;
      const QString fresh = key.kind == KeyKind::Name ? name : Text(key.fresh);
      file.write(section, keyName, fresh.leftJustified(key.width, QLatin1Char(' ')));
    }
  }
}

// SaveGame's writes of one game section, from the game state through the record. A wager
// placed on the lines but not yet spun (no spin is running) is still the player's money: the
// current game holds it as credits, not as a bet, as the program's end gives it back.
void WriteGame(GameState& table, ProfileText& file, int slot, const QString& name) {
  GameState state = table;
  if (slot == kCurrentGameSlot && table.ControlsEnabled == 1) ReturnWager(state);
  SavedGameRecord& record = table.SavedGame;
  const QString section = SectionOf(slot);
  for (const GameKey& key : kGameKeys) {
    QString value;
    switch (key.kind) {
      case KeyKind::Name:
        key.store(record, name);
        value = key.field(record);
        break;
      case KeyKind::Amount:
        value = FormatNumber(key.amount(state), Text(key.pattern));
        key.store(record, value);
        break;
      case KeyKind::Number:
        value = FormatNumber(key.current(state), Text(key.pattern));
        key.store(record, value);
        break;
      case KeyKind::MenuDigit: {
        // A menu without a checked item leaves its field as it was.
        const double item = key.current(state);
        if (item >= 0 && item < key.menuItems) {
          key.store(record, FormatNumber(item, Text(key.pattern)));
        }
        value = key.field(record);
        break;
      }
    }
    file.write(section, Text(key.key), value);
  }
}

// The current game names the last spin sequence it includes, so that a start-up can tell a
// history file that is behind or ahead of it (the two files are two commits).
void WriteLastRecord(const Game& game, ProfileText& file) {
  file.write(kCurrentGame, LastRecordKey(), LastRecordText(game.history));
}

// The commit of one save. The folder is made again when it has gone (or was never made), and
// one that cannot be made gives its own reason.
bool CommitSave(Game& game, ProfileBatch& batch) {
  QString reason;
  if (MakeFolders(QFileInfo(batch.path()).absolutePath(), &reason)) {
    if (batch.commit()) return true;
    reason = batch.errorString();
  }
  TellSaveFailure(game, game.saveFailureTold,
                  QCoreApplication::translate("GameFile", "The game could not be saved to %1 (%2).")
                      .arg(QDir::toNativeSeparators(batch.path()), reason),
                  QCoreApplication::translate("GameFile",
                                              "  You can go on playing, but the game is "
                                              "not kept until a save succeeds."),
                  QCoreApplication::translate("GameFile", "Game Not Saved"));
  return false;
}

}  // namespace

void TellSaveFailure(Game& game, bool& told, const QString& what, const QString& advice,
                     const QString& title) {
  if (!told && game.window != nullptr && !game.window->IsClosing()) {
    told = true;
    game.window->ShowMessage(what + advice, title);
  } else {
    std::fprintf(stderr, "velmora: %s\n", qPrintable(what));
  }
}

bool InitGameFile(Game& game) {
  ProfileBatch batch(GameFilePath(game.state));
  CompleteSlots(game.state, batch.text());
  return CommitSave(game, batch);
}

bool SaveGame(Game& game, int slot, const QString& name) {
  GameState& state = game.state;
  ProfileBatch batch(GameFilePath(state));
  CompleteSlots(state, batch.text());
  // A file that lost its current game gets it back with any save; written before the slot so
  // the record is left holding the slot's name.
  if (slot != kCurrentGameSlot && !batch.text().hasSection(kCurrentGame)) {
    WriteGame(state, batch.text(), kCurrentGameSlot, kCurrentGameName);
    WriteLastRecord(game, batch.text());
  }
  WriteGame(state, batch.text(), slot, name);
  if (slot == kCurrentGameSlot) WriteLastRecord(game, batch.text());
  return CommitSave(game, batch);
}

void LoadGame(Game& game, int slot) {
  // The menu handlers below change the game step by step; the loaded game is one change.
  struct KeepHeld {
    Game& game;
    explicit KeepHeld(Game& g) : game(g) { ++game.keepHeld; }
    ~KeepHeld() { --game.keepHeld; }
  } held(game);
  GameState& state = game.state;
  SavedGameRecord& record = state.SavedGame;
  ProfileText file;
  // A file that cannot be read loads as an empty one: every key keeps the game's value.
  ProfileFile(GameFilePath(state)).load(file);
  const QString section = SectionOf(slot);

  constexpr int keyCount = static_cast<int>(std::size(kGameKeys));
  QString loaded[keyCount];
  for (int i = 0; i < keyCount; ++i) {
    const GameKey& key = kGameKeys[i];
    QString fallback;
    int capacity = key.width;
    switch (key.kind) {
      case KeyKind::Name:
        fallback = key.field(record);
        break;
      case KeyKind::Amount:
        fallback = FormatNumber(key.amount(state), Text(key.pattern));
        capacity = kNumberCapacity;
        break;
      case KeyKind::Number:
        fallback = FormatNumber(key.current(state), Text(key.pattern));
        capacity = kNumberCapacity;
        break;
      case KeyKind::MenuDigit:
        fallback = Text(key.fresh);
        break;
    }
    loaded[i] = file.read(section, Text(key.key), fallback, capacity);
    key.store(record, loaded[i]);
  }

  for (int step = 1; step <= kLoadSteps; ++step) {
    for (int i = 0; i < keyCount; ++i) {
      const GameKey& key = kGameKeys[i];
      if (key.loadStep != step) continue;
      if (key.kind == KeyKind::Amount) {
        key.applyAmount(game, LoadedAmount(key, loaded[i]));
        continue;
      }
      if (key.kind == KeyKind::MenuDigit) {
        key.apply(game, MenuItemOf(key, loaded[i]));
        continue;
      }
      key.apply(game, std::clamp(LeadingNumber(loaded[i]), key.lowest, key.highest));
    }
  }
  // A last bet is whole coins of the coin value, 1 to 64 of them; any other is no bet at all.
  if (!IsWholeCoinBet(state, state.LastBet)) state.LastBet = Money();
  BuildReelStrips(game);
}

TwipsPoint RestoredWindowPosition(Game& game, const ScreenTwips& screen) {
  ProfileText file;
  ProfileFile(GameFilePath(game.state)).load(file);
  const int centreLeft = CentredTwips(screen.screenWidth, screen.windowWidth);
  const int centreTop = CentredTwips(screen.screenHeight, screen.windowHeight);
  TwipsPoint pos;
  pos.left = StoredPosition(file, QStringLiteral("LeftPos"), centreLeft, screen.screenWidth);
  pos.top = StoredPosition(file, QStringLiteral("TopPos"), centreTop, screen.screenHeight);
  return pos;
}

namespace {

bool ExitSaveAt(Game& game, const TwipsPoint* windowPos, const ScreenTwips& screen) {
  GameState& state = game.state;
  ProfileBatch batch(GameFilePath(state));
  ProfileText& file = batch.text();
  if (windowPos != nullptr && windowPos->left < screen.screenWidth &&
      windowPos->top < screen.screenHeight) {
    file.write(kSettings, QStringLiteral("LeftPos"), QString::number(windowPos->left));
    file.write(kSettings, QStringLiteral("TopPos"), QString::number(windowPos->top));
  }
  CompleteSlots(state, file);
  WriteGame(state, file, kCurrentGameSlot, kCurrentGameName);
  WriteLastRecord(game, file);
  return CommitSave(game, batch);
}

}  // namespace

bool ExitSave(Game& game, TwipsPoint windowPos, const ScreenTwips& screen) {
  return ExitSaveAt(game, &windowPos, screen);
}

bool ExitSave(Game& game) { return ExitSaveAt(game, nullptr, ScreenTwips{}); }

QString LastRecordKey() { return QStringLiteral("LastRecord"); }

QString LastRecordOf(const GameState& state) {
  return ProfileFile(GameFilePath(state)).read(kCurrentGame, LastRecordKey(), QString(), 64);
}

bool SaveCurrentGame(Game& game) { return SaveGame(game, kCurrentGameSlot, kCurrentGameName); }

namespace {

// The choices of the Options menu that belong to the player rather than to a game, in the order
// they follow the older keys of Settings.
struct ChoiceKey {
  const char* key;
  int16_t GameState::*field;
  int highest;  // the values are 0 .. highest
};
constexpr ChoiceKey kChoiceKeys[] = {
    {"SoundOn", &GameState::SoundOn, 1},
    {"DigitColor", &GameState::DigitColor, kYellowDigits},
    {"PayLinesOn", &GameState::PayLinesOn, 1},
    {"RealityCheck", &GameState::realityCheckItem, kRealityCheckItems - 1},
};
constexpr int kChoiceCapacity = 9;

}  // namespace

bool SaveChoices(Game& game) {
  ProfileBatch batch(GameFilePath(game.state));
  for (const ChoiceKey& choice : kChoiceKeys)
    batch.write(kSettings, Text(choice.key), QString::number(game.state.*choice.field));
  return CommitSave(game, batch);
}

void LoadChoices(Game& game) {
  ProfileText file;
  ProfileFile(GameFilePath(game.state)).load(file);
  for (const ChoiceKey& choice : kChoiceKeys) {
    bool number = false;
    const int value =
        file.read(kSettings, Text(choice.key), QString(), kChoiceCapacity).trimmed().toInt(&number);
    if (number && value >= 0 && value <= choice.highest)
      game.state.*choice.field = static_cast<int16_t>(value);
  }
}

bool SaveBannerText(Game& game) {
  ProfileBatch batch(GameFilePath(game.state));
  batch.write(kSettings, QStringLiteral("BannerText"),
              BannerTextForFile(game.state, game.state.BannerText));
  return CommitSave(game, batch);
}

ViewChoice LoadViewChoice(const Game& game) {
  ProfileText file;
  ProfileFile(GameFilePath(game.state)).load(file);
  ViewChoice choice;
  const int zoom = RoundedTo<int>(LeadingNumber(
      file.read(kSettings, QStringLiteral("Zoom"), QStringLiteral("100"), kNumberCapacity)));
  if (zoom == 100 || zoom == 150 || zoom == 200 || zoom == 300) choice.zoomPercent = zoom;
  choice.fullScreen = LeadingNumber(file.read(kSettings, QStringLiteral("FullScreen"),
                                              QStringLiteral("0"), kNumberCapacity)) == 1;
  return choice;
}

bool SaveViewChoice(Game& game, const ViewChoice& choice) {
  ProfileBatch batch(GameFilePath(game.state));
  batch.write(kSettings, QStringLiteral("Zoom"), QString::number(choice.zoomPercent));
  batch.write(kSettings, QStringLiteral("FullScreen"),
              choice.fullScreen ? QStringLiteral("1") : QStringLiteral("0"));
  return CommitSave(game, batch);
}

}  // namespace velmora
