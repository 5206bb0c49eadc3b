// velmora-payback-page: writes the manual's page "How much the machine pays back" from what
// `velmora-sim --exact --json` works out for each coin count, so the page always shows the
// machine as built.
//
//   velmora-payback-page SIMULATOR OUTPUT.html COINS...
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Runs the simulator once for each coin count, keeps the parsed results in the order of the
// arguments, and turns the whole list into one HTML page. Page makes one column per run for each
// of four tables and builds the row names apart from them, so cells and names meet only by
// position. Table then joins columns that read alike where it is asked to. Problems found along
// the way end the process here with status 1, and callers rely on this not returning.
[[noreturn]] void Fail(const QString& message) {
  std::fprintf(stderr, "velmora-payback-page: %s\n", qPrintable(message));
  std::exit(1);
}

// Blocks until the simulator has ended and returns its whole JSON object. There is no error value
// to test for: a result that comes back has already passed the checks below.
QJsonObject Exact(const QString& simulator, int coins) {
  QProcess sim;
  sim.start(simulator, {QStringLiteral("--exact"), QStringLiteral("--json"),
                        QStringLiteral("--coins"), QString::number(coins)});
  // The wait lasts at most two minutes and is also false when the program could not be started.
  // The exit status comes before the exit code because the code means something only after a
  // normal exit.
  if (!sim.waitForFinished(120000) || sim.exitStatus() != QProcess::NormalExit ||
      sim.exitCode() != 0) {
    Fail(QStringLiteral("%1 --exact --coins %2 failed: %3")
             .arg(simulator)
             .arg(coins)
             .arg(QString::fromLocal8Bit(sim.readAllStandardError()).trimmed()));
  }
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(sim.readAllStandardOutput(), &error);
  // The count in the output must be the one asked for. A missing or non-numeric "coins" reads as
  // 0, which cannot match because main passes only 1 to 64.
  if (!doc.isObject() || doc.object()[QStringLiteral("coins")].toInt() != coins)
    Fail(QStringLiteral("unreadable --exact output for %1 coins: %2")
             .arg(coins)
             .arg(error.errorString()));
  return doc.object();
}

// 1234567.8 as "1,234,568"; small numbers keep a few decimals.
QString Grouped(double value, int decimals) {
  // QString::number writes '.' as the decimal point in every locale, so the search below can rely
  // on it. With no decimals there is no point, and the grouping counts from the end of the text.
  QString text = QString::number(value, 'f', decimals);
  const qsizetype dot = text.indexOf(QLatin1Char('.'));
  // Commas go in from right to left, so an insertion does not shift the places still to come.
  // "1234568" gets one at 4, then at 1, giving "1,234,568". Stopping at 0 keeps "568" from getting
  // a leading comma.
  for (qsizetype i = (dot < 0 ? text.size() : dot) - 3; i > 0; i -= 3)
    text.insert(i, QLatin1Char(','));
  return text;
}

// Takes a value that is already in percent: 95.3 gives "95.30%". Callers multiply fractions by 100
// first.
QString Percent(double value) { return Grouped(value, 2) + QStringLiteral("%"); }

// Turns a chance per spin into "once in n spins", with fewer decimals as n grows: 0.2 gives
// "5.00", 0.004 gives "250.0" and 0.0001 gives "10,000". A chance of zero must return first, as it
// has no reciprocal to print.
QString OnceIn(double perSpin) {
  if (perSpin <= 0) return QStringLiteral("never");
  const double n = 1 / perSpin;
  return Grouped(n, n < 10 ? 2 : n < 1000 ? 1 : 0);
}

// Table strips " coin" and " coins" off these labels again when it joins headings, so the wording
// here and there must change together.
QString CoinsLabel(int coins) {
  return coins == 1 ? QStringLiteral("1 coin") : QStringLiteral("%1 coins").arg(coins);
}

// "1 on line 1", "1 on every line", "2 on lines 1 and 2, 1 on the others".
QString Spread(const QJsonArray& lineCoins) {
  std::vector<int> coins;
  for (const QJsonValue& v : lineCoins) coins.push_back(v.toInt());
  if (coins.empty()) return {};
  const int high = coins.front();
  int highLines = 0;
  while (highLines < int(coins.size()) && coins[size_t(highLines)] == high) ++highLines;
  // This return also guards the lookup of the lower count further down: past this point at least
  // one line lies beyond the high ones.
  if (highLines == int(coins.size())) return QStringLiteral("%1 on every line").arg(high);
  QString lines;
  if (highLines == 1) {
    lines = QStringLiteral("line 1");
  } else {
    lines = QStringLiteral("lines 1");
    for (int l = 2; l < highLines; ++l) lines += QStringLiteral(", %1").arg(l);
    lines += QStringLiteral(" and %1").arg(highLines);
  }
  const int low = coins[size_t(highLines)];
  if (low == 0) return QStringLiteral("%1 on %2").arg(high).arg(lines);
  return QStringLiteral("%1 on %2, %3 on the others").arg(high).arg(lines).arg(low);
}

// A table whose columns are coin counts; columns that would read alike are shown once, under
// all their coin counts.
struct Column {
  QString heading;
  // One finished piece of HTML per row, in the order of the row names. Table indexes this list by
  // row without checking its length, so a column needs at least as many cells as there are names.
  QStringList cells;
};

// Names, headings and cells go into the markup unescaped, which lets callers pass tags and
// entities such as <b> or &nbsp;. The columns are taken by value because merging replaces the
// list.
QString Table(const QString& corner, const QStringList& rowNames, std::vector<Column> columns,
              bool mergeAlike) {
  if (mergeAlike) {
    std::vector<Column> merged;
    std::vector<QStringList> headings;
    for (Column& c : columns) {
      bool found = false;
      for (size_t i = 0; i < merged.size(); ++i) {
        // Columns are compared as formatted text, so figures that differ only beyond the printed
        // decimals count as alike. Alike columns need not be neighbours: if 8 and 64 match but 9
        // does not, the table shows "8 and 64 coins" and then "9 coins", in order of first
        // appearance.
        if (merged[i].cells == c.cells) {
          headings[i] << c.heading;
          found = true;
          break;
        }
      }
      if (!found) {
        merged.push_back(c);
        headings.push_back({c.heading});
      }
    }
    for (size_t i = 0; i < merged.size(); ++i) {
      QStringList& h = headings[i];
      // A column that matched no other keeps its label untouched, so "1 coin" stays singular.
      if (h.size() == 1) {
        merged[i].heading = h.front();
      } else {
        // "8, 9, 16 and 64 coins"
        for (QString& s : h) s.remove(QStringLiteral(" coins")).remove(QStringLiteral(" coin"));
        // The last number is held back so that join puts commas only between those before it.
        // Above, " coins" has to be removed before " coin", or "2 coins" would become "2s".
        const QString last = h.takeLast();
        merged[i].heading = h.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last +
                            QStringLiteral(" coins");
      }
    }
    columns = merged;
  }
  QString html =
      QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n<tr><th>") +
      corner + QStringLiteral("</th>");
  for (const Column& c : columns)
    html += QStringLiteral("<th>") + c.heading + QStringLiteral("</th>");
  html += QStringLiteral("</tr>\n");
  for (qsizetype r = 0; r < rowNames.size(); ++r) {
    html += QStringLiteral("<tr><td>") + rowNames[r] + QStringLiteral("</td>");
    for (const Column& c : columns)
      html += QStringLiteral("<td class=\"pay\">") + c.cells[r] + QStringLiteral("</td>");
    html += QStringLiteral("</tr>\n");
  }
  return html + QStringLiteral("</table>\n");
}

// Needs at least one run, since the award names and the trial counts in the text are read from the
// first; main makes sure of that.
QString Page(const std::vector<QJsonObject>& runs) {
  // Where the pay-back comes from.
  const QStringList shareRows = {
      QStringLiteral("Coins on the lines"),       QStringLiteral("<b>Pay-back</b>"),
      QStringLiteral("&nbsp; from line pays"),    QStringLiteral("&nbsp; from the Sevens bonus"),
      QStringLiteral("&nbsp; from All Fruit"),    QStringLiteral("&nbsp; from the Bell Pool"),
      QStringLiteral("&nbsp; from Cherry Rolls"), QStringLiteral("&nbsp; from Bar Rolls")};
  // One list per table, each gaining one column per run in the loop below.
  std::vector<Column> shares, often, swings, odds;
  for (const QJsonObject& run : runs) {
    const QString heading = CoinsLabel(run[QStringLiteral("coins")].toInt());
    const QJsonObject share = run[QStringLiteral("share_percent")].toObject();
    Column c{heading,
             {Spread(run[QStringLiteral("line_coins")].toArray()),
              QStringLiteral("<b>") + Percent(run[QStringLiteral("payback_percent")].toDouble()) +
                  QStringLiteral("</b>")}};
    // These keys must stay in the order of shareRows from its third name on, as the first two
    // cells are already filled. A key absent from the JSON would print as 0.00% rather than fail.
    for (const char* key :
         {"lines", "sevens", "all_fruit", "bell_pool", "cherry_rolls", "bar_rolls"})
      c.cells << Percent(share[QLatin1String(key)].toDouble());
    shares.push_back(c);

    const QJsonObject o = run[QStringLiteral("odds")].toObject();
    // Five cells for the five row names given in the "How often" table. The hit frequency is a
    // fraction and is scaled to percent, the two rolls are already rates per 1000, and the last
    // two are chances that OnceIn inverts.
    often.push_back({heading,
                     {Percent(100 * run[QStringLiteral("hit_frequency")].toDouble()),
                      Grouped(run[QStringLiteral("cherry_rolls_per_1000")].toDouble(), 1),
                      Grouped(run[QStringLiteral("bar_rolls_per_1000")].toDouble(), 1),
                      OnceIn(o[QStringLiteral("pool_win")].toDouble()),
                      OnceIn(o[QStringLiteral("cherry_rolls_won")].toDouble())}});

    const QJsonObject v = run[QStringLiteral("volatility")].toObject();
    // Scales and rounds an estimate and its standard error alike, so the two can be compared as
    // printed. A value of 0.312 with an error of 0.004, scaled by 100 to one decimal, gives "31.2%
    // &plusmn; 0.4"; the unit follows the value only.
    const auto estimate = [&](const char* key, double scale, int decimals, const QString& unit) {
      const QJsonObject e = v[QLatin1String(key)].toObject();
      return Grouped(scale * e[QStringLiteral("value")].toDouble(), decimals) + unit +
             QStringLiteral(" &plusmn; ") +
             Grouped(scale * e[QStringLiteral("error")].toDouble(), decimals);
    };
    // The second cell has no error part because, as the page's text says, that figure is worked
    // out exactly and not estimated.
    swings.push_back({heading,
                      {estimate("deviation", 1, 3, QString()),
                       Grouped(v[QStringLiteral("screen_win_deviation")].toDouble(), 2),
                       estimate("ahead_100", 100, 1, QStringLiteral("%")),
                       estimate("ahead_1000", 100, 1, QStringLiteral("%"))}});

    // The cells follow the order in which awardRows is built after the loop: line awards, then
    // Sevens by count, then All Fruit. A change to one order needs the same change in the other.
    Column a{heading, {}};
    for (const QJsonValue& award : o[QStringLiteral("line_awards")].toArray())
      a.cells << OnceIn(award[QStringLiteral("per_spin")].toDouble());
    const QJsonArray sevens = o[QStringLiteral("seven_count")].toArray();
    // The index is the number of Sevens, so entry 0, no Seven at all, is skipped. Ten entries give
    // the nine cells that the rows for one to nine Sevens need.
    for (qsizetype k = 1; k < sevens.size(); ++k) a.cells << OnceIn(sevens[k].toDouble());
    a.cells << OnceIn(o[QStringLiteral("all_fruit")].toDouble());
    odds.push_back(a);
  }
  QStringList awardRows;
  // The names and pays come from the first run but label the columns of all, so every run has to
  // list the same awards in the same order.
  for (const QJsonValue& award :
       runs.front()[QStringLiteral("odds")].toObject()[QStringLiteral("line_awards")].toArray()) {
    awardRows << QStringLiteral("%1 (pays %2 per coin)")
                     .arg(award[QStringLiteral("name")].toString())
                     .arg(award[QStringLiteral("pays")].toInt());
  }
  // Even with an empty award name the row holds the text around it, so a first character exists.
  // The rows added after this loop already begin with a capital or a digit.
  for (QString& row : awardRows) row[0] = row[0].toUpper();
  awardRows << QStringLiteral("One Seven, on the centre wheel");
  for (int k = 2; k <= 9; ++k) awardRows << QStringLiteral("%1 Sevens anywhere").arg(k);
  awardRows << QStringLiteral("All Fruit");

  const QString nav = QStringLiteral(
      "<p class=\"nav\"><a href=\"index.html\">Contents</a> &nbsp;|&nbsp; <a "
      "href=\"menus.html\">&laquo; Menus and Keys</a></p>\n");
  QString html = QStringLiteral(
      "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>How much the machine pays back</title>\n"
      "<link rel=\"stylesheet\" type=\"text/css\" href=\"manual.css\">\n</head>\n<body>\n");
  html += nav;
  html += QStringLiteral(
      "<h1>How much the machine pays back</h1>\n"
      "<p>Over a long run of play the machine pays back a steady share of everything you wager. "
      "The pay-back and the odds on this page are not taken from trial runs: they are worked out "
      "exactly from "
      "the machine's own wheels, pay lines and pays, for a player who bets the same number of "
      "coins on every paid spin and always takes the win (Double or Nothing is left out). They "
      "count everything the machine pays: the line pays, the <a href=\"pays.html\">Sevens and All "
      "Fruit bonuses</a>, the <a href=\"bonuses.html\">Bell Pool and the free Cherry Rolls and Bar "
      "Rolls</a>. A pay-back of 100% gives back every coin wagered.</p>\n"
      "<p>Any single session can land far from these figures: they are what the machine pays on "
      "average over many thousands of spins.</p>\n"
      "<h2>Pay-back by the coins you bet</h2>\n"
      "<p>The coins of a bet are dealt over the eight <a href=\"lines.html\">pay lines</a> in "
      "turn.</p>\n");
  // Merging is off here, so each coin count keeps a column of its own even if two should read
  // alike.
  html += Table(QStringLiteral("Coins per spin"), shareRows, shares, false);
  html += QStringLiteral(
      "<p class=\"tip\">Below 8 coins the Sevens pay no bonus and put nothing into the Bell Pool, "
      "and with fewer than 8 coins some lines carry none. The pool's share is what the Sevens put "
      "into it: in the long run the pool pays out exactly what goes in. It is the same number of "
      "coins whatever you bet above 8, so it is a larger share of a smaller bet.</p>\n"
      "<h2>How often</h2>\n");
  // Merging is on for this table and the two after it, which keeps them narrow when several bets
  // give the same printed figures.
  html +=
      Table(QStringLiteral("Coins per spin"),
            {QStringLiteral("Paid spins that win something"),
             QStringLiteral("Cherry Rolls per 1000 paid spins"),
             QStringLiteral("Bar Rolls per 1000 paid spins"),
             QStringLiteral("The Bell Pool is won once in so many paid spins"),
             QStringLiteral("Cherry Rolls are won (1 to 3 at a time) once in so many paid spins")},
            often, true);
  // The text states one set of trial counts for the whole page, taken from the first run, so it
  // holds only if all runs used the same ones.
  const QJsonObject run0 = runs.front()[QStringLiteral("volatility")].toObject();
  html += QStringLiteral(
              "<h2>How much the machine swings</h2>\n"
              "<p>The <i>volatility index</i> is the standard deviation of what one paid spin "
              "returns with everything it brings (the Bell Pool it wins, the free rolls it "
              "plays), in wagers: the larger it is, the more a session swings between wins and "
              "losses around the average. The paid spin's own win (line pays, Sevens, All Fruit) "
              "is worked out exactly. The rest depends on the cherry and bell counts, the pool "
              "and the Bar Rolls waiting from earlier spins, so the index and the chances of "
              "ending a session ahead are estimated from seeded trial runs of the machine "
              "(%1 runs of %2 paid spins for the index, %3 sessions each starting a new game "
              "for the chances); the figure after &plusmn; is the standard error of the "
              "estimate. A session is ahead when it has won more than it has bet.</p>\n")
              .arg(run0[QStringLiteral("streams")].toInt())
              .arg(Grouped(run0[QStringLiteral("sequences_per_stream")].toDouble(), 0))
              .arg(Grouped(run0[QStringLiteral("sessions")].toDouble(), 0));
  html += Table(QStringLiteral("Coins per spin"),
                {QStringLiteral("Volatility index, in wagers"),
                 QStringLiteral("&nbsp; of the paid spin's own win alone"),
                 QStringLiteral("Sessions of 100 paid spins that end ahead"),
                 QStringLiteral("Sessions of 1,000 paid spins that end ahead")},
                swings, true);
  html += QStringLiteral(
      "<h2>The odds of each award</h2>\n"
      "<p>On average, once in so many paid spins. A line award is counted on every line that "
      "carries coins, so it comes more often when more lines carry coins; the Sevens and All Fruit "
      "look at all nine wheels. Sevens pay their bonus only on bets of 8 coins or more.</p>\n");
  html += Table(QStringLiteral("Award"), awardRows, odds, true);
  html += QStringLiteral(
      "<p>Every wheel stops on each of its twenty places equally often (to within one part in a "
      "hundred million million), and the nine wheels stop independently of each other. From the "
      "symbols on "
      "the wheels follow the chances of every line and every screen; the cherry and bell counts "
      "carried from spin to spin follow from those. The figures are rounded for this page.</p>\n"
      "<hr>\n");
  html += nav;
  // VELMORA_VERSION has to be a string literal, since it is joined to its neighbours at compile
  // time.
  html += QStringLiteral("<p class=\"footer\">Velmora Video Slots v" VELMORA_VERSION
                         " &mdash; Velmora Games</p>\n</body>\n</html>\n");
  return html;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  // The four are the program itself, the simulator, the output file and at least one coin count,
  // so the list of runs is never empty when Page gets it.
  if (args.size() < 4)
    Fail(QStringLiteral("usage: velmora-payback-page SIMULATOR OUTPUT.html COINS..."));
  std::vector<QJsonObject> runs;
  for (qsizetype i = 3; i < args.size(); ++i) {
    bool ok = false;
    const int coins = args[i].toInt(&ok);
    // Each count is checked just before its own simulation, so a bad one late in the list stops
    // the program after the earlier runs, but before the output is touched.
    if (!ok || coins < 1 || coins > 64) Fail(QStringLiteral("bad coin count '%1'").arg(args[i]));
    runs.push_back(Exact(args[1], coins));
  }
  const QString output = args[2];
  // The result is not looked at because a folder that could not be made shows up when the file is
  // opened next.
  QDir().mkpath(QFileInfo(output).absolutePath());
  QSaveFile file(output);
  // The three steps run in this order and stop at the first failure. QSaveFile writes to a
  // temporary file and replaces the target only in commit, so an earlier page stays whole if
  // writing fails.
  if (!file.open(QIODevice::WriteOnly) || file.write(Page(runs).toUtf8()) < 0 || !file.commit())
    Fail(QStringLiteral("cannot write %1").arg(output));
  return 0;
}
