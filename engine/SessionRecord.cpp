// Keeping the session chart's points and the play time.
#include "SessionRecord.h"

#include "GameState.h"

namespace velmora {

namespace {

// The clock's ticks wrap like a 32-bit tick counter; a difference of two stays right across a
// wrap for runs shorter than 49 days.
int64_t Since(uint32_t from, uint32_t to) { return static_cast<int64_t>(to - from); }

}  // namespace

void SessionRecord::setPoints(std::vector<SessionPoint> points, uint32_t tick) {
  points_ = std::move(points);
  unsaved_ = 0;
  dropped_ = false;
  open_ = false;
  playedBefore_ = points_.empty() ? 0 : points_.back().playedMs;
  tableSince_ = tick;
}

void SessionRecord::clear(uint32_t tick) { setPoints({}, tick); }

void SessionRecord::beginSequence(const GameState& s) {
  open_ = true;
  current_ = SessionPoint{};
  // The wager is already taken from the credits when the sequence opens.
  current_.wager = s.Wager;
  current_.creditsBefore = s.Credits + s.Wager;
  current_.borrowed = s.Borrowed;
}

void SessionRecord::endSequence(const GameState& s, uint32_t tick) {
  if (!open_) return;
  open_ = false;
  current_.spinNumber = s.Spins[static_cast<size_t>(s.VariantIndex)];
  current_.creditsAfter = s.Credits;
  current_.playedMs = playedMs(tick);
  ++run_.spins;
  run_.bet += current_.wager;
  run_.net += current_.creditsAfter - current_.creditsBefore;
  if (!enabled_) return;
  points_.push_back(current_);
  ++unsaved_;
  if (points_.size() >= 2 * kSessionPointsKept) {
    points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(
                                                         points_.size() - kSessionPointsKept));
    dropped_ = true;
    if (unsaved_ > points_.size()) unsaved_ = points_.size();
  }
}

int64_t SessionRecord::playedMs(uint32_t tick) const {
  return playedBefore_ + Since(tableSince_, tick);
}

void SessionRecord::startRun(uint32_t tick) {
  runSince_ = tick;
  run_ = RunFigures{};
}

int64_t SessionRecord::runMs(uint32_t tick) const { return Since(runSince_, tick); }

}  // namespace velmora
