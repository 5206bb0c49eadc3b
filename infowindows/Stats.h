// The statistics window: a snapshot of the running totals of the game on the table, the net
// result and the pay-back percentages of all bets.
#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace velmora {

struct GameState;

class Stats : public QDialog {
  Q_OBJECT
 public:
  // Reads the state once, now; the figures stay as they were when the window opened.
  explicit Stats(const GameState& state, QWidget* parent = nullptr);

  std::array<QLabel*, 13> Label2{};  // row captions
  std::array<QLabel*, 14> Label3{};  // values
  QPushButton* Command1 = nullptr;   // OK

 protected:
  void reject() override {}  // no control box: only OK ends it

 private:
  void fillValues(const GameState& state);
};

}  // namespace velmora
