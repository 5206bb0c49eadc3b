// The record behind the session chart: one point for every completed spin sequence of the game
// on the table (the last 100,000 kept), the game's play time on the injected clock, and the
// figures of the program's run that the reality checks report.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Money.h"

namespace velmora {

struct GameState;

// A completed spin sequence as the chart shows it.
struct SessionPoint {
  int32_t spinNumber = 0;  // the paid spin's number in the game
  Money creditsBefore;     // before the wager was taken
  Money creditsAfter;      // once every win of the sequence was settled
  Money wager;             // the paid spin's (free rolls take none)
  Money borrowed;        // Borrowed as the sequence began: a rise from the point before is a Borrow
  int64_t playedMs = 0;  // the game's play time when the sequence ended
  // What the sequence put into the credits: its wins as kept (after any card game).
  Money won() const { return creditsAfter - creditsBefore + wager; }
  bool operator==(const SessionPoint&) const = default;
};

inline constexpr size_t kSessionPointsKept = 100000;

// What the program's run has played so far (the session a reality check reports).
struct RunFigures {
  int64_t spins = 0;  // paid spin sequences
  Money bet;
  Money net;  // won less bet
};

class SessionRecord {
 public:
  // Oldest first. At least the last kSessionPointsKept points are kept; the record holds at
  // most twice that before it lets the oldest go, so dropping them is rare.
  const std::vector<SessionPoint>& points() const { return points_; }
  // The points of a stored record; its play time goes on from the last of them.
  void setPoints(std::vector<SessionPoint> points, uint32_t tick);
  // New Game: an empty record, the play time from naught.
  void clear(uint32_t tick);

  // A sequence's wager is placed; it ends with its wins settled.
  void beginSequence(const GameState& state);
  void endSequence(const GameState& state, uint32_t tick);
  // Points added since the record was last stored, the newest last; `dropped` tells how many
  // of the oldest went since then (the stored record must then be written afresh).
  size_t unsaved() const { return unsaved_; }
  bool droppedSinceSaved() const { return dropped_; }
  void markSaved() {
    unsaved_ = 0;
    dropped_ = false;
  }

  // The game's play time: what the stored record held plus the clock's time since this run
  // took the game on. Milliseconds.
  int64_t playedMs(uint32_t tick) const;
  // The program's run: its play time since it started and what it played.
  void startRun(uint32_t tick);
  int64_t runMs(uint32_t tick) const;
  const RunFigures& run() const { return run_; }
  // Off, no point is kept (a simulation that draws no chart runs without the cost).
  void setEnabled(bool enabled) { enabled_ = enabled; }

 private:
  std::vector<SessionPoint> points_;
  size_t unsaved_ = 0;
  bool dropped_ = false;
  int64_t playedBefore_ = 0;  // the game's play time when this run took it on
  uint32_t tableSince_ = 0;   // the tick of that moment
  uint32_t runSince_ = 0;
  RunFigures run_;
  bool open_ = false;
  bool enabled_ = true;
  SessionPoint current_;
};

}  // namespace velmora
