// The session chart window: the credits after every spin sequence of the game on the table,
// with its Borrow moments and starting balance, and below it the session's figures beside the
// machine's exact long-run pay-back for the bet in use. It stays open beside the game and
// redraws as spin sequences end.
#pragma once

#include <QDialog>
#include <QWidget>
#include <array>

#include "chart/ChartPlan.h"

class QLabel;
class QPainter;
class QPushButton;

namespace velmora {

struct Game;

// Paints a chart's plan; the window's view and the screenshots of tests draw with it.
void PaintChart(QPainter& painter, const ChartPlan& plan);

// Shows a plan, planned afresh for the view's size.
class ChartView : public QWidget {
  Q_OBJECT
 public:
  explicit ChartView(QWidget* parent);
  void setPoints(const std::vector<SessionPoint>* points);
  const ChartPlan& plan() const { return plan_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void replan();
  const std::vector<SessionPoint>* points_ = nullptr;
  ChartPlan plan_;
};

class SessionChart : public QDialog {
  Q_OBJECT
 public:
  SessionChart(Game& game, QWidget* parent);
  // The record and the figures as they stand now.
  void refresh();

  enum Figure : int {
    kSpins,
    kTimePlayed,
    kAmountBet,
    kAmountWon,
    kNet,
    kPaybackSoFar,
    kLongRunPayback,
    kFigures
  };
  ChartView* chartView = nullptr;
  std::array<QLabel*, kFigures> Label1{};  // captions
  std::array<QLabel*, kFigures> Label2{};  // values
  QPushButton* Command1 = nullptr;         // Close

 private:
  Game& game_;
};

// File > Session Chart: opens the one chart window, or brings it forward.
void ShowSessionChart(Game& game, QWidget* parent);
// A spin sequence ended, or another game came on the table: the open chart redraws.
void RefreshSessionChart();
// The open chart window, or null.
SessionChart* OpenSessionChart();

// The play time as the chart and the reality check show it: "1 h 05 min", "12 min 30 s".
QString PlayTimeText(int64_t milliseconds);

}  // namespace velmora
