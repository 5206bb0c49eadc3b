// velmora-sim: plays millions of paid spins on the real engine, headless and on every core,
// and reports what the machine pays back and where the pay comes from.
#include <sched.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "Simulation.h"
#include "Volatility.h"
#include "chart/ChartPlan.h"
#include "engine/ExactPayback.h"
#include "engine/GameHistory.h"
#include "platform/GameFolderLock.h"
#include "platform/NumberFormat.h"
#include "platform/ProfileFile.h"
#include "platform/Translations.h"

namespace {

using velmora::sim::Tally;

// The macro only marks the text for the translation tools. ReadCommandLine looks it up at run
// time, so the context "velmora-sim" must be the same in both places.
constexpr const char* kDescription = QT_TRANSLATE_NOOP(
    "velmora-sim",
    "Plays paid spins of the Velmora Video Slots machine headless, with its real spin plan,\n"
    "evaluation and free rolls, taking every win, and reports the pay-back.");

constexpr const char* kHelpEpilogue = QT_TRANSLATE_NOOP(
    "velmora-sim",
    "\n"
    "Credits never run out: the machine borrows $1000 whenever a bet would pass the credits;\n"
    "borrowing counts as neither a win nor a loss.\n"
    "Pay-back is total paid / total wagered; the bell pool still in hand at the end is shown\n"
    "apart. Hit frequency is the share of paid spins whose own evaluation pays (in JSON a\n"
    "fraction from 0 to 1). Spins per second counts paid spins. Bell pools won counts the times\n"
    "the bells ran out, empty pools included (under 8 coins feed the pool nothing).\n"
    "\n"
    "Exit status: 0 done, the report written; 1 the simulation failed (a machine stopped with\n"
    "an error, its threads could not be started, or the history or chart file could not be\n"
    "written); 2 bad options.\n");

// The folder of the history file may be a game's: one that a running game holds is not written
// (the game would write its own history over it, or the player's history be replaced). The lock
// is held while the file is written.
bool HistoryFolderFree(velmora::GameFolderLock& lock, const QString& file) {
  // Any other result of tryLock counts as free, so a lock that fails for another reason does not
  // stop the write. The lock belongs to the caller and lasts as long as the caller keeps it.
  if (lock.tryLock() != velmora::GameFolderLock::Result::HeldByAnother) return true;
  const QString refused = QCoreApplication::translate(
      "velmora-sim", "%1 is in the folder of a running game (process %2); nothing written.");
  std::fprintf(stderr, "velmora-sim: %s\n",
               qPrintable(refused.arg(file).arg(static_cast<long long>(lock.holder()))));
  return false;
}

// The help texts in ReadCommandLine repeat these defaults in words, so a change here needs a
// change there.
struct Options {
  int64_t spins = 1000000;
  int coins = 8;
  velmora::Money coinValue = velmora::kCoinRows[velmora::kStartBetItem].CoinValue;
  // Optional because 0 is a valid seed; empty selects the production generator.
  std::optional<uint64_t> seed;
  // 0 means not given; ReadCommandLine replaces it before it returns -1.
  int threads = 0;
  bool json = false;
  bool exact = false;
  QString history;  // --history FILE
  QString chart;    // --chart FILE.svg
};

// The CPUs this process may run on (taskset, cgroups and containers narrow it), at least one.
int AvailableCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
  // A machine with more CPUs than the set holds: all of them.
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// A whole number in [low, high], all of the text.
bool ParseWhole(const QString& text, uint64_t low, uint64_t high, uint64_t& out) {
  // 20 digits is the length of 2^64-1, the largest value asked for. Longer text is refused even
  // when the extra digits are leading zeros.
  if (text.isEmpty() || text.size() > 20) return false;
  // toULongLong would also take a leading sign or surrounding spaces, so the characters are
  // checked first.
  for (QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  }
  bool ok = false;
  const qulonglong v = text.toULongLong(&ok);
  // ok is false for 20 digits that pass 2^64-1, such as twenty nines. `out` is written only on
  // success.
  if (!ok || v < low || v > high) return false;
  out = v;
  return true;
}

// An amount in dollars, all of the text: digits with an optional point and decimals, where any
// decimal past the cents is a 0.
std::optional<velmora::Money> ParseAmount(const QString& text) {
  // The text is split at the first point. A second one, as in "1.2.3", lands in the decimals and
  // fails the digit check.
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  const QString whole = point < 0 ? text : text.left(point);
  const QString decimals = point < 0 ? QString() : text.mid(point + 1);
  auto digitsOnly = [](const QString& part) {
    for (QChar c : part) {
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    return true;
  };
  // Empty text and a lone "." have no digits and are refused, while ".5" and "5." pass. A minus
  // sign is not a digit, so negative amounts are refused too. The limit of 15 digits keeps the
  // whole part well inside 64 bits of cents.
  if (whole.size() + decimals.size() == 0 || whole.size() > 15 || !digitsOnly(whole) ||
      !digitsOnly(decimals)) {
    return std::nullopt;
  }
  // Decimals from the third on may only be zeros: "0.250" passes and "0.255" is refused rather
  // than rounded.
  for (qsizetype i = 2; i < decimals.size(); ++i) {
    if (decimals[i] != QLatin1Char('0')) return std::nullopt;
  }
  return velmora::Money::FromText(text);
}

// Reads the command line into `o`, in the layout and with the error line of the game's own.
// Returns the exit status when the program should end at once (help, version, a bad option),
// or -1 to run.
int ReadCommandLine(const QStringList& arguments, Options& o) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate("velmora-sim", kDescription));
  const QCommandLineOption help(
      {QStringLiteral("h"), QStringLiteral("help")},
      QCoreApplication::translate("velmora-sim", "Shows this help and exits."));
  const QCommandLineOption version(
      {QStringLiteral("v"), QStringLiteral("version")},
      QCoreApplication::translate("velmora-sim", "Shows the version and exits."));
  const QCommandLineOption spins(
      QStringLiteral("spins"),
      QCoreApplication::translate("velmora-sim",
                                  "Paid spins to play, 1 to 10^12 (default 1000000)."),
      QStringLiteral("N"));
  const QCommandLineOption coins(
      QStringLiteral("coins"),
      QCoreApplication::translate("velmora-sim",
                                  "Coins per paid spin, 1 to 64, placed as eights "
                                  "then single coins and dealt over the pay lines "
                                  "as the game deals them (default 8)."),
      QStringLiteral("C"));
  const QCommandLineOption coinValue(
      QStringLiteral("coin-value"),
      QCoreApplication::translate("velmora-sim",
                                  "Dollars per coin: 1, 0.5, 0.25, 0.1 or 0.05 (default 0.25)."),
      QStringLiteral("V"));
  const QCommandLineOption seed(
      QStringLiteral("seed"),
      QCoreApplication::translate(
          "velmora-sim",
          "Seed, 0 to 2^64-1: thread t draws from the stream of seed S + t and "
          "ignores the game's time-of-day reseeds, so the same seed and thread count "
          "give the same result. Without a seed the game's own generator runs, "
          "reseeded from the time as in play, and no two runs agree."),
      QStringLiteral("S"));
  const QCommandLineOption threads(
      QStringLiteral("threads"),
      QCoreApplication::translate(
          "velmora-sim",
          "Machines playing at once, 1 to 1024 (default: one for each CPU this "
          "process may run on, as its affinity mask allows)."),
      QStringLiteral("T"));
  const QCommandLineOption exact(
      QStringLiteral("exact"),
      QCoreApplication::translate(
          "velmora-sim",
          "Works the pay-back out exactly instead of playing: from the machine's "
          "strips, lines and pays and the stops its spin plan gives, for --coins "
          "coins on every paid spin; with the share of each source, the hit "
          "frequency, the rolls per 1000 paid spins and the odds of each award; and "
          "how much the machine swings: the standard deviation of one paid spin "
          "sequence's return in wagers (the volatility index; the paid spin's own win "
          "exact, the rest estimated from seeded runs, with its standard error) and "
          "the chance that a session of 100 or 1,000 paid spins ends ahead (seeded "
          "new games). --spins, --seed, --threads and --coin-value do not apply."));
  const QCommandLineOption json(
      QStringLiteral("json"),
      QCoreApplication::translate("velmora-sim",
                                  "One JSON object on standard output instead of the report."));
  const QCommandLineOption history(
      QStringLiteral("history"),
      QCoreApplication::translate(
          "velmora-sim",
          "Also writes the last ten spin sequences of the first machine's run to "
          "FILE, in the game's history file format (VELMOHIS.json)."),
      QCoreApplication::translate("velmora-sim", "FILE"));
  const QCommandLineOption chart(
      QStringLiteral("chart"),
      QCoreApplication::translate(
          "velmora-sim",
          "Also draws the session chart of the first machine's run (its credits after every "
          "paid spin sequence, Borrows marked) as an SVG image, as the game's File > Session "
          "Chart draws it."),
      QCoreApplication::translate("velmora-sim", "FILE.svg"));
  parser.addOptions(
      {help, version, spins, coins, coinValue, seed, threads, exact, json, history, chart});

  // parse() reports errors back, where process() would print its own message and end the program.
  // Help and version are handled before any value is checked, so --help beside a bad --coins still
  // shows the help. An unknown option makes the parse fail and wins over both.
  const bool parsed = parser.parse(arguments);
  if (parsed && parser.isSet(help)) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    std::fputs(qPrintable(QCoreApplication::translate("velmora-sim", kHelpEpilogue)), stdout);
    return 0;
  }
  if (parsed && parser.isSet(version)) {
    std::printf("velmora-sim %s\n", VELMORA_VERSION);
    return 0;
  }
  // Empty after a good parse. From here on the first error found is kept, and the checks below are
  // skipped once it is set.
  QString error = parser.errorText();
  if (parsed && !parser.positionalArguments().isEmpty())
    error = QCoreApplication::translate("velmora-sim", "Unexpected argument '%1'.")
                .arg(parser.positionalArguments().front());

  uint64_t whole = 0;
  // True only when the option was given and is valid, with its value left in `whole` for the
  // caller to take at once. An absent option returns false without an error, so the default
  // stands. With several bad options the one checked first here is reported, whatever their order
  // on the command line.
  auto wholeOption = [&](const QCommandLineOption& option, uint64_t low, uint64_t high,
                         const char* range) {
    if (!error.isEmpty() || !parser.isSet(option)) return false;
    if (ParseWhole(parser.value(option), low, high, whole)) return true;
    error = QCoreApplication::translate("velmora-sim", "--%1 must be %2.")
                .arg(option.names().front(), QCoreApplication::translate("velmora-sim", range));
    return false;
  };
  if (wholeOption(spins, 1, 1000000000000ull,
                  QT_TRANSLATE_NOOP("velmora-sim", "a whole number from 1 to 1000000000000")))
    o.spins = static_cast<int64_t>(whole);
  if (wholeOption(coins, 1, 64, QT_TRANSLATE_NOOP("velmora-sim", "a whole number from 1 to 64")))
    o.coins = static_cast<int>(whole);
  if (wholeOption(
          seed, 0, std::numeric_limits<uint64_t>::max(),
          QT_TRANSLATE_NOOP("velmora-sim", "a whole number from 0 to 18446744073709551615")))
    o.seed = whole;
  if (wholeOption(threads, 1, 1024,
                  QT_TRANSLATE_NOOP("velmora-sim", "a whole number from 1 to 1024")))
    o.threads = static_cast<int>(whole);
  if (error.isEmpty() && parser.isSet(coinValue)) {
    const std::optional<velmora::Money> v = ParseAmount(parser.value(coinValue));
    // Looking the amount up in the coin table now means main can later turn it into a menu item
    // without meeting -1. The comparison is between amounts, so "0.5" and "0.50" are the same
    // coin.
    if (v && velmora::sim::CoinItemOf(*v) >= 0)
      o.coinValue = *v;
    else
      error = QCoreApplication::translate("velmora-sim",
                                          "--coin-value must be one of 1, 0.5, 0.25, 0.1, 0.05.");
  }
  if (error.isEmpty() && parser.isSet(history)) {
    o.history = parser.value(history);
    if (o.history.isEmpty())
      error = QCoreApplication::translate("velmora-sim", "--history needs a file name.");
  }
  if (error.isEmpty() && parser.isSet(chart)) {
    // ".svg" alone is four characters, so a size of at least 5 asks for something before the
    // ending.
    o.chart = parser.value(chart);
    // The chart is drawn as SVG text: the simulator needs no display and no font.
    if (!o.chart.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) || o.chart.size() < 5)
      error =
          QCoreApplication::translate("velmora-sim", "--chart needs a file name ending in .svg.");
  }
  o.json = parser.isSet(json);
  o.exact = parser.isSet(exact);
  // --coins and --json are not in this list because the exact calculation uses both.
  const bool playOptions = parser.isSet(spins) || parser.isSet(seed) || parser.isSet(threads) ||
                           parser.isSet(coinValue) || parser.isSet(history) || parser.isSet(chart);
  if (error.isEmpty() && o.exact && playOptions)
    error = QCoreApplication::translate(
        "velmora-sim",
        "--exact plays no spins: --spins, --seed, --threads, --coin-value, --history and --chart "
        "do not apply.");
  // One line on standard error and status 2, whether the parser or a check above found the
  // problem.
  if (!parsed || !error.isEmpty()) {
    std::fprintf(
        stderr, "velmora-sim: %s\n",
        qPrintable(
            QCoreApplication::translate("velmora-sim", "%1 Try 'velmora-sim --help'.").arg(error)));
    return 2;
  }
  // The cap is the highest value --threads accepts.
  if (o.threads == 0) o.threads = std::min(AvailableCpus(), 1024);
  // No machine is left without a spin: 3 spins on 8 threads run as 3. The report then shows the
  // lowered number, which is also the one that shapes a seeded result.
  if (o.threads > o.spins) o.threads = static_cast<int>(o.spins);
  return -1;
}

// Counts and money in the game's own number patterns; counts stay far below 2^53, so exact.
std::string Grouped(int64_t n) {
  return velmora::FormatNumber(static_cast<double>(n), QStringLiteral("#,##0")).toStdString();
}

std::string Dollars(velmora::Money amount) {
  return velmora::FormatNumber(amount, QStringLiteral("$#,##0.00")).toStdString();
}

// An amount as a JSON number, to the cent: the nearest double to the amount in dollars, which
// a reader takes back to the same cents.
double JsonAmount(velmora::Money amount) { return static_cast<double>(amount.Cents()) / 100; }

// A figure rounded to `decimals` places as printf rounds it, the form the report has always
// given.
double Rounded(double value, int decimals) {
  char text[64];
  // Going through text makes the JSON figure agree with a printed one: 93.456789 to 4 decimals
  // comes back as 93.4568. printf and strtod follow the same locale, so the decimal point is read
  // as it was written.
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return std::strtod(text, nullptr);
}

// A share as a fraction for the report (a figure to read, never an amount).
double Share(double part, double whole) { return whole > 0 ? part / whole : 0; }
// Cents over cents is the same ratio as dollars over dollars. Nothing wagered gives 0 rather than
// a NaN.
double Share(velmora::Money part, velmora::Money whole) {
  return Share(static_cast<double>(part.Cents()), static_cast<double>(whole.Cents()));
}

void PrintReport(const Options& o, const Tally& t, double seconds) {
  // All machines' spins over the one wall time of the run, so the figure grows with the threads.
  const double sps = seconds > 0 ? double(t.paidSpins) / seconds : 0;
  // The temporary strings behind these c_str() pointers live until the printf call is over, which
  // is what makes passing them valid.
  std::printf("Velmora Video Slots, %d coin%s of %s per paid spin, %d thread%s%s\n", o.coins,
              o.coins == 1 ? "" : "s", Dollars(o.coinValue).c_str(), o.threads,
              o.threads == 1 ? "" : "s",
              o.seed ? (", seed " + std::to_string(*o.seed)).c_str() : "");
  std::printf("Paid spins             %18s\n", Grouped(t.paidSpins).c_str());
  std::printf("Cherry Roll spins      %18s\n", Grouped(t.cherryRollSpins).c_str());
  std::printf("Bar Roll spins         %18s\n", Grouped(t.barRollSpins).c_str());
  std::printf("Total wagered          %18s\n", Dollars(t.wagered).c_str());
  std::printf("Total paid             %18s\n", Dollars(t.total).c_str());
  // The percentages of the sources are shares of the money wagered, not of the money paid, so they
  // are parts of the pay-back figure below.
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
  // For $1,000 wagered, $930 paid and $5 left in the pool this prints 93.000% and 93.500%.
  std::printf("Pay-back               %17.3f%%  (%.3f%% counting the pool left)\n",
              100 * Share(t.total, t.wagered), 100 * Share(t.total + t.poolLeft, t.wagered));
  std::printf("Hit frequency          %17.3f%%\n",
              100 * Share(double(t.hits), double(t.paidSpins)));
  std::printf("Bell pools won         %18s\n", Grouped(t.poolsWon).c_str());
  // The cast drops the fraction, while PrintJson rounds: 1999.7 shows as 1,999 here and 2000
  // there.
  std::printf("Paid spins per second  %18s\n", Grouped(static_cast<int64_t>(sps)).c_str());
}

void PrintJson(const Tally& t, double seconds) {
  const double sps = seconds > 0 ? double(t.paidSpins) / seconds : 0;
  const QJsonObject paid{{QStringLiteral("lines"), JsonAmount(t.lines)},
                         {QStringLiteral("sevens"), JsonAmount(t.sevens)},
                         {QStringLiteral("all_fruit"), JsonAmount(t.allFruit)},
                         {QStringLiteral("bell_pool"), JsonAmount(t.bellPool)},
                         {QStringLiteral("cherry_rolls"), JsonAmount(t.cherryRolls)},
                         {QStringLiteral("bar_rolls"), JsonAmount(t.barRolls)},
                         {QStringLiteral("total"), JsonAmount(t.total)}};
  // The pay-back figures are percentages and the hit frequency is a fraction. They are rounded to
  // 4 and 6 decimals, while counts and amounts go out unrounded.
  const QJsonObject report{
      {QStringLiteral("paid_spins"), qint64(t.paidSpins)},
      {QStringLiteral("cherry_roll_spins"), qint64(t.cherryRollSpins)},
      {QStringLiteral("bar_roll_spins"), qint64(t.barRollSpins)},
      {QStringLiteral("wagered"), JsonAmount(t.wagered)},
      {QStringLiteral("paid"), paid},
      {QStringLiteral("pool_left"), JsonAmount(t.poolLeft)},
      {QStringLiteral("payback_percent"), Rounded(100 * Share(t.total, t.wagered), 4)},
      {QStringLiteral("payback_percent_with_pool"),
       Rounded(100 * Share(t.total + t.poolLeft, t.wagered), 4)},
      {QStringLiteral("hit_frequency"), Rounded(Share(double(t.hits), double(t.paidSpins)), 6)},
      {QStringLiteral("pools_won"), qint64(t.poolsWon)},
      {QStringLiteral("spins_per_second"), qint64(std::llround(sps))}};
  // Compact output and the added newline make the object exactly one line.
  std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
}

void DrawProgress(int64_t done, int64_t total, double seconds) {
  constexpr int width = 40;
  const double share = Share(double(done), double(total));
  // Rounded down, so the last of the 40 marks appears only when all spins are done: a share of
  // 0.999 fills 39.
  const int filled = static_cast<int>(share * width);
  std::string bar(static_cast<size_t>(filled), '#');
  bar.resize(width, '.');
  // Assumes the pace so far holds: 20 seconds at a share of 0.25 leaves 20 * 0.75 / 0.25 = 60.
  // Before the first spins are counted it shows 0.
  const double eta = share > 0 ? seconds * (1 - share) / share : 0;
  // The carriage return draws each bar over the last one. Standard error keeps it out of a
  // redirected report.
  std::fprintf(stderr, "\r[%s] %5.1f%%  %s spins  %.0fs left ", bar.c_str(), 100 * share,
               Grouped(done).c_str(), eta);
  std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
  // The application object names the program in the help's usage line; nothing here needs
  // more than Qt Core.
  QCoreApplication app(argc, argv);
  // The help and the errors speak the desktop's language; the report stays in English.
  const velmora::Translations translations;
  Options o;
  // A status of 0 or more ends the program: 0 after help or version, 2 after a bad option.
  if (const int status = ReadCommandLine(QCoreApplication::arguments(), o); status >= 0)
    return status;
  // Told before the run rather than after it.
  if (!o.history.isEmpty()) {
    // This lock lives only for this block. The folder is checked again at the write, since a game
    // may start there during a long run.
    velmora::GameFolderLock lock(QFileInfo(o.history).absolutePath());
    if (!HistoryFolderFree(lock, o.history)) return 1;
  }
  if (o.exact) {
    const velmora::ExactPayback exact = velmora::ComputeExactPayback(o.coins);
    // Called with the default run, whose seed is fixed, so the estimates repeat from one run to
    // the next.
    const velmora::sim::Volatility swing = velmora::sim::EstimateVolatility(exact);
    if (o.json) {
      // The volatility members go inside the exact figures' object.
      QJsonObject figures = velmora::ExactJson(exact);
      figures.insert(QStringLiteral("volatility"), velmora::sim::VolatilityJson(exact, swing));
      std::fputs(QJsonDocument(figures).toJson(QJsonDocument::Compact).append('\n').constData(),
                 stdout);
    } else {
      std::fputs(
          (velmora::ExactReport(exact) + velmora::sim::VolatilityReport(exact, swing)).c_str(),
          stdout);
    }
    return 0;
  }
  // Cannot be -1: ReadCommandLine accepts only values from the coin table, and the default comes
  // from that table.
  const int coinItem = velmora::sim::CoinItemOf(o.coinValue);

  // One element per thread, so the threads fill them without a lock; main reads them after the
  // joins.
  std::vector<Tally> tallies(static_cast<size_t>(o.threads));
  std::atomic<int64_t> done{0};
  // Set by a machine that threw or by a thread that could not start. It ends the wait below and
  // leads to exit status 1.
  std::atomic<bool> failed{false};
  QByteArray history;  // the first machine's, written by its thread before it ends
  QByteArray chart;    // likewise
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  for (int t = 0; t < o.threads; ++t) {
    // The first threads take the remainder: 10 spins on 4 threads are 3, 3, 2 and 2. The shares
    // must add up to o.spins, because the wait below ends when that many are counted.
    const int64_t share = o.spins / o.threads + (t < o.spins % o.threads ? 1 : 0);
    try {
      // t and share are copied because they change or end with the loop pass. The rest are
      // references to locals of main, which outlive the threads because main joins them.
      threads.emplace_back([&, t, share] {
        std::unique_ptr<velmora::Random> random;
        // Without a seed `random` stays null, and Machine then makes the production generator
        // itself.
        if (o.seed)
          random = std::make_unique<velmora::SeededRandom>(*o.seed + static_cast<uint64_t>(t));
        // An exception that left the thread's function would terminate the whole process, so it is
        // turned into a message and the flag.
        try {
          // The chart needs this as well as the history: the same switch turns on the recording of
          // the session's points.
          const bool keepHistory = t == 0 && (!o.history.isEmpty() || !o.chart.isEmpty());
          velmora::sim::Machine machine(o.coins, coinItem, std::move(random), keepHistory);
          machine.Play(share, &done);
          // Finish() rather than tally(), because only Finish() fills in the pool left in hand.
          tallies[static_cast<size_t>(t)] = machine.Finish();
          if (keepHistory) history = velmora::HistoryToJson(machine.game().history.records());
          if (keepHistory && !o.chart.isEmpty())
            chart = velmora::ChartSvg(
                velmora::PlanSessionChart(machine.game().session.points(), 800, 450));
        } catch (const std::exception& e) {
          std::fprintf(stderr, "velmora-sim: %s\n", e.what());
          failed = true;
        }
      });
    } catch (const std::system_error& e) {
      std::fprintf(stderr, "velmora-sim: cannot start thread %d: %s\n", t + 1, e.what());
      failed = true;
      // No more threads are started, but those already running play their shares to the end and
      // are joined before the program returns 1.
      break;
    }
  }

  // Asked of standard error, where the bar goes, so the bar still shows when the report is
  // redirected to a file.
  const bool tty = isatty(fileno(stderr)) != 0;
  bool progressShown = false;
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  // Relaxed order is enough for a count that only drives the bar and this loop; the joins are what
  // make the threads' results visible here. A machine that throws never adds its full share, so
  // without the test of `failed` the loop would not end.
  while (done.load(std::memory_order_relaxed) < o.spins && !failed) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // A run of a second or less shows no bar.
    if (tty && elapsed() > 1.0) {
      DrawProgress(done.load(std::memory_order_relaxed), o.spins, elapsed());
      progressShown = true;
    }
  }
  // Play counts its last spins before the thread stores its tally, history and chart, so a full
  // count does not mean that the results are there yet.
  for (std::thread& th : threads) th.join();
  // Taken after the joins, so it includes the making of the history and chart and up to one 100 ms
  // sleep. On very short runs this lowers the spins per second.
  const double seconds = elapsed();
  // Writes blanks over the bar and returns to the start of the line.
  if (progressShown) std::fprintf(stderr, "\r%*s\r", 78, "");
  if (failed) return 1;
  // An empty name means the option was not given. The files come before the report, so a failed
  // write leaves standard output empty, and the history goes first, so it may already be written
  // when the chart fails.
  for (const auto& [file, bytes] : {std::pair{&o.history, &history}, std::pair{&o.chart, &chart}}) {
    if (file->isEmpty()) continue;
    QString reason;
    // Declared inside the loop so that it is still held during CommitFile and ends before the next
    // file's lock is made, which may be for the same folder.
    velmora::GameFolderLock lock(QFileInfo(*file).absolutePath());
    if (!HistoryFolderFree(lock, *file)) return 1;
    if (!velmora::CommitFile(*file, *bytes, &reason)) {
      std::fprintf(stderr, "velmora-sim: cannot write %s: %s\n", qPrintable(*file),
                   reason.toStdString().c_str());
      return 1;
    }
  }

  Tally total;
  // The pools add up too: the total's pool left is the sum over all machines, each having had its
  // own.
  for (const Tally& t : tallies) total += t;
  if (o.json) {
    PrintJson(total, seconds);
  } else {
    PrintReport(o, total, seconds);
  }
  return 0;
}
