// The atomic replacement of a file.
#include "FileCommit.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velmora {

namespace {

// After the rename the new directory entry must reach the disk too, or a crash could bring
// back the old file (or none).
void SyncDirectory(const QString& filePath) {
  const QByteArray dir = QFile::encodeName(QFileInfo(filePath).absolutePath());
  const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool CommitFile(const QString& path, const QByteArray& bytes, QString* reason) {
  QSaveFile file(path);
  file.setDirectWriteFallback(false);
  auto failed = [&] {
    if (reason) *reason = file.errorString();
    file.cancelWriting();
    return false;
  };
  if (!file.open(QIODevice::WriteOnly)) return failed();
  if (file.write(bytes) != bytes.size()) return failed();
  if (!file.commit()) {
    if (reason) *reason = file.errorString();
    return false;
  }
  SyncDirectory(path);
  return true;
}

}  // namespace velmora
