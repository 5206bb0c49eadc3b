// Planning the session chart: scales, nice ticks, the thinned credits line, and its SVG form.
#include "ChartPlan.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "platform/NumberFormat.h"

namespace velmora {

namespace {

// A step of 1, 2 or 5 times a power of ten giving at most `most` ticks over `span`.
double NiceStep(double span, int most) {
  // Written as a negation so that NaN takes this exit too, as well as zero and negative spans.
  if (!(span > 0)) return 1;
  // A span of 730 with at most 6 gives a rough step of 121.7 and a power of 100; 100 is too small,
  // so the step is 200.
  const double rough = span / most;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double m : {1.0, 2.0, 5.0})
    if (m * power >= rough) return m * power;
  // Reached when the rough step is above 5 times the power: 666.7 passes over 500 and gives 1000.
  return 10 * power;
}

// The step only selects the format, so a caller can force cents by passing a step below 1.
QString Dollars(double value, double step) {
  // Whole dollars unless the ticks are closer than a dollar.
  return FormatNumber(value, step < 1 ? QStringLiteral("$#,##0.00") : QStringLiteral("$#,##0"));
}

// The literals are marked with QT_TRANSLATE_NOOP where they are used, because the translation
// tools cannot collect them through this wrapper; both places must name the same context.
QString Tr(const char* text) { return QCoreApplication::translate("SessionChart", text); }

// Padding with zeros keeps leading zero digits, so 0x00ff00 becomes #00ff00 and not #ff00.
QString Colour(uint32_t rgb) { return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')); }

// QString::number ignores the user's locale, so the decimal sign is a point, as SVG needs.
QString Number(double v) { return QString::number(v, 'f', 1); }

// The legend below the axis title: a sample of each kind of mark and its name.
void AddLegend(ChartPlan& plan, const QString& startLabel) {
  const QRectF& r = plan.plot;
  const double y = plan.height - 6;
  const double third = r.width() / 3;
  plan.lines.push_back({{r.left(), y - 4}, {r.left() + 20, y - 4}, kChartCredits, false});
  plan.texts.push_back(
      {{r.left() + 24, y}, Tr(QT_TRANSLATE_NOOP("SessionChart", "Credits after each spin")), -1});
  plan.lines.push_back(
      {{r.left() + third, y - 4}, {r.left() + third + 20, y - 4}, kChartStart, true});
  plan.texts.push_back(
      {{r.left() + third + 24, y},
       Tr(QT_TRANSLATE_NOOP("SessionChart", "Starting balance")) + QLatin1Char(' ') + startLabel,
       -1});
  // The point is the tip of the marker; ChartSvg draws it 9 pixels downwards, so its base rests on
  // the text's baseline.
  plan.borrows.push_back({r.left() + 2 * third + 10, y - 9});
  plan.texts.push_back(
      {{r.left() + 2 * third + 24, y}, Tr(QT_TRANSLATE_NOOP("SessionChart", "Borrow")), -1});
}

}  // namespace

// Works in two stages: the history is first gathered in spins and dollars, then scaled to pixels
// once its range is known. The points must be in spin order, because the ends of the x scale come
// from the first and last of them and the thinning expects x never to go back.
ChartPlan PlanSessionChart(const std::vector<SessionPoint>& points, double width, double height) {
  ChartPlan plan;
  plan.width = width;
  plan.height = height;
  const double f = plan.fontPixels;
  // Room for the dollar labels on the left, the spin labels, the title and the legend below.
  const double left = 7 * f, right = 18, top = 2.5 * f, bottom = 4.5 * f + 6;
  // The lower limit of 1 keeps the plot from getting a zero or negative size when the margins use
  // up the whole picture.
  plan.plot =
      QRectF(left, top, std::max(1.0, width - left - right), std::max(1.0, height - top - bottom));
  const QRectF& r = plan.plot;
  // Must come before the first use of front(). The credits stay empty, which also makes ChartSvg
  // leave out the frame and the curve.
  if (points.empty()) {
    plan.texts.push_back(
        {r.center(), Tr(QT_TRANSLATE_NOOP("SessionChart", "No spins of this game recorded yet.")),
         0});
    return plan;
  }

  // The line in spins and dollars: from the balance before the first sequence, with a step
  // where the credits changed between two sequences (a Borrow).
  struct Raw {
    double x, y;
  };
  std::vector<Raw> line, borrows;
  line.reserve(points.size() + 1);
  const auto dollars = [](Money m) { return static_cast<double>(m.Cents()) / 100.0; };
  // The line begins one spin early, at the balance before the first spin: if that is spin 1, the
  // line starts at x 0.
  const double startX = static_cast<double>(points.front().spinNumber) - 1;
  const double start = dollars(points.front().creditsBefore);
  line.push_back({startX, start});
  for (size_t i = 0; i < points.size(); ++i) {
    const SessionPoint& p = points[i];
    if (i > 0) {
      const SessionPoint& before = points[i - 1];
      const double x = static_cast<double>(before.spinNumber);
      // A second point at the same x makes the step vertical: 5.00 after spin 12 and 25.00 before
      // spin 13 give (12, 5) and then (12, 25).
      if (p.creditsBefore != before.creditsAfter) line.push_back({x, dollars(p.creditsBefore)});
      // Tested apart from the step, so a change of credits without a larger borrowed amount gets a
      // step but no marker.
      if (p.borrowed > before.borrowed) borrows.push_back({x, dollars(p.creditsBefore)});
    }
    line.push_back({static_cast<double>(p.spinNumber), dollars(p.creditsAfter)});
  }

  const double xLow = startX;
  // Keeps the x range at least one spin wide, since px divides by it.
  const double xHigh = std::max(line.back().x, xLow + 1);
  double yLow = start, yHigh = start;
  for (const Raw& p : line) {
    yLow = std::min(yLow, p.y);
    yHigh = std::max(yHigh, p.y);
  }
  // The minimum span of 1 gives a flat line a scale too. For credits from 37 to 112 the step is
  // 20, and the axis is widened to 20 and 120.
  const double yStep = NiceStep(std::max(yHigh - yLow, 1.0), 6);
  yLow = std::floor(yLow / yStep) * yStep;
  // When both ends round to the same tick, one step is added so that py does not divide by zero.
  yHigh = std::max(std::ceil(yHigh / yStep) * yStep, yLow + yStep);
  // Spins are whole numbers, so ticks are never closer than 1.
  const double xStep = std::max(1.0, NiceStep(xHigh - xLow, 8));
  const auto px = [&](double x) { return r.left() + (x - xLow) / (xHigh - xLow) * r.width(); };
  // Measured up from the bottom edge, because y grows downwards in the picture.
  const auto py = [&](double y) { return r.bottom() - (y - yLow) / (yHigh - yLow) * r.height(); };

  // Each tick is computed from its index so rounding errors do not add up, and the half step of
  // tolerance makes sure the top grid line is drawn.
  for (int i = 0; yLow + i * yStep <= yHigh + yStep / 2; ++i) {
    const double y = py(yLow + i * yStep);
    plan.lines.push_back({{r.left(), y}, {r.right(), y}, kChartGrid, false});
    plan.texts.push_back({{r.left() - 6, y + f / 3}, Dollars(yLow + i * yStep, yStep), 1});
  }
  // Starts at the first multiple of the step inside the range: from 37 with a step of 20, the
  // ticks are 40, 60 and so on.
  for (double tick = std::ceil(xLow / xStep) * xStep; tick <= xHigh + xStep / 1000; tick += xStep) {
    const double x = px(tick);
    plan.lines.push_back({{x, r.top()}, {x, r.bottom()}, kChartGrid, false});
    plan.texts.push_back({{x, r.bottom() + f + 4}, FormatNumber(tick, QStringLiteral("#,##0")), 0});
  }
  plan.texts.push_back({{4, r.top() - f},
                        Tr(QT_TRANSLATE_NOOP("SessionChart", "Credits")) + QStringLiteral(" ($)"),
                        -1});
  plan.texts.push_back({{r.center().x(), r.bottom() + 2.3 * f + 4},
                        Tr(QT_TRANSLATE_NOOP("SessionChart", "Spins")),
                        0});
  const double startY = py(start);
  plan.lines.push_back({{r.left(), startY}, {r.right(), startY}, kChartStart, true});

  // Thinned by pixel column: first, lowest, highest and last of each, in their order.
  const int columns = std::max(1, static_cast<int>(r.width()));
  // Up to four points per column are kept anyway, so a shorter line is drawn whole.
  if (line.size() <= static_cast<size_t>(4 * columns)) {
    for (const Raw& p : line) plan.credits.push_back({px(p.x), py(p.y)});
  } else {
    const auto columnOf = [&](const Raw& p) { return static_cast<int>(px(p.x) - r.left()); };
    for (size_t i = 0; i < line.size();) {
      const int column = columnOf(line[i]);
      size_t end = i, low = i, high = i;
      // The first pass always matches line[i] itself, so end moves past i; that makes end - 1
      // valid and lets the outer loop finish.
      for (; end < line.size() && columnOf(line[end]) == column; ++end) {
        if (line[end].y < line[low].y) low = end;
        if (line[end].y > line[high].y) high = end;
      }
      size_t keep[4] = {i, low, high, end - 1};
      // Sorting restores the order in time, and equal neighbours are then skipped: a run 40 to 47
      // with its lowest at 43 and highest at 40 gives 40, 43 and 47.
      std::sort(std::begin(keep), std::end(keep));
      for (size_t k = 0; k < 4; ++k)
        if (k == 0 || keep[k] != keep[k - 1])
          plan.credits.push_back({px(line[keep[k]].x), py(line[keep[k]].y)});
      i = end;
    }
  }
  for (const Raw& b : borrows) plan.borrows.push_back({px(b.x), py(b.y)});
  // The step of 0.01 makes the legend show the starting balance with cents, whatever the axis
  // labels use.
  AddLegend(plan, Dollars(start, 0.01));
  return plan;
}

// Later elements cover earlier ones, so the grid goes down first, then the frame and curve, the
// borrow markers and finally the texts.
QByteArray ChartSvg(const ChartPlan& plan) {
  QString svg = QStringLiteral(
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                    "viewBox=\"0 0 %1 %2\">\n<rect width=\"%1\" height=\"%2\" fill=\"%3\"/>\n")
                    .arg(plan.width)
                    .arg(plan.height)
                    .arg(Colour(kChartBackground));
  for (const ChartLine& l : plan.lines) {
    svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\"%6/>\n")
               .arg(Number(l.from.x()), Number(l.from.y()), Number(l.to.x()), Number(l.to.y()),
                    Colour(l.colour),
                    l.dashed ? QStringLiteral(" stroke-dasharray=\"6 4\"") : QString());
  }
  if (!plan.credits.empty()) {
    const QRectF& r = plan.plot;
    svg += QStringLiteral(
               "<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"none\" stroke=\"%5\"/>\n")
               .arg(Number(r.left()), Number(r.top()), Number(r.width()), Number(r.height()),
                    Colour(kChartAxis));
    QString path;
    for (const QPointF& p : plan.credits)
      path += (path.isEmpty() ? QStringLiteral("M") : QStringLiteral(" L")) + Number(p.x()) +
              QLatin1Char(',') + Number(p.y());
    svg += QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"1.5\"/>\n")
               .arg(path, Colour(kChartCredits));
  }
  for (const QPointF& b : plan.borrows) {
    // Starts at the tip, on the data point, and draws a triangle 9 high and 10 wide below it.
    svg += QStringLiteral("<path d=\"M%1,%2 l-5,9 h10 z\" fill=\"%3\"/>\n")
               .arg(Number(b.x()), Number(b.y()), Colour(kChartBorrow));
  }
  for (const ChartText& t : plan.texts) {
    const char* anchor = t.anchor < 0 ? "start" : t.anchor == 0 ? "middle" : "end";
    // All strings go into one arg call, so a percent sign in a label is not taken for a place
    // marker. Escaping keeps characters such as & and < in a translation from breaking the markup.
    svg += QStringLiteral(
               "<text x=\"%1\" y=\"%2\" text-anchor=\"%3\" fill=\"%4\" font-family=\"Liberation "
               "Sans, Arial, sans-serif\" font-size=\"%5\">%6</text>\n")
               .arg(Number(t.at.x()), Number(t.at.y()), QLatin1String(anchor), Colour(kChartText),
                    Number(plan.fontPixels), t.text.toHtmlEscaped());
  }
  svg += QStringLiteral("</svg>\n");
  return svg.toUtf8();
}

}  // namespace velmora
