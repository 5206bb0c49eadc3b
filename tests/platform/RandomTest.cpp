// The random sources: range, reseeding, reproducible streams, a rough uniformity check, and the
// scripted source the other tests rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Random.h"
#include "support/ScriptedRandom.h"

namespace velmora {
namespace {

std::vector<double> Draws(Random& random, int count) {
  std::vector<double> out;
  for (int i = 0; i < count; ++i) out.push_back(random.next());
  return out;
}

TEST(RandomTest, SystemDrawsAreUniformInTheHalfOpenUnitInterval) {
  SystemRandom random;
  constexpr int kDraws = 200000;
  constexpr int kBins = 20;
  std::array<int, kBins> bins{};
  for (int i = 0; i < kDraws; ++i) {
    const double x = random.next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    ++bins[static_cast<size_t>(x * kBins)];
  }
  const double expected = static_cast<double>(kDraws) / kBins;
  double chiSquare = 0;
  for (int count : bins) chiSquare += (count - expected) * (count - expected) / expected;
  // 19 degrees of freedom: 60 lies far beyond any honest generator's spread (p < 1e-5).
  EXPECT_LT(chiSquare, 60.0);
}

TEST(RandomTest, SeedsReproduceAndReseedsAlwaysMoveOn) {
  SystemRandom a(12345), b(12345), c(54321);
  const auto first = Draws(a, 50);
  EXPECT_EQ(first, Draws(b, 50));
  EXPECT_NE(first, Draws(c, 50));

  // Reseeds in a row, within the same clock tick as likely as not, still give fresh draws.
  SystemRandom r(7);
  std::vector<std::vector<double>> streams;
  for (int i = 0; i < 4; ++i) {
    r.reseed();
    streams.push_back(Draws(r, 8));
  }
  for (size_t i = 0; i < streams.size(); ++i)
    for (size_t j = i + 1; j < streams.size(); ++j) EXPECT_NE(streams[i], streams[j]);

  // Mixing the same value twice is no undo, and two fresh generators differ.
  SystemRandom m1(9), m2(9);
  m1.mix(42);
  m1.mix(42);
  EXPECT_NE(Draws(m1, 8), Draws(m2, 8));
  SystemRandom fresh1, fresh2;
  EXPECT_NE(Draws(fresh1, 8), Draws(fresh2, 8));
}

TEST(RandomTest, SeededStreamIsXoshiro256StarStarFromSplitMix64) {
  // The first draws of seed 12345, worked out by hand from the published algorithm: a seeded
  // run of the simulator gives the same figures on every build.
  SystemRandom random(12345);
  EXPECT_EQ(random.next(), 0x1.7cd46c6e82c1ap-1);
  EXPECT_EQ(random.next(), 0x1.0a555031bd344p-3);
  EXPECT_EQ(random.next(), 0x1.ed3a2dbd32a9ap-1);
}

// A batch draw gives what the same number of single draws gives, a skip moves on as far, and
// so does taking a few draws at their places among a run, whatever the counts and wherever the
// reseeds fall.
TEST(RandomTest, BatchDrawsAndSkipsAreTheSingleDrawsInOrder) {
  struct Source {
    const char* name;
    std::unique_ptr<Random> batched, single;
  };
  Source sources[] = {
      {"system", std::make_unique<SystemRandom>(99), std::make_unique<SystemRandom>(99)},
      {"seeded", std::make_unique<SeededRandom>(99), std::make_unique<SeededRandom>(99)},
      {"scripted", std::make_unique<ScriptedRandom>(std::initializer_list<double>{0.1, 0.2, 0.3}),
       std::make_unique<ScriptedRandom>(std::initializer_list<double>{0.1, 0.2, 0.3})},
  };
  const int batchSizes[] = {0, 1, 2, 441, 7, 441, 3};
  for (Source& source : sources) {
    SCOPED_TRACE(source.name);
    for (int count : batchSizes) {
      std::vector<double> batch(static_cast<size_t>(count) + 1, -1.0);
      source.batched->nextBatch(batch.data(), count);
      EXPECT_EQ(batch.back(), -1.0) << "wrote past the batch of " << count;
      batch.pop_back();
      ASSERT_EQ(batch, Draws(*source.single, count)) << "batch of " << count;
      // So does passing over as many, and single draws and reseeds between batches.
      source.batched->skip(count);
      Draws(*source.single, count);
      ASSERT_EQ(source.batched->next(), source.single->next());
      // The places a spin plan takes its stops from, and the first and last of the run.
      const std::vector<int> places[] = {
          {}, {0}, {count}, {1, count + 2, count + 9}, {11, 45, 440}};
      for (const std::vector<int>& at : places) {
        const int total = at.empty() ? count : std::max(count, at.back() + 1);
        std::vector<double> taken(at.size() + 1, -1.0);
        source.batched->takeAt(at.data(), static_cast<int>(at.size()), taken.data(), total);
        EXPECT_EQ(taken.back(), -1.0) << "wrote past the places taken";
        const std::vector<double> run = Draws(*source.single, total);
        for (size_t i = 0; i < at.size(); ++i)
          ASSERT_EQ(taken[i], run[static_cast<size_t>(at[i])]) << "place " << at[i];
        ASSERT_EQ(source.batched->next(), source.single->next());
      }
      if (std::string_view(source.name) != "system") {
        source.batched->reseed();
        source.single->reseed();
      }
    }
  }
  // The scripted source counts the numbers of a batch, and those passed over, as draws.
  ScriptedRandom scripted{0.5};
  double out[4];
  scripted.nextBatch(out, 4);
  scripted.skip(3);
  EXPECT_EQ(scripted.draws, 7);
}

TEST(RandomTest, ScriptedValuesComeInOrderThenTheLastRepeats) {
  ScriptedRandom empty;
  EXPECT_EQ(empty.next(), 0.0);
  ScriptedRandom scripted{0.25, 0.5};
  scripted.push(0.75);
  scripted.reseed();
  EXPECT_EQ(Draws(scripted, 5), (std::vector<double>{0.25, 0.5, 0.75, 0.75, 0.75}));
  EXPECT_EQ(scripted.draws, 5);
  EXPECT_EQ(scripted.reseeds, 1);
}

}  // namespace
}  // namespace velmora
