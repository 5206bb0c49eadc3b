// The headless machine and its tallies.
#include "Simulation.h"

#include <iterator>
#include <stdexcept>

#include "engine/GameHistory.h"
#include "engine/Procedures.h"
#include "engine/SoundCues.h"
#include "engine/Winnings.h"

namespace velmora::sim {

Tally& Tally::operator+=(const Tally& o) {
  paidSpins += o.paidSpins;
  cherryRollSpins += o.cherryRollSpins;
  barRollSpins += o.barRollSpins;
  hits += o.hits;
  poolsWon += o.poolsWon;
  wagered += o.wagered;
  lines += o.lines;
  sevens += o.sevens;
  allFruit += o.allFruit;
  bellPool += o.bellPool;
  cherryRolls += o.cherryRolls;
  barRolls += o.barRolls;
  total += o.total;
  poolLeft += o.poolLeft;
  return *this;
}

void SilentWindow::DrawSpinCounter() {
  const GameState& s = game_.state;
  switch (s.ReelMode) {
    case kCherryRollReels:
      ++tally_.cherryRollSpins;
      break;
    case kBarRollReels:
      ++tally_.barRollSpins;
      break;
    default:
      ++tally_.paidSpins;
      tally_.wagered += s.Wager;
      break;
  }
}

void SilentWindow::PlayStopSound() { velmora::PlayStopSound(game_); }
void SilentWindow::PlayBetSound() { velmora::PlayBetSound(game_); }
void SilentWindow::PlayNamedSound(int index) { velmora::PlayNamedSound(game_, index); }
void SilentWindow::PlayNumberedSound() { velmora::PlayNumberedSound(game_); }

void SilentWindow::ShowPayoffs() {
  GameState& s = game_.state;
  tally_.total += s.SpinWin;
  if (s.ReelMode == kCherryRollReels) {
    tally_.cherryRolls += s.SpinWin;
  } else if (s.ReelMode == kBarRollReels) {
    tally_.barRolls += s.SpinWin;
  } else {
    // The win taken apart the way the evaluation put it together.
    ++tally_.hits;
    for (int line = 0; line < kLines; ++line) tally_.lines += LineAmount(s, line);
    tally_.sevens += SevensWin(s);
    tally_.allFruit += AllFruitWin(s);
    if (PoolWon(s)) {
      tally_.bellPool += PoolWin(s);
      ++tally_.poolsWon;
    }
  }
  // Every win is taken as Auto Spin takes it.
  TakeShownWin(game_, true);
}

Machine::Machine(int coins, int coinItem, std::unique_ptr<Random> random, bool keepHistory)
    : coins_(coins), random_(random ? std::move(random) : std::make_unique<SystemRandom>()) {
  game_.history.setEnabled(keepHistory);
  game_.session.setEnabled(keepHistory);
  game_.random = random_.get();
  game_.clock = &clock_;
  game_.window = &window_;
  game_.playFrames = false;
  GameState& s = game_.state;
  // A new game as the New Game command starts it, without its banner text (no game file here).
  SelectGameVariant(s, 0);
  s.VariantIndex = 0;
  BuildReelStrips(game_);
  ResetGameState(s);
  BetAmountCommand(game_, coinItem);
  SetRestFrame(s);
}

void Machine::PlayPaidSpin() {
  GameState& s = game_.state;
  const Money stake = s.CoinValue * coins_;
  // Credits never run out: borrowing is not a win and is not counted as one.
  while (s.Credits < stake) BorrowCommand(game_, 0);
  // The coins go on as a player puts them on: eights first, then single coins. The 64th coin
  // starts the spin by itself.
  for (int i = 0; i < coins_ / 8; ++i) BetCommand(game_, 8);
  for (int i = 0; i < coins_ % 8; ++i) BetCommand(game_, 1);
  if (coins_ < 64) SpinCommand(game_);
  if (window_.messages != 0) throw std::logic_error("the machine refused a bet or a spin");
}

void Machine::Play(int64_t spins, std::atomic<int64_t>* done) {
  for (int64_t i = 0; i < spins; ++i) {
    PlayPaidSpin();
    if (done && (i & 1023) == 1023) done->fetch_add(1024, std::memory_order_relaxed);
  }
  if (done) done->fetch_add(spins & 1023, std::memory_order_relaxed);
}

Tally Machine::Finish() {
  Tally t = tally_;
  t.poolLeft = game_.state.CurrentPool();
  return t;
}

int CoinItemOf(Money coinValue) {
  for (int i = 0; i < static_cast<int>(std::size(kCoinRows)); ++i) {
    if (coinValue == kCoinRows[i].CoinValue) return i;
  }
  return -1;
}

}  // namespace velmora::sim
