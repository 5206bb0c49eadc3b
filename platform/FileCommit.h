// Replacing a whole file in one atomic step, for the files the game keeps between runs.
#pragma once

#include <QByteArray>
#include <QString>

namespace velmora {

// Writes bytes to a temporary file beside path, flushes it to the disk and renames it over
// path, then flushes the directory: the file is always wholly the old one or wholly the new.
// On failure the old file stays; false, with the reason when asked for.
bool CommitFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

}  // namespace velmora
