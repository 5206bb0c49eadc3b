// The headless machine: the real engine driven with a window that draws nothing and takes every
// win, a clock that never waits, and the tallies of a run of paid spins.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/Game.h"
#include "engine/GameWindow.h"
#include "engine/QuietWindow.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace velmora::sim {

// What a run paid, by source, to the cent.
struct Tally {
  int64_t paidSpins = 0;
  int64_t cherryRollSpins = 0;
  int64_t barRollSpins = 0;
  int64_t hits = 0;  // paid spins whose own evaluation paid
  int64_t poolsWon = 0;
  Money wagered;
  Money lines;
  Money sevens;
  Money allFruit;
  Money bellPool;
  Money cherryRolls;
  Money barRolls;
  Money total;  // every win credited, as the game credits it
  Money poolLeft;

  Tally& operator+=(const Tally& other);
  bool operator==(const Tally&) const = default;
};

// Ticks move on by one per look and a wait never waits, should a frame ever be played.
class InstantClock final : public Clock {
 public:
  uint32_t tickCount() override { return ++now_; }
  bool waitUntil(uint32_t tick) override {
    if (static_cast<int32_t>(tick - now_) > 0) now_ = tick;
    return true;
  }

 private:
  uint32_t now_ = 0;
};

// The main window of a machine nobody watches: nothing drawn or heard, every win taken.
class SilentWindow final : public QuietWindow {
 public:
  SilentWindow(Game& game, Tally& tally) : game_(game), tally_(tally) {}

  void DrawSpinCounter() override;  // called once per spin, when it is counted
  // The game's own cues, silent without a wave player; the loss cue still reseeds, so the
  // random stream is the one the game draws from.
  void PlayStopSound() override;
  void PlayBetSound() override;
  void PlayNamedSound(int index) override;
  void PlayNumberedSound() override;
  void ShowPayoffs() override;  // Take: credits the win and books it by source
  void ShowMessage(const QString&, const QString&) override { ++messages; }

  int64_t messages = 0;  // a refused bet or spin: the driver has gone wrong

 private:
  Game& game_;
  Tally& tally_;
};

// One machine with its own random stream, playing paid spins of `coins` coins.
class Machine {
 public:
  // `random` null: the production generator with its time-mixed reseeds. With `keepHistory`
  // the machine records its last ten spin sequences and its session chart's points as the game
  // does.
  Machine(int coins, int coinItem, std::unique_ptr<Random> random, bool keepHistory = false);
  // Plays `spins` paid spins (each with the free rolls it brings), adding them to the tally;
  // `done` counts paid spins as they finish.
  void Play(int64_t spins, std::atomic<int64_t>* done = nullptr);
  // Exactly one paid spin and its free rolls.
  void PlayPaidSpin();
  const Tally& tally() const { return tally_; }
  Tally Finish();  // the tally with the pool still in hand
  Game& game() { return game_; }

 private:
  int coins_;
  Tally tally_;
  Game game_;
  std::unique_ptr<Random> random_;
  InstantClock clock_;
  SilentWindow window_{game_, tally_};
};

// Bet Amount menu item of a coin value ($1, 50c, 25c, 10c, 5c), or -1.
int CoinItemOf(Money coinValue);

}  // namespace velmora::sim
