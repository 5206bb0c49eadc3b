// One check of the history file over any bytes: the bytes stand as VELMOHIS.json, the history
// is read at a start-up, written again and read back, and what was read must keep its limits
// and come back the same. Shared by the fuzzer entry and the corpus test.
#pragma once

#include <QByteArray>
#include <QString>

namespace velmora::fuzz {

// Runs the check with the history file in `directory`. Returns what went wrong, or an empty text.
QString CheckHistoryFile(const QByteArray& bytes, const QString& directory);

}  // namespace velmora::fuzz
