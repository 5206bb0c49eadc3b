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
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <functional>
#include <mutex>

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
bool WriteAll(int fd, QByteArrayView bytes) {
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

ProfileText::ProfileText(const QByteArray& bytes) : source_(bytes), storedSize_(bytes.size()) {
  const char* data = source_.constData();
  const qsizetype size = source_.size();
  qsizetype begin = 0;
  // The line breaks are found by the library's byte search, which takes a whole line at a
  // time: a file with a hundred megabytes of text besides the game is parsed about as fast as
  // it is read.
  // Each of the three bytes a line is looked at for is searched for once through the whole
  // text, each search going on from where it found the last one.
  const char* const end = data + size;
  auto next = [end](const char* from, char byte, const char* found) {
    if (found != nullptr && found >= from) return found;
    const void* at = std::memchr(from, byte, static_cast<size_t>(end - from));
    return at != nullptr ? static_cast<const char*>(at) : end;
  };
  const char* nextLf = nullptr;
  const char* nextCr = nullptr;
  const char* nextEquals = nullptr;
  // Each section's lines are given room for all the lines still to come, so the lines of a
  // large section are never moved to grow it; a section that ends with room to spare gives it
  // back.
  qsizetype linesLeft = 1;
  for (const char* lf = data;
       (lf = static_cast<const char*>(std::memchr(lf, '\n', size_t(data + size - lf)))) != nullptr;
       ++lf) {
    ++linesLeft;
  }
  sections_.back()->lines.reserve(static_cast<size_t>(linesLeft));
  while (begin < size) {
    --linesLeft;
    nextLf = next(data + begin, '\n', nextLf);
    nextCr = next(data + begin, '\r', nextCr);
    const qsizetype at = std::min(nextLf, nextCr) - data;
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
    const QByteArrayView trimmed = TrimmedBytes(textOf(*sections_.back(), line));
    if (trimmed.startsWith('[')) {
      const qsizetype close = trimmed.indexOf(']');
      if (close >= 0) {
        Section section;
        section.name = Decode(TrimmedBytes(trimmed.sliced(1, close - 1)));
        section.hasHeader = true;
        section.header = line;
        std::vector<Line>& ended = sections_.back()->lines;
        if (ended.capacity() > ended.size() + 64) ended.shrink_to_fit();
        addSection(std::move(section));
        sections_.back()->lines.reserve(static_cast<size_t>(std::max<qsizetype>(linesLeft, 0)));
        continue;
      }
      // An unclosed header is no key line, and no header either: its section goes on.
    } else {
      nextEquals = next(data + line.begin, '=', nextEquals);
      line.equals = nextEquals < data + line.end
                        ? static_cast<int32_t>(nextEquals - (data + line.begin))
                        : -1;
    }
    sections_.back()->lines.push_back(line);
  }
  std::vector<Line>& last = sections_.back()->lines;
  if (last.capacity() > last.size() + 64) last.shrink_to_fit();
}

void ProfileText::addSection(Section section) {
  const QString folded = section.name.toCaseFolded();
  // Reads and writes find the first section of a name; a later one of the same name is kept
  // as it stands.
  if (!firstSection_.contains(folded))
    firstSection_.insert(folded, static_cast<int>(sections_.size()));
  sections_.push_back(std::make_shared<Section>(std::move(section)));
}

ProfileText::Section& ProfileText::ownSection(size_t index) {
  std::shared_ptr<Section>& section = sections_[index];
  if (section.use_count() > 1) section = std::make_shared<Section>(*section);
  return *section;
}

QByteArrayView ProfileText::textOf(const Section& section, const Line& line) const {
  if (line.own >= 0) return QByteArrayView(section.own[static_cast<size_t>(line.own)]);
  return QByteArrayView(source_).sliced(line.begin, line.end - line.begin);
}

void ProfileText::setOwnText(Section& section, Line& line, QByteArray text) {
  if (line.own < 0) {
    line.own = static_cast<int32_t>(section.own.size());
    section.own.push_back(std::move(text));
  } else {
    section.own[static_cast<size_t>(line.own)] = std::move(text);
  }
}

int ProfileText::findSection(const QString& name) const {
  return firstSection_.value(name.toCaseFolded(), -1);
}

int ProfileText::findKey(const Section& section, const QString& key) const {
  const int count = static_cast<int>(section.lines.size());
  for (int i = 0; i < count; ++i) {
    const Line& line = section.lines[static_cast<size_t>(i)];
    if (line.equals < 0) continue;
    const QByteArrayView name = TrimmedBytes(textOf(section, line).first(line.equals));
    // Every byte is one character, so only a name of the key's length can match it.
    if (name.size() != key.size()) continue;
    if (Decode(name).compare(key, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

bool ProfileText::hasSection(const QString& section) const { return findSection(section) >= 0; }

bool ProfileText::hasKey(const QString& section, const QString& key) const {
  const int s = findSection(section);
  return s >= 0 && findKey(*sections_[static_cast<size_t>(s)], key) >= 0;
}

QString ProfileText::read(const QString& section, const QString& key, const QString& defaultValue,
                          int capacity) const {
  const qsizetype limit = capacity < 0 ? 0 : capacity;
  const int s = findSection(section);
  const int k = s < 0 ? -1 : findKey(*sections_[static_cast<size_t>(s)], key);
  if (k < 0) {
    qsizetype length = defaultValue.size();
    while (length > 0 && defaultValue[length - 1].isSpace()) --length;
    return defaultValue.left(std::min(length, limit));
  }
  const Section& found = *sections_[static_cast<size_t>(s)];
  const Line& line = found.lines[static_cast<size_t>(k)];
  QByteArrayView value = textOf(found, line).sliced(line.equals + 1);
  const QByteArrayView inner = TrimmedBytes(value);
  if (inner.size() >= 2 && (inner.front() == '"' || inner.front() == '\'') &&
      inner.back() == inner.front()) {
    value = inner.sliced(1, inner.size() - 2);
  }
  return Decode(value.first(std::min(value.size(), limit)));
}

ProfileText::Line* ProfileText::lastLine() {
  for (size_t s = sections_.size(); s-- > 0;) {
    if (sections_[s]->lines.empty() && !sections_[s]->hasHeader) continue;
    Section& section = ownSection(s);
    return section.lines.empty() ? &section.header : &section.lines.back();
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

  const QByteArray keyText = EncodeWindows1252(key) + '=' + encodedValue;
  Line keyLine;
  keyLine.ending = Ending::CRLF;
  keyLine.equals = static_cast<int32_t>(keyText.indexOf('='));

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
    setOwnText(added, added.header, '[' + encodedName + ']');
    added.header.ending = Ending::CRLF;
    setOwnText(added, keyLine, keyText);
    added.lines.push_back(keyLine);
    addSection(std::move(added));
    changed_ = true;
    return true;
  }

  const Section& found = *sections_[static_cast<size_t>(s)];
  if (const int k = findKey(found, key); k >= 0) {
    const Line& current = found.lines[static_cast<size_t>(k)];
    if (textOf(found, current).sliced(current.equals + 1) == QByteArrayView(encodedValue))
      return true;
    Section& section = ownSection(static_cast<size_t>(s));
    Line& line = section.lines[static_cast<size_t>(k)];
    QByteArray replaced = textOf(section, line).first(line.equals + 1).toByteArray() + encodedValue;
    setOwnText(section, line, std::move(replaced));
    changed_ = true;
    return true;
  }

  Section& target = ownSection(static_cast<size_t>(s));
  size_t insertAt = 0;
  for (size_t i = 0; i < target.lines.size(); ++i) {
    if (target.lines[i].equals >= 0) insertAt = i + 1;
  }
  Line& before = insertAt == 0 ? target.header : target.lines[insertAt - 1];
  if (before.ending == Ending::None) before.ending = Ending::CRLF;
  setOwnText(target, keyLine, keyText);
  target.lines.insert(target.lines.begin() + static_cast<std::ptrdiff_t>(insertAt), keyLine);
  changed_ = true;
  return true;
}

QByteArray ProfileText::bytes() const {
  QByteArray out;
  out.reserve(source_.size() + 4096);
  pieces([&out](QByteArrayView piece) { out.append(piece); });
  return out;
}

void ProfileText::pieces(const std::function<void(QByteArrayView)>& take) const {
  // Lines that stand in the text read as they were, their line breaks included, follow each
  // other there: each run of them is copied in one piece.
  const QByteArrayView source(source_);
  auto endingOf = [](Ending ending) -> QByteArrayView {
    switch (ending) {
      case Ending::LF:
        return "\n";
      case Ending::CRLF:
        return "\r\n";
      case Ending::CR:
        return "\r";
      case Ending::None:
        break;
    }
    return {};
  };
  qsizetype runBegin = -1;  // the run of lines as read not yet copied, when there is one
  qsizetype runEnd = -1;
  auto flush = [&] {
    if (runBegin >= 0) take(source.sliced(runBegin, runEnd - runBegin));
    runBegin = runEnd = -1;
  };
  auto append = [&](const Section& section, const Line& line) {
    const QByteArrayView ending = endingOf(line.ending);
    const qsizetype after = line.end + ending.size();
    const bool asRead =
        line.own < 0 && after <= source.size() && source.sliced(line.end, ending.size()) == ending;
    if (asRead) {
      if (runBegin < 0 || line.begin != runEnd) {
        flush();
        runBegin = line.begin;
      }
      runEnd = after;
      return;
    }
    flush();
    take(textOf(section, line));
    if (!ending.isEmpty()) take(ending);
  };
  for (const std::shared_ptr<Section>& section : sections_) {
    if (section->hasHeader) append(*section, section->header);
    for (const Line& line : section->lines) append(*section, line);
  }
  flush();
}

// --- ProfileFile ---------------------------------------------------------------------------

namespace {

// What a file looked like on disk when it was read or written: its inode, size and times. Any
// program that writes the file, in place or by replacing it, changes one of them.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};
  bool operator==(const FileStamp& o) const {
    return device == o.device && inode == o.inode && size == o.size &&
           modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
           changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
  }
};

FileStamp StampOf(const struct stat& info) {
  return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

// A write within the same tick of the file system's clock as the stamp would leave it as it
// was: a file changed this recently by someone else is not kept, so it is read again until
// it has been left alone this long (some file systems keep whole seconds, or two).
constexpr time_t kSettledSeconds = 3;

bool Settled(const FileStamp& stamp) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec - std::max(stamp.modified.tv_sec, stamp.changed.tv_sec) >= kSettledSeconds;
}

// The texts of the files last read or committed, the newest first, each with its stamp then.
// The game has one game file; a tool that handles a few keeps each.
struct KeptText {
  QString path;
  FileStamp stamp;
  ProfileText text;
};
constexpr size_t kKeptFiles = 4;
std::mutex keptMutex;
std::vector<KeptText> kept;

// The text kept for path while the file still has the stamp, or null. Called under keptMutex.
const ProfileText* KeptFor(const QString& path, const FileStamp& stamp) {
  for (const KeptText& k : kept)
    if (k.path == path) return k.stamp == stamp ? &k.text : nullptr;
  return nullptr;
}

void Forget(const QString& path) {
  std::lock_guard lock(keptMutex);
  std::erase_if(kept, [&](const KeptText& k) { return k.path == path; });
}

void Keep(const QString& path, const FileStamp& stamp, const ProfileText& text) {
  std::lock_guard lock(keptMutex);
  std::erase_if(kept, [&](const KeptText& k) { return k.path == path; });
  if (kept.size() == kKeptFiles) kept.pop_back();
  kept.insert(kept.begin(), KeptText{path, stamp, text});
  kept.front().text.markStored(static_cast<qsizetype>(stamp.size));
}

bool StampOfPath(const QString& path, FileStamp& stamp) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
    return false;
  stamp = StampOf(info);
  return true;
}

}  // namespace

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
  FileStamp before;
  if (StampOfPath(path_, before)) {
    std::lock_guard lock(keptMutex);
    if (const ProfileText* keptText = KeptFor(path_, before)) {
      text = *keptText;
      return true;
    }
  }
  QByteArray bytes;
  bool missing = false;
  if (!ReadRegularFile(path_, kLargestGameFile, bytes, &missing, reason)) {
    Forget(path_);
    return false;
  }
  text = ProfileText(bytes);
  // Kept only when the file stood still while it was read, and has for a while.
  FileStamp after;
  if (!missing && StampOfPath(path_, after) && after == before &&
      after.size == static_cast<off_t>(bytes.size()) && Settled(after)) {
    Keep(path_, after, text);
  } else {
    Forget(path_);
  }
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
  // Straight into the bytes, the whole file at once; one byte of room more sees its end in the
  // same call. A file still growing while it is read gets more room, and stops at the limit as
  // a larger one would.
  qsizetype have = 0;
  bytes.resize(static_cast<qsizetype>(std::max<off_t>(info.st_size, 0)) + 1);
  for (;;) {
    if (have == bytes.size()) bytes.resize(std::min(have * 2 + 65536, limit + 1));
    const ssize_t got = ::read(fd, bytes.data() + have, static_cast<size_t>(bytes.size() - have));
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      const int error = errno;
      ::close(fd);
      bytes.clear();
      return fail(SystemReason(error));
    }
    if (got == 0) break;
    have += got;
    if (have > limit) {
      ::close(fd);
      bytes.clear();
      return fail(SystemReason(EFBIG));
    }
  }
  bytes.resize(have);
  ::close(fd);
  return true;
}

namespace {

// The commit of CommitFile, the file's bytes written by `write` to the temporary file.
bool CommitWritten(const QString& path, const std::function<bool(int fd)>& write, QString* reason) {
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

  if (!write(fd)) return fail(errno);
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

}  // namespace

bool CommitFile(const QString& path, const QByteArray& bytes, QString* reason) {
  return CommitWritten(
      path, [&bytes](int fd) { return WriteAll(fd, bytes); }, reason);
}

bool MakeFolders(const QString& folder, QString* reason) {
  const int error = MakeFolderLevels(QFile::encodeName(QDir::cleanPath(folder)));
  if (error != 0 && reason != nullptr) *reason = SystemReason(error);
  return error == 0;
}

bool ProfileFile::commit(const ProfileText& text, QString* reason) const {
  // The text goes to the file in its pieces, the runs of lines as read straight from the text
  // read, the few lines writes made gathered into larger writes, so a save of a large file
  // costs about what writing its bytes costs.
  qsizetype size = 0;
  const auto write = [&text, &size](int fd) {
    QByteArray gathered;
    constexpr qsizetype kGathered = 65536;
    bool written = true;
    text.pieces([&](QByteArrayView piece) {
      size += piece.size();
      if (!written) return;
      if (gathered.size() + piece.size() <= kGathered) {
        gathered.append(piece);
        return;
      }
      written = WriteAll(fd, gathered) && WriteAll(fd, piece);
      gathered.clear();
    });
    return written && WriteAll(fd, gathered);
  };
  if (!CommitWritten(path_, write, reason)) {
    Forget(path_);
    return false;
  }
  // The file now holds this text; until someone else writes to it, the next read is this text.
  FileStamp stamp;
  if (StampOfPath(path_, stamp) && stamp.size == static_cast<off_t>(size))
    Keep(path_, stamp, text);
  else
    Forget(path_);
  return true;
}

// --- ProfileBatch --------------------------------------------------------------------------

ProfileBatch::ProfileBatch(const QString& path) : file_(path) {
  loaded_ = file_.load(text_, &error_);
}

bool ProfileBatch::commit() {
  if (!loaded_) return false;
  if (!text_.changed()) return true;
  if (!file_.commit(text_, &error_)) return false;
  // The file now holds this text: the batch goes on from it as the file keeps it, so a further
  // commit stores only later writes.
  loaded_ = file_.load(text_, &error_);
  return true;
}

}  // namespace velmora
