// The session chart as a plan of what to draw: the credits after every spin sequence as a line,
// the Borrow moments marked, the starting balance as a line, and the axes with their ticks in
// dollars and spins, all as plain lines, marks and texts at their pixels. The chart window
// paints the plan; the simulator writes it as SVG. Qt Core only, so a headless tool draws the
// same chart without a display.
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

#include "engine/SessionRecord.h"

namespace velmora {

// Colours of the chart, as 0xRRGGBB.
inline constexpr uint32_t kChartBackground = 0xffffff;
inline constexpr uint32_t kChartGrid = 0xdcdcdc;
inline constexpr uint32_t kChartAxis = 0x000000;
inline constexpr uint32_t kChartCredits = 0x0000a8;
inline constexpr uint32_t kChartStart = 0x008000;
inline constexpr uint32_t kChartBorrow = 0xc00000;
inline constexpr uint32_t kChartText = 0x000000;

struct ChartLine {
  QPointF from, to;
  uint32_t colour = kChartAxis;
  bool dashed = false;
};

// A text standing on its baseline at `at`: its left end there (anchor -1), its middle (0) or
// its right end (1).
struct ChartText {
  QPointF at;
  QString text;
  int anchor = -1;
};

struct ChartPlan {
  double width = 0, height = 0;
  double fontPixels = 11;
  QRectF plot;                   // the plotting area, framed
  std::vector<ChartLine> lines;  // grid, starting balance, legend samples
  std::vector<QPointF> credits;  // the credits line, left to right
  std::vector<QPointF> borrows;  // a Borrow mark's tip: a small triangle below it
  std::vector<ChartText> texts;
};

// The plan of a chart `width` by `height` pixels. A record with more points than the plot has
// pixel columns is thinned to the first, lowest, highest and last point of each column, so the
// line keeps every swing and the plan stays small. No points: a chart that says so.
ChartPlan PlanSessionChart(const std::vector<SessionPoint>& points, double width, double height);

// The plan as a standalone SVG image.
QByteArray ChartSvg(const ChartPlan& plan);

}  // namespace velmora
