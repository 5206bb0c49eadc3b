// Holding the game folder through a lock file beside the game file.
#include "GameFolderLock.h"

#include <QDir>

namespace velmora {

QString GameFolderLockPath(const QString& folder) {
  return QDir(folder).filePath(QStringLiteral("VELMO.lock"));
}

GameFolderLock::GameFolderLock(const QString& folder)
    : path_(GameFolderLockPath(folder)), lock_(path_) {
  // A game may run for days: its lock is never old enough to be taken from a process that
  // still runs. Only a lock whose process has gone (killed, crashed) is taken over.
  lock_.setStaleLockTime(0);
}

GameFolderLock::~GameFolderLock() = default;

GameFolderLock::Result GameFolderLock::tryLock() {
  if (lock_.isLocked()) return Result::Taken;
  if (lock_.tryLock(0)) return Result::Taken;
  return lock_.error() == QLockFile::LockFailedError ? Result::HeldByAnother : Result::Unavailable;
}

qint64 GameFolderLock::holder() const {
  qint64 pid = 0;
  QString host;
  QString application;
  if (!lock_.getLockInfo(&pid, &host, &application)) return 0;
  return pid;
}

}  // namespace velmora
