// The volatility estimates: long seeded streams of the headless machine for the sequences'
// spread, and seeded sessions from a new game for the chance of ending ahead.
#include "Volatility.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "Simulation.h"

namespace velmora::sim {

namespace {

// What one long stream measured, in coins per sequence.
struct StreamMoments {
  double returnVariance = 0;
  double screenVariance = 0;
};

// The sample variance of one stream's values, about the stream's own mean.
struct Spread {
  // Running sums stand in for the values themselves, so a stream of any length needs no array. The
  // order of the values does not matter to the result beyond rounding.
  double sum = 0, squares = 0;
  int64_t n = 0;
  void add(double x) {
    sum += x;
    squares += x * x;
    ++n;
  }
  double variance() const {
    // With one value n - 1 would be zero, and with none the mean would divide by zero as well.
    if (n < 2) return 0;
    const double mean = sum / static_cast<double>(n);
    // mean * sum equals n times the squared mean. Values 1, 2 and 3 give sum 6, squares 14 and
    // mean 2, so (14 - 12) / 2 = 1. The clamp catches rounding that takes nearly equal terms a
    // hair below zero, which a later square root could not stand.
    return std::max(0.0, (squares - mean * sum) / static_cast<double>(n - 1));
  }
};

// The mean of per-stream values and its standard error.
Estimated MeanOf(const std::vector<double>& values) {
  Estimated e;
  if (values.empty()) return e;
  double sum = 0;
  for (double v : values) sum += v;
  e.value = sum / static_cast<double>(values.size());
  // One value has no spread to measure, so its error stays 0; that means unknown, not exact.
  if (values.size() > 1) {
    double squares = 0;
    for (double v : values) squares += (v - e.value) * (v - e.value);
    // The values' sample variance over their count. For 2, 4 and 6 the mean is 4 and squares is 8,
    // so the error is sqrt(8 / 2 / 3), about 1.155.
    e.error = std::sqrt(squares / static_cast<double>(values.size() - 1) /
                        static_cast<double>(values.size()));
  }
  return e;
}

// A standard deviation from an estimated variance: the error goes through the square root.
Estimated DeviationOf(Estimated variance, double scale) {
  Estimated d;
  // The variance is in coins squared and scale is the coins per spin, so the result is in wagers.
  // A variance of 64 +- 3.2 at 8 coins gives 8 / 8 = 1, with an error of 3.2 / (2 * 1 * 64) =
  // 0.025. A variance estimated below zero counts as zero, and its error is then 0 to avoid
  // dividing by it.
  d.value = std::sqrt(std::max(variance.value, 0.0)) / scale;
  d.error = d.value > 0 ? variance.error / (2 * d.value * scale * scale) : 0;
  return d;
}

Estimated ShareOf(int64_t count, int64_t total) {
  Estimated e;
  if (total <= 0) return e;
  e.value = static_cast<double>(count) / static_cast<double>(total);
  // The binomial standard error: 1,000 of 4,000 gives 0.25 +- 0.0068. It is 0 when none or all of
  // them count.
  e.error = std::sqrt(e.value * (1 - e.value) / static_cast<double>(total));
  return e;
}

// Runs task(i) for i in [0, count) on every core, each index once.
template <typename Task>
void RunAll(int count, Task&& task) {
  // hardware_concurrency() may answer 0 when it cannot tell, hence at least one worker. The inner
  // max keeps the upper bound from falling below the lower one when count is 0, which std::clamp
  // does not allow.
  const int workers =
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(count, 1));
  std::atomic<int> next{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < workers; ++t)
    threads.emplace_back([&] {
      // The shared counter hands out the indexes, so long and short tasks even out over the
      // workers. The order is not fixed: a task may write only to what belongs to its own index.
      for (int i; (i = next.fetch_add(1)) < count;) task(i);
    });
  for (std::thread& t : threads) t.join();
}

constexpr int kQuarterItem = 2;  // the figures are in coins, whatever the coin's value

// These must stay the sources that the exact screen win covers, since EstimateVolatility swaps
// their sampled variance for the exact one.
Money ScreenWinOf(const Tally& t) { return t.lines + t.sevens + t.allFruit; }

std::string Percent(const Estimated& e) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f%% +- %.1f", 100 * e.value, 100 * e.error);
  return text;
}

}  // namespace

Volatility EstimateVolatility(const ExactPayback& exact, const VolatilityRun& run) {
  Volatility v;
  v.coins = exact.coins;
  v.run = run;
  const double coinCents = static_cast<double>(kCoinRows[kQuarterItem].CoinValue.Cents());

  // Sized before the threads start, so tasks write to separate elements without a lock. The flags
  // are bytes because std::vector<bool> packs neighbours into one word, where such writes would
  // race.
  std::vector<StreamMoments> streams(static_cast<size_t>(run.streams));
  // Sessions: 1 where the session was ahead after 100 paid spins, 2 after 1,000.
  std::vector<uint8_t> ahead(static_cast<size_t>(run.sessions));
  // One index range serves both kinds of work: with the defaults, 0 to 31 are streams and 32 to
  // 4031 are sessions.
  RunAll(run.streams + run.sessions, [&](int task) {
    if (task < run.streams) {
      Machine machine(exact.coins, kQuarterItem,
                      std::make_unique<SeededRandom>(run.seed + static_cast<uint64_t>(task)));
      // The warm-up takes the counters and the pool away from their new-game state. Its wins stay
      // in the tally but drop out of the differences taken below.
      machine.Play(run.warmUp);
      Spread returns, screens;
      for (int64_t i = 0; i < run.sequencesPerStream; ++i) {
        // This has to be a copy: tally() returns a reference to the live tally, which PlayPaidSpin
        // changes.
        const Tally before = machine.tally();
        machine.PlayPaidSpin();
        const Tally& after = machine.tally();
        returns.add(static_cast<double>((after.total - before.total).Cents()) / coinCents);
        screens.add(static_cast<double>((ScreenWinOf(after) - ScreenWinOf(before)).Cents()) /
                    coinCents);
      }
      streams[static_cast<size_t>(task)] = {returns.variance(), screens.variance()};
      return;
    }
    const int session = task - run.streams;
    // Session seeds follow on from the last stream's seed, so no session replays a stream's draws.
    Machine machine(exact.coins, kQuarterItem,
                    std::make_unique<SeededRandom>(run.seed + static_cast<uint64_t>(run.streams) +
                                                   static_cast<uint64_t>(session)));
    const auto isAhead = [&] {
      const Tally& t = machine.tally();
      return t.total > t.wagered;
    };
    uint8_t result = 0;
    machine.Play(kShortSession);
    if (isAhead()) result |= 1;
    // The same machine plays on for 900 more spins, so the long session contains the short one.
    machine.Play(kLongSession - kShortSession);
    if (isAhead()) result |= 2;
    ahead[static_cast<size_t>(session)] = result;
  });

  std::vector<double> excess, returnVariance, screenVariance;
  for (const StreamMoments& s : streams) {
    excess.push_back(s.returnVariance - s.screenVariance);
    returnVariance.push_back(s.returnVariance);
    screenVariance.push_back(s.screenVariance);
  }
  const long double exactScreenVariance = exact.screenWinSquare - exact.screenWin * exact.screenWin;
  Estimated variance = MeanOf(excess);
  // Adding a constant moves the value and leaves the error as the streams' spread gave it.
  variance.value += static_cast<double>(exactScreenVariance);
  v.deviation = DeviationOf(variance, exact.coins);
  v.sampledDeviation = DeviationOf(MeanOf(returnVariance), exact.coins);
  v.sampledScreenDeviation = DeviationOf(MeanOf(screenVariance), exact.coins);

  int64_t short100 = 0, long1000 = 0;
  for (uint8_t a : ahead) {
    short100 += a & 1;
    long1000 += (a >> 1) & 1;
  }
  v.ahead100 = ShareOf(short100, run.sessions);
  v.ahead1000 = ShareOf(long1000, run.sessions);
  return v;
}

std::string VolatilityReport(const ExactPayback& x, const Volatility& v) {
  std::string out;
  char line[1024];
  const auto put = [&](const char* label, const std::string& value) {
    std::snprintf(line, sizeof line, "%-40s %22s\n", label, value.c_str());
    out += line;
  };
  char text[64];
  std::snprintf(text, sizeof text, "%.3f +- %.3f", v.deviation.value, v.deviation.error);
  put("Volatility index (s.d. of a sequence)", text);
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(x.screenWinDeviation()));
  put("  s.d. of the paid spin's own win", text);
  put("Sessions of 100 paid spins ahead", Percent(v.ahead100));
  put("Sessions of 1,000 paid spins ahead", Percent(v.ahead1000));
  std::snprintf(line, sizeof line,
                "The volatility index is the standard deviation of what one paid spin sequence "
                "returns (the\npaid spin, the pool it wins, the free rolls it plays), in wagers. "
                "The paid spin's own win\n(lines, Sevens, All Fruit) is worked out exactly; the "
                "rest depends on the counters, the pool\nand pending Bar Rolls, so it is "
                "estimated from %d seeded runs of %lld sequences (after %lld\nspins each), "
                "their spread giving the standard error (+-). The sessions are %d seeded new\n"
                "games; a session is ahead when it won more than it bet, +- the binomial "
                "standard error.\n",
                v.run.streams, static_cast<long long>(v.run.sequencesPerStream),
                static_cast<long long>(v.run.warmUp), v.run.sessions);
  out += line;
  return out;
}

QJsonObject VolatilityJson(const ExactPayback& x, const Volatility& v) {
  const auto estimate = [](const Estimated& e) {
    return QJsonObject{{QStringLiteral("value"), e.value}, {QStringLiteral("error"), e.error}};
  };
  // The two sampled deviations are left out here as in the report. The shares are fractions here
  // and percentages there.
  return QJsonObject{
      {QStringLiteral("deviation"), estimate(v.deviation)},
      {QStringLiteral("screen_win_deviation"), static_cast<double>(x.screenWinDeviation())},
      {QStringLiteral("ahead_100"), estimate(v.ahead100)},
      {QStringLiteral("ahead_1000"), estimate(v.ahead1000)},
      {QStringLiteral("streams"), v.run.streams},
      {QStringLiteral("sequences_per_stream"), static_cast<qint64>(v.run.sequencesPerStream)},
      {QStringLiteral("warm_up"), static_cast<qint64>(v.run.warmUp)},
      {QStringLiteral("sessions"), v.run.sessions},
      // A whole number as JSON readers take numbers: exact while below 2^53.
      {QStringLiteral("seed"), static_cast<qint64>(v.run.seed)}};
}

}  // namespace velmora::sim
