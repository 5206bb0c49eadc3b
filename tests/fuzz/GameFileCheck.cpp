// The game file check: the reads, loads and saves a player's file goes through, and the limits
// each loaded value must keep.
#include "GameFileCheck.h"

#include <QFile>
#include <array>

#include "engine/Game.h"
#include "engine/GameWindow.h"
#include "engine/Procedures.h"
#include "engine/QuietWindow.h"
#include "persistence/GameFile.h"
#include "platform/Money.h"
#include "platform/ProfileFile.h"
#include "platform/Random.h"

namespace velmora::fuzz {

namespace {

// The menu handlers a load runs ask the window for redraws; nothing is shown here.
class LoadWindow : public QuietWindow {
 public:
  bool IsMinimized() const override { return true; }
  // Messages pile up until the check clears them, and a failed save hands them back as its reason.
  void ShowMessage(const QString& text, const QString&) override { shown += text; }
  QString shown;
};

const char* const kGameKeys[] = {"GameName",      "Credits",   "BonusPool", "TotalWagers",
                                 "DoubleNothing", "CherryPts", "PoolPts",   "BarPts",
                                 "Borrowed",      "Spins",     "LastBet",   "Cherries",
                                 "Bells",         "Coins",     "Speed",     "BannerOn"};

// Slots count from zero but section names from one: slot 0 is "Saved Game #1" and slot 9 is "Saved
// Game #10".
QString SectionOf(int slot) {
  return slot == kCurrentGameSlot ? QStringLiteral("Current Game")
                                  : QStringLiteral("Saved Game #%1").arg(slot + 1);
}

// Amounts are whole cents held within the largest amount the game keeps.
bool Finite(Money amount) { return -Money::Max() <= amount && amount <= Money::Max(); }

// What is wrong with the game on the table after a load, or an empty text.
QString LimitsBroken(const GameState& s) {
  // Every row is worked out before the loop looks at the first, so VariantIndex must already be a
  // valid index into BonusPool when this is called. The first row that fails is the one named.
  const struct {
    const char* name;
    bool ok;
  } checks[] = {
      {"Credits", Finite(s.Credits)},
      {"Borrowed", Finite(s.Borrowed)},
      {"TotalWagers", Finite(s.TotalWagers)},
      {"DoubleNothing", Finite(s.DoubleNothing)},
      {"CherryPts", Finite(s.CherryPts)},
      {"BarPts", Finite(s.BarPts)},
      {"PoolPts", Finite(s.PoolPts)},
      {"BonusPool", Finite(s.BonusPool[static_cast<size_t>(s.VariantIndex)])},
      {"LastBet", Finite(s.LastBet)},
      {"Wager cleared", s.Wager == Money()},
      {"Coins menu", s.BetItem >= 0 && s.BetItem <= 4},
      {"Speed menu", s.SpeedItem >= 0 && s.SpeedItem <= 3},
      {"Banner menu", s.BannerItem >= 0 && s.BannerItem <= 1},
      {"FrameDelay",
       s.FrameDelay == 10 || s.FrameDelay == 25 || s.FrameDelay == 40 || s.FrameDelay == 60},
      {"GameName width", s.SavedGame.GameName.text().size() <= 40},
      {"Credits not negative", s.Credits >= Money()},
      {"Spins within the panel", s.Spins[0] >= 0 && s.Spins[0] <= 999'999'999},
      {"Cherries within the lamps", s.Cherries >= 1 && s.Cherries <= 6},
      {"Bells within the lamps", s.Bells >= 1 && s.Bells <= 3},
      {"LastBet whole coins", s.LastBet == Money() || IsWholeCoinBet(s, s.LastBet)},
  };
  for (const auto& check : checks) {
    if (!check.ok) return QStringLiteral("after a load, %1 is out of its limits").arg(check.name);
  }
  return {};
}

// What a load puts on the table, to compare a first load with the reload of its save.
struct LoadedGame {
  // LoadedGameOf fills these by position and Difference names them by position, so a new value
  // takes the same place in all three and the array size grows with it.
  std::array<Money, 9> amounts;
  std::array<int, 6> numbers;
};

// The pool and the spins are those of the selected variant alone, so two snapshots can be compared
// only if the same variant was selected for both.
LoadedGame LoadedGameOf(const GameState& s) {
  return {{s.Credits, s.BonusPool[static_cast<size_t>(s.VariantIndex)], s.TotalWagers,
           s.DoubleNothing, s.CherryPts, s.PoolPts, s.BarPts, s.Borrowed, s.LastBet},
          {s.Spins[static_cast<size_t>(s.VariantIndex)], s.Cherries, s.Bells, s.BetItem,
           s.SpeedItem, s.BannerItem}};
}

QString Difference(const LoadedGame& first, const LoadedGame& again) {
  static const char* const amountNames[] = {"Credits",       "BonusPool", "TotalWagers",
                                            "DoubleNothing", "CherryPts", "PoolPts",
                                            "BarPts",        "Borrowed",  "LastBet"};
  static const char* const numberNames[] = {"Spins", "Cherries", "Bells",
                                            "Coins", "Speed",    "BannerOn"};
  // The first difference ends the comparison, amounts before numbers. Amounts are shown in cents:
  // credits going from 2.50 to 2.51 read "Credits 250 became 251".
  for (size_t i = 0; i < first.amounts.size(); ++i) {
    if (first.amounts[i] != again.amounts[i])
      return QStringLiteral("%1 %2 became %3")
          .arg(QString::fromLatin1(amountNames[i]))
          .arg(first.amounts[i].Cents())
          .arg(again.amounts[i].Cents());
  }
  for (size_t i = 0; i < first.numbers.size(); ++i) {
    if (first.numbers[i] != again.numbers[i])
      return QStringLiteral("%1 %2 became %3")
          .arg(QString::fromLatin1(numberNames[i]))
          .arg(first.numbers[i])
          .arg(again.numbers[i]);
  }
  return {};
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray ContentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QString CheckGameFile(const QByteArray& bytes, const QString& directory) {
  const QString path = directory + QStringLiteral("/VELMO.INI");
  {
    // The braces matter: leaving them closes the file, which flushes the bytes to disk before the
    // loads below open the same path.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
      return QStringLiteral("cannot plant the file");
  }

  // The text comes back byte for byte, and every read delivers at most its capacity.
  const ProfileText text(bytes);
  // The bytes are parsed from memory first and then through the disk, so the text returned tells
  // which of the two ways lost something.
  if (text.bytes() != bytes) return QStringLiteral("the text read does not give its bytes back");
  ProfileText loaded;
  if (!ProfileFile(path).load(loaded) || loaded.bytes() != bytes)
    return QStringLiteral("the file does not load as its bytes");
  for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, kCurrentGameSlot}) {
    for (const char* key : kGameKeys) {
      const QString name = QString::fromLatin1(key);
      // The default has seven characters, so a result longer than 40 can only have come from the
      // file's own text.
      if (text.read(SectionOf(slot), name, QStringLiteral("default"), 40).size() > 40)
        return QStringLiteral("a read of %1 went past its capacity").arg(name);
    }
  }
  // These three get a capacity of 254 and an empty default, unlike the 40 of the game keys above.
  for (const char* key : {"LeftPos", "TopPos", "BannerText"}) {
    if (text.read(QStringLiteral("Settings"), QString::fromLatin1(key), QString(), 254).size() >
        254)
      return QStringLiteral("a Settings read went past its capacity");
  }

  // One table for every check (its pictures are costly to make); each starts a fresh game.
  static SeededRandom random(1);
  static LoadWindow window;
  static Game game;
  game.random = &random;
  game.window = &window;
  game.playFrames = false;
  // The static game and window still hold what the last input left, so the failure flag and the
  // collected messages are cleared before this input is judged.
  game.saveFailureTold = false;
  window.shown.clear();
  GameState& s = game.state;
  // This replaces the whole state, so the folder and the variant have to be set after it. The
  // folder must be the one the input was planted in, because the saves are read back from that
  // path.
  s = GameState();
  s.WindowsDir = directory + QLatin1Char('/');
  SelectGameVariant(s, 0);
  ResetGameState(s);
  // The slots load one after another onto the same table with no reset between them, so the limits
  // must hold whatever the previous slot left there. The current game comes last because the
  // snapshot and the save below take whatever is on the table.
  for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, kCurrentGameSlot}) {
    LoadGame(game, slot);
    if (QString broken = LimitsBroken(s); !broken.isEmpty())
      return broken + QStringLiteral(" (slot %1)").arg(slot);
  }

  // The game as the file's current game loaded it must come back whole from its own save.
  const LoadedGame loadedFirst = LoadedGameOf(s);
  // The save puts the program's own text in place of the arbitrary input, so its bytes are not
  // compared with the input. They become the reference that the second save has to match.
  if (!SaveCurrentGame(game)) return QStringLiteral("the save failed: ") + window.shown;
  const QByteArray first = ContentOf(path);
  LoadGame(game, kCurrentGameSlot);
  if (QString broken = LimitsBroken(s); !broken.isEmpty())
    return broken + QStringLiteral(" (saved)");
  // Values are compared before bytes, so a value lost in the round trip is reported by its key and
  // not just as a position in the file.
  if (QString changed = Difference(loadedFirst, LoadedGameOf(s)); !changed.isEmpty())
    return QStringLiteral("a save and a reload changed the loaded game: ") + changed;
  if (!SaveCurrentGame(game)) return QStringLiteral("the second save failed: ") + window.shown;
  const QByteArray second = ContentOf(path);
  if (second != first) {
    qsizetype at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
    // Both texts agree up to the differing byte, so a line start found in the first also fits the
    // second. With "A=1\nB=25\n" against "A=1\nB=35\n" the difference is at byte 6 and the last
    // newline at 3, so both excerpts start at byte 4, with "B=25" and "B=35".
    const qsizetype lineStart = std::max<qsizetype>(0, first.lastIndexOf('\n', at) + 1);
    return QStringLiteral(
               "loading and saving again changed the file at byte %1: \"%2\" became \"%3\"")
        .arg(at)
        .arg(QString::fromLatin1(first.mid(lineStart, at - lineStart + 20)))
        .arg(QString::fromLatin1(second.mid(lineStart, at - lineStart + 20)));
  }
  return {};
}

}  // namespace velmora::fuzz
