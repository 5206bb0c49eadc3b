// The INI game file: its text parsed once into lines and sections, key reads and writes on
// that text in memory, byte-faithful to everything a write does not change, in Windows-1252,
// and the commit that replaces the file on disk in one atomic step.
#include "ProfileFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cerrno>
#include <cstring>

namespace velmora {

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes stand for the C1 controls of the same
// number, so every byte reads as one character and writes back as the same byte.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char EncodeOne(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// The bytes whose characters count as blanks around names and values (the blanks of
// QString::trimmed, as the bytes decode).
bool IsBlank(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b == ' ' || (b >= '\t' && b <= '\r') || b == 0xA0;
}

QByteArrayView TrimmedBytes(QByteArrayView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.sliced(begin, end - begin);
}

QString Decode(QByteArrayView bytes) { return DecodeWindows1252(bytes.toByteArray()); }

bool HasLineBreak(const QString& text) {
  return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The system has no words of its own for a name that holds something other than a file.
QString NotRegularReason() {
  return QCoreApplication::translate("ProfileFile", "Not a regular file");
}

// Writes all of bytes, going on after short writes; false with errno set on a failure.
bool WriteAll(int fd, const QByteArray& bytes) {
  const char* at = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, at, static_cast<size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    at += written;
    left -= written;
  }
  return true;
}

// The temporary files of a commit are named after the file and the process that wrote them:
// VELMO.INI.<pid>-<n>.tmp. One left by a process that no longer runs (killed in the middle of
// a commit) is removed by the next commit.
QString TemporaryName(const QString& fileName, qint64 pid, int n) {
  return QStringLiteral("%1.%2-%3.tmp").arg(fileName).arg(pid).arg(n);
}

int MakeFolderLevels(const QByteArray& folder) {
  struct stat info {};
  if (::stat(folder.constData(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
  for (qsizetype at = 1; at <= folder.size(); ++at) {
    if (at < folder.size() && folder[at] != '/') continue;
    const QByteArray level = folder.first(at);
    if (::mkdir(level.constData(), 0777) == 0) continue;
    const int error = errno;
    if (error != EEXIST) return error;
    if (::stat(level.constData(), &info) != 0) return errno;
    if (!S_ISDIR(info.st_mode)) return ENOTDIR;
  }
  return 0;
}

void RemoveStaleTemporaries(const QFileInfo& target) {
  const QByteArray folder = QFile::encodeName(target.absolutePath());
  const QByteArray prefix = QFile::encodeName(target.fileName()) + '.';
  const qint64 self = ::getpid();
  DIR* dir = ::opendir(folder.constData());
  if (dir == nullptr) return;
  QList<QByteArray> stale;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArrayView name(entry->d_name);
    if (!name.startsWith(prefix) || !name.endsWith(".tmp")) continue;
    const QByteArrayView middle = name.sliced(prefix.size(), name.size() - prefix.size() - 4);
    const qsizetype dash = middle.indexOf('-');
    if (dash <= 0) continue;
    bool isPid = false;
    bool isCount = false;
    const qint64 pid = middle.first(dash).toLongLong(&isPid);
    [[maybe_unused]] const int count = middle.sliced(dash + 1).toInt(&isCount);
    if (!isPid || !isCount || pid <= 0) continue;
    // This process leaves none of its own behind, so one with its number is an older one's.
    const bool gone = pid == self || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
    if (gone) stale.push_back(folder + '/' + name.toByteArray());
  }
  ::closedir(dir);
  for (const QByteArray& path : stale) ::unlink(path.constData());
}

}  // namespace

QString DecodeWindows1252(const QByteArray& bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    out[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kHighControls[b - 0x80]) : QChar(b);
  }
  return text;
}

QByteArray EncodeWindows1252(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  // By code point, so a character outside the code page becomes one '?', not two.
  for (const char32_t c : text.toUcs4()) bytes.push_back(EncodeOne(c));
  return bytes;
}

// --- ProfileText ---------------------------------------------------------------------------

ProfileText::ProfileText(const QByteArray& bytes) : source_(bytes) {
  const char* data = source_.constData();
  const qsizetype size = source_.size();
  qsizetype begin = 0;
  while (begin < size) {
    qsizetype at = begin;
    while (at < size && data[at] != '\n' && data[at] != '\r') ++at;
    Line line;
    line.begin = begin;
    line.end = at;
    if (at == size) {
      begin = size;
    } else if (data[at] == '\r' && at + 1 < size && data[at + 1] == '\n') {
      line.ending = Ending::CRLF;
      begin = at + 2;
    } else {
      // A lone CR ends a line as an LF does.
      line.ending = data[at] == '\r' ? Ending::CR : Ending::LF;
      begin = at + 1;
    }
    const QByteArrayView trimmed = TrimmedBytes(textOf(line));
    if (trimmed.startsWith('[')) {
      const qsizetype close = trimmed.indexOf(']');
      if (close >= 0) {
        Section section;
        section.name = Decode(TrimmedBytes(trimmed.sliced(1, close - 1)));
        section.hasHeader = true;
        section.header = line;
        addSection(std::move(section));
        continue;
      }
      // An unclosed header is no key line, and no header either: its section goes on.
    } else {
      classify(line);
    }
    sections_.back().lines.push_back(std::move(line));
  }
}

void ProfileText::addSection(Section section) {
  const QString folded = section.name.toCaseFolded();
  // Reads and writes find the first section of a name; a later one of the same name is kept
  // as it stands.
  if (!firstSection_.contains(folded))
    firstSection_.insert(folded, static_cast<int>(sections_.size()));
  sections_.push_back(std::move(section));
}

QByteArrayView ProfileText::textOf(const Line& line) const {
  if (line.owned) return QByteArrayView(line.own);
  return QByteArrayView(source_).sliced(line.begin, line.end - line.begin);
}

void ProfileText::classify(Line& line) const { line.equals = textOf(line).indexOf('='); }

int ProfileText::findSection(const QString& name) const {
  return firstSection_.value(name.toCaseFolded(), -1);
}

int ProfileText::findKey(const Section& section, const QString& key) const {
  const int count = static_cast<int>(section.lines.size());
  for (int i = 0; i < count; ++i) {
    const Line& line = section.lines[static_cast<size_t>(i)];
    if (line.equals < 0) continue;
    const QByteArrayView name = TrimmedBytes(textOf(line).first(line.equals));
    // Every byte is one character, so only a name of the key's length can match it.
    if (name.size() != key.size()) continue;
    if (Decode(name).compare(key, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

bool ProfileText::hasSection(const QString& section) const { return findSection(section) >= 0; }

bool ProfileText::hasKey(const QString& section, const QString& key) const {
  const int s = findSection(section);
  return s >= 0 && findKey(sections_[static_cast<size_t>(s)], key) >= 0;
}

QString ProfileText::read(const QString& section, const QString& key, const QString& defaultValue,
                          int capacity) const {
  const qsizetype limit = capacity < 0 ? 0 : capacity;
  const int s = findSection(section);
  const int k = s < 0 ? -1 : findKey(sections_[static_cast<size_t>(s)], key);
  if (k < 0) {
    qsizetype length = defaultValue.size();
    while (length > 0 && defaultValue[length - 1].isSpace()) --length;
    return defaultValue.left(std::min(length, limit));
  }
  const Line& line = sections_[static_cast<size_t>(s)].lines[static_cast<size_t>(k)];
  QByteArrayView value = textOf(line).sliced(line.equals + 1);
  const QByteArrayView inner = TrimmedBytes(value);
  if (inner.size() >= 2 && (inner.front() == '"' || inner.front() == '\'') &&
      inner.back() == inner.front()) {
    value = inner.sliced(1, inner.size() - 2);
  }
  return Decode(value.first(std::min(value.size(), limit)));
}

ProfileText::Line* ProfileText::lastLine() {
  for (auto s = sections_.rbegin(); s != sections_.rend(); ++s) {
    if (!s->lines.empty()) return &s->lines.back();
    if (s->hasHeader) return &s->header;
  }
  return nullptr;
}

bool ProfileText::write(const QString& section, const QString& key, const QString& value) {
  // A section or key name that would break the line layout cannot be stored as such.
  if (HasLineBreak(section) || section.contains(QLatin1Char(']')) || HasLineBreak(key) ||
      key.contains(QLatin1Char('=')) || key.trimmed().startsWith(QLatin1Char('['))) {
    return false;
  }
  // A line break inside a value would end the line early and let the rest of the value pose
  // as keys or sections of its own; the file holds one line per value, so breaks become blanks.
  QString oneLine = value;
  oneLine.replace(QLatin1String("\r\n"), QLatin1String(" "));
  oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '));
  oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QByteArray encodedValue = EncodeWindows1252(oneLine);

  Line keyLine;
  keyLine.own = EncodeWindows1252(key) + '=' + encodedValue;
  keyLine.owned = true;
  keyLine.ending = Ending::CRLF;
  classify(keyLine);

  const int s = findSection(section);
  if (s < 0) {
    // The last line gets its line break before anything follows it.
    if (Line* last = lastLine(); last != nullptr && last->ending == Ending::None) {
      last->ending = Ending::CRLF;
    }
    Section added;
    const QByteArray encodedName = EncodeWindows1252(section);
    // Known by the name a later reading of the file will find in its header.
    added.name = Decode(TrimmedBytes(encodedName));
    added.hasHeader = true;
    added.header.own = '[' + encodedName + ']';
    added.header.owned = true;
    added.header.ending = Ending::CRLF;
    added.lines.push_back(std::move(keyLine));
    addSection(std::move(added));
    changed_ = true;
    return true;
  }

  Section& target = sections_[static_cast<size_t>(s)];
  if (const int k = findKey(target, key); k >= 0) {
    Line& line = target.lines[static_cast<size_t>(k)];
    const QByteArrayView old = textOf(line);
    if (old.sliced(line.equals + 1) == QByteArrayView(encodedValue)) return true;
    QByteArray replaced = old.first(line.equals + 1).toByteArray() + encodedValue;
    line.own = std::move(replaced);
    line.owned = true;
    changed_ = true;
    return true;
  }

  size_t insertAt = 0;
  for (size_t i = 0; i < target.lines.size(); ++i) {
    if (target.lines[i].equals >= 0) insertAt = i + 1;
  }
  Line& before = insertAt == 0 ? target.header : target.lines[insertAt - 1];
  if (before.ending == Ending::None) before.ending = Ending::CRLF;
  target.lines.insert(target.lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                      std::move(keyLine));
  changed_ = true;
  return true;
}

QByteArray ProfileText::bytes() const {
  QByteArray out;
  out.reserve(source_.size() + 4096);
  auto append = [this, &out](const Line& line) {
    out.append(textOf(line));
    switch (line.ending) {
      case Ending::None:
        break;
      case Ending::LF:
        out.append('\n');
        break;
      case Ending::CRLF:
        out.append("\r\n");
        break;
      case Ending::CR:
        out.append('\r');
        break;
    }
  };
  for (const Section& section : sections_) {
    if (section.hasHeader) append(section.header);
    for (const Line& line : section.lines) append(line);
  }
  return out;
}

// --- ProfileFile ---------------------------------------------------------------------------

QString ProfileFile::read(const QString& section, const QString& key, const QString& defaultValue,
                          int capacity) const {
  ProfileText text;
  if (!load(text)) text = ProfileText();
  return text.read(section, key, defaultValue, capacity);
}

bool ProfileFile::write(const QString& section, const QString& key, const QString& value) const {
  ProfileBatch batch(path_);
  if (!batch.write(section, key, value)) return false;
  return batch.commit();
}

bool ProfileFile::load(ProfileText& text, QString* reason) const {
  QByteArray bytes;
  if (!ReadRegularFile(path_, kLargestGameFile, bytes, nullptr, reason)) return false;
  text = ProfileText(bytes);
  return true;
}

bool ReadRegularFile(const QString& path, qint64 limit, QByteArray& bytes, bool* missing,
                     QString* reason) {
  bytes.clear();
  if (missing != nullptr) *missing = false;
  auto fail = [reason](const QString& why) {
    if (reason != nullptr) *reason = why;
    return false;
  };
  const QByteArray native = QFile::encodeName(path);
  // Without blocking: a FIFO of the file's name opens at once (and is refused below) instead of
  // waiting for a writer that never comes.
  const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // No file there (or no folder to hold it) reads as an empty file.
    if (errno == ENOENT || errno == ENOTDIR) {
      if (missing != nullptr) *missing = true;
      return true;
    }
    return fail(SystemReason(errno));
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    return fail(SystemReason(error));
  }
  // Only a plain file is one of ours: a folder, a FIFO, a device (a link to /dev/zero reads
  // for ever) or a socket is not read at all.
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail(S_ISDIR(info.st_mode) ? SystemReason(EISDIR) : NotRegularReason());
  }
  if (info.st_size > limit) {
    ::close(fd);
    return fail(SystemReason(EFBIG));
  }
  if (info.st_size > 0) bytes.reserve(static_cast<qsizetype>(info.st_size));
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      const int error = errno;
      ::close(fd);
      bytes.clear();
      return fail(SystemReason(error));
    }
    if (got == 0) break;
    // A file still growing while it is read stops at the limit, as a larger one would.
    if (bytes.size() + got > limit) {
      ::close(fd);
      bytes.clear();
      return fail(SystemReason(EFBIG));
    }
    bytes.append(chunk, static_cast<qsizetype>(got));
  }
  ::close(fd);
  return true;
}

bool CommitFile(const QString& path, const QByteArray& bytes, QString* reason) {
  const QFileInfo target(path);
  QByteArray tempNative;
  int fd = -1;
  auto fail = [&](int error) {
    if (fd >= 0) ::close(fd);
    if (!tempNative.isEmpty()) ::unlink(tempNative.constData());
    if (reason != nullptr) *reason = SystemReason(error);
    return false;
  };

  const QByteArray native = QFile::encodeName(path);
  struct stat existing {};
  const bool exists = ::stat(native.constData(), &existing) == 0;
  // A file the player made read-only is left alone.
  if (exists && ::access(native.constData(), W_OK) != 0) return fail(errno);
  if (exists && S_ISDIR(existing.st_mode)) return fail(EISDIR);
  // Nor is anything else that is not a plain file replaced (a FIFO or a link to a device the
  // player put there): the save says so instead.
  if (exists && !S_ISREG(existing.st_mode)) {
    if (reason != nullptr) *reason = NotRegularReason();
    return false;
  }

  RemoveStaleTemporaries(target);
  const QString folder = target.absolutePath() + QLatin1Char('/');
  for (int n = 0; fd < 0; ++n) {
    const QByteArray name =
        QFile::encodeName(folder + TemporaryName(target.fileName(), ::getpid(), n));
    fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || n >= 100)) return fail(errno);
    if (fd >= 0) tempNative = name;
  }
  if (exists) ::fchmod(fd, existing.st_mode & 07777);

  if (!WriteAll(fd, bytes)) return fail(errno);
  if (::fsync(fd) != 0) return fail(errno);
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail(errno);
  if (::rename(tempNative.constData(), native.constData()) != 0) return fail(errno);
  tempNative.clear();

  // After the rename the new directory entry must reach the disk too, or a crash could bring
  // back the old file (or none).
  const QByteArray dir = QFile::encodeName(target.absolutePath());
  const int dirFd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return fail(errno);
  const int synced = ::fsync(dirFd);
  const int syncError = errno;
  ::close(dirFd);
  // Some file systems cannot sync a directory at all; their rename is as durable as it gets.
  if (synced != 0 && syncError != EINVAL) return fail(syncError);
  return true;
}

bool MakeFolders(const QString& folder, QString* reason) {
  const int error = MakeFolderLevels(QFile::encodeName(QDir::cleanPath(folder)));
  if (error != 0 && reason != nullptr) *reason = SystemReason(error);
  return error == 0;
}

bool ProfileFile::commit(const ProfileText& text, QString* reason) const {
  return CommitFile(path_, text.bytes(), reason);
}

// --- ProfileBatch --------------------------------------------------------------------------

ProfileBatch::ProfileBatch(const QString& path) : file_(path) {
  loaded_ = file_.load(text_, &error_);
}

bool ProfileBatch::commit() {
  if (!loaded_) return false;
  if (!text_.changed()) return true;
  if (!file_.commit(text_, &error_)) return false;
  // The file now holds this text: a further commit of the same batch stores only later writes.
  text_ = ProfileText(text_.bytes());
  return true;
}

}  // namespace velmora
