// The machine's long-run pay-back worked out without playing: from the engine's own strips,
// pay lines, pay tables and line rules, and from the stop distribution that the real spin plan
// gives a wheel, for a player who puts the same number of coins on every paid spin and always
// takes the win.
//
// Arithmetic: the stop distribution is exact (whole counts of the generator's 2^53 draws), and so
// are the per-wheel symbol chances (those counts times 2^-53); the rest is long double (64-bit
// mantissa, unit rounding u = 2^-64). Every step adds or multiplies non-negative numbers or
// divides by a sum of them, so a figure formed through n roundings is within about n * u of its
// exact value, relatively. The longest chains are the walk's sums over the 81,000 screens of the
// corner and centre wheels, each screen adding a product of about ten factors and two sums of at
// most 100 terms: n stays below 10^6, about 5e-14. The one subtraction, the hit frequency as one
// minus the chance of no win (at most 0.87, against a hit frequency of at least 0.13), can grow
// that sevenfold. kRelativeErrorBound states 1e-12 to leave room.
#pragma once

#include <QJsonObject>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

inline constexpr long double kRelativeErrorBound = 1e-12L;

// How many of the generator's 2^53 equally likely draws stop a wheel on each strip position.
using StopDraws = std::array<uint64_t, 20>;
inline constexpr uint64_t kDrawCount = uint64_t{1} << 53;

// The stop distribution of one wheel, read off the real spin plan: which draw leaves a wheel on
// which position.
StopDraws PlanStopDraws();

// A counter that starts at `start` and falls by d on a paid spin with chance fall[d]; a spin
// that leaves it below 1 ends a round, and the counter starts again at `start`.
struct Countdown {
  // The long-run share of paid spins that start at counter c, c = 1..start (index c - 1).
  std::vector<long double> stationary;
  long double roundsPerSpin = 0;
  // Per paid spin: the long-run sum of 1 - (counter after the fall) over the spins that end a
  // round (the number of Cherry Rolls the cherry counter gives).
  long double overshootPerSpin = 0;
};
Countdown SolveCountdown(int start, const std::vector<long double>& fall);

struct AwardOdds {
  std::string name;
  int pays = 0;             // per coin on the line, or times the wager for the Sevens
  long double perSpin = 0;  // expected times per paid spin (over every line carrying coins)
};

// Everything per paid spin, money in coins.
struct ExactPayback {
  int coins = 0;
  std::array<int, 8> lineCoins{};
  StopDraws stopDraws{};

  long double lines = 0;
  long double sevens = 0;
  long double allFruit = 0;
  long double bellPool = 0;  // the pool's expected growth: what it pays back in the long run
  long double cherryRolls = 0;
  long double barRolls = 0;
  long double total() const {
    return lines + sevens + allFruit + bellPool + cherryRolls + barRolls;
  }
  long double payback() const { return total() / coins; }  // a fraction of the wager

  long double hitFrequency = 0;  // paid spins whose own evaluation pays
  long double cherryRollsPerSpin = 0;
  long double barRollsPerSpin = 0;
  long double cherryRollPay = 0;  // expected pay of one Cherry Roll spin
  long double barRollPay = 0;     // of one Bar Roll spin
  long double poolsPerSpin = 0;   // bell pools won (empty ones too)
  // The paid spin's own win, its line pays, Sevens and All Fruit (the counters' awards and the
  // pool apart): its mean and mean square, in coins, and its standard deviation in wagers.
  long double screenWin = 0;
  long double screenWinSquare = 0;
  long double screenWinDeviation() const;

  std::vector<AwardOdds> lineAwards;         // in LinePays order
  std::array<long double, 10> sevenCount{};  // chance of each SevenCount 0..9 (centre rule)
  long double allFruitChance = 0;

  // The falls of the two counters on one paid spin: fall[d] is the chance of d.
  std::vector<long double> cherryFalls;
  std::vector<long double> bellFalls;
  Countdown cherryCounter;
  Countdown bellCounter;
};

// `coins` 1 to 64, dealt over the lines as the game deals a wager. `stops` null: the real plan's.
ExactPayback ComputeExactPayback(int coins, const StopDraws* stops = nullptr);

std::string ExactReport(const ExactPayback& exact);
// The figures as the JSON object of `velmora-sim --exact --json`.
QJsonObject ExactJson(const ExactPayback& exact);

}  // namespace velmora
