// Everything the game's procedures act on: the state, the random source, the clock and the
// main window. The pictures the windows draw from are the windows' (drawing/ShownGame.h).
#pragma once

#include "GameHistory.h"
#include "GameState.h"
#include "SessionRecord.h"

namespace velmora {

class Random;
class Clock;
class GameWindow;
class WavePlayer;

// The figures that move when a game is played (a bet, a spin, a loan), as they stood when the
// game came on the table: a game whose figures moved since has been played.
struct TableMark {
  int32_t spins = 0;
  Money totalWagers;
  Money wager;
  Money borrowed;
  Money credits;
  bool operator==(const TableMark&) const = default;
};

struct Game {
  GameState state;
  Random* random = nullptr;
  Clock* clock = nullptr;
  GameWindow* window = nullptr;
  WavePlayer* sound = nullptr;  // null: silent (simulator, most tests)
  // False for a machine nobody watches (the simulator): a spin's plan still takes every draw,
  // but works out only the stops and the rest frame, and no frame is played.
  bool playFrames = true;
  // Set once the player has been told that the game could not be saved: told once per run.
  bool saveFailureTold = false;
  // The same for the history file; and, when what stands at the history file's name could not
  // be read as one (a folder, a FIFO, a device), that it is never written over, and why.
  bool historyFailureTold = false;
  bool historyRefused = false;
  QString historyRefusal;
  // Above 0 while a load applies a stored game through the menu handlers: their changes are
  // one change, kept once the load is done.
  int keepHeld = 0;
  // The last ten spin sequences, recorded as they are played.
  GameHistory history;
  // The game on the table when it was started or loaded.
  TableMark onTable;
  // Every spin sequence of the game for its chart, the play time and the run's figures.
  SessionRecord session;
};

inline TableMark TableMarkOf(const GameState& s) {
  return TableMark{s.Spins[static_cast<size_t>(s.VariantIndex)], s.TotalWagers, s.Wager, s.Borrowed,
                   s.Credits};
}
// The game now on the table has just been started or loaded.
inline void MarkTable(Game& game) { game.onTable = TableMarkOf(game.state); }
// Whether the game on the table has been played since it was started or loaded: replacing it
// then gives up play the player may want to keep.
inline bool PlayedSinceMarked(const Game& game) {
  return !(TableMarkOf(game.state) == game.onTable);
}

// Hands the game its services; the main window connects itself when it is made (a test passes
// its recording window here).
inline void ConnectServices(Game& game, Random& random, Clock& clock, WavePlayer* sound,
                            GameWindow* window = nullptr) {
  game.random = &random;
  game.clock = &clock;
  game.sound = sound;
  if (window) game.window = window;
}

}  // namespace velmora
