// Reading and committing the history file.
#include "HistoryFile.h"

#include <QFile>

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
  QFile file(HistoryFilePath(game.state));
  std::deque<SequenceRecord> records;
  if (file.open(QIODevice::ReadOnly) && file.size() <= kLargestHistoryFile)
    records = HistoryFromJson(file.readAll());
  game.history.setRecords(std::move(records));
}

bool SaveHistory(Game& game) {
  return CommitFile(HistoryFilePath(game.state), HistoryToJson(game.history.records()));
}

void ClearHistory(Game& game) {
  game.history.clear();
  SaveHistory(game);
}

}  // namespace velmora
