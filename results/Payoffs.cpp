// The spin results window: its controls, its Paint, Take and Double, and the automatic take.
#include "Payoffs.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "cardgame/CardGame.h"
#include "drawing/Drawing.h"
#include "drawing/ShownGame.h"
#include "engine/GameHistory.h"
#include "engine/SpokenSpin.h"
#include "engine/Winnings.h"
#include "platform/NumberFormat.h"
#include "platform/Palette.h"
#include "windowkit/Accessibility.h"
#include "windowkit/DialogButtons.h"
#include "windowkit/WindowPalette.h"
#include "windowkit/WindowPlacement.h"
#include "windowkit/Zoom.h"

namespace velmora {

namespace {

// The window's three text sizes, all bold.
constexpr double kLarge = 24;
constexpr double kMedium = 14;
constexpr double kSmall = 8;

FontSpec BoldSansSerif(double points) {
  return FontSpec{QStringLiteral("MS Sans Serif"), points, true, false};
}

}  // namespace

QString PayoffsCaption(const Game& game) {
  const GameState& s = game.state;
  return Payoffs::tr("%1 -- Spin #%2 Results")
      .arg(s.GameInfo.Title.trimmed(),
           FormatNumber(s.Spins[static_cast<size_t>(s.VariantIndex)], QStringLiteral("###,##0")));
}

Payoffs::Payoffs(ShownGame& game, QWidget* parent)
    : QDialog(parent, DialogFlags(CloseBox::With)),
      playCardGame(ShowCardGame),
      game_(game),
      surface_(kClientWidth, kClientHeight, PaletteColor(kLightGrey)) {
  // The frame holding the buttons ends 401 pixels down, below the 380 that the window's
  // nominal size leaves for the client area, so the client area is made tall enough for it.
  setFixedSize(kClientWidth, kClientHeight);
  setFont(WindowFont(BoldSansSerif(8.25)));
  setPalette(PaletteWith(palette(), {{QPalette::Window, QColor(PaletteColor(kLightGrey))}}));
  surface_.setBackground(PaletteColor(kLightGrey));

  Frame1 = new QFrame(this);
  Frame1->setGeometry(TwipsRectToPixels(5040, 4800, 3495, 1215));
  Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Frame1->setAutoFillBackground(true);

  const QFont buttonFont = WindowFont(BoldSansSerif(12));
  Command1[1] = new QPushButton(tr("&Double"), Frame1);
  Command1[1]->setGeometry(TwipsRectToPixels(120, 240, 1575, 855));
  Command1[0] = new QPushButton(tr("&Take"), Frame1);
  Command1[0]->setGeometry(TwipsRectToPixels(1800, 240, 1575, 855));
  for (int i = 0; i < 2; ++i) {
    Command1[i]->setFont(buttonFont);
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1Click(i); });
  }
  Command1[0]->setDefault(true);
  Command1[0]->setFocus();

  // The amounts in the places the window draws them: each line's panel, the bonuses, the total.
  for (int i = 0; i < kLines; ++i) {
    spokenLines_[static_cast<size_t>(i)] = new SpokenText(this);
    spokenLines_[static_cast<size_t>(i)]->setGeometry(10 + 300 * (i / 4), 52 + 50 * (i % 4), 256,
                                                      38);
  }
  static constexpr QRect kBonusPlaces[3] = {
      {10, 250, 256, 55}, {10, 307, 256, 50}, {10, 364, 256, 32}};
  for (size_t k = 0; k < spokenBonuses_.size(); ++k) {
    spokenBonuses_[k] = new SpokenText(this);
    spokenBonuses_[k]->setGeometry(kBonusPlaces[k]);
  }
  spokenTotal_ = new SpokenText(this);
  spokenTotal_->setGeometry(330, 275, 231, 30);
  updateSpokenTexts();

  // Load: caption, then the place the player last left the window, or the middle of the screen,
  // at the machine's zoom and on the screen.
  setWindowTitle(PayoffsCaption(game_));
  ZoomWindow(this);
  const GameState& s = game_.state;
  if (s.PayoffsLeft <= 0) {
    CentreOnScreen(this);
  } else {
    move(TwipsToNearestPixels(s.PayoffsLeft), TwipsToNearestPixels(s.PayoffsTop));
    KeepOnScreen(this);
  }

  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &Payoffs::Timer1Tick);
  Timer1->start();
}

void Payoffs::Command1Click(int index) {
  // One answer ends the window. A second one finds the win taken, or handed to the card game:
  // the program's end can reach this window while the card game it opened is still ending.
  if (answered_) return;
  answered_ = true;
  // A window that is gone from the screen must not take the win a second time.
  Timer1->stop();
  if (index == 0) {
    TakeShownWin(game_, automaticTake_);
  } else {
    if (playCardGame) playCardGame(game_, this);
  }
  rememberPosition();
  accept();
}

void Payoffs::Timer1Tick() {
  const GameState& s = game_.state;
  if (AutoTakes(s)) {
    Timer1->stop();
    automaticTake_ = true;
    Command1Click(0);
  }
}

void Payoffs::rememberPosition() {
  GameState& s = game_.state;
  s.PayoffsLeft = PixelsToTwips(pos().x());
  s.PayoffsTop = PixelsToTwips(pos().y());
}

void Payoffs::paintEvent(QPaintEvent*) {
  // Painted from the game state every time: the card game changes SpinWin while this window
  // lies beneath it.
  paintContent();
  QPainter painter(this);
  DrawSurface(painter, surface_);
}

void Payoffs::keyPressEvent(QKeyEvent* event) {
  // Escape would close the window the way the close box does and take the win; it is not
  // one of this window's keys.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void Payoffs::drawDigits(int x, int y, Money value, const QString& pattern, ZeroStyle zeroStyle) {
  DrawDigits(surface_, game_.graphics.Digits, x, y, game_.state.DigitColor,
             FormatNumber(value, pattern), zeroStyle);
}

void Payoffs::paintContent() {
  surface_.setScale(SurfaceScaleOf(this));
  const GameState& s = game_.state;
  surface_.clear();
  surface_.setPenWidth(1);
  printed_.clear();

  surface_.setFont(BoldSansSerif(kLarge));
  printed_.print(surface_, 164, 4, kWhite, kBlack, kLightGrey, tr("Your Winnings"));

  drawLinePanels();

  DrawBevelBox(surface_, 444, 280, 561, 300);
  drawDigits(444, 280, s.SpinWin, QStringLiteral("00000.00"), kBlankLeadingZeros);
  surface_.setFont(BoldSansSerif(kMedium));
  printed_.print(surface_, 330, 275, kWhite, kBlack, kLightGrey, tr("Total Won:"));
  surface_.setFont(BoldSansSerif(kLarge));
  printed_.print(surface_, 10, 250, kWhite, kBlack, kLightGrey, tr("Sevens"));

  if (s.ReelMode == kCherryRollReels || s.ReelMode == kBarRollReels) {
    drawRollBonus();
  } else {
    drawNormalBonuses();
  }
  updateSpokenTexts();
}

void Payoffs::updateSpokenTexts() {
  const GameState& s = game_.state;
  const SpinRecord spin = SpinRecordOf(s);
  for (int i = 0; i < kLines; ++i)
    spokenLines_[static_cast<size_t>(i)]->setText(SpokenLinePay(spin, i));
  const bool roll = s.ReelMode == kCherryRollReels || s.ReelMode == kBarRollReels;
  const Money bonuses[3] = {roll ? spin.rollSevens : spin.sevens, spin.allFruit, spin.pool};
  const char* const captions[3] = {QT_TR_NOOP("Sevens: %1"), QT_TR_NOOP("All Fruit: %1"),
                                   QT_TR_NOOP("Bell Pool: %1")};
  for (size_t k = 0; k < spokenBonuses_.size(); ++k) {
    // A roll's window shows the Sevens alone.
    spokenBonuses_[k]->setVisible(k == 0 || !roll);
    spokenBonuses_[k]->setText(tr(captions[k]).arg(SpokenAmount(bonuses[k])));
  }
  spokenTotal_->setText(tr("Total Won: %1").arg(SpokenAmount(s.SpinWin)), SpokenAmount(s.SpinWin));
}

void Payoffs::drawLinePanels() {
  const GameState& s = game_.state;
  for (int i = 0; i < kLines; ++i) {
    const int c = i / 4, r = i % 4;
    const int left = 10 + 300 * c, top = 52 + 50 * r;
    DrawBevelBox(surface_, left, top, 266 + 300 * c, 90 + 50 * r);
    surface_.fillRect(left, top, 266 + 300 * c, 90 + 50 * r, kBlack);

    surface_.setFont(BoldSansSerif(kLarge));
    const QString number = QString::number(i + 1);
    const int numberX = qRound(20 + 300 * c - surface_.textWidth(number) / 2.0);
    printed_.print(surface_, numberX, 50 + 50 * r, kWhite, kDarkGrey, kPayLineColors[i], number);

    const int lineWin = s.LineWins[static_cast<size_t>(i)];
    if (lineWin < 1) {
      drawDigits(160 + 300 * c, 60 + 50 * r, Money(), QStringLiteral("0000.00"),
                 kBlankUnlessAboveZero);
    } else {
      drawDigits(160 + 300 * c, 60 + 50 * r, LineAmount(s, i), QStringLiteral("0000.00"),
                 kBlankLeadingZeros);
    }

    if (lineWin > 0) {
      for (int k = 0; k < 3; ++k) {
        const int symbol = SymbolOnWheel(s, kPayLineWheels[i][k]);
        // The Blank has no small picture: its square stays black.
        if (symbol < 0 || symbol >= Blank) continue;
        surface_.copyBlock(45 + 36 * k + 300 * c, 55 + 50 * r, 32, 32, game_.graphics.Picture3,
                           32 * (symbol % 4), 32 * (symbol / 4));
      }
    }
  }
}

void Payoffs::drawRollBonus() {
  const GameState& s = game_.state;
  surface_.setFont(BoldSansSerif(kSmall));
  Money value;
  if (s.TripleSevenCount > 0) {
    const QString sentence =
        (s.TripleSevenCount == 1 ? tr("%1 Seven pays %2 times your total last wager of %3.")
                                 : tr("%1 Sevens pays %2 times your total last wager of %3."))
            .arg(FormatNumber(s.TripleSevenCount, QStringLiteral("0")),
                 FormatNumber(RollSevensTimes(s), QStringLiteral("#0")),
                 FormatNumber(s.Wager, QStringLiteral("$#0.00")));
    printed_.print(surface_, 10, 285, kLightGrey, kLightGrey, kRed, sentence);
    value = RollSevensWin(s);
  }
  DrawBevelBox(surface_, 155, 260, 266, 280);
  drawDigits(145, 260, value, QStringLiteral("00000.00"), kBlankUnlessAboveZero);
}

void Payoffs::drawNormalBonuses() {
  const GameState& s = game_.state;
  surface_.setFont(BoldSansSerif(kLarge));
  printed_.print(surface_, 10, 307, kWhite, kBlack, kLightGrey, tr("All Fruit"));
  printed_.print(surface_, 10, 364, kWhite, kBlack, kLightGrey, tr("Bell Pool"));

  // The sevens were paid only with three or more of them and at least eight coins wagered.
  Money sevens;
  if (SevensPaid(s)) {
    const int times = SevensTimes(s);
    surface_.setFont(BoldSansSerif(kSmall));
    const QString sentence = tr("%1 Sevens pays %2 times your total wager of %3.")
                                 .arg(FormatNumber(s.SevenCount, QStringLiteral("0")),
                                      FormatNumber(times, QStringLiteral("#0")),
                                      FormatNumber(s.Wager, QStringLiteral("$#0.00")));
    printed_.print(surface_, 10, 285, kLightGrey, kLightGrey, kRed, sentence);
    sevens = SevensWin(s);
  }
  DrawBevelBox(surface_, 150, 260, 266, 280);
  drawDigits(150, 260, sevens, QStringLiteral("00000.00"), kBlankUnlessAboveZero);

  Money fruit;
  if (AllFruitPaid(s)) {
    const int times = AllFruitTimes(s);
    surface_.setFont(BoldSansSerif(kSmall));
    const QString sentence = tr("Pays %1 times your total wager of %2.")
                                 .arg(FormatNumber(times, QStringLiteral("#0")),
                                      FormatNumber(s.Wager, QStringLiteral("$#0.00")));
    printed_.print(surface_, 10, 342, kLightGrey, kLightGrey, kRed, sentence);
    fruit = AllFruitWin(s);
  }
  DrawBevelBox(surface_, 166, 317, 266, 337);
  drawDigits(166, 317, fruit, QStringLiteral("0000.00"), kBlankUnlessAboveZero);

  // On the spin that wins the pool the pool is still full here; it is emptied after the window.
  const Money pool = PoolWin(s);
  DrawBevelBox(surface_, 166, 374, 266, 394);
  drawDigits(166, 374, pool, QStringLiteral("0000.00"), kBlankUnlessAboveZero);
}

void ShowPayoffs(ShownGame& game, QWidget* parent) {
  Payoffs window(game, parent);
  window.exec();
}

}  // namespace velmora
