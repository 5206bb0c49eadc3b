// How much the machine swings: the standard deviation of one paid spin sequence's return (the
// volatility index) and the chance that a session ends ahead, estimated from seeded runs of the
// headless machine where the machine's state (the counters, the pool, pending Bar Rolls) makes
// an exact figure out of reach, and leaning on the exact calculation where it can.
#pragma once

#include <QJsonObject>
#include <cstdint>
#include <string>

#include "engine/ExactPayback.h"

namespace velmora::sim {

// An estimate and its standard error.
struct Estimated {
  double value = 0;
  double error = 0;
};

// How big a run the estimates come from. The streams and sessions are fixed by the seed, so the
// figures do not depend on how many threads play them.
struct VolatilityRun {
  int streams = 32;                     // independent long runs, each one batch of the estimate
  int64_t warmUp = 5000;                // paid spins each stream plays before it counts
  int64_t sequencesPerStream = 100000;  // paid spin sequences each stream counts
  int sessions = 4000;                  // sessions from a new game, for the chance of ending ahead
  uint64_t seed = 20261220;
};

inline constexpr int kShortSession = 100;
inline constexpr int kLongSession = 1000;

struct Volatility {
  int coins = 0;
  VolatilityRun run;
  // The standard deviation of the return of one paid spin sequence (the paid spin with the pool
  // it wins and the free rolls it plays), in wagers. The sampled variance of the sequences less
  // that of their screen wins, per stream, plus the screen win's exact variance: the screen
  // win's own sampling noise cancels out, and the streams' spread gives the error.
  Estimated deviation;
  // The same streams' plain sample figures, for checking against the exact one.
  Estimated sampledScreenDeviation;
  Estimated sampledDeviation;
  // The share of sessions of 100 and of 1,000 paid spins, each a new game, that end with more
  // won than bet; the error is the binomial one.
  Estimated ahead100;
  Estimated ahead1000;
};

Volatility EstimateVolatility(const ExactPayback& exact, const VolatilityRun& run = {});

// The report's lines, and the JSON object of the estimates (the "volatility" member of the exact
// figures' object).
std::string VolatilityReport(const ExactPayback& exact, const Volatility& v);
QJsonObject VolatilityJson(const ExactPayback& exact, const Volatility& v);

}  // namespace velmora::sim
