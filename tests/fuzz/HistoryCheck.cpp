// The history file check: a start-up's read of any bytes, the limits of every record read, and
// a save and a second read that give the same records and the same bytes.
#include "HistoryCheck.h"

#include <QFile>

#include "engine/Game.h"
#include "engine/GameHistory.h"
#include "engine/QuietWindow.h"
#include "persistence/HistoryFile.h"

namespace velmora::fuzz {

namespace {

// Plants arbitrary bytes as the history file, loads them as a game would, and holds every record
// to its limits. The records must also equal those parsed directly from the bytes. They are then
// saved, read and saved again: the records must not change, and the second save must write the
// same bytes as the first. The first fault found ends the check and is returned as text, with any
// message the window collected during a failed save.
class SaveWindow : public QuietWindow {
 public:
  void ShowMessage(const QString& text, const QString&) override { shown += text; }
  QString shown;
};

bool Amount(Money m) { return -Money::Max() <= m && m <= Money::Max(); }

bool SpinKeepsLimits(const SpinRecord& spin, bool roll) {
  // A paid spin must have reel mode 0 and a roll 1 or 2, so a record put in the wrong place fails
  // even if its other values are in range.
  if (roll ? (spin.reelMode < 1 || spin.reelMode > 2) : spin.reelMode != 0) return false;
  for (const int16_t symbol : spin.symbols) {
    // The range test relies on Seven being the lowest symbol value and Blank the highest; a symbol
    // added outside them would be refused.
    if (symbol < Seven || symbol > Blank) return false;
  }
  for (const int16_t pay : spin.linePays) {
    if (pay < 0) return false;
  }
  for (const Money win : spin.lineWins) {
    if (!Amount(win)) return false;
  }
  for (const CardGuess& guess : spin.cards) {
    if (guess.card < 1 || guess.card > 52 || !Amount(guess.stakeAfter)) return false;
  }
  return spin.sevenCount >= 0 && spin.sevenCount <= kWheels && spin.tripleSevenCount >= 0 &&
         spin.tripleSevenCount <= kWheels && Amount(spin.win) && Amount(spin.kept) &&
         Amount(spin.sevens) && Amount(spin.allFruit) && Amount(spin.pool) &&
         Amount(spin.rollSevens);
}

QString LimitsBroken(const std::deque<SequenceRecord>& records) {
  if (records.size() > static_cast<size_t>(kHistoryRecords)) return QStringLiteral("more than ten");
  for (const SequenceRecord& r : records) {
    // Each fault carries the record's spin number, and the caller wraps it: a bad roll in spin 12
    // reads "after a read, a roll (spin 12) is out of its limits".
    const QString at = QStringLiteral(" (spin %1)").arg(r.spinNumber);
    if (r.spinNumber < 0) return QStringLiteral("a negative spin number") + at;
    if (!r.time.isValid()) return QStringLiteral("no time") + at;
    for (const int16_t coins : r.lineCoins) {
      if (coins < 0 || coins > kMaxWagerCoins) return QStringLiteral("line coins") + at;
    }
    if (!Amount(r.coinValue) || !Amount(r.wager) || !Amount(r.creditsBefore) ||
        !Amount(r.creditsAfter))
      return QStringLiteral("an amount") + at;
    if (!SpinKeepsLimits(r.paid, false)) return QStringLiteral("the paid spin") + at;
    for (const SpinRecord& roll : r.rolls) {
      if (!SpinKeepsLimits(roll, true)) return QStringLiteral("a roll") + at;
    }
  }
  return {};
}

QByteArray ContentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QString CheckHistoryFile(const QByteArray& bytes, const QString& directory) {
  static SaveWindow window;
  static Game game;
  game.window = &window;
  game.historyFailureTold = false;
  window.shown.clear();
  game.state.WindowsDir = directory + QLatin1Char('/');
  const QString path = HistoryFilePath(game.state);
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
      return QStringLiteral("cannot plant the file");
  }

  LoadHistory(game);
  // This has to be a copy, since the load after the save refills the same history and a reference
  // would compare the records with themselves.
  const std::deque<SequenceRecord> first = game.history.records();
  if (QString broken = LimitsBroken(first); !broken.isEmpty())
    return QStringLiteral("after a read, %1 is out of its limits").arg(broken);
  if (first != HistoryFromJson(bytes)) return QStringLiteral("the file reads unlike its text");

  if (!SaveHistory(game)) return QStringLiteral("the save failed: ") + window.shown;
  // Kept before the second save overwrites the file. The input itself is no reference for the
  // bytes, as it may be laid out differently or not be valid JSON at all.
  const QByteArray saved = ContentOf(path);
  LoadHistory(game);
  if (game.history.records() != first)
    return QStringLiteral("saving and reading again changed the records");
  if (!SaveHistory(game)) return QStringLiteral("the second save failed: ") + window.shown;
  if (ContentOf(path) != saved) return QStringLiteral("a second save changed the bytes");
  return {};
}

}  // namespace velmora::fuzz
