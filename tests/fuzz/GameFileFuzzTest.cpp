// The game file check over its seed corpus, then over seeded mutations of it (the same check
// the fuzzer runs, here reproducible and quick enough for every test run). An input that
// fails is written beside the test for the fuzzer or a debugger to replay.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <random>
#include <vector>

#include "GameFileCheck.h"

namespace velmora::fuzz {
namespace {

struct Seed {
  QString name;
  QByteArray bytes;
};

std::vector<Seed> Corpus() {
  std::vector<Seed> seeds;
  const QDir dir(QStringLiteral(VELMORA_FUZZ_CORPUS));
  for (const QString& name : dir.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name)) {
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::ReadOnly)) seeds.push_back({name, file.readAll()});
  }
  return seeds;
}

// A folder in memory when there is one: every save of the check syncs the disk.
QString WorkFolderBase() {
  return QDir(QStringLiteral("/dev/shm")).exists()
             ? QStringLiteral("/dev/shm/velmora-fuzz-XXXXXX")
             : QDir::tempPath() + QStringLiteral("/velmora-fuzz-XXXXXX");
}

// The pieces a game file is made of, for the mutations to splice in.
const char* const kTokens[] = {
    "[",
    "]",
    "=",
    "\r",
    "\n",
    "\r\n",
    "\"",
    "'",
    " ",
    "-",
    ".",
    "0",
    "9",
    "[Current Game]\r\n",
    "[Saved Game #1]\r\n",
    "[Settings]\r\n",
    "Credits=",
    "Spins=",
    "Coins=",
    "Speed=",
    "BannerOn=",
    "GameName=",
    "Borrowed=",
    "LastBet=",
    "99999999999999999999",
    "-0.005",
    "0.005",
    "\xff",
    "\x80",
    "\xa0",
    "\t",
};

QByteArray Mutate(QByteArray bytes, const std::vector<Seed>& seeds, std::mt19937_64& rng) {
  auto pick = [&rng](size_t n) { return static_cast<qsizetype>(rng() % (n == 0 ? 1 : n)); };
  const int steps = 1 + static_cast<int>(rng() % 4);
  for (int step = 0; step < steps; ++step) {
    const qsizetype at = pick(static_cast<size_t>(bytes.size()) + 1);
    switch (rng() % 7) {
      case 0:  // flip a byte
        if (!bytes.isEmpty()) bytes[std::min(at, bytes.size() - 1)] = static_cast<char>(rng());
        break;
      case 1:  // insert a token
        bytes.insert(at, kTokens[pick(std::size(kTokens))]);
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

void KeepFailingInput(const QByteArray& bytes, const QString& name) {
  QFile file(QDir::current().filePath(name));
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  std::printf("failing input written to %s\n", qPrintable(file.fileName()));
}

TEST(GameFileFuzzTest, EverySeedPassesTheCheck) {
  const std::vector<Seed> seeds = Corpus();
  ASSERT_FALSE(seeds.empty()) << "no seed files in " << VELMORA_FUZZ_CORPUS;
  QTemporaryDir dir(WorkFolderBase());
  ASSERT_TRUE(dir.isValid());
  for (const Seed& seed : seeds) {
    const QString fault = CheckGameFile(seed.bytes, dir.path());
    EXPECT_TRUE(fault.isEmpty()) << seed.name.toStdString() << ": " << fault.toStdString();
  }
}

TEST(GameFileFuzzTest, SeededMutationsPassTheCheck) {
  const std::vector<Seed> seeds = Corpus();
  ASSERT_FALSE(seeds.empty());
  QTemporaryDir dir(WorkFolderBase());
  ASSERT_TRUE(dir.isValid());
  // VELMORA_FUZZ_RUNS and VELMORA_FUZZ_SEED run more of them, or others.
  bool given = false;
  int runs = qEnvironmentVariableIntValue("VELMORA_FUZZ_RUNS", &given);
  if (!given || runs <= 0) runs = 3000;
  const qulonglong seed =
      qEnvironmentVariable("VELMORA_FUZZ_SEED", QStringLiteral("13")).toULongLong();
  std::mt19937_64 rng(seed);
  QElapsedTimer timer;
  timer.start();
  int failures = 0;
  for (int run = 0; run < runs && failures < 5; ++run) {
    const Seed& base = seeds[static_cast<size_t>(rng() % seeds.size())];
    const QByteArray input = Mutate(base.bytes, seeds, rng);
    const QString fault = CheckGameFile(input, dir.path());
    if (!fault.isEmpty()) {
      ++failures;
      ADD_FAILURE() << "mutation " << run << " of " << base.name.toStdString() << ": "
                    << fault.toStdString();
      KeepFailingInput(input, QStringLiteral("gamefile-fault-%1-%2.ini").arg(seed).arg(run));
    }
  }
  std::printf("%d mutations of %zu seeds (seed %llu) in %.1f s\n", runs, seeds.size(), seed,
              double(timer.elapsed()) / 1000.0);
}

}  // namespace
}  // namespace velmora::fuzz
