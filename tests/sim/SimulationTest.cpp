// The headless machine: a machine nobody watches, whose plans skip the frames, pays exactly what
// the same machine pays when it plans and plays every frame.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/Procedures.h"
#include "support/MoneyTesting.h"
#include "tools/sim/Simulation.h"

namespace velmora::sim {

void PrintTo(const Tally& t, std::ostream* os) {
  *os << "{paid " << t.paidSpins << ", cherry " << t.cherryRollSpins << ", bar " << t.barRollSpins
      << ", hits " << t.hits << ", pools " << t.poolsWon << ", wagered " << t.wagered << ", total "
      << t.total << ", pool left " << t.poolLeft << '}';
}

namespace {

struct RunCase {
  int coins;
  uint64_t seed;
};

TEST(Simulation, PlayingTheFramesChangesNoResult) {
  const RunCase cases[] = {{8, 1}, {8, 20261220}, {1, 7}, {64, 3}};
  for (const RunCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.coins << " coins, seed " << c.seed);
    Machine unwatched(c.coins, 2, std::make_unique<SeededRandom>(c.seed));
    Machine watched(c.coins, 2, std::make_unique<SeededRandom>(c.seed));
    watched.game().playFrames = true;
    ASSERT_FALSE(unwatched.game().playFrames);
    for (int spin = 0; spin < 3000; ++spin) {
      unwatched.PlayPaidSpin();
      watched.PlayPaidSpin();
      ASSERT_EQ(unwatched.game().state.StopIndex, watched.game().state.StopIndex) << spin;
    }
    const Tally a = unwatched.Finish(), b = watched.Finish();
    EXPECT_EQ(a, b);
    const GameState &s = unwatched.game().state, &w = watched.game().state;
    EXPECT_EQ(s.Credits, w.Credits);
    EXPECT_EQ(s.Spins, w.Spins);
    EXPECT_EQ(s.Bells, w.Bells);
    EXPECT_EQ(s.Cherries, w.Cherries);
    // The run went through both kinds of roll, so the reel modes changed back and forth.
    EXPECT_GT(a.cherryRollSpins, 0);
    EXPECT_GT(a.barRollSpins, 0);
    EXPECT_GT(a.hits, 0);
  }
}

// Counts what the machine asks of its random stream.
class CountingRandom final : public Random {
 public:
  void reseed() override { ++reseeds; }
  double next() override {
    ++draws;
    return 0.5;
  }
  int reseeds = 0;
  int draws = 0;
};

TEST(Simulation, TheSilentCuesTakeTheGamesReseedAndNoDraw) {
  auto owned = std::make_unique<CountingRandom>();
  CountingRandom& random = *owned;
  Machine machine(8, 2, std::move(owned));
  GameWindow& window = *machine.game().window;
  ASSERT_EQ(machine.game().sound, nullptr);
  window.PlayStopSound();
  window.PlayBetSound();
  window.PlayNamedSound(2);
  EXPECT_EQ(random.reseeds, 0);
  window.PlayNumberedSound();  // the loss cue reseeds before it would pick its sound
  EXPECT_EQ(random.reseeds, 1);
  EXPECT_EQ(random.draws, 0);
}

}  // namespace
}  // namespace velmora::sim
