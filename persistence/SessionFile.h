// The session record VELMOSES.dat beside the game file: the points of the session chart, one
// fixed-size entry per spin sequence, appended after each sequence ahead of the game file's
// commit. Each saved-game slot keeps its own copy (VELMOSES.1.dat to VELMOSES.10.dat), so a
// loaded game brings its chart along.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "engine/SessionRecord.h"

namespace velmora {

struct Game;
struct GameState;

// WindowsDir + "VELMOSES.dat"; for saved-game slot 0..9, "VELMOSES.<slot + 1>.dat".
QString SessionFilePath(const GameState& state);
QString SessionSlotPath(const GameState& state, int slot);

// The file's bytes: a header naming the format and its version, then one entry per point, each
// with its own check, so a torn last entry (a kill mid-append) or a damaged one is seen.
QByteArray SessionRecordBytes(const std::vector<SessionPoint>& points);
// The points of a file's bytes up to the first entry that does not check out; none for bytes
// that are not such a file (empty, damaged header, another program's, another version).
std::vector<SessionPoint> SessionPointsFromBytes(const QByteArray& bytes);

// Start-up: the stored points, less any the game file never committed (a spin count above the
// game's: the program ended between the record's append and the game file's commit).
void LoadSessionRecord(Game& game);
// After a spin sequence, before the game file is committed (and at the program's end): the new
// points appended, a torn or uncommitted tail cut off first. When the oldest points have been
// let go the file is written afresh in one commit. False when it could not be written.
bool AppendSessionRecord(Game& game);
// New Game: an empty record.
void ClearSessionRecord(Game& game);
// File > Save to slot 0..9: the slot gets a copy of the record (before the game file's commit).
bool SaveSessionSlot(Game& game, int slot);
// File > Load of slot 0..9 (after LoadGame): the slot's record becomes the game's, or an empty
// one when the slot has none.
void LoadSessionSlot(Game& game, int slot);

}  // namespace velmora
