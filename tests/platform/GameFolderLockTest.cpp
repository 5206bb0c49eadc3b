// The game folder's lock: one holder at a time, a lock left by a process that died taken over,
// a folder that cannot hold a lock reported as such.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/GameFolderLock.h"

namespace velmora {
namespace {

using Result = GameFolderLock::Result;

// A lock file left as a process that was killed leaves it: taken by a child that ends at once
// without letting go.
void LeaveLockOfADeadProcess(const QString& folder) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    GameFolderLock lock(folder);
    ::_exit(lock.tryLock() == Result::Taken ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
}

TEST(GameFolderLock, OneHolderAtATimeAndADeadHoldersLockIsTakenOver) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.path() + QLatin1Char('/');
  EXPECT_EQ(GameFolderLockPath(folder), dir.path() + QStringLiteral("/VELMO.lock"));

  {
    GameFolderLock first(folder);
    ASSERT_EQ(first.tryLock(), Result::Taken);
    EXPECT_TRUE(first.isLocked());
    GameFolderLock second(dir.path());
    EXPECT_EQ(second.tryLock(), Result::HeldByAnother);
    EXPECT_EQ(second.holder(), ::getpid());
    EXPECT_EQ(first.tryLock(), Result::Taken) << "the holder keeps it";
  }
  EXPECT_FALSE(QFile::exists(GameFolderLockPath(folder))) << "let go at the end of the run";

  LeaveLockOfADeadProcess(folder);
  ASSERT_TRUE(QFile::exists(GameFolderLockPath(folder)));
  GameFolderLock after(folder);
  EXPECT_EQ(after.tryLock(), Result::Taken) << "the dead process's lock is taken over";
}

TEST(GameFolderLock, AFolderThatCannotHoldALockIsReported) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile file(dir.filePath(QStringLiteral("plain")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  for (const QString& folder :
       {dir.filePath(QStringLiteral("plain")), dir.filePath(QStringLiteral("absent/folder"))}) {
    SCOPED_TRACE(folder.toStdString());
    GameFolderLock lock(folder);
    EXPECT_EQ(lock.tryLock(), Result::Unavailable);
    EXPECT_FALSE(lock.isLocked());
  }
}

}  // namespace
}  // namespace velmora
