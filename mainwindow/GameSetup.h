// A running game on the real services: the random source (seeded when VELMORA_SEED is set), the
// clock, the sound, the state from the game file, the artwork, and the main window loaded. The
// program and the window benchmark both start the game through it.
#pragma once

#include <QString>
#include <memory>

#include "drawing/ShownGame.h"
#include "platform/AudioWorker.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/WavePlayer.h"

namespace velmora {

class Slots;

// Fills every picture of the machine's hidden sheets from the artwork (symbols, digits, coins,
// eraser, buttons, logo) at a device pixel ratio, and puts the pictures the game draws itself
// at that ratio. The strip pictures are built by the game from the symbol sheet.
void LoadMachineArt(Graphics& graphics, double ratio = 1.0);
class RunningGame {
 public:
  // The game file lives in gameFileDir; sounds and the manual are found from programDir.
  RunningGame(const QString& programDir, const QString& gameFileDir);
  ~RunningGame();
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;

  ShownGame& game() { return game_; }
  Slots& window() { return *window_; }

 private:
  SystemRandom systemRandom_;
  std::unique_ptr<SeededRandom> seeded_;
  SystemClock clock_;
  WavePlayer sound_;
  ShownGame game_;
  std::unique_ptr<Slots> window_;
};

}  // namespace velmora
