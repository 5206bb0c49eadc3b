// The game file check over its seed corpus, then over seeded mutations of it (the same check
// the fuzzer runs, here reproducible and quick enough for every test run). An input that
// fails is written beside the test for the fuzzer or a debugger to replay.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "GameFileCheck.h"
#include "Mutation.h"

namespace velmora::fuzz {
namespace {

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

TEST(GameFileFuzzTest, EverySeedPassesTheCheck) {
  const std::vector<Seed> seeds =
      Corpus(QStringLiteral(VELMORA_FUZZ_CORPUS), QStringLiteral("*.ini"));
  ASSERT_FALSE(seeds.empty()) << "no seed files in " << VELMORA_FUZZ_CORPUS;
  QTemporaryDir dir(WorkFolderBase());
  ASSERT_TRUE(dir.isValid());
  for (const Seed& seed : seeds) {
    const QString fault = CheckGameFile(seed.bytes, dir.path());
    EXPECT_TRUE(fault.isEmpty()) << seed.name.toStdString() << ": " << fault.toStdString();
  }
}

TEST(GameFileFuzzTest, SeededMutationsPassTheCheck) {
  const std::vector<Seed> seeds =
      Corpus(QStringLiteral(VELMORA_FUZZ_CORPUS), QStringLiteral("*.ini"));
  ASSERT_FALSE(seeds.empty());
  QTemporaryDir dir(WorkFolderBase());
  ASSERT_TRUE(dir.isValid());
  // VELMORA_FUZZ_RUNS and VELMORA_FUZZ_SEED run more of them, or others.
  const int runs = MutationRuns(3000);
  const qulonglong seed = MutationSeed();
  std::mt19937_64 rng(seed);
  QElapsedTimer timer;
  timer.start();
  int failures = 0;
  for (int run = 0; run < runs && failures < 5; ++run) {
    const Seed& base = seeds[static_cast<size_t>(rng() % seeds.size())];
    const QByteArray input = Mutate(base.bytes, seeds, kTokens, rng);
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
