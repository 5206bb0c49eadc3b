// The game's recall: each spin sequence recorded as the engine plays it (the paid spin, its
// free rolls, how each win ended, the counters and credits before and after), the last ten of
// them kept, and their JSON form, which the history file and the simulator both write.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "GameState.h"

namespace velmora {

struct Game;

inline constexpr int kHistoryRecords = 10;
inline constexpr int kHistoryVersion = 1;

// How a win left the results window.
enum class WinEnding : int8_t {
  None,                // no win, or the sequence ended before the win was settled
  Taken,               // the player pressed Take
  TakenAutomatically,  // Auto Spin's automatic take, or taken while the window was minimised
  CardGame,            // Double: played in the card game
};

// One guess of the card game: the card turned, the guess and what was at stake after it.
struct CardGuess {
  int16_t card = 0;  // 1..52, as CardRankOf and CardSuitOf read it
  bool higher = false;
  bool won = false;
  Money stakeAfter;  // doubled after a right guess, nothing after a wrong one
  bool operator==(const CardGuess&) const = default;
};

// One spin as it came to rest and was paid.
struct SpinRecord {
  int16_t reelMode = 0;                    // 0 the paid spin, 1 a Cherry Roll, 2 a Bar Roll
  std::array<int16_t, kWheels> symbols{};  // wheel 0..8, row by row
  std::array<int16_t, kLines> linePays{};  // each line's pay per coin
  std::array<Money, kLines> lineWins{};    // each line's win
  int16_t sevenCount = 0;
  int16_t tripleSevenCount = 0;
  Money sevens;      // the Sevens' multiple of the wager
  Money allFruit;    // nine fruit
  Money pool;        // the bell pool won
  Money rollSevens;  // a roll's TripleSevens
  Money win;         // the whole win as evaluated
  WinEnding ending = WinEnding::None;
  std::vector<CardGuess> cards;  // the card game, guess by guess
  Money kept;                    // what the win put into the credits
  bool operator==(const SpinRecord&) const = default;
};

// One spin sequence: the paid spin and the free rolls it played.
struct SequenceRecord {
  int32_t spinNumber = 0;  // the paid spin's number
  QDateTime time;          // when it started, local time to the second
  Money coinValue;
  Money wager;
  std::array<int16_t, kLines> lineCoins{};
  int16_t bellsBefore = 0;
  int16_t bellsAfter = 0;
  int16_t cherriesBefore = 0;
  int16_t cherriesAfter = 0;
  Money creditsBefore;  // before the wager was taken
  Money creditsAfter;
  SpinRecord paid;
  std::vector<SpinRecord> rolls;
  // False for a sequence the game file includes but whose record never reached the history
  // file (the program ended between the two commits): only its number and the credits after it
  // are known, and the window says "record not kept".
  bool kept = true;
  bool operator==(const SequenceRecord&) const = default;
};

// The spin just evaluated as the history records it (its win not yet settled).
SpinRecord SpinRecordOf(const GameState& state);

class GameHistory {
 public:
  // The kept sequences, newest first, at most ten.
  const std::deque<SequenceRecord>& records() const { return records_; }
  void setRecords(std::deque<SequenceRecord> records);
  void clear();

  // The spin sequence's side. A sequence opens once its wager is placed; each evaluated spin
  // is added, with the end of its win; the sequence is kept when it ends. One left open (the
  // program closing mid-spin) is never kept.
  void beginSequence(const GameState& state);
  void recordSpin(const GameState& state);
  void noteTaken(Money kept, bool automatically);
  void noteCardGuess(int card, bool higher, bool won, Money stakeAfter);
  void noteCardGameEnd(Money kept);
  void endSequence(const GameState& state);
  bool recording() const { return current_.has_value(); }
  // Off, no sequence is recorded (a simulation that keeps no history runs without the cost).
  void setEnabled(bool enabled) { enabled_ = enabled; }

  // Where the time of a sequence comes from (tests set a fixed one).
  std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

 private:
  SpinRecord* lastSpin();

  std::deque<SequenceRecord> records_;
  std::optional<SequenceRecord> current_;
  bool enabled_ = true;
};

// The sequence a saved game names as the last one it includes: its spin number and the credits
// after it, as "57 1234.50"; "0" when the game has no record yet.
QString LastRecordText(const GameHistory& history);
// The history made consistent with the game file that names `lastRecord` (LastRecordText's
// form): a record the game never reached is dropped, and a missing last record stands as one
// not kept. An empty or unreadable text (a file from before the key) changes nothing. True when
// the records changed.
bool ReconcileHistory(GameHistory& history, const QString& lastRecord);

// The Take of the results window, noted in the history: the win goes into the credits.
void TakeShownWin(Game& game, bool automatically);

// The history file's text: a JSON object with its format name, version and the records.
QByteArray HistoryToJson(const std::deque<SequenceRecord>& records);
// The records of a history file's text, at most ten; none for a text that is not one (empty,
// damaged, another program's, another version).
std::deque<SequenceRecord> HistoryFromJson(const QByteArray& text);

}  // namespace velmora
