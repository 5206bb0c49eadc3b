// The session chart window on a seeded run of 500 paid spins with a Borrow: its figures against
// the record and the engine's exact pay-back, its redraw as a sequence ends, the one window, and
// the window's painting against the simulator's SVG of the same plan. With VELMORA_CHART_SHOTS
// naming a folder, the window and the SVG are written there as PNG images to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include "engine/ExactPayback.h"
#include "infowindows/SessionChart.h"
#include "platform/NumberFormat.h"
#include "support/MoneyTesting.h"
#include "tools/sim/Simulation.h"

namespace velmora::testing {
namespace {

// 500 paid spins of 16 coins at $1 from a new game; seed 21 borrows once on the way.
struct SeededRun {
  SeededRun() : machine(16, 0, std::make_unique<SeededRandom>(21), true) {
    machine.game().session.clear(0);
    for (int i = 0; i < 500; ++i) machine.PlayPaidSpin();
  }
  sim::Machine machine;
  Game& game() { return machine.game(); }
};

int Borrows(const std::vector<SessionPoint>& points) {
  int n = 0;
  for (size_t i = 1; i < points.size(); ++i) n += points[i].borrowed > points[i - 1].borrowed;
  return n;
}

QString ShotsFolder() { return qEnvironmentVariable("VELMORA_CHART_SHOTS"); }

TEST(SessionChart, ShowsTheRecordsFiguresBesideTheExactPayback) {
  SeededRun run;
  const std::vector<SessionPoint>& points = run.game().session.points();
  ASSERT_EQ(points.size(), 500u);
  ASSERT_GE(Borrows(points), 1) << "the run borrows";
  Money bet, won;
  for (const SessionPoint& p : points) {
    bet += p.wager;
    won += p.won();
  }
  EXPECT_EQ(bet, 8000_usd);
  EXPECT_EQ(points.back().creditsAfter, run.game().state.Credits);

  SessionChart chart(run.game(), nullptr);
  chart.resize(720, 560);
  chart.show();
  QApplication::processEvents();
  const auto text = [&](int figure) { return chart.Label2[static_cast<size_t>(figure)]->text(); };
  EXPECT_EQ(text(SessionChart::kSpins), QStringLiteral("500"));
  EXPECT_EQ(text(SessionChart::kAmountBet), QStringLiteral("$8,000.00"));
  EXPECT_EQ(text(SessionChart::kAmountWon), FormatNumber(won, QStringLiteral("$#,###,##0.00")));
  EXPECT_EQ(text(SessionChart::kNet), FormatNumber(won - bet, QStringLiteral("$#,###,##0.00")));
  EXPECT_EQ(text(SessionChart::kPaybackSoFar), FormatRatio(won, bet, QStringLiteral("###0.00%")));
  const double exact = static_cast<double>(ComputeExactPayback(16).payback());
  EXPECT_EQ(text(SessionChart::kLongRunPayback),
            FormatNumber(exact, QStringLiteral("###0.00%")) + QStringLiteral(" at 16 coins"));
  EXPECT_EQ(chart.chartView->plan().borrows.size(), static_cast<size_t>(Borrows(points)) + 1);

  // A sequence more, and the open chart redraws.
  run.machine.PlayPaidSpin();
  chart.refresh();
  EXPECT_EQ(text(SessionChart::kSpins), QStringLiteral("501"));

  if (!ShotsFolder().isEmpty())
    chart.grab().save(QDir(ShotsFolder()).filePath(QStringLiteral("session-chart.png")));
}

// The window's painting and the SVG the simulator writes come from one plan: the same marks
// stand at the same pixels in both.
TEST(SessionChart, PaintsWhatTheSvgShows) {
  SeededRun run;
  const ChartPlan plan = PlanSessionChart(run.game().session.points(), 800, 450);
  QImage painted(800, 450, QImage::Format_RGB32);
  {
    QPainter p(&painted);
    PaintChart(p, plan);
  }
  QImage drawn(800, 450, QImage::Format_RGB32);
  drawn.fill(Qt::black);
  {
    QSvgRenderer svg(ChartSvg(plan));
    ASSERT_TRUE(svg.isValid());
    QPainter p(&drawn);
    svg.render(&p);
  }
  if (!ShotsFolder().isEmpty()) {
    painted.save(QDir(ShotsFolder()).filePath(QStringLiteral("chart-painted.png")));
    drawn.save(QDir(ShotsFolder()).filePath(QStringLiteral("chart-svg.png")));
  }
  // Inside each Borrow mark: the mark's red in both.
  for (const QPointF& b : plan.borrows) {
    const QPoint inside = (b + QPointF(0, 6)).toPoint();
    for (const QImage* image : {&painted, &drawn}) {
      const QColor c = image->pixelColor(inside);
      EXPECT_GT(c.red(), 150) << inside.x() << "," << inside.y();
      EXPECT_LT(c.green(), 80);
    }
  }
  // Well inside the plot, away from every mark, both show the background.
  int same = 0, compared = 0;
  for (int y = 0; y < 450; y += 3)
    for (int x = 0; x < 800; x += 3) {
      ++compared;
      same += qGray(painted.pixel(x, y)) / 64 == qGray(drawn.pixel(x, y)) / 64;
    }
  EXPECT_GT(same, compared * 95 / 100) << "the two drawings differ in more than 5% of places";
}

}  // namespace
}  // namespace velmora::testing
