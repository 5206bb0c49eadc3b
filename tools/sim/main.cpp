// velmora-sim: plays millions of paid spins on the real engine, headless and on every core,
// and reports what the machine pays back and where the pay comes from.
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "Exact.h"
#include "Simulation.h"
#include "Volatility.h"
#include "engine/GameHistory.h"
#include "platform/NumberFormat.h"
#include "platform/ProfileFile.h"

namespace {

using velmora::sim::Tally;

constexpr const char* kVersion = "velmora-sim 4.6";

const char* kHelp =
    "Usage: velmora-sim [options]\n"
    "Plays paid spins of the Velmora Video Slots machine headless, with its real spin plan,\n"
    "evaluation and free rolls, taking every win, and reports the pay-back.\n"
    "\n"
    "  --spins N        paid spins to play, 1 to 10^12 (default 1000000)\n"
    "  --coins C        coins per paid spin, 1 to 64, placed as eights then single coins and\n"
    "                   dealt over the pay lines as the game deals them (default 8)\n"
    "  --coin-value V   dollars per coin: 1, 0.5, 0.25, 0.1 or 0.05 (default 0.25)\n"
    "  --seed S         seed, 0 to 2^64-1: thread t draws from the stream of seed S + t and\n"
    "                   ignores the game's time-of-day reseeds, so the same seed and thread count\n"
    "                   give the same result. Without a seed the game's own generator runs,\n"
    "                   reseeded from the time as in play, and no two runs agree.\n"
    "  --threads T      machines playing at once, 1 to 1024 (default: one for each CPU this\n"
    "                   process may run on, as its affinity mask allows)\n"
    "  --exact          work the pay-back out exactly instead of playing: from the machine's\n"
    "                   strips, lines and pays and the stops its spin plan gives, for --coins\n"
    "                   coins on every paid spin; with the share of each source, the hit\n"
    "                   frequency, the rolls per 1000 paid spins and the odds of each award;\n"
    "                   and how much the machine swings: the standard deviation of one paid\n"
    "                   spin sequence's return in wagers (the volatility index; the paid spin's\n"
    "                   own win exact, the rest estimated from seeded runs, with its standard\n"
    "                   error) and the chance that a session of 100 or 1,000 paid spins ends\n"
    "                   ahead (seeded new games).\n"
    "                   --spins, --seed, --threads and --coin-value do not apply\n"
    "  --json           one JSON object on standard output instead of the report\n"
    "  --history FILE   also write the last ten spin sequences of the first machine's run to\n"
    "                   FILE, in the game's history file format (VELMOHIS.json)\n"
    "  --help           this text\n"
    "  --version        the program's version\n"
    "\n"
    "Credits never run out: the machine borrows $1000 whenever a bet would pass the credits;\n"
    "borrowing counts as neither a win nor a loss.\n"
    "Pay-back is total paid / total wagered; the bell pool still in hand at the end is shown\n"
    "apart. Hit frequency is the share of paid spins whose own evaluation pays (in JSON a\n"
    "fraction from 0 to 1). Spins per second counts paid spins. Bell pools won counts the times\n"
    "the bells ran out, empty pools included (under 8 coins feed the pool nothing).\n"
    "Exit status: 0 done, the report written; 1 the simulation failed (a machine stopped with\n"
    "an error, its threads could not be started, or the history file could not be written);\n"
    "2 bad options.\n";

struct Options {
  int64_t spins = 1000000;
  int coins = 8;
  velmora::Money coinValue = velmora::kCoinRows[velmora::kStartBetItem].CoinValue;
  std::optional<uint64_t> seed;
  int threads = 0;
  bool json = false;
  bool exact = false;
  std::string history;       // --history FILE
  bool playOptions = false;  // --spins, --seed, --threads or --coin-value given
};

// The CPUs this process may run on (taskset, cgroups and containers narrow it), at least one.
int AvailableCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
  // A machine with more CPUs than the set holds: all of them.
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "velmora-sim: %s (see --help)\n", message.c_str());
  std::exit(2);
}

// A whole number in [low, high], all of the text.
bool ParseWhole(const std::string& text, uint64_t low, uint64_t high, uint64_t& out) {
  if (text.empty() || text.size() > 20) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  errno = 0;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < low || v > high) return false;
  out = v;
  return true;
}

// An amount in dollars, all of the text: digits with an optional point and decimals, where any
// decimal past the cents is a 0.
std::optional<velmora::Money> ParseAmount(const std::string& text) {
  const size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);
  auto digitsOnly = [](const std::string& part) {
    return part.find_first_not_of("0123456789") == std::string::npos;
  };
  if (whole.size() + decimals.size() == 0 || whole.size() > 15 || !digitsOnly(whole) ||
      !digitsOnly(decimals)) {
    return std::nullopt;
  }
  if (decimals.size() > 2 && decimals.find_first_not_of('0', 2) != std::string::npos) {
    return std::nullopt;
  }
  return velmora::Money::FromText(QString::fromStdString(text));
}

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    bool hasValue = false;
    if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasValue = true;
    }
    auto needValue = [&](const char* range) {
      if (!hasValue) {
        if (i + 1 >= argc) Fail(arg + " needs a value: " + range);
        value = argv[++i];
      }
    };
    uint64_t whole = 0;
    if (arg == "--help" || arg == "-h") {
      std::fputs(kHelp, stdout);
      std::exit(0);
    } else if (arg == "--version") {
      std::puts(kVersion);
      std::exit(0);
    } else if (arg == "--json") {
      if (hasValue) Fail("--json takes no value");
      o.json = true;
    } else if (arg == "--exact") {
      if (hasValue) Fail("--exact takes no value");
      o.exact = true;
    } else if (arg == "--history") {
      o.playOptions = true;
      needValue("a file name");
      if (value.empty()) Fail("--history needs a file name");
      o.history = value;
    } else if (arg == "--spins") {
      o.playOptions = true;
      const char* range = "a whole number from 1 to 1000000000000";
      needValue(range);
      if (!ParseWhole(value, 1, 1000000000000ull, whole))
        Fail("--spins must be " + std::string(range));
      o.spins = static_cast<int64_t>(whole);
    } else if (arg == "--coins") {
      const char* range = "a whole number from 1 to 64";
      needValue(range);
      if (!ParseWhole(value, 1, 64, whole)) Fail("--coins must be " + std::string(range));
      o.coins = static_cast<int>(whole);
    } else if (arg == "--coin-value") {
      o.playOptions = true;
      const char* range = "one of 1, 0.5, 0.25, 0.1, 0.05";
      needValue(range);
      const std::optional<velmora::Money> v = ParseAmount(value);
      if (!v || velmora::sim::CoinItemOf(*v) < 0) {
        Fail("--coin-value must be " + std::string(range));
      }
      o.coinValue = *v;
    } else if (arg == "--seed") {
      o.playOptions = true;
      const char* range = "a whole number from 0 to 18446744073709551615";
      needValue(range);
      if (!ParseWhole(value, 0, std::numeric_limits<uint64_t>::max(), whole)) {
        Fail("--seed must be " + std::string(range));
      }
      o.seed = whole;
    } else if (arg == "--threads") {
      o.playOptions = true;
      const char* range = "a whole number from 1 to 1024";
      needValue(range);
      if (!ParseWhole(value, 1, 1024, whole)) Fail("--threads must be " + std::string(range));
      o.threads = static_cast<int>(whole);
    } else {
      Fail("unknown option '" + arg + "'");
    }
  }
  if (o.exact && o.playOptions)
    Fail(
        "--exact plays no spins: --spins, --seed, --threads, --coin-value and --history do not "
        "apply");
  if (o.threads == 0) o.threads = std::min(AvailableCpus(), 1024);
  if (o.threads > o.spins) o.threads = static_cast<int>(o.spins);
  return o;
}

// Counts and money in the game's own number patterns; counts stay far below 2^53, so exact.
std::string Grouped(int64_t n) {
  return velmora::FormatNumber(static_cast<double>(n), QStringLiteral("#,##0")).toStdString();
}

std::string Dollars(velmora::Money amount) {
  return velmora::FormatNumber(amount, QStringLiteral("$#,##0.00")).toStdString();
}

// An amount as a JSON number, to the cent.
std::string JsonAmount(velmora::Money amount) {
  return velmora::FormatNumber(amount, QStringLiteral("0.00")).toStdString();
}

// A share as a fraction for the report (a figure to read, never an amount).
double Share(double part, double whole) { return whole > 0 ? part / whole : 0; }
double Share(velmora::Money part, velmora::Money whole) {
  return Share(static_cast<double>(part.Cents()), static_cast<double>(whole.Cents()));
}

void PrintReport(const Options& o, const Tally& t, double seconds) {
  const double sps = seconds > 0 ? double(t.paidSpins) / seconds : 0;
  std::printf("Velmora Video Slots, %d coin%s of %s per paid spin, %d thread%s%s\n", o.coins,
              o.coins == 1 ? "" : "s", Dollars(o.coinValue).c_str(), o.threads,
              o.threads == 1 ? "" : "s",
              o.seed ? (", seed " + std::to_string(*o.seed)).c_str() : "");
  std::printf("Paid spins             %18s\n", Grouped(t.paidSpins).c_str());
  std::printf("Cherry Roll spins      %18s\n", Grouped(t.cherryRollSpins).c_str());
  std::printf("Bar Roll spins         %18s\n", Grouped(t.barRollSpins).c_str());
  std::printf("Total wagered          %18s\n", Dollars(t.wagered).c_str());
  std::printf("Total paid             %18s\n", Dollars(t.total).c_str());
  std::printf("  line pays            %18s  %6.2f%%\n", Dollars(t.lines).c_str(),
              100 * Share(t.lines, t.wagered));
  std::printf("  sevens bonus         %18s  %6.2f%%\n", Dollars(t.sevens).c_str(),
              100 * Share(t.sevens, t.wagered));
  std::printf("  All Fruit            %18s  %6.2f%%\n", Dollars(t.allFruit).c_str(),
              100 * Share(t.allFruit, t.wagered));
  std::printf("  bell pool            %18s  %6.2f%%\n", Dollars(t.bellPool).c_str(),
              100 * Share(t.bellPool, t.wagered));
  std::printf("  Cherry Rolls         %18s  %6.2f%%\n", Dollars(t.cherryRolls).c_str(),
              100 * Share(t.cherryRolls, t.wagered));
  std::printf("  Bar Rolls            %18s  %6.2f%%\n", Dollars(t.barRolls).c_str(),
              100 * Share(t.barRolls, t.wagered));
  std::printf("Pool left in hand      %18s\n", Dollars(t.poolLeft).c_str());
  std::printf("Pay-back               %17.3f%%  (%.3f%% counting the pool left)\n",
              100 * Share(t.total, t.wagered), 100 * Share(t.total + t.poolLeft, t.wagered));
  std::printf("Hit frequency          %17.3f%%\n",
              100 * Share(double(t.hits), double(t.paidSpins)));
  std::printf("Bell pools won         %18s\n", Grouped(t.poolsWon).c_str());
  std::printf("Paid spins per second  %18s\n", Grouped(static_cast<int64_t>(sps)).c_str());
}

void PrintJson(const Tally& t, double seconds) {
  const double sps = seconds > 0 ? double(t.paidSpins) / seconds : 0;
  std::printf(
      "{\"paid_spins\":%lld,\"cherry_roll_spins\":%lld,\"bar_roll_spins\":%lld,\"wagered\":%s,"
      "\"paid\":{\"lines\":%s,\"sevens\":%s,\"all_fruit\":%s,\"bell_pool\":%s,\"cherry_"
      "rolls\":%s,"
      "\"bar_rolls\":%s,\"total\":%s},\"pool_left\":%s,\"payback_percent\":%.4f,"
      "\"payback_percent_with_pool\":%.4f,\"hit_frequency\":%.6f,\"pools_won\":%lld,\"spins_per_"
      "second\":%.0f}\n",
      static_cast<long long>(t.paidSpins), static_cast<long long>(t.cherryRollSpins),
      static_cast<long long>(t.barRollSpins), JsonAmount(t.wagered).c_str(),
      JsonAmount(t.lines).c_str(), JsonAmount(t.sevens).c_str(), JsonAmount(t.allFruit).c_str(),
      JsonAmount(t.bellPool).c_str(), JsonAmount(t.cherryRolls).c_str(),
      JsonAmount(t.barRolls).c_str(), JsonAmount(t.total).c_str(), JsonAmount(t.poolLeft).c_str(),
      100 * Share(t.total, t.wagered), 100 * Share(t.total + t.poolLeft, t.wagered),
      Share(double(t.hits), double(t.paidSpins)), static_cast<long long>(t.poolsWon), sps);
}

void DrawProgress(int64_t done, int64_t total, double seconds) {
  constexpr int width = 40;
  const double share = Share(double(done), double(total));
  const int filled = static_cast<int>(share * width);
  std::string bar(static_cast<size_t>(filled), '#');
  bar.resize(width, '.');
  const double eta = share > 0 ? seconds * (1 - share) / share : 0;
  std::fprintf(stderr, "\r[%s] %5.1f%%  %s spins  %.0fs left ", bar.c_str(), 100 * share,
               Grouped(done).c_str(), eta);
  std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = ParseOptions(argc, argv);
  if (o.exact) {
    const velmora::sim::ExactPayback exact = velmora::sim::ComputeExactPayback(o.coins);
    const velmora::sim::Volatility swing = velmora::sim::EstimateVolatility(exact);
    std::string out;
    if (o.json) {
      // The volatility members go inside the exact figures' object.
      out = velmora::sim::ExactJson(exact);
      out.erase(out.rfind('}'));
      out += velmora::sim::VolatilityJson(exact, swing) + "}\n";
    } else {
      out = velmora::sim::ExactReport(exact) + velmora::sim::VolatilityReport(exact, swing);
    }
    std::fputs(out.c_str(), stdout);
    return 0;
  }
  const int coinItem = velmora::sim::CoinItemOf(o.coinValue);

  std::vector<Tally> tallies(static_cast<size_t>(o.threads));
  std::atomic<int64_t> done{0};
  std::atomic<bool> failed{false};
  QByteArray history;  // the first machine's, written by its thread before it ends
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  for (int t = 0; t < o.threads; ++t) {
    const int64_t share = o.spins / o.threads + (t < o.spins % o.threads ? 1 : 0);
    try {
      threads.emplace_back([&, t, share] {
        std::unique_ptr<velmora::Random> random;
        if (o.seed)
          random = std::make_unique<velmora::SeededRandom>(*o.seed + static_cast<uint64_t>(t));
        try {
          const bool keepHistory = t == 0 && !o.history.empty();
          velmora::sim::Machine machine(o.coins, coinItem, std::move(random), keepHistory);
          machine.Play(share, &done);
          tallies[static_cast<size_t>(t)] = machine.Finish();
          if (keepHistory) history = velmora::HistoryToJson(machine.game().history.records());
        } catch (const std::exception& e) {
          std::fprintf(stderr, "velmora-sim: %s\n", e.what());
          failed = true;
        }
      });
    } catch (const std::system_error& e) {
      std::fprintf(stderr, "velmora-sim: cannot start thread %d: %s\n", t + 1, e.what());
      failed = true;
      break;
    }
  }

  const bool tty = isatty(fileno(stderr)) != 0;
  bool progressShown = false;
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  while (done.load(std::memory_order_relaxed) < o.spins && !failed) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (tty && elapsed() > 1.0) {
      DrawProgress(done.load(std::memory_order_relaxed), o.spins, elapsed());
      progressShown = true;
    }
  }
  for (std::thread& th : threads) th.join();
  const double seconds = elapsed();
  if (progressShown) std::fprintf(stderr, "\r%*s\r", 78, "");
  if (failed) return 1;
  if (!o.history.empty()) {
    QString reason;
    if (!velmora::CommitFile(QString::fromStdString(o.history), history, &reason)) {
      std::fprintf(stderr, "velmora-sim: cannot write %s: %s\n", o.history.c_str(),
                   reason.toStdString().c_str());
      return 1;
    }
  }

  Tally total;
  for (const Tally& t : tallies) total += t;
  if (o.json) {
    PrintJson(total, seconds);
  } else {
    PrintReport(o, total, seconds);
  }
  return 0;
}
