// The libFuzzer entry for the history file (built with clang when VELMORA_FUZZ is on): any bytes
// as VELMOHIS.json through the check; a fault found aborts with its description.
#include <QDir>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "HistoryCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A folder in memory when there is one, so the fsync of every save costs nothing.
  static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                               ? QStringLiteral("/dev/shm/velmora-fuzz-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/velmora-fuzz-XXXXXX"));
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString fault = velmora::fuzz::CheckHistoryFile(bytes, dir.path());
  if (!fault.isEmpty()) {
    std::fprintf(stderr, "history file fault: %s\n", qPrintable(fault));
    std::abort();
  }
  return 0;
}
