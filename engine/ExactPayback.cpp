// The exact pay-back: per-wheel symbol chances from the plan's stop distribution, line awards
// line by line (each line's three wheels are independent), the Sevens and All Fruit from the
// nine wheels' chances, the two counters' falls by a walk over every screen grouped so that it
// factorises, and the counters' stationary distributions.
#include "ExactPayback.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "Game.h"
#include "PayRules.h"
#include "Procedures.h"
#include "Winnings.h"
#include "platform/Random.h"

namespace velmora {

namespace {

constexpr int kSymbols = 13;
constexpr int kModes = 3;

// Every draw the same value: the plan then stops all nine wheels where that draw puts one.
class FixedDraw final : public Random {
 public:
  void reseed() override {}
  double next() override { return value; }
  double value = 0;
};

// The engine's data for the calculation, read the way the game reads it.
struct MachineData {
  int16_t strips[kModes][kStripPositions][3] = {};
  std::array<int16_t, 12> linePays{};
  std::array<int16_t, 4> cherryRollPays{};
  std::array<int16_t, 5> barRollPays{};
  std::array<int, kLines> lineCoins{};
  // The screen wins of the wager, in coins, by the evaluation's own amounts: by SevenCount
  // (after the centre rule) what the Sevens pay and add to the pool; All Fruit; and in a roll
  // by the count of TripleSevens.
  std::array<long double, kWheels + 1> sevensWin{}, poolGrowth{}, rollSevensWin{};
  long double allFruitWin = 0;
};

MachineData ReadMachine(int coins) {
  Game game;
  GameState& s = game.state;
  MachineData m;
  for (int mode = 0; mode < kModes; ++mode) {
    s.ReelMode = static_cast<int16_t>(mode);
    BuildReelStrips(game);
    for (int p = 0; p < kStripPositions; ++p)
      for (int c = 0; c < 3; ++c) m.strips[mode][p][c] = s.ReelStrips[p][c];
  }
  m.linePays = s.LinePays;
  m.cherryRollPays = s.CherryRollPays;
  m.barRollPays = s.BarRollPays;
  // A wager of `coins` coins at a quarter, dealt as the game deals it.
  s.CoinValue = Money::FromCents(25);
  s.Wager = s.CoinValue * coins;
  DealWagerToLines(s);
  for (int l = 0; l < kLines; ++l)
    m.lineCoins[static_cast<size_t>(l)] = s.LineCoins[static_cast<size_t>(l)];
  // Whole cents over the coin's cents: a number of coins, the unit the chances are summed in.
  const auto inCoins = [&](Money amount) {
    return static_cast<long double>(amount.Cents()) / static_cast<long double>(s.CoinValue.Cents());
  };
  for (int k = 0; k <= kWheels; ++k) {
    const size_t i = static_cast<size_t>(k);
    s.SevenCount = static_cast<int16_t>(k);
    s.TripleSevenCount = static_cast<int16_t>(k);
    m.sevensWin[i] = inCoins(SevensWin(s));
    m.poolGrowth[i] = inCoins(SevensPoolGrowth(s));
    m.rollSevensWin[i] = inCoins(RollSevensWin(s));
  }
  s.FruitCount = kWheels;
  m.allFruitWin = inCoins(AllFruitWin(s));
  return m;
}

// The per-wheel chances of each symbol in one reel mode. Counts of draws stay whole until the
// one exact scaling by 2^-53.
using WheelChances = std::array<std::array<long double, kSymbols>, kWheels>;

WheelChances ChancesOf(const MachineData& m, int mode, const StopDraws& stops) {
  WheelChances q{};
  for (int w = 0; w < kWheels; ++w) {
    std::array<uint64_t, kSymbols> draws{};
    for (int p = 0; p < kStripPositions; ++p)
      draws[static_cast<size_t>(m.strips[mode][p][StripColumnOf(w)])] +=
          stops[static_cast<size_t>(p)];
    for (int c = 0; c < kSymbols; ++c)
      q[static_cast<size_t>(w)][static_cast<size_t>(c)] =
          std::ldexp(static_cast<long double>(draws[static_cast<size_t>(c)]), -53);
  }
  return q;
}

// The symbols a wheel can show, with their chances.
struct Face {
  int code;
  long double chance;
};
std::vector<Face> FacesOf(const WheelChances& q, int wheel) {
  std::vector<Face> faces;
  for (int c = 0; c < kSymbols; ++c) {
    const long double p = q[static_cast<size_t>(wheel)][static_cast<size_t>(c)];
    if (p > 0) faces.push_back({c, p});
  }
  return faces;
}

// Chance of each award of a line: its three wheels are independent.
std::vector<long double> LineAwardChances(const WheelChances& q, int mode, int line,
                                          size_t awards) {
  std::vector<long double> chance(awards, 0.0L);
  const int* wheels = kPayLineWheels[line];
  const auto a = FacesOf(q, wheels[0]), b = FacesOf(q, wheels[1]), c = FacesOf(q, wheels[2]);
  for (const Face& x : a)
    for (const Face& y : b)
      for (const Face& z : c) {
        const int symbols[3] = {x.code, y.code, z.code};
        const int award = LineAward(mode, symbols);
        if (award >= 0 && static_cast<size_t>(award) < awards)
          chance[static_cast<size_t>(award)] += x.chance * y.chance * z.chance;
      }
  return chance;
}

// The chance of each count 0..9 of one symbol over the nine independent wheels.
std::array<long double, kWheels + 1> CountOnScreen(const WheelChances& q, int code) {
  std::array<long double, kWheels + 1> count{};
  count[0] = 1;
  for (int w = 0; w < kWheels; ++w) {
    const long double yes = q[static_cast<size_t>(w)][static_cast<size_t>(code)];
    long double no = 0;
    for (int c = 0; c < kSymbols; ++c)
      if (c != code) no += q[static_cast<size_t>(w)][static_cast<size_t>(c)];
    for (int k = w + 1; k >= 0; --k)
      count[static_cast<size_t>(k)] = count[static_cast<size_t>(k)] * no +
                                      (k > 0 ? count[static_cast<size_t>(k - 1)] * yes : 0);
  }
  return count;
}

// What a roll spin pays on average, in coins: its line pays and the TripleSevens.
template <size_t N>
long double RollSpinPay(const MachineData& m, const WheelChances& q, int mode,
                        const std::array<int16_t, N>& pays) {
  long double pay = 0;
  for (int l = 0; l < kLines; ++l) {
    const int lineCoins = m.lineCoins[static_cast<size_t>(l)];
    if (lineCoins <= 0) continue;
    const auto chance = LineAwardChances(q, mode, l, N);
    for (size_t a = 0; a < N; ++a) pay += chance[a] * pays[a] * lineCoins;
  }
  const auto tripleSevens = CountOnScreen(q, TripleSeven);
  for (size_t k = 0; k < tripleSevens.size(); ++k) pay += tripleSevens[k] * m.rollSevensWin[k];
  return pay;
}

// What one line contributes to a paid spin's counters and win.
struct LineStat {
  int cherries = 0;
  int bells = 0;
  bool pays = false;
  long double win = 0;  // in coins, with the coins the line carries
};

// The walk over every normal-play screen. With the four corners and the centre fixed, the
// wheels above and below the centre (1, 7) and those beside it (3, 5) touch disjoint lines:
// 1 and 7 the top and bottom rows and the middle column, 3 and 5 the left and right columns
// and the middle row; the diagonals see only fixed wheels. So each fixed screen sums two small
// groups and combines them.
struct ScreenWalk {
  std::vector<long double> cherryFalls;
  std::vector<long double> bellFalls;
  long double noWin = 0;
  long double win = 0, winSquare = 0;  // the screen's own win in coins: mean, mean square
};

ScreenWalk WalkScreens(const MachineData& m, const WheelChances& q) {
  // A cache of the engine's line rule over every triple of symbols, with what it moves.
  static_assert(kSymbols * kSymbols * kSymbols < 4096);
  std::vector<LineStat> rule(kSymbols * kSymbols * kSymbols);
  int maxCherries = 0, maxBells = 0;
  for (int a = 0; a < kSymbols; ++a)
    for (int b = 0; b < kSymbols; ++b)
      for (int c = 0; c < kSymbols; ++c) {
        const int symbols[3] = {a, b, c};
        const int award = LineAward(0, symbols);
        LineStat& st = rule[static_cast<size_t>((a * kSymbols + b) * kSymbols + c)];
        if (award >= 0) {
          const AwardEffects e = NormalAwardEffects(award);
          const int16_t pay = m.linePays[static_cast<size_t>(award)];
          st = {e.cherriesTaken, e.bellsTaken, pay > 0, static_cast<long double>(pay)};
        }
        maxCherries = std::max(maxCherries, st.cherries);
        maxBells = std::max(maxBells, st.bells);
      }
  const auto coinLine = [&](int line) { return m.lineCoins[static_cast<size_t>(line)] > 0; };
  const auto stat = [&](int line, int a, int b, int c) {
    if (!coinLine(line)) return LineStat{};
    LineStat st = rule[static_cast<size_t>((a * kSymbols + b) * kSymbols + c)];
    st.win *= m.lineCoins[static_cast<size_t>(line)];
    return st;
  };
  const auto isSeven = [](int code) { return code == Seven ? 1 : 0; };

  const int groupCherries = 3 * maxCherries, groupBells = 3 * maxBells;
  ScreenWalk walk;
  walk.cherryFalls.assign(static_cast<size_t>(kLines * maxCherries + 1), 0.0L);
  walk.bellFalls.assign(static_cast<size_t>(kLines * maxBells + 1), 0.0L);

  std::vector<Face> f[kWheels];
  for (int w = 0; w < kWheels; ++w) f[w] = FacesOf(q, w);

  // One group of two wheels: the chances of its counters' falls; for its screens without a
  // line win, the chance by Sevens (0..2) and by whether both are fruit; and by the same
  // classes, the chance, mean and mean square of the group's line wins, for the screen win's
  // moments.
  struct Moments {
    long double chance = 0, win = 0, winSquare = 0;
  };
  struct Group {
    std::vector<long double> cherries, bells;
    long double quiet[3][2];
    Moments wins[3][2];
  };
  const auto walkGroup = [&](Group& g, int w1, int w2, auto&& lines) {
    g.cherries.assign(static_cast<size_t>(groupCherries + 1), 0.0L);
    g.bells.assign(static_cast<size_t>(groupBells + 1), 0.0L);
    for (auto& row : g.quiet) row[0] = row[1] = 0;
    for (auto& row : g.wins) row[0] = row[1] = Moments{};
    for (const Face& x : f[w1])
      for (const Face& y : f[w2]) {
        const long double p = x.chance * y.chance;
        const LineStat st = lines(x.code, y.code);
        g.cherries[static_cast<size_t>(st.cherries)] += p;
        g.bells[static_cast<size_t>(st.bells)] += p;
        Moments& mo =
            g.wins[isSeven(x.code) + isSeven(y.code)][IsFruit(x.code) && IsFruit(y.code) ? 1 : 0];
        mo.chance += p;
        mo.win += p * st.win;
        mo.winSquare += p * st.win * st.win;
        if (!st.pays)
          g.quiet[isSeven(x.code) + isSeven(y.code)][IsFruit(x.code) && IsFruit(y.code) ? 1 : 0] +=
              p;
      }
  };
  const auto add = [](LineStat a, LineStat b) {
    return LineStat{a.cherries + b.cherries, a.bells + b.bells, a.pays || b.pays, a.win + b.win};
  };

  // Part of the walk: the screens with one symbol on wheel 0, into `walk`.
  const auto walkFrom = [&](const Face& s0, ScreenWalk& walk) {
    Group ga, gb;
    for (const Face& s2 : f[2])
      for (const Face& s4 : f[4])
        for (const Face& s6 : f[6])
          for (const Face& s8 : f[8]) {
            const int w0 = s0.code, w2 = s2.code, w4 = s4.code, w6 = s6.code, w8 = s8.code;
            const long double pf = s0.chance * s2.chance * s4.chance * s6.chance * s8.chance;
            const LineStat fixed = add(stat(6, w0, w4, w8), stat(7, w6, w4, w2));
            const int fixedSevens =
                isSeven(w0) + isSeven(w2) + isSeven(w4) + isSeven(w6) + isSeven(w8);
            const bool fixedFruit =
                IsFruit(w0) && IsFruit(w2) && IsFruit(w4) && IsFruit(w6) && IsFruit(w8);
            walkGroup(ga, 1, 7, [&](int w1, int w7) {
              return add(add(stat(0, w0, w1, w2), stat(2, w6, w7, w8)), stat(4, w1, w4, w7));
            });
            walkGroup(gb, 3, 5, [&](int w3, int w5) {
              return add(add(stat(1, w3, w4, w5), stat(3, w0, w3, w6)), stat(5, w2, w5, w8));
            });
            for (int i = 0; i <= groupCherries; ++i) {
              const long double pi = pf * ga.cherries[static_cast<size_t>(i)];
              if (pi == 0) continue;
              for (int j = 0; j <= groupCherries; ++j)
                walk.cherryFalls[static_cast<size_t>(fixed.cherries + i + j)] +=
                    pi * gb.cherries[static_cast<size_t>(j)];
            }
            for (int i = 0; i <= groupBells; ++i) {
              const long double pi = pf * ga.bells[static_cast<size_t>(i)];
              if (pi == 0) continue;
              for (int j = 0; j <= groupBells; ++j)
                walk.bellFalls[static_cast<size_t>(fixed.bells + i + j)] +=
                    pi * gb.bells[static_cast<size_t>(j)];
            }
            // The screen win: the fixed lines and the screen bonuses (T) plus the two groups'
            // line wins (A, B), independent given the fixed wheels and the groups' classes, so
            // E[(T + A + B)^2] needs only each class's chance, mean and mean square.
            long double win = 0, winSquare = 0;
            for (int sa = 0; sa < 3; ++sa)
              for (int fa = 0; fa < 2; ++fa)
                for (int sb = 0; sb < 3; ++sb)
                  for (int fb = 0; fb < 2; ++fb) {
                    const Moments& a = ga.wins[sa][fa];
                    const Moments& b = gb.wins[sb][fb];
                    if (a.chance == 0 || b.chance == 0) continue;
                    const int sevens = CountedSevens(fixedSevens + sa + sb, w4 == Seven);
                    const bool allFruit = fixedFruit && fa == 1 && fb == 1;
                    const long double t = fixed.win + m.sevensWin[static_cast<size_t>(sevens)] +
                                          (allFruit ? m.allFruitWin : 0);
                    const long double both = a.chance * b.chance;
                    const long double groups = a.win * b.chance + b.win * a.chance;
                    win += both * t + groups;
                    winSquare += both * t * t + 2 * t * groups + a.winSquare * b.chance +
                                 2 * a.win * b.win + b.winSquare * a.chance;
                  }
            walk.win += pf * win;
            walk.winSquare += pf * winSquare;
            if (fixed.pays) continue;
            long double quiet = 0;
            for (int sa = 0; sa < 3; ++sa)
              for (int fa = 0; fa < 2; ++fa)
                for (int sb = 0; sb < 3; ++sb)
                  for (int fb = 0; fb < 2; ++fb) {
                    const int sevens = CountedSevens(fixedSevens + sa + sb, w4 == Seven);
                    const bool allFruit = fixedFruit && fa == 1 && fb == 1;
                    const bool screenWin = m.sevensWin[static_cast<size_t>(sevens)] > 0 ||
                                           (allFruit && m.allFruitWin > 0);
                    if (!screenWin) quiet += ga.quiet[sa][fa] * gb.quiet[sb][fb];
                  }
            walk.noWin += pf * quiet;
          }
  };

  // The symbols of wheel 0 share the walk among threads; the parts are added in their order, so
  // the sums do not depend on how many threads ran.
  std::vector<ScreenWalk> parts(f[0].size(), walk);
  std::vector<std::thread> threads;
  const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, f[0].size());
  std::atomic<size_t> next{0};
  for (size_t t = 0; t < workers; ++t)
    threads.emplace_back([&] {
      for (size_t i; (i = next.fetch_add(1)) < f[0].size();) walkFrom(f[0][i], parts[i]);
    });
  for (std::thread& t : threads) t.join();
  for (const ScreenWalk& part : parts) {
    for (size_t d = 0; d < walk.cherryFalls.size(); ++d) walk.cherryFalls[d] += part.cherryFalls[d];
    for (size_t d = 0; d < walk.bellFalls.size(); ++d) walk.bellFalls[d] += part.bellFalls[d];
    walk.noWin += part.noWin;
    walk.win += part.win;
    walk.winSquare += part.winSquare;
  }
  return walk;
}

std::string Grouped(long double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
  std::string s = text;
  const size_t dot = s.find('.');
  size_t end = dot == std::string::npos ? s.size() : dot;
  for (long i = static_cast<long>(end) - 3; i > (s[0] == '-' ? 1 : 0); i -= 3)
    s.insert(static_cast<size_t>(i), ",");
  return s;
}

std::string OneIn(long double perSpin) {
  if (perSpin <= 0) return "never";
  const long double n = 1 / perSpin;
  return "once in " + Grouped(n, n < 100 ? 2 : n < 10000 ? 1 : 0);
}

const char* const kLineAwardNames[12] = {"three Sevens",
                                         "three Triple Bars",
                                         "three Double Bars",
                                         "three Single Bars",
                                         "three Watermelons",
                                         "three Bells",
                                         "three Plums",
                                         "three Grapes",
                                         "any three bars",
                                         "three Cherries",
                                         "Cherries on the first two wheels",
                                         "a Cherry on the first wheel"};

}  // namespace

StopDraws PlanStopDraws() {
  Game game;
  FixedDraw draw;
  game.random = &draw;
  // The stop of a wheel whose draws are all the m-th of the generator's 2^53 values.
  const auto stopOf = [&](uint64_t m) {
    draw.value = SystemRandom::UnitOf(m << 11);
    PlanSpin(game);
    const int16_t stop = game.state.StopIndex[0];
    for (int16_t other : game.state.StopIndex) {
      if (other != stop) throw std::logic_error("the plan stops wheels differently on one draw");
    }
    if (stop < 0 || stop >= kStripPositions) throw std::logic_error("the plan stops off the strip");
    return stop;
  };
  // The stop is a step function of the draw: sample it finely (a step is about 2^48.7 draws
  // wide, the samples 2^41 apart), then find each change between two samples by bisection.
  constexpr int kSamples = 4096;
  constexpr uint64_t kGap = kDrawCount / kSamples;
  StopDraws draws{};
  uint64_t from = 0, sampled = 0;
  int16_t current = stopOf(0);
  for (int i = 1; i <= kSamples; ++i) {
    const uint64_t at = i == kSamples ? kDrawCount - 1 : uint64_t(i) * kGap;
    const int16_t next = stopOf(at);
    uint64_t low = sampled, high = at;  // stopOf(low) == current, stopOf(high) == next
    sampled = at;
    if (next == current) continue;
    while (high - low > 1) {
      const uint64_t mid = low + (high - low) / 2;
      (stopOf(mid) == current ? low : high) = mid;
    }
    draws[static_cast<size_t>(current)] += high - from;
    from = high;
    current = next;
  }
  draws[static_cast<size_t>(current)] += kDrawCount - from;
  return draws;
}

Countdown SolveCountdown(int start, const std::vector<long double>& fall) {
  Countdown result;
  result.stationary.assign(static_cast<size_t>(start), 0.0L);
  const auto chance = [&](int d) {
    return d >= 0 && static_cast<size_t>(d) < fall.size() ? fall[static_cast<size_t>(d)] : 0.0L;
  };
  long double moves = 0;  // the chance that the counter moves at all, summed, not 1 - fall[0]
  for (size_t d = 1; d < fall.size(); ++d) moves += fall[d];
  if (moves <= 0) {
    result.stationary[static_cast<size_t>(start - 1)] = 1;
    return result;
  }
  // visits[c]: expected spins played at counter c in one round, from `start` down.
  std::vector<long double> visits(static_cast<size_t>(start + 1), 0.0L);
  long double roundSpins = 0, overshoot = 0;
  for (int c = start; c >= 1; --c) {
    long double in = c == start ? 1.0L : 0.0L;
    for (int from = c + 1; from <= start; ++from)
      in += visits[static_cast<size_t>(from)] * chance(from - c);
    visits[static_cast<size_t>(c)] = in / moves;
    roundSpins += visits[static_cast<size_t>(c)];
    long double ending = 0;
    for (size_t d = static_cast<size_t>(c); d < fall.size(); ++d)
      ending += fall[d] * static_cast<long double>(static_cast<int>(d) - c + 1);
    overshoot += visits[static_cast<size_t>(c)] * ending;
  }
  for (int c = 1; c <= start; ++c)
    result.stationary[static_cast<size_t>(c - 1)] = visits[static_cast<size_t>(c)] / roundSpins;
  result.roundsPerSpin = 1 / roundSpins;
  result.overshootPerSpin = overshoot / roundSpins;
  return result;
}

long double ExactPayback::screenWinDeviation() const {
  const long double variance = screenWinSquare - screenWin * screenWin;
  return std::sqrt(std::max(variance, 0.0L)) / coins;
}

ExactPayback ComputeExactPayback(int coins, const StopDraws* stops) {
  if (coins < 1 || coins > 64) throw std::invalid_argument("coins must be 1 to 64");
  const MachineData m = ReadMachine(coins);
  ExactPayback x;
  x.coins = coins;
  x.lineCoins = m.lineCoins;
  x.stopDraws = stops ? *stops : PlanStopDraws();
  uint64_t drawn = 0;
  for (uint64_t d : x.stopDraws) drawn += d;
  if (drawn != kDrawCount) throw std::logic_error("the stop distribution does not add up");

  const WheelChances normal = ChancesOf(m, 0, x.stopDraws);

  // Line pays, award by award, and the Bar Rolls their three SingleBars bring.
  std::vector<long double> perSpin(m.linePays.size(), 0.0L);
  long double barRollsPerSpin = 0;
  for (int l = 0; l < kLines; ++l) {
    const int lineCoins = m.lineCoins[static_cast<size_t>(l)];
    if (lineCoins <= 0) continue;
    const auto chance = LineAwardChances(normal, 0, l, m.linePays.size());
    for (size_t a = 0; a < chance.size(); ++a) {
      perSpin[a] += chance[a];
      x.lines += chance[a] * m.linePays[a] * lineCoins;
      barRollsPerSpin += chance[a] * NormalAwardEffects(static_cast<int>(a)).barRollsAdded;
    }
  }
  for (size_t a = 0; a < perSpin.size(); ++a)
    x.lineAwards.push_back({kLineAwardNames[a], m.linePays[a], perSpin[a]});

  // The Sevens over the nine independent wheels; a lone Seven counts only on the centre, so a
  // lone Seven elsewhere counts as none.
  const auto sevens = CountOnScreen(normal, Seven);
  const auto noSeven = [&](int wheel) {
    long double no = 0;
    for (int c = 0; c < kSymbols; ++c)
      if (c != Seven) no += normal[static_cast<size_t>(wheel)][static_cast<size_t>(c)];
    return no;
  };
  std::array<long double, kWheels> lone{};  // exactly one Seven, on wheel w
  for (int w = 0; w < kWheels; ++w) {
    lone[static_cast<size_t>(w)] = normal[static_cast<size_t>(w)][Seven];
    for (int v = 0; v < kWheels; ++v)
      if (v != w) lone[static_cast<size_t>(w)] *= noSeven(v);
  }
  x.sevenCount[0] = sevens[0];
  for (int w = 0; w < kWheels; ++w)
    if (w != 4) x.sevenCount[0] += lone[static_cast<size_t>(w)];
  x.sevenCount[1] = lone[4];
  for (int k = 2; k <= kWheels; ++k)
    x.sevenCount[static_cast<size_t>(k)] = sevens[static_cast<size_t>(k)];

  x.allFruitChance = 1;
  for (int w = 0; w < kWheels; ++w) {
    long double fruit = 0;
    for (int c = 0; c < kSymbols; ++c)
      if (IsFruit(c)) fruit += normal[static_cast<size_t>(w)][static_cast<size_t>(c)];
    x.allFruitChance *= fruit;
  }
  x.allFruit = x.allFruitChance * m.allFruitWin;
  // Whatever goes into the pool comes out of it: its long-run pay is its growth.
  for (size_t k = 0; k < x.sevenCount.size(); ++k) {
    x.sevens += x.sevenCount[k] * m.sevensWin[k];
    x.bellPool += x.sevenCount[k] * m.poolGrowth[k];
  }

  // The two counters and the hit frequency need the lines together.
  const ScreenWalk walk = WalkScreens(m, normal);
  x.cherryFalls = walk.cherryFalls;
  x.bellFalls = walk.bellFalls;
  x.hitFrequency = 1 - walk.noWin;
  x.screenWin = walk.win;
  x.screenWinSquare = walk.winSquare;
  x.cherryCounter = SolveCountdown(kCherriesForRoll, walk.cherryFalls);
  x.bellCounter = SolveCountdown(kBellsToWinPool, walk.bellFalls);
  x.poolsPerSpin = x.bellCounter.roundsPerSpin;

  x.cherryRollsPerSpin = x.cherryCounter.overshootPerSpin;
  x.barRollsPerSpin = barRollsPerSpin;
  x.cherryRollPay = RollSpinPay(m, ChancesOf(m, 1, x.stopDraws), 1, m.cherryRollPays);
  x.barRollPay = RollSpinPay(m, ChancesOf(m, 2, x.stopDraws), 2, m.barRollPays);
  x.cherryRolls = x.cherryRollsPerSpin * x.cherryRollPay;
  x.barRolls = x.barRollsPerSpin * x.barRollPay;
  return x;
}

std::string ExactReport(const ExactPayback& x) {
  std::string out;
  char line[160];
  const auto put = [&](const char* label, const std::string& value) {
    std::snprintf(line, sizeof line, "%-40s %22s\n", label, value.c_str());
    out += line;
  };
  const auto percent = [&](long double coins) { return Grouped(100 * coins / x.coins, 3) + "%"; };
  std::snprintf(
      line, sizeof line,
      "Velmora Video Slots, exact pay-back of %d coin%s on every paid spin, every win taken\n",
      x.coins, x.coins == 1 ? "" : "s");
  out += line;
  std::string spread;
  for (int c : x.lineCoins) spread += (spread.empty() ? "" : " ") + std::to_string(c);
  put("Coins on lines 1 to 8", spread);
  put("Pay-back", percent(x.total()));
  put("  line pays", percent(x.lines));
  put("  Sevens bonus", percent(x.sevens));
  put("  All Fruit", percent(x.allFruit));
  put("  bell pool", percent(x.bellPool));
  put("  Cherry Rolls", percent(x.cherryRolls));
  put("  Bar Rolls", percent(x.barRolls));
  put("Hit frequency", Grouped(100 * x.hitFrequency, 3) + "%");
  put("Cherry Rolls per 1000 paid spins", Grouped(1000 * x.cherryRollsPerSpin, 3));
  put("Bar Rolls per 1000 paid spins", Grouped(1000 * x.barRollsPerSpin, 3));
  put("Pay of a Cherry Roll, in coins", Grouped(x.cherryRollPay, 4));
  put("Pay of a Bar Roll, in coins", Grouped(x.barRollPay, 4));
  out += "How often each award comes, in paid spins (a line award on any line carrying coins):\n";
  for (const AwardOdds& a : x.lineAwards) {
    const std::string label = "  " + a.name + " (" + std::to_string(a.pays) + ")";
    put(label.c_str(), OneIn(a.perSpin));
  }
  for (int k = 1; k <= kWheels; ++k) {
    const std::string label =
        k == 1 ? "  one Seven, on the centre wheel" : "  " + std::to_string(k) + " Sevens";
    put(label.c_str(), OneIn(x.sevenCount[static_cast<size_t>(k)]));
  }
  put("  All Fruit", OneIn(x.allFruitChance));
  put("  bell pool won", OneIn(x.poolsPerSpin));
  put("  Cherry Rolls won (1 to 3 at once)", OneIn(x.cherryCounter.roundsPerSpin));
  if (x.sevens == 0 && x.bellPool == 0)
    out += "At this wager the Sevens pay nothing and feed no pool: a pool won is empty.\n";
  std::snprintf(line, sizeof line,
                "Worked out from the strips, lines and pays without sampling; relative error below "
                "%.0Le.\n",
                kRelativeErrorBound);
  out += line;
  return out;
}

QJsonObject ExactJson(const ExactPayback& x) {
  // The figures are worked out in long double; JSON readers take numbers as doubles, and a
  // double written in its shortest form reads back as the same double.
  const auto array = [](const auto& values) {
    QJsonArray a;
    for (const auto& v : values) {
      if constexpr (std::is_floating_point_v<std::decay_t<decltype(v)>>) {
        a.append(static_cast<double>(v));
      } else {
        a.append(static_cast<qint64>(v));
      }
    }
    return a;
  };
  const auto share = [&](long double coins) { return static_cast<double>(100 * coins / x.coins); };
  QJsonArray lineAwards;
  for (size_t a = 0; a < x.lineAwards.size(); ++a) {
    const AwardOdds& o = x.lineAwards[a];
    lineAwards.append(QJsonObject{{QStringLiteral("award"), static_cast<qint64>(a)},
                                  {QStringLiteral("name"), QString::fromStdString(o.name)},
                                  {QStringLiteral("pays"), o.pays},
                                  {QStringLiteral("per_spin"), static_cast<double>(o.perSpin)}});
  }
  const QJsonObject odds{
      {QStringLiteral("line_awards"), lineAwards},
      {QStringLiteral("seven_count"), array(x.sevenCount)},
      {QStringLiteral("all_fruit"), static_cast<double>(x.allFruitChance)},
      {QStringLiteral("pool_win"), static_cast<double>(x.poolsPerSpin)},
      {QStringLiteral("cherry_rolls_won"), static_cast<double>(x.cherryCounter.roundsPerSpin)}};
  const QJsonObject shares{{QStringLiteral("lines"), share(x.lines)},
                           {QStringLiteral("sevens"), share(x.sevens)},
                           {QStringLiteral("all_fruit"), share(x.allFruit)},
                           {QStringLiteral("bell_pool"), share(x.bellPool)},
                           {QStringLiteral("cherry_rolls"), share(x.cherryRolls)},
                           {QStringLiteral("bar_rolls"), share(x.barRolls)}};
  return QJsonObject{
      {QStringLiteral("coins"), x.coins},
      {QStringLiteral("line_coins"), array(x.lineCoins)},
      {QStringLiteral("payback_percent"), share(x.total())},
      {QStringLiteral("share_percent"), shares},
      {QStringLiteral("hit_frequency"), static_cast<double>(x.hitFrequency)},
      {QStringLiteral("cherry_rolls_per_1000"), static_cast<double>(1000 * x.cherryRollsPerSpin)},
      {QStringLiteral("bar_rolls_per_1000"), static_cast<double>(1000 * x.barRollsPerSpin)},
      {QStringLiteral("cherry_roll_pay_coins"), static_cast<double>(x.cherryRollPay)},
      {QStringLiteral("bar_roll_pay_coins"), static_cast<double>(x.barRollPay)},
      {QStringLiteral("odds"), odds},
      {QStringLiteral("cherry_counter"), array(x.cherryCounter.stationary)},
      {QStringLiteral("bells_counter"), array(x.bellCounter.stationary)},
      {QStringLiteral("stop_draws"), array(x.stopDraws)},
      {QStringLiteral("draws"), static_cast<qint64>(kDrawCount)},
      {QStringLiteral("relative_error_bound"), static_cast<double>(kRelativeErrorBound)}};
}

}  // namespace velmora
