// The history file VELMOHIS.json beside the game file: the last ten spin sequences of the game
// on the table, kept apart so that the game file keeps its own layout.
#pragma once

#include <QString>

namespace velmora {

struct Game;
struct GameState;

// WindowsDir + "VELMOHIS.json".
QString HistoryFilePath(const GameState& state);
// Start-up: the records the file holds. A missing, damaged or foreign file gives an empty
// history; the game goes on either way. The records are then made to agree with the game file's
// current game (ReconcileHistory): it is the game on the table. Something there that cannot be read
// as a file (a folder, a FIFO, a device, a file far too large or unreadable) also gives none, and
// is never written over: every save of the run fails.
void LoadHistory(Game& game);
// After every spin sequence: the records in one atomic commit. False when it could not be
// written (the file on disk is then as it was); the first failure of a run is told to the
// player as a failed save of the game file is.
bool SaveHistory(Game& game);
// New Game and Load: the records belonged to the game that left the table.
void ClearHistory(Game& game);

}  // namespace velmora
