// The lock that makes one process the only writer of a game folder: a lock file beside
// VELMO.INI, held for as long as the game runs, and taken over when the process that left it no
// longer runs.
#pragma once

#include <QLockFile>
#include <QString>

namespace velmora {

class GameFolderLock {
 public:
  enum class Result {
    Taken,          // this process holds the folder now
    HeldByAnother,  // a running process holds it
    Unavailable,    // no lock file can be made there (no folder, a read-only one): unguarded
  };

  // `folder` is the folder of the game file (with or without its trailing slash).
  explicit GameFolderLock(const QString& folder);
  ~GameFolderLock();
  GameFolderLock(const GameFolderLock&) = delete;
  GameFolderLock& operator=(const GameFolderLock&) = delete;

  Result tryLock();
  bool isLocked() const { return lock_.isLocked(); }
  void unlock() { lock_.unlock(); }
  // The process that holds the folder, as its lock file names it; 0 when unknown.
  qint64 holder() const;
  const QString& path() const { return path_; }

 private:
  QString path_;
  QLockFile lock_;
};

// The name of the lock file in the game folder.
QString GameFolderLockPath(const QString& folder);

}  // namespace velmora
