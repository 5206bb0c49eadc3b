// Test aids for the game file on disk: counting the renames that replace a file (each commit
// is one), and a file-size limit that makes writes fail as a full disk does.
#pragma once

#include <sys/resource.h>

#include <QHash>
#include <QString>

namespace velmora::testing {

// Watches one directory; renamesTo() counts the files renamed onto `name` since the start.
class RenameWatch {
 public:
  explicit RenameWatch(const QString& directory);
  ~RenameWatch();
  RenameWatch(const RenameWatch&) = delete;
  RenameWatch& operator=(const RenameWatch&) = delete;
  int renamesTo(const QString& name);

 private:
  int fd_ = -1;
  QHash<QString, int> counted_;
};

// While it lives, no file of this process may grow past `bytes`: a write beyond fails with
// EFBIG (the signal that would end the process is ignored meanwhile).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

}  // namespace velmora::testing
