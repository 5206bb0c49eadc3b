// Reading and committing the history file.
#include "HistoryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "GameFile.h"
#include "engine/Game.h"
#include "platform/ProfileFile.h"

namespace velmora {

namespace {

// A history file is a few kilobytes; anything far larger is not one, and is not read whole.
constexpr qint64 kLargestHistoryFile = 4 * 1024 * 1024;

}  // namespace

QString HistoryFilePath(const GameState& state) {
  return state.WindowsDir + QStringLiteral("VELMOHIS.json");
}

void LoadHistory(Game& game) {
  QByteArray bytes;
  QString reason;
  std::deque<SequenceRecord> records;
  // Something there that is not a history the game can read (a folder, a FIFO, a device, a
  // giant, an unreadable file) is not the game's to replace: the saves say so instead.
  game.historyRefused =
      !ReadRegularFile(HistoryFilePath(game.state), kLargestHistoryFile, bytes, nullptr, &reason);
  game.historyRefusal = reason;
  if (!game.historyRefused) records = HistoryFromJson(bytes);
  game.history.setRecords(std::move(records));
  // The game file and the history are two commits: a program ended between them leaves the
  // history one behind (after a sequence) or one ahead (at the exit). The game file decides.
  ReconcileHistory(game.history, LastRecordOf(game.state));
}

bool SaveHistory(Game& game) {
  const QString path = HistoryFilePath(game.state);
  QString reason = game.historyRefusal;
  if (!game.historyRefused && MakeFolders(QFileInfo(path).absolutePath(), &reason) &&
      CommitFile(path, HistoryToJson(game.history.records()), &reason)) {
    return true;
  }
  TellSaveFailure(
      game, game.historyFailureTold,
      QCoreApplication::translate("GameFile", "The game history could not be saved to %1 (%2).")
          .arg(QDir::toNativeSeparators(path), reason),
      QCoreApplication::translate("GameFile",
                                  "  You can go on playing, but the last spins are not kept "
                                  "until a save succeeds."),
      QCoreApplication::translate("GameFile", "History Not Saved"));
  return false;
}

void ClearHistory(Game& game) {
  game.history.clear();
  SaveHistory(game);
}

}  // namespace velmora
