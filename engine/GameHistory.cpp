// Recording the spin sequences, keeping the last ten, and their JSON form.
#include "GameHistory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "Game.h"
#include "Winnings.h"
#include "platform/NumberFormat.h"

namespace velmora {

namespace {

// Builds a record of one spin sequence while it is played, and turns the finished records into
// JSON and back. The open sequence sits in current_: beginSequence fills it, recordSpin adds the
// paid spin first and then the rolls, the note methods mark how the latest spin's win ended, and
// endSequence moves it to the front of records_. Without an open sequence those later calls do
// nothing. The writing functions and Reader mirror each other key by key, so a change to one side
// needs the same change on the other. ReconcileHistory works on finished records only, matching
// them to the text that LastRecordText produces.
const QString kFormat = QStringLiteral("velmora-history");

// --- Writing ---------------------------------------------------------------------------------

QString AmountText(Money amount) { return FormatNumber(amount, QStringLiteral("0.00")); }

template <typename Array>
QJsonArray NumbersOf(const Array& values) {
  // The values keep their array order, because Reader::numbers puts them back by position alone.
  QJsonArray out;
  for (const auto v : values) out.append(static_cast<int>(v));
  return out;
}

// These texts are also what Reader::ending compares against, so changing one makes files already
// written with it unreadable.
QString EndingText(WinEnding ending) {
  switch (ending) {
    case WinEnding::Taken:
      return QStringLiteral("taken");
    case WinEnding::TakenAutomatically:
      return QStringLiteral("taken automatically");
    case WinEnding::CardGame:
      return QStringLiteral("card game");
    case WinEnding::None:
      break;
  }
  return QStringLiteral("none");
}

// Fields are written even when they are zero or empty, because Reader::spin treats an absent key
// as a failure. Amounts go out as text with two decimals, not as JSON numbers, so they don't pass
// through floating point.
QJsonObject SpinToJson(const SpinRecord& spin) {
  QJsonObject o;
  o[QStringLiteral("reelMode")] = spin.reelMode;
  o[QStringLiteral("symbols")] = NumbersOf(spin.symbols);
  o[QStringLiteral("linePays")] = NumbersOf(spin.linePays);
  QJsonArray lineWins;
  for (const Money m : spin.lineWins) lineWins.append(AmountText(m));
  o[QStringLiteral("lineWins")] = lineWins;
  o[QStringLiteral("sevenCount")] = spin.sevenCount;
  o[QStringLiteral("tripleSevenCount")] = spin.tripleSevenCount;
  o[QStringLiteral("sevens")] = AmountText(spin.sevens);
  o[QStringLiteral("allFruit")] = AmountText(spin.allFruit);
  o[QStringLiteral("pool")] = AmountText(spin.pool);
  o[QStringLiteral("rollSevens")] = AmountText(spin.rollSevens);
  o[QStringLiteral("win")] = AmountText(spin.win);
  o[QStringLiteral("ending")] = EndingText(spin.ending);
  QJsonArray cards;
  for (const CardGuess& g : spin.cards) {
    QJsonObject c;
    c[QStringLiteral("card")] = g.card;
    c[QStringLiteral("guess")] = g.higher ? QStringLiteral("higher") : QStringLiteral("lower");
    c[QStringLiteral("won")] = g.won;
    c[QStringLiteral("stake")] = AmountText(g.stakeAfter);
    cards.append(c);
  }
  o[QStringLiteral("cards")] = cards;
  o[QStringLiteral("kept")] = AmountText(spin.kept);
  return o;
}

QJsonObject SequenceToJson(const SequenceRecord& r) {
  QJsonObject o;
  o[QStringLiteral("spin")] = r.spinNumber;
  // The short form has exactly three keys: spin, kept and creditsAfter. Reader::sequence checks
  // that count, so a key added here must be allowed for there.
  if (!r.kept) {
    o[QStringLiteral("kept")] = false;
    o[QStringLiteral("creditsAfter")] = AmountText(r.creditsAfter);
    return o;
  }
  // This form carries no milliseconds. beginSequence has already cut them off, so a record read
  // back can compare equal to the one written.
  o[QStringLiteral("time")] = r.time.toString(Qt::ISODate);
  o[QStringLiteral("coinValue")] = AmountText(r.coinValue);
  o[QStringLiteral("wager")] = AmountText(r.wager);
  o[QStringLiteral("lineCoins")] = NumbersOf(r.lineCoins);
  o[QStringLiteral("bells")] = QJsonArray{r.bellsBefore, r.bellsAfter};
  o[QStringLiteral("cherries")] = QJsonArray{r.cherriesBefore, r.cherriesAfter};
  o[QStringLiteral("credits")] =
      QJsonArray{AmountText(r.creditsBefore), AmountText(r.creditsAfter)};
  o[QStringLiteral("paid")] = SpinToJson(r.paid);
  QJsonArray rolls;
  for (const SpinRecord& roll : r.rolls) rolls.append(SpinToJson(roll));
  o[QStringLiteral("rolls")] = rolls;
  return o;
}

// --- Reading: every field checked; one bad field makes the whole text no history -------------

struct Reader {
  // Once false it stays false, and reading goes on with placeholder values. Nothing a Reader
  // returns may be used before this flag has been checked.
  bool ok = true;

  // Accepts whole numbers from low to high, both included: with 1 and 52, 52 passes while 0, 53
  // and 3.5 fail. An absent key arrives as an undefined value and fails the first test.
  int number(const QJsonValue& v, int low, int high) {
    if (!v.isDouble()) return fail();
    const double d = v.toDouble();
    // The range first: converting a number far outside any integer (1e308) is undefined.
    if (!(d >= low && d <= high) || d != std::floor(d)) return fail();
    return static_cast<int>(d);
  }
  // Takes only the form AmountText is expected to write: 1234.50 and -0.50 pass, while 12.5,
  // 1,234.50 and a bare JSON number fail.
  Money amount(const QJsonValue& v) {
    static const QRegularExpression pattern(QStringLiteral(R"(^-?\d{1,16}\.\d\d$)"));
    if (!v.isString() || !pattern.match(v.toString()).hasMatch()) {
      fail();
      return Money();
    }
    return Money::FromText(v.toString());
  }
  // The array must have exactly N entries; otherwise out is left as it was. The bounds passed in
  // must fit int16_t, since the checked number is narrowed to it.
  template <size_t N>
  void numbers(const QJsonValue& v, std::array<int16_t, N>& out, int low, int high) {
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() != static_cast<qsizetype>(N)) {
      fail();
      return;
    }
    for (size_t i = 0; i < N; ++i)
      out[i] = static_cast<int16_t>(number(a[static_cast<qsizetype>(i)], low, high));
  }
  // A value that isn't a string reads as empty text here, which matches none of the endings and so
  // fails.
  WinEnding ending(const QJsonValue& v) {
    for (WinEnding e :
         {WinEnding::None, WinEnding::Taken, WinEnding::TakenAutomatically, WinEnding::CardGame}) {
      if (v.toString() == EndingText(e)) return e;
    }
    fail();
    return WinEnding::None;
  }
  // Returns 0 so that number can record the failure and leave in one statement.
  int fail() {
    ok = false;
    return 0;
  }

  SpinRecord spin(const QJsonValue& value, bool roll) {
    SpinRecord s;
    const QJsonObject o = value.toObject();
    if (!value.isObject()) {
      fail();
      return s;
    }
    // The caller's place in the record decides the range: a paid spin must have mode 0, a roll
    // must have 1 or 2.
    s.reelMode =
        static_cast<int16_t>(number(o[QStringLiteral("reelMode")], roll ? 1 : 0, roll ? 2 : 0));
    numbers(o[QStringLiteral("symbols")], s.symbols, Seven, Blank);
    numbers(o[QStringLiteral("linePays")], s.linePays, 0, 32767);
    const QJsonArray wins = o[QStringLiteral("lineWins")].toArray();
    // A wrong count fails the record, yet the loop still runs. It is bounded by both sizes, so
    // neither a short nor a long list is indexed past its end.
    if (wins.size() != kLines) fail();
    for (int i = 0; i < kLines && i < wins.size(); ++i)
      s.lineWins[static_cast<size_t>(i)] = amount(wins[i]);
    s.sevenCount = static_cast<int16_t>(number(o[QStringLiteral("sevenCount")], 0, kWheels));
    s.tripleSevenCount =
        static_cast<int16_t>(number(o[QStringLiteral("tripleSevenCount")], 0, kWheels));
    s.sevens = amount(o[QStringLiteral("sevens")]);
    s.allFruit = amount(o[QStringLiteral("allFruit")]);
    s.pool = amount(o[QStringLiteral("pool")]);
    s.rollSevens = amount(o[QStringLiteral("rollSevens")]);
    s.win = amount(o[QStringLiteral("win")]);
    s.ending = ending(o[QStringLiteral("ending")]);
    const QJsonValue cards = o[QStringLiteral("cards")];
    if (!cards.isArray()) fail();
    // The number of guesses has no limit here. An empty list is valid and means that no card was
    // played.
    for (const QJsonValue& c : cards.toArray()) {
      const QJsonObject g = c.toObject();
      CardGuess guess;
      guess.card = static_cast<int16_t>(number(g[QStringLiteral("card")], 1, 52));
      const QString said = g[QStringLiteral("guess")].toString();
      if (said != QStringLiteral("higher") && said != QStringLiteral("lower")) fail();
      guess.higher = said == QStringLiteral("higher");
      if (!g[QStringLiteral("won")].isBool()) fail();
      guess.won = g[QStringLiteral("won")].toBool();
      guess.stakeAfter = amount(g[QStringLiteral("stake")]);
      s.cards.push_back(guess);
    }
    s.kept = amount(o[QStringLiteral("kept")]);
    return s;
  }

  SequenceRecord sequence(const QJsonValue& value) {
    SequenceRecord r;
    const QJsonObject o = value.toObject();
    if (!value.isObject()) {
      fail();
      return r;
    }
    // The upper bound is that of spinNumber's own type, so the value fits without overflow.
    r.spinNumber = number(o[QStringLiteral("spin")], 0, std::numeric_limits<int32_t>::max());
    // A fully recorded sequence is written without this key, so its mere presence selects the
    // short form. A value of true is therefore refused too.
    if (o.contains(QStringLiteral("kept"))) {
      // A record not kept holds its number and the credits after it, nothing else.
      if (o[QStringLiteral("kept")] != QJsonValue(false) || o.size() != 3) fail();
      r.kept = false;
      r.creditsAfter = amount(o[QStringLiteral("creditsAfter")]);
      return r;
    }
    r.time = QDateTime::fromString(o[QStringLiteral("time")].toString(), Qt::ISODate);
    if (!r.time.isValid()) fail();
    r.coinValue = amount(o[QStringLiteral("coinValue")]);
    r.wager = amount(o[QStringLiteral("wager")]);
    numbers(o[QStringLiteral("lineCoins")], r.lineCoins, 0, kMaxWagerCoins);
    // Before and after travel as a pair, so they are read into a two-element array first. If the
    // pair has the wrong length, both stay 0 and the record fails.
    std::array<int16_t, 2> bells{}, cherries{};
    numbers(o[QStringLiteral("bells")], bells, -32768, 32767);
    numbers(o[QStringLiteral("cherries")], cherries, -32768, 32767);
    r.bellsBefore = bells[0];
    r.bellsAfter = bells[1];
    r.cherriesBefore = cherries[0];
    r.cherriesAfter = cherries[1];
    const QJsonArray credits = o[QStringLiteral("credits")].toArray();
    if (credits.size() != 2) {
      fail();
    } else {
      r.creditsBefore = amount(credits[0]);
      r.creditsAfter = amount(credits[1]);
    }
    r.paid = spin(o[QStringLiteral("paid")], false);
    const QJsonValue rolls = o[QStringLiteral("rolls")];
    if (!rolls.isArray()) fail();
    // Passing true makes a paid spin among the rolls a failure.
    for (const QJsonValue& roll : rolls.toArray()) r.rolls.push_back(spin(roll, true));
    return r;
  }
};

}  // namespace

// Expects the newest record first, because the surplus is dropped from the back.
void GameHistory::setRecords(std::deque<SequenceRecord> records) {
  records_ = std::move(records);
  while (records_.size() > kHistoryRecords) records_.pop_back();
}

// An open sequence is discarded as well, so a later endSequence adds nothing until beginSequence
// has run again.
void GameHistory::clear() {
  records_.clear();
  current_.reset();
}

// Call it after the wager has been taken: with 98.00 left after a wager of 2.00, creditsBefore
// becomes 100.00. A sequence still open is replaced without being kept. When recording is disabled
// nothing opens.
void GameHistory::beginSequence(const GameState& s) {
  if (!enabled_) return;
  SequenceRecord r;
  r.time = now();
  // To the second: what the file keeps is what is shown.
  r.time = r.time.addMSecs(-r.time.time().msec());
  r.coinValue = s.CoinValue;
  r.wager = s.Wager;
  r.bellsBefore = s.Bells;
  r.cherriesBefore = s.Cherries;
  // The wager has left the credits already; the record starts from what the player had.
  r.creditsBefore = s.Credits + s.Wager;
  current_ = std::move(r);
}

// Reads the reels and counts as they stand, so it must run after the spin is evaluated and before
// the next one changes them. The ending, cards and kept amount stay at their defaults for the note
// methods to fill.
SpinRecord SpinRecordOf(const GameState& s) {
  SpinRecord spin;
  spin.reelMode = s.ReelMode;
  for (int w = 0; w < kWheels; ++w) spin.symbols[static_cast<size_t>(w)] = SymbolOnWheel(s, w);
  for (int line = 0; line < kLines; ++line) {
    const size_t i = static_cast<size_t>(line);
    // The state's LineWins holds the small per-line figure, not money, and goes into linePays. The
    // record's own lineWins gets the amount from LineAmount.
    spin.linePays[i] = s.LineWins[i];
    spin.lineWins[i] = LineAmount(s, line);
  }
  spin.sevenCount = s.SevenCount;
  spin.tripleSevenCount = s.TripleSevenCount;
  // The bonus amounts depend on the mode: a paid spin can have sevens, all fruit and the pool, a
  // roll only rollSevens. The others remain at their default.
  if (s.ReelMode == 0) {
    spin.sevens = SevensWin(s);
    spin.allFruit = AllFruitWin(s);
    spin.pool = PoolWin(s);
  } else if (s.TripleSevenCount > 0) {
    spin.rollSevens = RollSevensWin(s);
  }
  spin.win = s.SpinWin;
  return spin;
}

void GameHistory::recordSpin(const GameState& s) {
  if (!current_) return;
  SpinRecord spin = SpinRecordOf(s);
  // The mode alone decides where the spin goes: mode 0 overwrites paid and sets the number and
  // line coins, any other mode appends a roll. The spin counter must already stand at this spin's
  // number.
  if (s.ReelMode == 0) {
    current_->spinNumber = s.Spins[static_cast<size_t>(s.VariantIndex)];
    current_->lineCoins = {};
    for (int line = 0; line < kLines; ++line)
      current_->lineCoins[static_cast<size_t>(line)] = s.LineCoins[static_cast<size_t>(line)];
    current_->paid = std::move(spin);
  } else {
    current_->rolls.push_back(std::move(spin));
  }
}

// Gives the latest roll, or the paid spin if there are no rolls, and null when no sequence is
// open. Use the pointer at once: adding another roll may move the vector's elements.
SpinRecord* GameHistory::lastSpin() {
  if (!current_) return nullptr;
  return current_->rolls.empty() ? &current_->paid : &current_->rolls.back();
}

// The win is credited to the latest recorded spin, so this must be called before the next
// recordSpin.
void GameHistory::noteTaken(Money kept, bool automatically) {
  if (SpinRecord* spin = lastSpin()) {
    spin->ending = automatically ? WinEnding::TakenAutomatically : WinEnding::Taken;
    spin->kept = kept;
  }
}

// Only the guess is added; the amount finally kept is set by noteCardGameEnd.
void GameHistory::noteCardGuess(int card, bool higher, bool won, Money stakeAfter) {
  if (SpinRecord* spin = lastSpin()) {
    spin->ending = WinEnding::CardGame;
    spin->cards.push_back({static_cast<int16_t>(card), higher, won, stakeAfter});
  }
}

void GameHistory::noteCardGameEnd(Money kept) {
  if (SpinRecord* spin = lastSpin()) {
    spin->ending = WinEnding::CardGame;
    spin->kept = kept;
  }
}

void GameHistory::endSequence(const GameState& s) {
  if (!current_) return;
  current_->bellsAfter = s.Bells;
  current_->cherriesAfter = s.Cherries;
  current_->creditsAfter = s.Credits;
  // Moving out of the optional doesn't empty it, so the reset that follows is what closes the
  // sequence and makes recording() false.
  records_.push_front(std::move(*current_));
  current_.reset();
  while (records_.size() > kHistoryRecords) records_.pop_back();
}

QString LastRecordText(const GameHistory& history) {
  if (history.records().empty()) return QStringLiteral("0");
  const SequenceRecord& last = history.records().front();
  return QStringLiteral("%1 %2").arg(last.spinNumber).arg(AmountText(last.creditsAfter));
}

bool ReconcileHistory(GameHistory& history, const QString& lastRecord) {
  static const QRegularExpression pattern(
      QStringLiteral(R"(^\s*(\d{1,10})(?:\s+(-?\d{1,16}\.\d\d))?\s*$)"));
  const QRegularExpressionMatch match = pattern.match(lastRecord);
  if (!match.hasMatch()) return false;
  bool isNumber = false;
  const qlonglong spin = match.captured(1).toLongLong(&isNumber);
  // The pattern allows ten digits, so 9999999999 gets this far although it is beyond int32_t. Such
  // text leaves the history unchanged.
  if (!isNumber || spin > std::numeric_limits<int32_t>::max()) return false;
  const Money credits = Money::FromText(match.captured(2));
  std::deque<SequenceRecord> records = history.records();
  bool changed = false;
  // Newest first: what the game file never reached is at the front.
  while (!records.empty() &&
         (records.front().spinNumber > spin ||
          (records.front().spinNumber == spin && records.front().creditsAfter != credits))) {
    records.pop_front();
    changed = true;
  }
  if (spin > 0 && (records.empty() || records.front().spinNumber != spin)) {
    SequenceRecord missing;
    missing.spinNumber = static_cast<int32_t>(spin);
    missing.creditsAfter = credits;
    missing.kept = false;
    records.push_front(std::move(missing));
    changed = true;
  }
  if (changed) history.setRecords(std::move(records));
  return changed;
}

// SpinWin is read after TakeWin, so the history notes the value that stands once the take is done.
void TakeShownWin(Game& game, bool automatically) {
  TakeWin(game.state);
  game.history.noteTaken(game.state.SpinWin, automatically);
}

// Writes as many records as it is given, in their order; the limit of ten is applied by
// GameHistory and on reading.
QByteArray HistoryToJson(const std::deque<SequenceRecord>& records) {
  QJsonObject root;
  root[QStringLiteral("format")] = kFormat;
  root[QStringLiteral("version")] = kHistoryVersion;
  QJsonArray list;
  for (const SequenceRecord& r : records) list.append(SequenceToJson(r));
  root[QStringLiteral("records")] = list;
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::deque<SequenceRecord> HistoryFromJson(const QByteArray& text) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return {};
  const QJsonObject root = doc.object();
  if (root[QStringLiteral("format")].toString() != kFormat) return {};
  if (!root[QStringLiteral("version")].isDouble() ||
      root[QStringLiteral("version")].toDouble() != kHistoryVersion)
    return {};
  if (!root[QStringLiteral("records")].isArray()) return {};
  Reader reader;
  std::deque<SequenceRecord> records;
  for (const QJsonValue& v : root[QStringLiteral("records")].toArray()) {
    // Entries after the tenth are neither read nor checked, so a bad one there doesn't spoil the
    // rest.
    if (records.size() == kHistoryRecords) break;
    records.push_back(reader.sequence(v));
    // One bad record discards the good ones before it as well, so the caller gets a complete list
    // or an empty one.
    if (!reader.ok) return {};
  }
  return records;
}

}  // namespace velmora
