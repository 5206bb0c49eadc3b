// The spin results window: one panel per pay line, the screen bonuses, the bell pool and the
// total, with Take and Double.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "drawing/Drawing.h"
#include "drawing/PrintedText.h"
#include "platform/Money.h"
#include "surface/Surface.h"
#include "windowkit/ExitAware.h"

class QFrame;
class QPushButton;
class QTimer;

namespace velmora {

struct Game;
struct ShownGame;
class SpokenText;

class Payoffs : public QDialog, public ExitAware {
  Q_OBJECT
 public:
  explicit Payoffs(ShownGame& game, QWidget* parent = nullptr);

  // Draws the whole window from the game state into its surface (the window's Paint).
  void paintContent();
  const Surface& surface() const { return surface_; }
  const TextLog& printed() const { return printed_; }

  // Command1(0) Take, Command1(1) Double.
  void Command1Click(int index);
  // The automatic take of Auto Spin, once a second.
  void Timer1Tick();
  // The program's end takes the win, as Take does.
  void endForExit() override {
    automaticTake_ = true;  // the machine takes it, not the player
    Command1Click(0);
  }

  // Double hands the win to this; the card game, unless a test puts a stand-in here.
  std::function<void(ShownGame&, QWidget*)> playCardGame;

  QTimer* Timer1;
  QFrame* Frame1;
  std::array<QPushButton*, 2> Command1;

  static constexpr int kClientWidth = 571;
  static constexpr int kClientHeight = 403;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The close box takes the win, as Take does: closing a window never gives up money.
  void reject() override { Command1Click(0); }

 private:
  bool answered_ = false;  // Take or Double was pressed (or the program's end took the win)
  void drawLinePanels();
  void drawRollBonus();
  void drawNormalBonuses();
  void drawDigits(int x, int y, Money value, const QString& pattern, ZeroStyle zeroStyle);
  void rememberPosition();
  // The amounts the window draws, as texts a screen reader reads, from the state.
  void updateSpokenTexts();

  ShownGame& game_;
  Surface surface_;
  TextLog printed_;
  bool automaticTake_ = false;                  // the take is Auto Spin's, not the player's
  std::array<SpokenText*, 8> spokenLines_{};    // each line's panel
  std::array<SpokenText*, 3> spokenBonuses_{};  // Sevens, All Fruit, Bell Pool
  SpokenText* spokenTotal_ = nullptr;
};

// The caption of the results window for the spin being shown.
QString PayoffsCaption(const Game& game);

// Shows the results window for the spin just evaluated, modally; returns when it has closed.
// Take adds SpinWin to Credits; Double hands the win to the card game.
void ShowPayoffs(ShownGame& game, QWidget* parent);
}  // namespace velmora
