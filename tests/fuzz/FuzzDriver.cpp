// The tests' runs of a file check: the seed corpus, then seeded mutations of it.
#include "FuzzDriver.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <random>
#include <vector>

namespace velmora::fuzz {

// Runs a file check over a corpus in two ways: each seed unchanged, or a run of mutations of
// randomly picked seeds. Both give up at once on an empty corpus, since a loop over no seeds would
// pass without checking anything. Each input goes to the check in a temporary folder that is
// removed when the run ends, and a non-empty text coming back becomes a test failure without
// ending the loop, up to five for mutations.
void ExpectEverySeedPasses(const FuzzedFile& file) {
  const std::vector<Seed> seeds = Corpus(file.corpus, file.pattern);
  ASSERT_FALSE(seeds.empty()) << "no seed files in " << file.corpus.toStdString();
  QTemporaryDir dir(WorkFolderBase());
  ASSERT_TRUE(dir.isValid());
  for (const Seed& seed : seeds) {
    const QString fault = file.check(seed.bytes, dir.path());
    EXPECT_TRUE(fault.isEmpty()) << seed.name.toStdString() << ": " << fault.toStdString();
  }
}

void ExpectMutationsPass(const FuzzedFile& file, int runs, qulonglong seed) {
  const std::vector<Seed> seeds = Corpus(file.corpus, file.pattern);
  ASSERT_FALSE(seeds.empty()) << "no seed files in " << file.corpus.toStdString();
  QTemporaryDir dir(WorkFolderBase());
  ASSERT_TRUE(dir.isValid());
  std::mt19937_64 rng(seed);
  QElapsedTimer timer;
  timer.start();
  int failures = 0;
  for (int run = 0; run < runs && failures < 5; ++run) {
    // The choice of base and the mutation both draw from rng, so one more draw here changes every
    // later input of the same seed.
    const Seed& base = seeds[static_cast<size_t>(rng() % seeds.size())];
    const QByteArray input = Mutate(base.bytes, seeds, file.tokens, rng);
    const QString fault = file.check(input, dir.path());
    if (!fault.isEmpty()) {
      ++failures;
      ADD_FAILURE() << "mutation " << run << " of " << base.name.toStdString() << ": "
                    << fault.toStdString();
      KeepFailingInput(input, file.faultName.arg(seed).arg(run));
    }
  }
  std::printf("%d mutations of %zu seeds (seed %llu) in %.1f s\n", runs, seeds.size(), seed,
              double(timer.elapsed()) / 1000.0);
}

}  // namespace velmora::fuzz
