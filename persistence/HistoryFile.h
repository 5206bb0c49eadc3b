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
// history; the game goes on either way.
void LoadHistory(Game& game);
// After every spin sequence: the records in one atomic commit. False when it could not be
// written (the file on disk is then as it was).
bool SaveHistory(Game& game);
// New Game and Load: the records belonged to the game that left the table.
void ClearHistory(Game& game);

}  // namespace velmora
