// Everything the game's procedures act on: the state, the hidden pictures, the random source,
// the clock and the main window.
#pragma once

#include "GameState.h"
#include "Graphics.h"

namespace velmora {

class Random;
class Clock;
class GameWindow;
class WavePlayer;

struct Game {
  GameState state;
  Graphics graphics;
  Random* random = nullptr;
  Clock* clock = nullptr;
  GameWindow* window = nullptr;
  WavePlayer* sound = nullptr;  // null: silent (simulator, most tests)
};

}  // namespace velmora
