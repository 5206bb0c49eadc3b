// The history file check over its seed corpus, then over seeded mutations of it (the same check
// the fuzzer runs, here reproducible and quick enough for every test run). An input that
// fails is written beside the test for the fuzzer or a debugger to replay.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "HistoryCheck.h"
#include "Mutation.h"

namespace velmora::fuzz {
namespace {

// The pieces a history file is made of, numbers past every range among them.
const char* const kTokens[] = {
    "{",
    "}",
    "[",
    "]",
    ",",
    ":",
    "\"",
    " ",
    "-",
    ".",
    "0",
    "9",
    "1e308",
    "-1e308",
    "1e-308",
    "2147483648",
    "-2147483649",
    "9223372036854775808",
    "0.5",
    "32768",
    "65",
    "53",
    "true",
    "null",
    "\"\"",
    "\"0.00\"",
    "\"99999999999999999.99\"",
    "\"-0.01\"",
    "\"spin\": ",
    "\"card\": ",
    "\"reelMode\": ",
    "\"lineCoins\": ",
    "\"version\": ",
    "\"2026-12-20T09:00:00\"",
    "\xff",
    "\xc3\xa9",
};

TEST(HistoryFuzzTest, EverySeedPassesTheCheck) {
  const std::vector<Seed> seeds =
      Corpus(QStringLiteral(VELMORA_HISTORY_CORPUS), QStringLiteral("*.json"));
  ASSERT_FALSE(seeds.empty()) << "no seed files in " << VELMORA_HISTORY_CORPUS;
  QTemporaryDir dir(WorkFolderBase());
  ASSERT_TRUE(dir.isValid());
  for (const Seed& seed : seeds) {
    const QString fault = CheckHistoryFile(seed.bytes, dir.path());
    EXPECT_TRUE(fault.isEmpty()) << seed.name.toStdString() << ": " << fault.toStdString();
  }
}

TEST(HistoryFuzzTest, SeededMutationsPassTheCheck) {
  const std::vector<Seed> seeds =
      Corpus(QStringLiteral(VELMORA_HISTORY_CORPUS), QStringLiteral("*.json"));
  ASSERT_FALSE(seeds.empty());
  QTemporaryDir dir(WorkFolderBase());
  ASSERT_TRUE(dir.isValid());
  // VELMORA_FUZZ_RUNS and VELMORA_FUZZ_SEED run more of them, or others.
  const int runs = MutationRuns(2000);
  const qulonglong seed = MutationSeed();
  std::mt19937_64 rng(seed);
  QElapsedTimer timer;
  timer.start();
  int failures = 0;
  for (int run = 0; run < runs && failures < 5; ++run) {
    const Seed& base = seeds[static_cast<size_t>(rng() % seeds.size())];
    const QByteArray input = Mutate(base.bytes, seeds, kTokens, rng);
    const QString fault = CheckHistoryFile(input, dir.path());
    if (!fault.isEmpty()) {
      ++failures;
      ADD_FAILURE() << "mutation " << run << " of " << base.name.toStdString() << ": "
                    << fault.toStdString();
      KeepFailingInput(input, QStringLiteral("history-fault-%1-%2.json").arg(seed).arg(run));
    }
  }
  std::printf("%d mutations of %zu seeds (seed %llu) in %.1f s\n", runs, seeds.size(), seed,
              double(timer.elapsed()) / 1000.0);
}

}  // namespace
}  // namespace velmora::fuzz
