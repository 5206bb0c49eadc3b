// One check of the game file over any bytes: the bytes stand as VELMO.INI, every key of every
// slot is read, each game is loaded onto a table, the current game is saved, and loading and
// saving again must give the same bytes, with every loaded value inside its limits. Shared by
// the fuzzer entry and the corpus test.
#pragma once

#include <QByteArray>
#include <QString>

namespace velmora::fuzz {

// Runs the check with the game file in `directory`. Returns what went wrong, or an empty text.
QString CheckGameFile(const QByteArray& bytes, const QString& directory);

}  // namespace velmora::fuzz
