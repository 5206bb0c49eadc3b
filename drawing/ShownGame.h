// The game as the windows show it: the engine's game and the hidden pictures its windows draw
// from. The engine acts on the game alone; the pictures belong to the windows.
#pragma once

#include "Graphics.h"
#include "engine/Game.h"

namespace velmora {

struct ShownGame : Game {
  Graphics graphics;
  CardSheets cards;
};

}  // namespace velmora
