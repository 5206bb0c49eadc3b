// Reading and writing single keys of the INI game file, byte-faithful to everything the write
// does not change, in Windows-1252 with CR LF lines, replaced atomically on disk.
#include "ProfileFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>
#include <vector>

namespace velmora {

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes stand for the C1 controls of the same
// number, so every byte reads as one character and writes back as the same byte.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char encodeOne(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// One line of the file: its text runs from begin to end (line break and a CR before it left
// out); the next line starts at next.
struct Line {
  qsizetype begin;
  qsizetype end;
  qsizetype next;
};

std::vector<Line> splitLines(const QByteArray& bytes) {
  std::vector<Line> lines;
  qsizetype begin = 0;
  const qsizetype size = bytes.size();
  while (begin < size) {
    qsizetype lf = bytes.indexOf('\n', begin);
    const qsizetype next = lf < 0 ? size : lf + 1;
    qsizetype end = lf < 0 ? size : lf;
    if (end > begin && bytes[end - 1] == '\r') --end;
    lines.push_back({begin, end, next});
    begin = next;
  }
  return lines;
}

// The file as its lines, decoded once; a character of the text is a byte of the file.
struct Parsed {
  QByteArray bytes;
  QString text;
  std::vector<Line> lines;

  QStringView lineText(const Line& line) const {
    return QStringView(text).sliced(line.begin, line.end - line.begin);
  }
  // The section a header line names, or a null view when the line is no header.
  QStringView headerName(const Line& line) const {
    const QStringView t = lineText(line).trimmed();
    if (!t.startsWith(QLatin1Char('['))) return {};
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0) return {};
    const QStringView name = t.sliced(1, close - 1).trimmed();
    return name.isNull() ? QStringView(u"") : name;
  }
  bool isHeaderLike(const Line& line) const {
    return lineText(line).trimmed().startsWith(QLatin1Char('['));
  }
  // Where the '=' of a key line stands (file offset), or -1 for any other line.
  qsizetype equalsAt(const Line& line) const {
    if (isHeaderLike(line)) return -1;
    const qsizetype at = lineText(line).indexOf(QLatin1Char('='));
    return at < 0 ? -1 : line.begin + at;
  }
  QStringView keyName(const Line& line, qsizetype equals) const {
    return QStringView(text).sliced(line.begin, equals - line.begin).trimmed();
  }

  // The lines of the first section of that name: [first, last) after its header, or
  // header == -1 when there is no such section.
  struct Section {
    int header = -1;
    int first = 0;
    int last = 0;
  };
  Section findSection(const QString& name) const {
    Section s;
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i < count; ++i) {
      const QStringView found = headerName(lines[static_cast<size_t>(i)]);
      if (found.isNull() || found.compare(name, Qt::CaseInsensitive) != 0) continue;
      s.header = i;
      s.first = i + 1;
      s.last = s.first;
      while (s.last < count && headerName(lines[static_cast<size_t>(s.last)]).isNull()) ++s.last;
      return s;
    }
    return s;
  }
  // The first line of the section holding that key, or -1.
  int findKey(const Section& s, const QString& key) const {
    for (int i = s.first; i < s.last; ++i) {
      const Line& line = lines[static_cast<size_t>(i)];
      const qsizetype equals = equalsAt(line);
      if (equals >= 0 && keyName(line, equals).compare(key, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
  }
};

Parsed parse(QByteArray bytes) {
  Parsed p;
  p.bytes = std::move(bytes);
  p.text = DecodeWindows1252(p.bytes);
  p.lines = splitLines(p.bytes);
  return p;
}

bool readWhole(const QString& path, QByteArray& out) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  out = file.readAll();
  return file.error() == QFileDevice::NoError;
}

// After the rename the new directory entry must reach the disk too, or a crash could bring
// back the old file (or none).
void syncDirectory(const QString& filePath) {
  const QByteArray dir = QFile::encodeName(QFileInfo(filePath).absolutePath());
  const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool hasLineBreak(const QString& text) {
  return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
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
  for (const char32_t c : text.toUcs4()) bytes.push_back(encodeOne(c));
  return bytes;
}

QString ProfileFile::read(const QString& section, const QString& key, const QString& defaultValue,
                          int capacity) const {
  const qsizetype limit = capacity < 0 ? 0 : capacity;
  QByteArray bytes;
  if (!readWhole(path_, bytes)) return defaultValue.left(limit);
  const Parsed p = parse(std::move(bytes));
  const Parsed::Section s = p.findSection(section);
  if (s.header < 0) return defaultValue.left(limit);
  const int at = p.findKey(s, key);
  if (at < 0) return defaultValue.left(limit);
  const Line& line = p.lines[static_cast<size_t>(at)];
  const qsizetype valueBegin = p.equalsAt(line) + 1;
  return p.text.sliced(valueBegin, line.end - valueBegin).left(limit);
}

bool ProfileFile::write(const QString& section, const QString& key, const QString& value) const {
  // A section or key name that would break the line layout cannot be stored as such.
  if (hasLineBreak(section) || section.contains(QLatin1Char(']')) || hasLineBreak(key) ||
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

  QByteArray bytes;
  if (QFileInfo::exists(path_) && !readWhole(path_, bytes)) return false;
  Parsed p = parse(std::move(bytes));
  QByteArray& out = p.bytes;
  const QByteArray newKeyLine = EncodeWindows1252(key) + '=' + encodedValue + "\r\n";

  // A last line without its line break gets one before anything follows it (a lone CR there
  // becomes a CR LF).
  auto insertAfter = [&out](const Line& line, const QByteArray& what) {
    if (line.next == out.size() && !out.endsWith('\n')) {
      out.replace(line.end, line.next - line.end, "\r\n" + what);
    } else {
      out.insert(line.next, what);
    }
  };

  const Parsed::Section s = p.findSection(section);
  if (s.header < 0) {
    if (!out.isEmpty() && !out.endsWith('\n')) {
      if (out.endsWith('\r')) out.chop(1);
      out += "\r\n";
    }
    out += '[' + EncodeWindows1252(section) + "]\r\n" + newKeyLine;
  } else if (const int at = p.findKey(s, key); at >= 0) {
    const Line& line = p.lines[static_cast<size_t>(at)];
    const qsizetype valueBegin = p.equalsAt(line) + 1;
    out.replace(valueBegin, line.end - valueBegin, encodedValue);
  } else {
    int lastKey = s.header;
    for (int i = s.first; i < s.last; ++i) {
      if (p.equalsAt(p.lines[static_cast<size_t>(i)]) >= 0) lastKey = i;
    }
    insertAfter(p.lines[static_cast<size_t>(lastKey)], newKeyLine);
  }

  QSaveFile file(path_);
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(out) != out.size()) {
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) return false;
  syncDirectory(path_);
  return true;
}

}  // namespace velmora
