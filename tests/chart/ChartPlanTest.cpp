// The session chart's plan: where the credits line, the starting balance and the Borrow marks
// stand for a record worked by hand, the ticks in dollars and spins, the thinning of a long
// record that keeps every swing, an empty record, and the SVG form of a plan.
#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <algorithm>

#include "chart/ChartPlan.h"
#include "support/MoneyTesting.h"

namespace velmora::testing {
namespace {

SessionPoint Point(int spin, Money before, Money after, Money borrowed = 1000_usd) {
  SessionPoint p;
  p.spinNumber = spin;
  p.creditsBefore = before;
  p.creditsAfter = after;
  p.wager = 2_usd;
  p.borrowed = borrowed;
  return p;
}

bool HasText(const ChartPlan& plan, const QString& text) {
  return std::any_of(plan.texts.begin(), plan.texts.end(),
                     [&](const ChartText& t) { return t.text == text; });
}

// Credits 1000 -> 998 -> 1010 -> (Borrow $100) 1108 -> 1106 over spins 1..4.
TEST(ChartPlan, ARecordWorkedByHand) {
  const std::vector<SessionPoint> points = {
      Point(1, 1000_usd, 998_usd), Point(2, 998_usd, 1010_usd),
      Point(3, 1110_usd, 1108_usd, 1100_usd), Point(4, 1108_usd, 1106_usd, 1100_usd)};
  const ChartPlan plan = PlanSessionChart(points, 700, 400);
  const QRectF& r = plan.plot;
  ASSERT_TRUE(r.isValid());
  // The start, four points and the Borrow's step up at spin 2.
  ASSERT_EQ(plan.credits.size(), 6u);
  EXPECT_DOUBLE_EQ(plan.credits.front().x(), r.left()) << "from spin 0, before the first";
  EXPECT_DOUBLE_EQ(plan.credits.back().x(), r.right());
  EXPECT_DOUBLE_EQ(plan.credits[3].x(), plan.credits[2].x()) << "the Borrow is a step";
  EXPECT_LT(plan.credits[3].y(), plan.credits[2].y()) << "up, to more credits";
  ASSERT_EQ(plan.borrows.size(), 2u) << "the one Borrow and the legend's sample";
  EXPECT_EQ(plan.borrows.front(), plan.credits[3]);
  // The starting balance is a dashed line at the start's height, across the plot.
  const auto start = std::find_if(plan.lines.begin(), plan.lines.end(), [](const ChartLine& l) {
    return l.colour == kChartStart && l.dashed && l.to.x() - l.from.x() > 100;  // not the legend's
  });
  ASSERT_NE(start, plan.lines.end());
  EXPECT_DOUBLE_EQ(start->from.y(), plan.credits.front().y());
  // Dollar ticks every $20 from $980 to $1,120 around $998 to $1,110; spin ticks at whole spins.
  EXPECT_TRUE(HasText(plan, QStringLiteral("$1,000")));
  EXPECT_TRUE(HasText(plan, QStringLiteral("$1,120")));
  EXPECT_TRUE(HasText(plan, QStringLiteral("4")));
  EXPECT_TRUE(HasText(plan, QStringLiteral("Starting balance $1,000.00")));
  EXPECT_TRUE(HasText(plan, QStringLiteral("Spins")));
  EXPECT_TRUE(HasText(plan, QStringLiteral("Credits ($)")));
  for (const QPointF& p : plan.credits)
    EXPECT_TRUE(r.adjusted(-0.01, -0.01, 0.01, 0.01).contains(p));
}

// A record far longer than the plot is wide keeps each column's first, lowest, highest and
// last point, so no swing is lost however long the game.
TEST(ChartPlan, ALongRecordIsThinnedKeepingEverySwing) {
  std::vector<SessionPoint> points;
  Money credits = 1000_usd;
  for (int i = 1; i <= 100000; ++i) {
    const Money after = credits - 1_usd + (i == 54321 ? 5000_usd : Money());
    points.push_back(Point(i, credits, after));
    credits = after;
  }
  points[77777 - 1].creditsAfter = Money();  // one sequence down to nothing
  points[77777].creditsBefore = Money();
  const ChartPlan plan = PlanSessionChart(points, 600, 300);
  EXPECT_LE(plan.credits.size(), static_cast<size_t>(4 * plan.plot.width()) + 4);
  const auto [low, high] =
      std::minmax_element(plan.credits.begin(), plan.credits.end(),
                          [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
  // y grows downwards: the highest credits have the smallest y.
  EXPECT_NEAR(low->y(), plan.plot.top(), plan.plot.height() * 0.2) << "the $5,000 win is kept";
  EXPECT_NEAR(high->y(), plan.plot.bottom(), plan.plot.height() * 0.05) << "the $0 is kept";
  EXPECT_TRUE(HasText(plan, QStringLiteral("100,000")));
  for (size_t i = 1; i < plan.credits.size(); ++i)
    EXPECT_GE(plan.credits[i].x(), plan.credits[i - 1].x()) << "left to right";
}

TEST(ChartPlan, AnEmptyRecordSaysSo) {
  const ChartPlan plan = PlanSessionChart({}, 640, 360);
  EXPECT_TRUE(plan.credits.empty());
  EXPECT_TRUE(plan.borrows.empty());
  EXPECT_TRUE(HasText(plan, QStringLiteral("No spins of this game recorded yet.")));
  // One point alone still gives a chart with a span.
  const ChartPlan one = PlanSessionChart({Point(7, 10_usd, 10_usd)}, 640, 360);
  ASSERT_EQ(one.credits.size(), 2u);
  EXPECT_LT(one.credits.front().x(), one.credits.back().x());
}

TEST(ChartPlan, TheSvgIsWellFormedAndCarriesThePlan) {
  const ChartPlan plan = PlanSessionChart(
      {Point(1, 1000_usd, 998_usd), Point(2, 1098_usd, 1200_usd, 1100_usd)}, 800, 450);
  QXmlStreamReader xml(ChartSvg(plan));
  int paths = 0, texts = 0, lines = 0;
  QStringList words;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("svg")) {
      EXPECT_EQ(xml.attributes().value(QLatin1String("width")), QLatin1String("800"));
    }
    if (xml.name() == QLatin1String("path")) ++paths;
    if (xml.name() == QLatin1String("line")) ++lines;
    if (xml.name() == QLatin1String("text")) {
      ++texts;
      words << xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(paths, 1 + static_cast<int>(plan.borrows.size()));
  EXPECT_EQ(lines, static_cast<int>(plan.lines.size()));
  EXPECT_EQ(texts, static_cast<int>(plan.texts.size()));
  EXPECT_TRUE(words.contains(QStringLiteral("Starting balance $1,000.00")));
}

}  // namespace
}  // namespace velmora::testing
