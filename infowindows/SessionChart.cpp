// The session chart window: its view, its figures and the one open instance.
#include "SessionChart.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>

#include "engine/ExactPayback.h"
#include "engine/Game.h"
#include "platform/Clock.h"
#include "platform/NumberFormat.h"
#include "surface/Surface.h"
#include "windowkit/WindowPlacement.h"

namespace velmora {

namespace {

// The window deletes itself on closing, which turns this pointer null again, so the next opening
// builds a new one.
QPointer<SessionChart> theChart;

QColor ColourOf(uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// The exact long-run pay-back of `coins` coins on every paid spin, worked out once per run for
// each coin count (the walk over every screen takes a moment).
double LongRunPayback(int coins) {
  // The map lives as long as the program. CoinsInUse limits the keys to 1 through kMaxWagerCoins,
  // so it stays small, and a refresh after each spin sequence costs a lookup instead of the full
  // walk.
  static std::map<int, double> worked;
  const auto found = worked.find(coins);
  if (found != worked.end()) return found->second;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const double payback = static_cast<double>(ComputeExactPayback(coins).payback());
  QApplication::restoreOverrideCursor();
  worked[coins] = payback;
  return payback;
}

// The coins of the bet in use: the wager placed, or else the last one.
int CoinsInUse(const GameState& s) {
  const Money bet = s.Wager > Money() ? s.Wager : s.LastBet;
  const int64_t coin = s.CoinValue.Cents();
  // A coin value of zero must not reach the division below; 0 as a result means that no bet is in
  // use.
  if (coin <= 0 || bet <= Money()) return 0;
  // Adding half a coin rounds to the nearest count: with 25-cent coins a bet of 75 cents gives (75
  // + 12) / 25 = 3.
  const int64_t coins = (bet.Cents() + coin / 2) / coin;
  return coins >= 1 && coins <= kMaxWagerCoins ? static_cast<int>(coins) : 0;
}

}  // namespace

QString PlayTimeText(int64_t ms) {
  // Negative times count as zero and part seconds are dropped. 3,900,000 ms is 3900 s, so 1 hour
  // and 65 % 60 = 5 minutes: "1 h 05 min".
  const int64_t seconds = std::max<int64_t>(ms, 0) / 1000;
  const int64_t hours = seconds / 3600, minutes = seconds / 60 % 60;
  if (hours > 0)
    return QCoreApplication::translate("SessionChart", "%1 h %2 min")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'));
  return QCoreApplication::translate("SessionChart", "%1 min %2 s")
      .arg(minutes)
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void PaintChart(QPainter& p, const ChartPlan& plan) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillRect(QRectF(0, 0, plan.width, plan.height), ColourOf(kChartBackground));
  QFont font = SansSerifFont(8.25, false);
  // The pixel size replaces the point size given above, so the letters have the height the plan
  // names whatever the screen's resolution.
  font.setPixelSize(static_cast<int>(plan.fontPixels));
  p.setFont(font);
  for (const ChartLine& l : plan.lines) {
    QPen pen(ColourOf(l.colour), 1);
    if (l.dashed) pen.setDashPattern({6, 4});
    p.setPen(pen);
    p.drawLine(l.from, l.to);
  }
  if (!plan.credits.empty()) {
    p.setPen(QPen(ColourOf(kChartAxis), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plan.plot);
    p.setPen(QPen(ColourOf(kChartCredits), 1.5));
    p.drawPolyline(plan.credits.data(), static_cast<int>(plan.credits.size()));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(ColourOf(kChartBorrow));
  for (const QPointF& b : plan.borrows) {
    // An upward triangle with its tip on the planned point, 10 pixels wide and 9 high.
    const QPointF tip[3] = {b, b + QPointF(-5, 9), b + QPointF(5, 9)};
    p.drawPolygon(tip, 3);
  }
  // Text is drawn with the pen, which the triangles had switched off.
  p.setPen(ColourOf(kChartText));
  const QFontMetricsF metrics(font);
  for (const ChartText& t : plan.texts) {
    const double width = metrics.horizontalAdvance(t.text);
    // A negative anchor starts the text at the point, zero centres it and a positive one ends it
    // there: at x = 100, a text 40 wide starts at 100, 80 or 60.
    const double x = t.anchor < 0    ? t.at.x()
                     : t.anchor == 0 ? t.at.x() - width / 2
                                     : t.at.x() - width;
    p.drawText(QPointF(x, t.at.y()), t.text);
  }
  p.restore();
}

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(480, 280);
  // Qt skips erasing the background, as PaintChart fills the whole planned area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Keeps the address, not a copy, so the vector must outlive its use here. The plan is a snapshot:
// after points are added, this has to be called again, even with the same address.
void ChartView::setPoints(const std::vector<SessionPoint>* points) {
  points_ = points;
  replan();
  update();
}

void ChartView::replan() {
  static const std::vector<SessionPoint> none;
  plan_ = PlanSessionChart(points_ ? *points_ : none, width(), height());
}

void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintChart(painter, plan_);
}

void ChartView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // No update() is needed, since Qt repaints a visible widget that was resized.
  replan();
}

SessionChart::SessionChart(Game& game, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      game_(game) {
  setWindowTitle(tr("Session Chart"));
  setModal(false);
  // Closing destroys the window, so it has to be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  chartView = new ChartView(this);
  chartView->setMinimumSize(640, 360);
  layout->addWidget(chartView, 1);

  auto* grid = new QGridLayout;
  const QString captions[kFigures] = {
      tr("Spins:"), tr("Time played:"),     tr("Amount bet:"),       tr("Amount won:"),
      tr("Net:"),   tr("Pay-back so far:"), tr("Long-run pay-back:")};
  for (int i = 0; i < kFigures; ++i) {
    Label1[static_cast<size_t>(i)] = new QLabel(captions[i], this);
    Label2[static_cast<size_t>(i)] = new QLabel(this);
    Label2[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2[static_cast<size_t>(i)]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Two columns of caption and value.
    const int row = i < 4 ? i : i - 4, column = i < 4 ? 0 : 3;
    // The first four figures fill columns 0 and 1, the rest columns 3 and 4; figure 5, for
    // example, lands in row 1, column 3. Column 2 is the gap.
    grid->addWidget(Label1[static_cast<size_t>(i)], row, column);
    grid->addWidget(Label2[static_cast<size_t>(i)], row, column + 1);
  }
  grid->setColumnMinimumWidth(2, 40);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(4, 1);
  layout->addLayout(grid);

  Command1 = new QPushButton(tr("&Close"), this);
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &QDialog::close);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  layout->addLayout(buttons);
  refresh();
}

// Recomputes everything from the game's record instead of adding to earlier totals, so it can be
// called at any time and as often as wanted.
void SessionChart::refresh() {
  const SessionRecord& record = game_.session;
  const std::vector<SessionPoint>& points = record.points();
  chartView->setPoints(&points);
  Money bet, won;
  for (const SessionPoint& p : points) {
    bet += p.wager;
    won += p.won();
  }
  const QString money = QStringLiteral("$#,###,##0.00");
  const uint32_t tick = game_.clock ? game_.clock->tickCount() : 0;
  Label2[kSpins]->setText(
      FormatNumber(static_cast<double>(points.size()), QStringLiteral("#,##0")));
  Label2[kTimePlayed]->setText(PlayTimeText(record.playedMs(tick)));
  Label2[kAmountBet]->setText(FormatNumber(bet, money));
  Label2[kAmountWon]->setText(FormatNumber(won, money));
  Label2[kNet]->setText(FormatNumber(won - bet, money));
  // Without a bet there is nothing to divide by, so a dash stands in for the ratio.
  Label2[kPaybackSoFar]->setText(bet > Money() ? FormatRatio(won, bet, QStringLiteral("###0.00%"))
                                               : QStringLiteral("-"));
  // The first refresh at a new coin count runs the exact calculation and holds up the window
  // meanwhile.
  const int coins = CoinsInUse(game_.state);
  Label2[kLongRunPayback]->setText(
      coins <= 0 ? tr("no bet in use")
      : coins == 1
          ? tr("%1 at 1 coin").arg(FormatNumber(LongRunPayback(1), QStringLiteral("###0.00%")))
          : tr("%1 at %2 coins")
                .arg(FormatNumber(LongRunPayback(coins), QStringLiteral("###0.00%")))
                .arg(coins));
}

// A new chart fills its figures in its constructor, so just an existing one needs the refresh.
// That one keeps the game it was made with, held by reference, which must therefore outlive the
// window.
void ShowSessionChart(Game& game, QWidget* parent) {
  if (!theChart) {
    theChart = new SessionChart(game, parent);
    if (parent) theChart->setWindowIcon(parent->window()->windowIcon());
    theChart->show();
    CentreOnScreen(theChart);
  } else {
    theChart->refresh();
  }
  theChart->show();
  theChart->raise();
  theChart->activateWindow();
}

void RefreshSessionChart() {
  // A closed window can linger until Qt carries out its deletion; the visibility test passes over
  // it.
  if (theChart && theChart->isVisible()) theChart->refresh();
}

SessionChart* OpenSessionChart() { return theChart.data(); }

}  // namespace velmora
