// Double or Nothing, the high/low card game opened from the results window: the stake, the six
// history cards, the card in play and the Higher / Lower, Double / Take buttons. Its handlers are
// public so tests can play a game.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/CardRound.h"
#include "surface/Surface.h"
#include "windowkit/ExitAware.h"

namespace velmora {

struct ShownGame;
class SpokenText;

class CardGame : public QDialog, public ExitAware {
  Q_OBJECT

 public:
  CardGame(ShownGame& game, QWidget* parent = nullptr);

  // The deal, 10 ms after the window loads: a fresh shuffle, the history cards, a card back.
  void Timer1Tick();
  void Command1Click();  // Higher
  void Command2Click();  // Lower
  void Command3Click();  // Double
  void Command4Click();  // Take, or OK after a loss
  // The program's end keeps the stake as it stands.
  void endForExit() override;

  // What the game draws when the window is uncovered; the window keeps its picture, so this
  // runs once at load to show the first shuffle's history cards.
  void RepaintCards();

  Surface& picture() { return surface_; }
  const CardRound& round() const { return round_; }

  QLabel* Label5;
  QLabel* Label2;
  QLabel* Label4;
  QLabel* Label3;
  std::array<QLabel*, 3> Label1{};  // 1 the rules, 2 their heading
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QPushButton* Command4;
  QTimer* Timer1;

  // Plays the cue of a guess: the round's win or loss sound, which lets events through while
  // it plays. A test puts a stand-in here.
  std::function<void()> playGuessCue;

 public slots:
  // Only Take or OK end the game: Escape does nothing.
  void reject() override {}

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void guess(bool higher);
  void showStake();
  // Higher and Lower are up: the card in play still shows its back.
  bool guessPending() const { return round_.guessPending(); }
  // The play row: six places 33 pixels apart from x 43. The first six cards take them in turn;
  // from the seventh on the row moves along and the card in play keeps the sixth place, where
  // it stays in sight instead of going under the buttons and past the window's edge.
  int firstShownPosition() const;
  int playPlaceX(int position) const;
  int cardInPlayX() const { return playPlaceX(DealPosition); }
  void drawPlayRow();
  // Focus and the default button on the button that plays the next step.
  void focusOn(QPushButton* button);
  // The cards shown, as texts a screen reader reads: the card in play, the cards played before
  // it and the last six of the deck.
  void updateSpokenCards();

  ShownGame& game_;
  CardRound round_;
  Surface surface_;
  bool busy_ = false;  // a handler is running (the win and loss sounds let events through)
  // Buttons pressed while a guess's cue played (1 Higher .. 4 Take/OK): they act, in order,
  // once it has played.
  std::vector<int> pressedDuringCue_;
  bool pressedDuringCue(int button);
  void pressButton(int button);
  SpokenText* spokenInPlay_ = nullptr;
  SpokenText* spokenPlayed_ = nullptr;
  SpokenText* spokenLastSix_ = nullptr;
  SpokenText* spokenStatus_ = nullptr;  // announces each guess's card and result

 public:
  // The deck position of the card in play (the round keeps it).
  const int16_t& DealPosition = round_.DealPosition;
};

// Plays a game for SpinWin, modally; on return Credits holds what the player took and SpinWin
// that amount (0 after a loss).
void ShowCardGame(ShownGame& game, QWidget* parent);

}  // namespace velmora
