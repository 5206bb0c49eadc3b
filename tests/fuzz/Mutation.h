// What the fuzz checks' tests share: the seed files of a corpus, seeded mutations of them
// that splice in the pieces such a file is made of, and a folder to run in.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <random>
#include <span>
#include <vector>

namespace velmora::fuzz {

struct Seed {
  QString name;
  QByteArray bytes;
};

// The files of `folder` whose names match `pattern`, by name.
inline std::vector<Seed> Corpus(const QString& folder, const QString& pattern) {
  std::vector<Seed> seeds;
  const QDir dir(folder);
  for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::Name)) {
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::ReadOnly)) seeds.push_back({name, file.readAll()});
  }
  return seeds;
}

// A folder in memory when there is one: every save of a check syncs the disk.
inline QString WorkFolderBase() {
  return QDir(QStringLiteral("/dev/shm")).exists()
             ? QStringLiteral("/dev/shm/velmora-fuzz-XXXXXX")
             : QDir::tempPath() + QStringLiteral("/velmora-fuzz-XXXXXX");
}

// One to four random edits of bytes: a byte flipped, a token inserted, a run deleted or
// repeated, the end cut off, part of another seed spliced in, a number put in.
inline QByteArray Mutate(QByteArray bytes, const std::vector<Seed>& seeds,
                         std::span<const char* const> tokens, std::mt19937_64& rng) {
  auto pick = [&rng](size_t n) { return static_cast<qsizetype>(rng() % (n == 0 ? 1 : n)); };
  const int steps = 1 + static_cast<int>(rng() % 4);
  for (int step = 0; step < steps; ++step) {
    const qsizetype at = pick(static_cast<size_t>(bytes.size()) + 1);
    switch (rng() % 7) {
      case 0:  // flip a byte
        if (!bytes.isEmpty()) bytes[std::min(at, bytes.size() - 1)] = static_cast<char>(rng());
        break;
      case 1:  // insert a token
        bytes.insert(at, tokens[static_cast<size_t>(pick(tokens.size()))]);
        break;
      case 2:  // delete a run
        bytes.remove(at, pick(40) + 1);
        break;
      case 3: {  // repeat a run
        const QByteArray run = bytes.mid(at, pick(80) + 1);
        bytes.insert(pick(static_cast<size_t>(bytes.size()) + 1), run);
        break;
      }
      case 4:  // cut the end off
        bytes.truncate(at);
        break;
      case 5: {  // splice in part of another seed
        const QByteArray& other = seeds[static_cast<size_t>(pick(seeds.size()))].bytes;
        const qsizetype from = pick(static_cast<size_t>(other.size()) + 1);
        bytes.insert(at, other.mid(from, pick(200) + 1));
        break;
      }
      default:  // a digit run becomes another number
        bytes.insert(at, QByteArray::number(static_cast<qlonglong>(rng() % 2000000) - 1000000));
        break;
    }
  }
  return bytes;
}

inline void KeepFailingInput(const QByteArray& bytes, const QString& name) {
  QFile file(QDir::current().filePath(name));
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  std::printf("failing input written to %s\n", qPrintable(file.fileName()));
}

// The runs of the mutation tests: VELMORA_FUZZ_RUNS (default `runs`) and VELMORA_FUZZ_SEED.
inline int MutationRuns(int runs) {
  bool given = false;
  const int asked = qEnvironmentVariableIntValue("VELMORA_FUZZ_RUNS", &given);
  return given && asked > 0 ? asked : runs;
}
inline qulonglong MutationSeed() {
  return qEnvironmentVariable("VELMORA_FUZZ_SEED", QStringLiteral("13")).toULongLong();
}

}  // namespace velmora::fuzz
