// The payoff and bonus charts: what lines and screens pay in normal play and in the rolls,
// printed from the game's pay tables.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "drawing/PrintedText.h"
#include "surface/Surface.h"

class QPushButton;

namespace velmora {

struct ShownGame;

class PayChart : public QDialog {
  Q_OBJECT
 public:
  explicit PayChart(ShownGame& game, QWidget* parent = nullptr);

  // Draws the page BonusPage names into the surface and sets the caption (the window's Paint).
  void paintContent();
  const Surface& surface() const { return surface_; }
  const TextLog& printed() const { return printed_; }

  // Command1(0) switches the page, Command1(1) closes.
  void Command1Click(int index);

  int16_t BonusPage = 0;  // 0 Payoff Chart, 1 Bonus Chart
  std::array<QPushButton*, 2> Command1;

  static constexpr int kClientWidth = 485;
  static constexpr int kClientHeight = 429;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void reject() override {}  // no close box: only Close ends it

 private:
  void paintPayoffPage();
  void paintBonusPage();
  void drawSymbol(int code, int x, int y);
  void printTimesSign(int x, int y);
  void setFontSize(double points);

  ShownGame& game_;
  Surface surface_;
  TextLog printed_;
};

// Help > Payoff Charts: the two chart pages, modally.
void ShowPayChart(ShownGame& game, QWidget* parent);

}  // namespace velmora
