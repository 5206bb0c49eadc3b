// Reading, appending and committing the session record.
#include "SessionFile.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "engine/Game.h"
#include "platform/Clock.h"
#include "platform/ProfileFile.h"

namespace velmora {

namespace {

constexpr char kMagic[8] = {'V', 'E', 'L', 'M', 'O', 'S', 'E', 'S'};
constexpr uint32_t kVersion = 1;
constexpr qint64 kHeaderSize = 16;
constexpr qint64 kEntrySize = 56;  // spin, spare, five amounts, check
// The record holds at most twice the points kept; anything far larger is not one.
constexpr qint64 kLargestFile = kHeaderSize + (2 * kSessionPointsKept + 16) * kEntrySize;
// Amounts beyond a thousand million million dollars are no game's.
constexpr int64_t kLargestCents = int64_t{100000000000000000};

// FNV-1a over an entry's first 48 bytes: a torn or altered entry fails it.
uint64_t CheckOf(const char* bytes, size_t size) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (size_t i = 0; i < size; ++i) {
    hash ^= static_cast<unsigned char>(bytes[i]);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

QByteArray HeaderBytes() {
  QByteArray header(kHeaderSize, '\0');
  std::memcpy(header.data(), kMagic, sizeof kMagic);
  qToLittleEndian<uint32_t>(kVersion, header.data() + 8);
  qToLittleEndian<uint32_t>(static_cast<uint32_t>(kEntrySize), header.data() + 12);
  return header;
}

QByteArray EntryBytes(const SessionPoint& p) {
  QByteArray entry(kEntrySize, '\0');
  char* d = entry.data();
  qToLittleEndian<int32_t>(p.spinNumber, d);
  const int64_t values[5] = {p.creditsBefore.Cents(), p.creditsAfter.Cents(), p.wager.Cents(),
                             p.borrowed.Cents(), p.playedMs};
  for (int i = 0; i < 5; ++i) qToLittleEndian<int64_t>(values[i], d + 8 + 8 * i);
  qToLittleEndian<uint64_t>(CheckOf(d, 48), d + 48);
  return entry;
}

bool EntryFrom(const char* d, SessionPoint& p) {
  if (qFromLittleEndian<uint64_t>(d + 48) != CheckOf(d, 48)) return false;
  if (qFromLittleEndian<int32_t>(d + 4) != 0) return false;
  int64_t values[5];
  for (int i = 0; i < 5; ++i) values[i] = qFromLittleEndian<int64_t>(d + 8 + 8 * i);
  for (int i = 0; i < 4; ++i)
    if (values[i] < -kLargestCents || values[i] > kLargestCents) return false;
  if (values[4] < 0) return false;
  p.spinNumber = qFromLittleEndian<int32_t>(d);
  p.creditsBefore = Money::FromCents(values[0]);
  p.creditsAfter = Money::FromCents(values[1]);
  p.wager = Money::FromCents(values[2]);
  p.borrowed = Money::FromCents(values[3]);
  p.playedMs = values[4];
  return true;
}

// The bytes of a regular file of a record's size, or nothing: a FIFO, a device or a folder is
// never opened for reading, and a giant is not read whole.
QByteArray ReadRecordFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile() || info.size() > kLargestFile) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.read(kLargestFile);
}

std::vector<SessionPoint> ReadPoints(const QString& path, int32_t spinCount) {
  std::vector<SessionPoint> points = SessionPointsFromBytes(ReadRecordFile(path));
  // Points the game file never committed.
  while (!points.empty() && points.back().spinNumber > spinCount) points.pop_back();
  return points;
}

uint32_t TickOf(const Game& game) { return game.clock ? game.clock->tickCount() : 0; }

int32_t SpinCountOf(const GameState& s) { return s.Spins[static_cast<size_t>(s.VariantIndex)]; }

}  // namespace

QString SessionFilePath(const GameState& state) {
  return state.WindowsDir + QStringLiteral("VELMOSES.dat");
}

QString SessionSlotPath(const GameState& state, int slot) {
  return state.WindowsDir + QStringLiteral("VELMOSES.%1.dat").arg(slot + 1);
}

QByteArray SessionRecordBytes(const std::vector<SessionPoint>& points) {
  QByteArray bytes = HeaderBytes();
  bytes.reserve(kHeaderSize + static_cast<qsizetype>(points.size()) * kEntrySize);
  for (const SessionPoint& p : points) bytes += EntryBytes(p);
  return bytes;
}

std::vector<SessionPoint> SessionPointsFromBytes(const QByteArray& bytes) {
  std::vector<SessionPoint> points;
  if (bytes.size() < kHeaderSize || !bytes.startsWith(HeaderBytes())) return points;
  const qsizetype entries = (bytes.size() - kHeaderSize) / kEntrySize;
  points.reserve(static_cast<size_t>(entries));
  for (qsizetype i = 0; i < entries; ++i) {
    SessionPoint p;
    if (!EntryFrom(bytes.constData() + kHeaderSize + i * kEntrySize, p)) break;
    // Spin numbers only grow within one game; an entry out of order is not this record's.
    if (!points.empty() && p.spinNumber <= points.back().spinNumber) break;
    points.push_back(p);
  }
  return points;
}

void LoadSessionRecord(Game& game) {
  game.session.setPoints(ReadPoints(SessionFilePath(game.state), SpinCountOf(game.state)),
                         TickOf(game));
}

bool AppendSessionRecord(Game& game) {
  SessionRecord& record = game.session;
  if (record.unsaved() == 0 && !record.droppedSinceSaved()) return true;
  const QString path = SessionFilePath(game.state);
  const std::vector<SessionPoint>& points = record.points();
  const size_t stored = points.size() - record.unsaved();
  const qint64 storedSize = kHeaderSize + static_cast<qint64>(stored) * kEntrySize;
  const QFileInfo info(path);
  // Appending needs the file as this run last left it: the header and the stored points. Any
  // doubt (a file replaced, cut short, not a regular file) and it is written afresh.
  bool append = !record.droppedSinceSaved() && info.isFile() && info.size() >= storedSize;
  if (append) {
    QFile file(path);
    QByteArray header;
    if (file.open(QIODevice::ReadWrite)) header = file.read(kHeaderSize);
    append = header == HeaderBytes() && file.resize(storedSize) && file.seek(storedSize);
    if (append) {
      QByteArray tail;
      for (size_t i = stored; i < points.size(); ++i) tail += EntryBytes(points[i]);
      append = file.write(tail) == tail.size() && file.flush() && ::fsync(file.handle()) == 0;
      if (append) {
        record.markSaved();
        return true;
      }
      // Cut back what may have gone in, so the stored points stay as they were.
      file.resize(storedSize);
    }
  }
  if (!CommitFile(path, SessionRecordBytes(points))) return false;
  record.markSaved();
  return true;
}

void ClearSessionRecord(Game& game) {
  game.session.clear(TickOf(game));
  CommitFile(SessionFilePath(game.state), SessionRecordBytes({}));
}

bool SaveSessionSlot(Game& game, int slot) {
  AppendSessionRecord(game);
  return CommitFile(SessionSlotPath(game.state, slot), SessionRecordBytes(game.session.points()));
}

void LoadSessionSlot(Game& game, int slot) {
  game.session.setPoints(ReadPoints(SessionSlotPath(game.state, slot), SpinCountOf(game.state)),
                         TickOf(game));
  CommitFile(SessionFilePath(game.state), SessionRecordBytes(game.session.points()));
}

}  // namespace velmora
