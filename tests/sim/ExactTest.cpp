// The exact pay-back: the stop distribution read off the spin plan, the counters' stationary
// rates, figures that can be worked by hand, the walk over the screens against the line-by-line
// sums, the report formats, and the whole calculation against a seeded Monte Carlo run of the
// headless machine.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "engine/ExactPayback.h"
#include "engine/PayRules.h"
#include "tools/sim/Simulation.h"
#include "tools/sim/Volatility.h"

namespace velmora::sim {
namespace {

// The plan's draw k = Int(r * 20) of a draw r = m / 2^53 leaves a wheel on (k + 6) mod 20 once
// it has slowed down; so count, for each k, the m whose product r * 20 (in double, as the plan
// forms it) falls in [k, k + 1).
TEST(ExactStops, PlanStopsMatchTheDrawArithmetic) {
  const auto firstAtLeast = [](int k) {
    uint64_t low = 0, high = kDrawCount;  // the first m with Int(r * 20) >= k, in [low, high]
    while (low < high) {
      const uint64_t mid = low + (high - low) / 2;
      const double r = static_cast<double>(mid) * 0x1.0p-53;
      if (static_cast<int>(r * 20) >= k) {
        high = mid;
      } else {
        low = mid + 1;
      }
    }
    return low;
  };
  StopDraws expected{};
  for (int k = 0; k < 20; ++k)
    expected[static_cast<size_t>((k + 6) % 20)] = firstAtLeast(k + 1) - firstAtLeast(k);

  const StopDraws plan = PlanStopDraws();
  EXPECT_EQ(plan, expected);
  // Not quite uniform: 2^53 draws do not split evenly in twenty.
  uint64_t sum = 0;
  for (uint64_t d : plan) {
    EXPECT_GE(d, kDrawCount / 20);
    EXPECT_LE(d, kDrawCount / 20 + 1);
    sum += d;
  }
  EXPECT_EQ(sum, kDrawCount);
}

TEST(ExactCountdown, StationaryRatesOfSmallCounters) {
  struct Case {
    const char* what;
    int start;
    std::vector<long double> fall;
    long double rounds, overshoot;
    std::vector<long double> stationary;
  };
  const Case cases[] = {
      {"six at once: a roll every spin", 6, {0, 0, 0, 0, 0, 0, 1}, 1, 1, {0, 0, 0, 0, 0, 1}},
      {"one at a time: one roll in six spins",
       6,
       {0, 1},
       1.0L / 6,
       1.0L / 6,
       {1.0L / 6, 1.0L / 6, 1.0L / 6, 1.0L / 6, 1.0L / 6, 1.0L / 6}},
      {"three at a time: 6, 3, then 0", 6, {0, 0, 0, 1}, 0.5L, 0.5L, {0, 0, 0.5L, 0, 0, 0.5L}},
      {"four at a time: 6, 2, then -2 gives three rolls",
       6,
       {0, 0, 0, 0, 1},
       0.5L,
       1.5L,
       {0, 0.5L, 0, 0, 0, 0.5L}},
      {"half the spins move one",
       6,
       {0.5L, 0.5L},
       1.0L / 12,
       1.0L / 12,
       {1.0L / 6, 1.0L / 6, 1.0L / 6, 1.0L / 6, 1.0L / 6, 1.0L / 6}},
      // A round visits 3 once, 2 half a time and 1 three quarters of a time: 2.25 spins. It
      // ends from 1 with 1 or 2 (overshoot 1.5 on average) or from 2 with a fall of 2 (1).
      {"bells falling one or two",
       3,
       {0, 0.5L, 0.5L},
       4.0L / 9,
       11.0L / 18,
       {1.0L / 3, 2.0L / 9, 4.0L / 9}},
      {"a counter that never moves", 3, {1}, 0, 0, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Countdown got = SolveCountdown(c.start, c.fall);
    EXPECT_NEAR(double(got.roundsPerSpin), double(c.rounds), 1e-15);
    EXPECT_NEAR(double(got.overshootPerSpin), double(c.overshoot), 1e-15);
    ASSERT_EQ(got.stationary.size(), c.stationary.size());
    for (size_t i = 0; i < c.stationary.size(); ++i)
      EXPECT_NEAR(double(got.stationary[i]), double(c.stationary[i]), 1e-15) << "counter " << i + 1;
  }
}

// Figures a player can check with the strip counts: every strip has one Seven in twenty, and
// line 1 runs over strip columns 0, 1, 2 (Bells 2, 2, 3; SingleBars 3, 2, 1). The stops differ
// from 1/20 by parts in 10^15.
TEST(ExactPayback, FiguresWorkedByHand) {
  const ExactPayback one = ComputeExactPayback(1);
  const ExactPayback eight = ComputeExactPayback(8);
  const ExactPayback seven = ComputeExactPayback(7);
  struct Case {
    const char* what;
    long double got, expected;
  };
  const Case cases[] = {
      {"three Sevens on line 1", one.lineAwards[0].perSpin, 1.0L / 8000},
      {"three Sevens on 8 lines", eight.lineAwards[0].perSpin, 8.0L / 8000},
      {"three Bells on line 1", one.lineAwards[5].perSpin, 12.0L / 8000},
      {"Bar Rolls per spin, 1 coin", one.barRollsPerSpin, 7 * 6.0L / 8000},
      {"nine Sevens", eight.sevenCount[9], std::pow(1.0L / 20, 9)},
      {"a lone Seven on the centre", eight.sevenCount[1], std::pow(19.0L / 20, 8) / 20},
      {"sum of the Seven counts",
       [&] {
         long double s = 0;
         for (long double p : eight.sevenCount) s += p;
         return s;
       }(),
       1},
  };
  for (const Case& c : cases) EXPECT_NEAR(double(c.got / c.expected), 1.0, 1e-12) << c.what;

  // Under eight coins the Sevens pay nothing and feed no pool; pools are still won, empty.
  for (const ExactPayback* x : {&one, &seven}) {
    EXPECT_EQ(x->sevens, 0);
    EXPECT_EQ(x->bellPool, 0);
    EXPECT_GT(x->poolsPerSpin, 0);
  }
  EXPECT_GT(eight.sevens, 0);
  EXPECT_GT(eight.bellPool, 0);
  // All Fruit pays 20 times the wager with any wager: the same share for every coin count.
  EXPECT_NEAR(double(one.allFruit / one.coins), double(eight.allFruit / eight.coins), 1e-18);
}

// The walk over every screen against the sums line by line: the mean fall of each counter is
// the sum over the coin lines of the awards that move it.
TEST(ExactPayback, ScreenWalkAgreesWithTheLines) {
  for (int coins : {1, 3, 8, 13, 64}) {
    SCOPED_TRACE(coins);
    const ExactPayback x = ComputeExactPayback(coins);
    long double cherries = 0, bells = 0;
    for (size_t a = 0; a < x.lineAwards.size(); ++a) {
      const AwardEffects e = NormalAwardEffects(static_cast<int>(a));
      cherries += x.lineAwards[a].perSpin * e.cherriesTaken;
      bells += x.lineAwards[a].perSpin * e.bellsTaken;
    }
    const auto mean = [](const std::vector<long double>& fall) {
      long double sum = 0, total = 0;
      for (size_t d = 0; d < fall.size(); ++d) {
        sum += fall[d] * static_cast<long double>(d);
        total += fall[d];
      }
      EXPECT_NEAR(double(total), 1.0, 1e-15);
      return sum;
    };
    EXPECT_NEAR(double(mean(x.cherryFalls) / cherries), 1.0, 1e-13);
    EXPECT_NEAR(double(mean(x.bellFalls) / bells), 1.0, 1e-13);
    // A spin without a line win may still win by its Sevens or All Fruit; every line win is a hit.
    EXPECT_GE(x.hitFrequency, x.lineAwards[11].perSpin / std::min(coins, 8));
    EXPECT_LT(x.hitFrequency, 1);
  }
}

TEST(ExactPayback, ReportAndJsonCarryTheSameFigures) {
  const ExactPayback x = ComputeExactPayback(16);
  const QJsonObject j = ExactJson(x);
  ASSERT_FALSE(j.isEmpty());
  EXPECT_EQ(j["coins"].toInt(), 16);
  EXPECT_DOUBLE_EQ(j["payback_percent"].toDouble(), double(100 * x.payback()));
  const QJsonObject share = j["share_percent"].toObject();
  double sum = 0;
  for (const char* key : {"lines", "sevens", "all_fruit", "bell_pool", "cherry_rolls", "bar_rolls"})
    sum += share[key].toDouble();
  EXPECT_NEAR(sum, j["payback_percent"].toDouble(), 1e-9);
  EXPECT_EQ(j["odds"]["line_awards"].toArray().size(), 12);
  EXPECT_EQ(j["line_coins"].toArray().at(0).toInt(), 2);

  const std::string report = ExactReport(x);
  char payback[32];
  std::snprintf(payback, sizeof payback, "%.3f%%", double(100 * x.payback()));
  EXPECT_NE(report.find(payback), std::string::npos) << report;
  EXPECT_NE(report.find("16 coins"), std::string::npos);
}

// The manual's page as the build wrote it: the pay-back of each of its bets, as worked out now.
TEST(ExactPayback, TheManualPageShowsTheFiguresOfTheBuild) {
  QFile file(QStringLiteral(VELMORA_BUILT_PROGRAM_DIR) + QStringLiteral("/help/payback.html"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  const QString page = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(page.contains(QStringLiteral("<title>How much the machine pays back</title>")));
  for (int coins : {1, 8, 9, 16, 64}) {
    const ExactPayback x = ComputeExactPayback(coins);
    const QString heading =
        QStringLiteral("<th>%1 coin%2</th>").arg(coins).arg(coins == 1 ? "" : "s");
    const QString payback = QStringLiteral("<b>%1%</b>").arg(double(100 * x.payback()), 0, 'f', 2);
    EXPECT_TRUE(page.contains(heading)) << coins;
    EXPECT_TRUE(page.contains(payback)) << coins << " coins: " << payback.toStdString();
    const QString screen =
        QStringLiteral("<td class=\"pay\">%1</td>").arg(double(x.screenWinDeviation()), 0, 'f', 2);
    EXPECT_TRUE(page.contains(screen)) << coins << " coins: " << screen.toStdString();
  }
  EXPECT_TRUE(page.contains(QStringLiteral("<td>Volatility index, in wagers</td>")));
  EXPECT_TRUE(
      page.contains(QStringLiteral("<td>Sessions of 1,000 paid spins that end ahead</td>")));
}

// --- Against the machine ---------------------------------------------------------------------

// Per-paid-spin means of batches of a seeded run of the headless machine, and their standard
// errors. A batch is long against the pool's and the cherry counter's rounds, so batch means
// are close to independent.
struct Estimate {
  double mean = 0, error = 0;
};

struct MonteCarlo {
  Estimate payback, lines, sevens, allFruit, pool, cherryRolls, barRolls;
  Estimate hits, cherrySpins, barSpins, pools;
  int64_t spins = 0;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr int64_t kSpinsPerStream = 24000;
#else
constexpr int64_t kSpinsPerStream = 96000;
#endif
constexpr int kStreams = 8;
constexpr int64_t kBatch = 6000;

MonteCarlo RunMachine(int coins, uint64_t seed) {
  const Money coinValue = Money::FromCents(25);
  const double coinCents = static_cast<double>(coinValue.Cents());
  constexpr int batches = static_cast<int>(kSpinsPerStream / kBatch);
  // Per batch: the eleven figures per paid spin (money in coins).
  std::vector<std::array<double, 11>> rows(static_cast<size_t>(kStreams * batches));
  const auto stream = [&](int s) {
    Machine machine(coins, CoinItemOf(coinValue), std::make_unique<SeededRandom>(seed + s));
    for (int b = 0; b < batches; ++b) {
      const Tally before = machine.tally();
      const Money poolBefore = machine.game().state.CurrentPool();
      machine.Play(kBatch);
      const Tally& after = machine.tally();
      const double n = double(after.paidSpins - before.paidSpins);
      // Money as coins per paid spin, a statistic of the run.
      const auto per = [&](Money a, Money b) {
        return static_cast<double>((a - b).Cents()) / coinCents / n;
      };
      const double poolGrowth = per(after.bellPool, before.bellPool) +
                                per(machine.game().state.CurrentPool(), poolBefore);
      rows[static_cast<size_t>(s * batches + b)] = {
          per(after.total, before.total) / coins,
          per(after.lines, before.lines) / coins,
          per(after.sevens, before.sevens) / coins,
          per(after.allFruit, before.allFruit) / coins,
          poolGrowth / coins,
          per(after.cherryRolls, before.cherryRolls) / coins,
          per(after.barRolls, before.barRolls) / coins,
          double(after.hits - before.hits) / n,
          double(after.cherryRollSpins - before.cherryRollSpins) / n,
          double(after.barRollSpins - before.barRollSpins) / n,
          double(after.poolsWon - before.poolsWon) / n};
    }
  };
  // The streams are fixed; how many run at once only changes how long it takes.
  const int workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  std::vector<std::thread> threads;
  std::atomic<int> next{0};
  for (int t = 0; t < workers; ++t)
    threads.emplace_back([&] {
      for (int s; (s = next.fetch_add(1)) < kStreams;) stream(s);
    });
  for (std::thread& t : threads) t.join();

  std::array<Estimate, 11> e{};
  for (size_t i = 0; i < e.size(); ++i) {
    double sum = 0, squares = 0;
    for (const auto& row : rows) sum += row[i];
    const double mean = sum / double(rows.size());
    for (const auto& row : rows) squares += (row[i] - mean) * (row[i] - mean);
    e[i] = {mean, std::sqrt(squares / double(rows.size() - 1) / double(rows.size()))};
  }
  MonteCarlo mc{e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8], e[9], e[10]};
  mc.spins = kStreams * batches * kBatch;
  return mc;
}

TEST(ExactPayback, AgreesWithASeededMonteCarloRun) {
  for (int coins : {1, 8, 64}) {
    SCOPED_TRACE(coins);
    const ExactPayback x = ComputeExactPayback(coins);
    const MonteCarlo mc = RunMachine(coins, 20261220u + static_cast<uint64_t>(coins));
    struct Row {
      const char* what;
      long double exact;
      Estimate sampled;
    };
    const Row rows[] = {
        {"pay-back", x.payback(), mc.payback},
        {"line pays", x.lines / coins, mc.lines},
        {"Sevens bonus", x.sevens / coins, mc.sevens},
        {"All Fruit", x.allFruit / coins, mc.allFruit},
        {"bell pool", x.bellPool / coins, mc.pool},
        {"Cherry Rolls", x.cherryRolls / coins, mc.cherryRolls},
        {"Bar Rolls", x.barRolls / coins, mc.barRolls},
        {"hit frequency", x.hitFrequency, mc.hits},
        {"Cherry Roll spins per paid spin", x.cherryRollsPerSpin, mc.cherrySpins},
        {"Bar Roll spins per paid spin", x.barRollsPerSpin, mc.barSpins},
        {"pools won per paid spin", x.poolsPerSpin, mc.pools},
    };
    std::printf("%d coin%s, %lld paid spins:\n", coins, coins == 1 ? "" : "s",
                static_cast<long long>(mc.spins));
    for (const Row& r : rows) {
      const double diff = double(r.exact) - r.sampled.mean;
      std::printf("  %-32s exact %12.8f  sampled %12.8f +- %.8f  (%+.2f s.e.)\n", r.what,
                  double(r.exact), r.sampled.mean, r.sampled.error,
                  r.sampled.error > 0 ? diff / r.sampled.error : 0.0);
      if (r.sampled.error == 0) {
        // Nothing of it in the whole run: under 8 coins the Sevens and the pool pay nothing.
        EXPECT_NEAR(double(r.exact), r.sampled.mean, 1e-12) << r.what;
      } else {
        EXPECT_LE(std::fabs(diff), 4 * r.sampled.error) << r.what;
      }
    }
  }
}

// --- How much the machine swings -------------------------------------------------------------

// The screen win's moments come from the same walk as the counters; its mean must be the sum of
// the three sources worked out on their own, line by line and wheel by wheel.
TEST(ExactVolatility, TheScreenWinsMeanIsItsSourcesSum) {
  for (int coins : {1, 8, 9, 64}) {
    SCOPED_TRACE(coins);
    const ExactPayback x = ComputeExactPayback(coins);
    EXPECT_NEAR(double(x.screenWin / (x.lines + x.sevens + x.allFruit)), 1.0, 1e-12);
    EXPECT_GT(x.screenWinSquare, x.screenWin * x.screenWin);
    EXPECT_GT(x.screenWinDeviation(), 0);
  }
}

// The seeds are fixed, and the streams do not depend on how many threads play them. So the
// figures, and whether they pass, are the same at every run; the bound matters when a change
// of the machine's draws deals another sample. The errors come from the spread of 16 streams,
// so at best they follow Student's t with 15 degrees of freedom (4 of them are exceeded once in
// 860 samples), and at 1 coin the rare large line pays make the tails heavier still: a sample
// that missed them has a low deviation and a low error together. Re-seeded runs of this test's
// streams, warm-up and coins, compared the same way, went beyond 4 errors at 1 coin in 12 of
// 2,400 short runs in each comparison (the largest 6.19 and 5.92) and in 3 and 2 of 2,000 long
// runs (the largest 6.41 and 5.02); at 8 coins the largest of 2,400 short runs were 5.04 and
// 3.82. The tails are much the same at both lengths, and none of these runs reached 7.
#if defined(__SANITIZE_ADDRESS__)
constexpr int64_t kSwingSequences = 4000;
#else
constexpr int64_t kSwingSequences = 25000;
#endif
constexpr int kSwingStreams = 16;
constexpr double kSwingErrors = 7;

// The exact deviation of the paid spin's own win against the spread of a seeded run, and the
// volatility index of one seed against the plain sample deviation of another, both within the
// bound above.
TEST(ExactVolatility, AgreesWithASeededSimulation) {
  for (int coins : {1, 8, 64}) {
    SCOPED_TRACE(coins);
    const ExactPayback x = ComputeExactPayback(coins);
    VolatilityRun run;
    run.streams = kSwingStreams;
    run.warmUp = 2000;
    run.sequencesPerStream = kSwingSequences;
    run.sessions = 200;
    run.seed = 7000 + static_cast<uint64_t>(coins);
    const Volatility a = EstimateVolatility(x, run);
    run.seed += 1000;
    const Volatility b = EstimateVolatility(x, run);
    const double exactScreen = double(x.screenWinDeviation());
    std::printf(
        "%d coins: screen s.d. exact %.4f sampled %.4f +- %.4f; index %.4f +- %.4f, "
        "other seed sampled %.4f +- %.4f; ahead %.3f / %.3f\n",
        coins, exactScreen, a.sampledScreenDeviation.value, a.sampledScreenDeviation.error,
        a.deviation.value, a.deviation.error, b.sampledDeviation.value, b.sampledDeviation.error,
        a.ahead100.value, a.ahead1000.value);
    EXPECT_LE(std::fabs(exactScreen - a.sampledScreenDeviation.value),
              kSwingErrors * a.sampledScreenDeviation.error);
    EXPECT_LE(std::fabs(a.deviation.value - b.sampledDeviation.value),
              kSwingErrors * std::hypot(a.deviation.error, b.sampledDeviation.error));
    // The sequence adds the pool and the rolls to the screen win: it swings more.
    EXPECT_GT(a.deviation.value, exactScreen);
    // Leaning on the exact screen win makes the index surer than the plain sample figure.
    EXPECT_LT(a.deviation.error, a.sampledDeviation.error);
    for (const Estimated& e : {a.ahead100, a.ahead1000}) {
      EXPECT_GT(e.value, 0);
      EXPECT_LT(e.value, 1);
      EXPECT_NEAR(e.error, std::sqrt(e.value * (1 - e.value) / run.sessions), 1e-12);
    }
  }
}

// A seeded estimate comes out the same at every run, and the report and the JSON carry it.
TEST(ExactVolatility, ReportAndJsonCarryTheEstimates) {
  const ExactPayback x = ComputeExactPayback(8);
  VolatilityRun run;
  run.streams = 4;
  run.warmUp = 100;
  run.sequencesPerStream = 2000;
  run.sessions = 20;
  const Volatility v = EstimateVolatility(x, run);
  EXPECT_EQ(EstimateVolatility(x, run).deviation.value, v.deviation.value);
  const std::string report = VolatilityReport(x, v);
  char index[64];
  std::snprintf(index, sizeof index, "%.3f +- %.3f", v.deviation.value, v.deviation.error);
  EXPECT_NE(report.find(index), std::string::npos) << report;
  const QJsonObject j = VolatilityJson(x, v);
  EXPECT_DOUBLE_EQ(j["deviation"]["value"].toDouble(), v.deviation.value);
  EXPECT_DOUBLE_EQ(j["ahead_1000"]["value"].toDouble(), v.ahead1000.value);
  EXPECT_EQ(j["sessions"].toInt(), 20);
}

}  // namespace
}  // namespace velmora::sim
