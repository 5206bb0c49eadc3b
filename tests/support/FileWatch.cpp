// Rename counting through inotify, and the file-size limit through RLIMIT_FSIZE.
#include "FileWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>
#include <csignal>
#include <cstring>

namespace velmora::testing {

RenameWatch::RenameWatch(const QString& directory) {
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // IN_MOVED_TO reports a name only when a rename arrives in the directory, so plain writes to a
  // file are not counted.
  if (fd_ >= 0) inotify_add_watch(fd_, QFile::encodeName(directory).constData(), IN_MOVED_TO);
}

RenameWatch::~RenameWatch() {
  if (fd_ >= 0) ::close(fd_);
}

// Each call drains the queued events into counted_, so totals grow across calls; -1 means inotify
// could not start.
int RenameWatch::renamesTo(const QString& name) {
  if (fd_ < 0) return -1;
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got <= 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0) ++counted_[QFile::decodeName(event->name)];
      // Records vary in size: len covers the name and its padding.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return counted_.value(name);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  // The signal is ignored before the limit drops, and the destructor undoes both in reverse order.
  oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &old_);
  rlimit limit = old_;
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &old_);
  std::signal(SIGXFSZ, oldHandler_);
}

}  // namespace velmora::testing
