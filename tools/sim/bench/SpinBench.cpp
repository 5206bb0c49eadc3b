// Micro-benchmark of the engine's spin: one paid spin (plan, evaluation, free rolls, bets) on the
// headless machine against its floor, the 441 random draws a spin plan takes; the game's plan
// with its frames; and the strip builds of a roll.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/Procedures.h"
#include "tools/sim/Simulation.h"

namespace {

using velmora::SeededRandom;
using velmora::sim::Machine;

// With --benchmark_repetitions=N the figures come as min and median besides the mean: the
// machine's other load only ever adds time, so the min is the steadiest figure.
double MinOf(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void PaidSpin(benchmark::State& state) {
  Machine machine(static_cast<int>(state.range(0)), 2, std::make_unique<SeededRandom>(1));
  for (auto _ : state) machine.PlayPaidSpin();
  state.counters["spins/s"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PaidSpin)->Arg(1)->Arg(8)->Arg(64)->ComputeStatistics("min", MinOf);

// The same with the production generator and its two time-mixed reseeds per spin.
void PaidSpinReseeded(benchmark::State& state) {
  Machine machine(8, 2, nullptr);
  for (auto _ : state) machine.PlayPaidSpin();
}
BENCHMARK(PaidSpinReseeded)->ComputeStatistics("min", MinOf);

void PlanOnly(benchmark::State& state) {
  Machine machine(8, 2, std::make_unique<SeededRandom>(1));
  for (auto _ : state) {
    velmora::PlanSpin(machine.game());
    benchmark::DoNotOptimize(machine.game().state.StopIndex);
  }
}
BENCHMARK(PlanOnly)->ComputeStatistics("min", MinOf);

// The plan as the game takes it, with the frame table its animation plays.
void PlanWithFrames(benchmark::State& state) {
  Machine machine(8, 2, std::make_unique<SeededRandom>(1));
  machine.game().playFrames = true;
  for (auto _ : state) {
    velmora::PlanSpin(machine.game());
    benchmark::DoNotOptimize(machine.game().state.SpinFrames);
  }
}
BENCHMARK(PlanWithFrames)->ComputeStatistics("min", MinOf);

// Into a roll and out again: the two strip builds of a roll sequence, as the simulator's
// machine makes them (no window paints the strips' pictures).
void ReelModeSwitch(benchmark::State& state) {
  velmora::Game game;
  int16_t& mode = game.state.ReelMode;
  velmora::BuildReelStrips(game);
  for (auto _ : state) {
    mode = mode == 1 ? 2 : 1;
    velmora::BuildReelStrips(game);
    mode = 0;
    velmora::BuildReelStrips(game);
    benchmark::DoNotOptimize(game.state.ReelStrips);
  }
}
BENCHMARK(ReelModeSwitch)->ComputeStatistics("min", MinOf);

// The draws of one plan and nothing else, one call per draw, summed: the generator's steps
// with the cost of handing each draw out (a call each, and a chain of additions) on top.
void Draws441(benchmark::State& state) {
  velmora::SystemRandom random(1);
  for (auto _ : state) {
    double sum = 0;
    for (int i = 0; i < 441; ++i) sum += random.next();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(Draws441)->ComputeStatistics("min", MinOf);

// The same draws in one batch, as the plan takes them.
void Draws441Batch(benchmark::State& state) {
  velmora::SystemRandom random(1);
  double draws[441];
  for (auto _ : state) {
    random.nextBatch(draws, 441);
    benchmark::DoNotOptimize(draws);
  }
}
BENCHMARK(Draws441Batch)->ComputeStatistics("min", MinOf);

// The floor of a paid spin: the generator's steps alone, the 441 draws passed over, as a plan
// without frames passes over all but nine of them.
void Draws441Skipped(benchmark::State& state) {
  velmora::SystemRandom random(1);
  for (auto _ : state) {
    random.skip(441);
    benchmark::DoNotOptimize(random);
  }
}
BENCHMARK(Draws441Skipped)->ComputeStatistics("min", MinOf);

void Draws441Reseeded(benchmark::State& state) {
  velmora::SystemRandom random(1);
  for (auto _ : state) {
    random.reseed();
    double sum = 0;
    for (int i = 0; i < 441; ++i) sum += random.next();
    random.reseed();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(Draws441Reseeded)->ComputeStatistics("min", MinOf);

}  // namespace

namespace {

// The console report, and at its end each paid spin against the floor, for every figure the
// runs gave (the min and median of repetitions, or the one run).
class FloorReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string figure = run.run_type == Run::RT_Aggregate ? run.aggregate_name : "run";
      if (figure == "stddev" || figure == "cv") continue;
      // The time the thread ran, in nanoseconds as every run here reports: on a shared machine
      // the wall time also holds the time other work had the core.
      times_[figure][run.run_name.str()] = run.GetAdjustedCPUTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    bool header = false;
    for (const auto& [figure, times] : times_) {
      const auto floor = times.find("Draws441Skipped");
      if (floor == times.end() || floor->second <= 0) continue;
      for (const auto& [name, ns] : times) {
        if (name.rfind("PaidSpin", 0) != 0) continue;
        if (!header) {
          std::printf(
              "\nPaid spin against its floor, the generator stepped past the 441 draws (CPU "
              "time)\n");
          header = true;
        }
        std::printf("  %-22s %-6s %8.1f ns against %6.1f ns: %.2fx\n", name.c_str(), figure.c_str(),
                    ns, floor->second, ns / floor->second);
      }
    }
  }

 private:
  std::map<std::string, std::map<std::string, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FloorReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
