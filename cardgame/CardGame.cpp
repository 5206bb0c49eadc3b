// The Double or Nothing window: a shuffled deck, guesses of higher or lower than seven, and
// the stake doubled or lost; Take credits what the player keeps.
#include "CardGame.h"

#include <QCloseEvent>
#include <QPainter>
#include <algorithm>

#include "CardArt.h"
#include "CardGame.h"
#include "drawing/ShownGame.h"
#include "platform/NumberFormat.h"
#include "platform/Palette.h"
#include "windowkit/Accessibility.h"
#include "windowkit/DialogButtons.h"
#include "windowkit/WindowPalette.h"
#include "windowkit/WindowPlacement.h"
#include "windowkit/Zoom.h"

namespace velmora {
namespace {

// The window is 327 x 367 outside. The rules text takes three lines and ends well inside the
// client area, though its label box reaches below.
constexpr int kClientWidth = ClientOfOuter(327, 367).width();
constexpr int kClientHeight = ClientOfOuter(327, 367).height();

// Light cyan, the window's background; the game's red for its texts.
const QColor kBackground(0, 255, 255);
const QColor kRedText(255, 0, 0);

constexpr int kHistoryY = 165;
constexpr int kPlayY = 35;

const QString kStakePattern = QStringLiteral("$######0.00");

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place, double points,
                  bool bold, Qt::Alignment alignment, const QColor& color) {
  auto* label = new QLabel(text, parent);
  label->setFont(SansSerifFont(points, bold));
  label->setAlignment(alignment);
  label->setPalette(PaletteWith(label->palette(), {{QPalette::WindowText, color}}));
  label->setGeometry(place);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QRect& place) {
  auto* button = new QPushButton(caption, parent);
  button->setFont(SansSerifFont(8.25));
  button->setGeometry(place);
  return button;
}

int HistoryX(int position) { return 33 * position + 10; }

constexpr int kPlayPlaces = 6;

}  // namespace

CardGame::CardGame(ShownGame& game, QWidget* parent)
    : QDialog(parent, DialogFlags(CloseBox::Without)),
      game_(game),
      round_(game),
      surface_(kClientWidth, kClientHeight, kBackground.rgb()) {
  setWindowTitle(tr("Double or Nothing"));
  setFixedSize(kClientWidth, kClientHeight);
  setAutoFillBackground(false);
  surface_.setScale(SurfaceScaleOf(this));
  surface_.setChangedHandler([this] { update(); });

  const QColor black(0, 0, 0);
  const auto top = Qt::AlignTop;
  Label5 = MakeLabel(this, tr("Winnings:"), {8, 0, 89, 25}, 12, true, Qt::AlignRight | top, black);
  Label2 = MakeLabel(this, QStringLiteral("$0.00"), {104, 0, 121, 33}, 13.5, true,
                     Qt::AlignLeft | top, kRedText);
  // Right-aligned, it ends a few pixels inside the window's edge, so the last letter of "You
  // Lost" keeps its last column.
  Label4 = MakeLabel(this, QString(), {236, 0, 81, 25}, 12, true, Qt::AlignRight | top, kRedText);
  Label3 = MakeLabel(this, tr("The Last 6 Cards"), {0, 136, 329, 25}, 12, true,
                     Qt::AlignHCenter | top, kRedText);
  Label1[2] =
      MakeLabel(this, tr("Rules:"), {16, 280, 60, 16}, 12, true, Qt::AlignLeft | top, kRedText);
  Label1[2]->adjustSize();
  Label1[2]->move(16, 280);
  Label1[1] = MakeLabel(this,
                        tr("You guess whether the next card will be higher or lower "
                           "than 7 (aces count as 1).  You win if you guess "
                           "correctly.  You lose if you guess incorrectly or if the "
                           "next card is a 7."),
                        {16, 296, 297, 65}, 8.25, false, Qt::AlignLeft | top, black);
  Label1[1]->setWordWrap(true);

  Command1 = MakeButton(this, tr("Higher"), {240, 32, 81, 33});
  Command3 = MakeButton(this, tr("Double"), {240, 32, 81, 33});
  Command2 = MakeButton(this, tr("Lower"), {240, 88, 81, 33});
  Command4 = MakeButton(this, tr("Take"), {240, 88, 81, 33});
  setTabOrder(Command1, Command2);
  setTabOrder(Command2, Command4);
  setTabOrder(Command4, Command3);  // after a right guess: Take, then Double
  Command1->setEnabled(false);
  Command2->setEnabled(false);
  Command3->hide();
  Command4->hide();
  connect(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4Click(); });

  playGuessCue = [this] { round_.playGuessCue(); };
  Timer1 = new QTimer(this);
  Timer1->setInterval(10);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Tick(); });

  // The cards for a screen reader, over the rows where they are drawn.
  spokenInPlay_ = new SpokenText(this);
  spokenInPlay_->setGeometry(10, kPlayY, 230, kCardHeight);
  spokenPlayed_ = new SpokenText(this);
  spokenPlayed_->setGeometry(10, kPlayY + kCardHeight, 230, 136 - kPlayY - kCardHeight);
  spokenLastSix_ = new SpokenText(this);
  spokenLastSix_->setGeometry(0, kHistoryY, kClientWidth, kCardHeight);
  spokenStatus_ = new SpokenText(this, QAccessible::StatusBar);
  spokenStatus_->setGeometry(236, 25, 81, 8);
  spokenStatus_->setAccessibleDescription(tr("Guess result"));

  // Load: the title spans the window; the round has made its first shuffle and debited the
  // stake from the running result; the stake shown, the window centred.
  Label3->setGeometry(0, 136, kClientWidth, 25);
  showStake();
  RepaintCards();
  ZoomWindow(this);
  CentreOnScreen(this);
  Timer1->start();
}

void CardGame::Timer1Tick() {
  Timer1->stop();
  if (!round_.deal()) return;
  for (int i = 1; i <= 6; ++i)
    DrawCardFace(game_.state, game_.cards, surface_, HistoryX(i), kHistoryY,
                 game_.state.Deck[static_cast<size_t>(i)]);
  DrawCardBack(game_.cards, surface_, 43, kPlayY);
  Command1->setEnabled(true);
  Command2->setEnabled(true);
  focusOn(Command1);
  updateSpokenCards();
}

void CardGame::focusOn(QPushButton* button) {
  for (QPushButton* b : {Command1, Command2, Command3, Command4}) b->setDefault(b == button);
  button->setFocus();
}

int CardGame::firstShownPosition() const {
  return std::max<int>(CardRound::kFirstPosition, DealPosition - (kPlayPlaces - 1));
}

int CardGame::playPlaceX(int position) const {
  return 33 * (position - firstShownPosition() + 1) + 10;
}

void CardGame::drawPlayRow() {
  GameState& state = game_.state;
  if (DealPosition - CardRound::kFirstPosition >= kPlayPlaces) {
    // The row has moved along: every place shows another card, so it is cleared first.
    surface_.fillRectRgb(playPlaceX(firstShownPosition()), kPlayY,
                         playPlaceX(DealPosition) + kCardWidth - 1, kPlayY + kCardHeight - 1,
                         kBackground.rgb());
  }
  for (int position = firstShownPosition(); position < DealPosition; ++position)
    DrawCardFace(state, game_.cards, surface_, playPlaceX(position), kPlayY,
                 state.Deck[static_cast<size_t>(position)]);
  // The card in play shows its back while its guess is pending, its face once turned.
  if (guessPending())
    DrawCardBack(game_.cards, surface_, cardInPlayX(), kPlayY);
  else
    DrawCardFace(state, game_.cards, surface_, cardInPlayX(), kPlayY,
                 state.Deck[static_cast<size_t>(DealPosition)]);
}

void CardGame::Command1Click() {
  if (!pressedDuringCue(1)) guess(true);
}

void CardGame::Command2Click() {
  if (!pressedDuringCue(2)) guess(false);
}

bool CardGame::pressedDuringCue(int button) {
  if (!busy_) return false;
  pressedDuringCue_.push_back(button);
  return true;
}

void CardGame::pressButton(int button) {
  switch (button) {
    case 1:
      Command1Click();
      break;
    case 2:
      Command2Click();
      break;
    case 3:
      Command3Click();
      break;
    default:
      Command4Click();
      break;
  }
}

void CardGame::guess(bool higher) {
  if (busy_ || !round_.guess(higher)) return;
  busy_ = true;
  DrawCardFace(game_.state, game_.cards, surface_, cardInPlayX(), kPlayY, round_.cardInPlay());
  Command1->hide();
  Command2->hide();
  if (round_.phase() == CardRound::Phase::Lost) {
    Label4->setText(tr("You Lost"));
    Command4->setText(tr("&OK"));
  } else {
    Label4->setText(tr("You Won!"));
    // With the deck used up there is no next card to double on: only Take is offered.
    if (round_.canDouble()) Command3->show();
  }
  Command4->show();
  focusOn(Command4);  // Take (Double next in the tab order), or OK
  // The outcome is on the window before its cue plays.
  showStake();
  updateSpokenCards();
  Announce(spokenStatus_, CardName(round_.cardInPlay()) + QStringLiteral(". ") + Label4->text() +
                              QLatin1Char(' ') + Label2->accessibleName());
  if (playGuessCue) playGuessCue();
  busy_ = false;
  // What the player pressed while the cue played acts now, in order (a guess it starts takes
  // the rest with it).
  while (!busy_ && !pressedDuringCue_.empty()) {
    const int button = pressedDuringCue_.front();
    pressedDuringCue_.erase(pressedDuringCue_.begin());
    pressButton(button);
  }
}

void CardGame::Command3Click() {
  if (pressedDuringCue(3) || !round_.doubleStake()) return;
  Label4->clear();
  Command3->hide();
  Command4->hide();
  Command1->show();
  Command2->show();
  focusOn(Command1);
  drawPlayRow();
  updateSpokenCards();
}

void CardGame::Command4Click() {
  if (pressedDuringCue(4) || !round_.take()) return;
  accept();
}

void CardGame::endForExit() {
  round_.takeStakeAsItStands();
  Timer1->stop();
  done(QDialog::Accepted);
}

void CardGame::RepaintCards() {
  GameState& state = game_.state;
  for (int i = 1; i <= 6; ++i)
    DrawCardFace(state, game_.cards, surface_, HistoryX(i), kHistoryY,
                 state.Deck[static_cast<size_t>(i)]);
  if (DealPosition < 8) {
    // Before the deal (position 0) this place lies outside the window.
    if (DealPosition < 7 || guessPending())
      DrawCardBack(game_.cards, surface_, 33 * DealPosition - 188, kPlayY);
    else
      DrawCardFace(state, game_.cards, surface_, cardInPlayX(), kPlayY, state.Deck[7]);
  } else {
    drawPlayRow();
  }
  updateSpokenCards();
}

void CardGame::updateSpokenCards() {
  const GameState& state = game_.state;
  auto names = [&state](int from, int to) {
    QStringList cards;
    for (int position = from; position < to; ++position)
      cards << CardName(state.Deck[static_cast<size_t>(position)]);
    return cards.join(QStringLiteral(", "));
  };
  if (DealPosition < CardRound::kFirstPosition) {
    spokenInPlay_->setText(tr("Card in play: not dealt yet"));
  } else if (guessPending()) {
    spokenInPlay_->setText(tr("Card in play: face down"));
  } else {
    spokenInPlay_->setText(tr("Card in play: %1").arg(CardName(round_.cardInPlay())));
  }
  spokenPlayed_->setText(
      DealPosition > CardRound::kFirstPosition
          ? tr("Cards played: %1").arg(names(CardRound::kFirstPosition, DealPosition))
          : tr("Cards played: none"));
  spokenLastSix_->setText(tr("The Last 6 Cards: %1").arg(names(1, 7)));
}

void CardGame::showStake() {
  const QString stake = FormatNumber(game_.state.SpinWin, kStakePattern);
  Label2->setText(stake);
  Label2->setAccessibleName(tr("Winnings: %1").arg(stake));
}

void CardGame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawSurface(painter, surface_);
}

void CardGame::closeEvent(QCloseEvent* event) {
  // The window has no close box; only Take or OK end it.
  if (round_.phase() == CardRound::Phase::Finished)
    event->accept();
  else
    event->ignore();
}

void ShowCardGame(ShownGame& game, QWidget* parent) {
  CardGame window(game, parent);
  window.exec();
}

}  // namespace velmora
