// Options > Reality Check: every 15, 30 or 60 minutes of the program's run (or never), at the
// end of the spin sequence in play, a message tells the time played this session, its spins,
// the amount bet and the net result, and asks whether to keep playing. The time is the game's
// own clock, so tests run it as fast as they like.
#pragma once

#include <QString>
#include <cstdint>

namespace velmora {

struct Game;

// The items of the Reality Check menu, and the minutes between checks of each (0: Off).
inline constexpr int kRealityCheckItems = 4;
inline constexpr int kRealityCheckMinutes[kRealityCheckItems] = {0, 15, 30, 60};

// The menu command: item 0..3 checked; the next check a whole interval from now. Another
// item is none the menu has, and changes nothing.
void RealityCheckCommand(Game& game, int item);
// The setting as the game file restores it at start-up: the first check an interval into the
// run.
void SetRealityCheck(Game& game, int item);
// A check is due: the interval has passed since the run began or since the last check.
bool RealityCheckDue(Game& game);
// The message: time played this session, spins, amount bet and net result.
QString RealityCheckText(Game& game);
// At the end of a spin sequence: a check that is due is shown, and the next one follows an
// interval after it. False when the player chose Quit (the window is on its way out).
bool RunRealityCheck(Game& game);

}  // namespace velmora
