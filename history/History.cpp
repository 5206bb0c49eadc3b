// The Game History window: its buttons, its Paint from the record shown, and the layout that
// grows with the rolls and the card game a sequence played.
#include "History.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "cardgame/CardArt.h"
#include "drawing/Drawing.h"
#include "drawing/ShownGame.h"
#include "engine/CardRound.h"
#include "engine/GameHistory.h"
#include "engine/SpokenSpin.h"
#include "platform/NumberFormat.h"
#include "platform/Palette.h"
#include "platform/Translations.h"
#include "windowkit/Accessibility.h"
#include "windowkit/DialogButtons.h"
#include "windowkit/WindowPlacement.h"
#include "windowkit/Zoom.h"

namespace velmora {

namespace {

// Palette numbers of the window's texts: a light edge, a dark shadow, and the face.
constexpr int kEdge = 8;
constexpr int kShadow = 0;
constexpr int kHeading = 14;  // yellow
constexpr int kLabel = 15;    // white
constexpr int kQuiet = 7;     // light grey
constexpr int kWon = 10;      // light green
constexpr int kLost = 12;     // light red
constexpr int kFrame = 8;     // dark grey

// The paid spin's screen: 32-pixel symbols 40 pixels apart.
constexpr int kGridLeft = 14;
constexpr int kGridTop = 44;
constexpr int kCellPitch = 40;
constexpr int kSymbol = 32;

// The pays beside the screen: two columns of four lines.
constexpr int kPaysLeft = 150;
constexpr int kPaysColumn = 225;
constexpr int kPaysTop = 40;
constexpr int kPaysRow = 30;

// Below them the screen bonuses, the total, the counters and the credits.
constexpr int kBonusTop = 172;
constexpr int kTotalTop = 202;
constexpr int kFactsTop = 232;
constexpr int kCreditsTop = 252;
constexpr int kSectionsTop = 288;

// A roll's small screen: 16-pixel symbols 18 pixels apart, eight screens to a row.
constexpr int kSmallSymbol = 16;
constexpr int kSmallPitch = 18;
constexpr int kRollWidth = 72;
constexpr int kRollHeight = 3 * kSmallPitch + 30;
constexpr int kRollsPerRow = 8;
constexpr int kRollGap = 8;  // at least this much between the captions of two rolls

// A small card: half the card game's, thirteen to a row.
constexpr int kSmallCardWidth = 37;
constexpr int kSmallCardHeight = 49;
constexpr int kCardPitch = 44;
constexpr int kCardRowHeight = kSmallCardHeight + 20;
constexpr int kCardsPerRow = 13;

constexpr int kCaptionHeight = 22;
// However little room the screen leaves, this much of the rolls and card games shows.
constexpr int kMinSectionsShown = 120;
constexpr int kButtonsHeight = 44;

FontSpec Bold(double points) {
  return FontSpec{QStringLiteral("MS Sans Serif"), points, true, false};
}

int RowsOf(int items, int perRow) { return (items + perRow - 1) / perRow; }

QString Amount(Money amount) { return FormatNumber(amount, QStringLiteral("$#,##0.00")); }

QString EndingOf(const SpinRecord& spin) {
  switch (spin.ending) {
    case WinEnding::Taken:
      return History::tr("Taken");
    case WinEnding::TakenAutomatically:
      return History::tr("Taken automatically");
    case WinEnding::CardGame:
      return spin.kept > Money() ? History::tr("Double or Nothing: kept %1").arg(Amount(spin.kept))
                                 : History::tr("Double or Nothing: lost");
    case WinEnding::None:
      break;
  }
  return spin.win > Money() ? QString() : History::tr("No win");
}

// The spins of a record that went to the card game, the paid spin first.
std::vector<const SpinRecord*> CardGamesOf(const SequenceRecord& r) {
  std::vector<const SpinRecord*> games;
  if (!r.paid.cards.empty()) games.push_back(&r.paid);
  for (const SpinRecord& roll : r.rolls) {
    if (!roll.cards.empty()) games.push_back(&roll);
  }
  return games;
}

// The captions under a roll's small screen: its win, and how its card game ended.
QStringList RollCaptionsOf(const SpinRecord& roll) {
  QStringList captions{roll.win > Money() ? Amount(roll.win) : History::tr("no win")};
  if (roll.ending == WinEnding::CardGame) {
    captions << (roll.kept > Money() ? History::tr("kept %1").arg(Amount(roll.kept))
                                     : History::tr("doubled, lost"));
  }
  return captions;
}

int ContentHeight(const SequenceRecord& r, int rollsPerRow) {
  int height = kSectionsTop;
  if (!r.rolls.empty()) {
    height += kCaptionHeight + RowsOf(static_cast<int>(r.rolls.size()), rollsPerRow) * kRollHeight;
  }
  for (const SpinRecord* game : CardGamesOf(r)) {
    height += kCaptionHeight +
              RowsOf(static_cast<int>(game->cards.size()), kCardsPerRow) * kCardRowHeight;
  }
  return height;
}

// A spin's pays and how its win ended, as sentences: "Line 1: Cherry, Cherry, Seven: $1.25."
QString PaysText(const SpinRecord& spin) {
  QStringList sentences;
  for (const QString& pay : SpokenPays(spin)) sentences << pay + QLatin1Char('.');
  if (sentences.isEmpty())
    sentences << (spin.win > Money() ? History::tr("Won %1.").arg(Amount(spin.win))
                                     : History::tr("No win."));
  return sentences.join(QLatin1Char(' '));
}

// The record as a screen reader reads it, in the order the window draws it.
QString RecordText(const SequenceRecord& r) {
  const SpinRecord& paid = r.paid;
  QStringList parts;
  parts << History::tr("Spin #%1, %2.")
               .arg(FormatNumber(r.spinNumber, QStringLiteral("###,##0")),
                    DisplayLocale().toString(r.time, History::tr("d MMM yyyy  HH:mm:ss")));
  parts << SpokenWheels(paid);
  parts << History::tr("Coin value %1, wager %2.").arg(Amount(r.coinValue), Amount(r.wager));
  parts << PaysText(paid);
  const QString ending = EndingOf(paid);
  parts << (ending.isEmpty() ? History::tr("Total Won: %1.").arg(Amount(paid.win))
                             : History::tr("Total Won: %1, %2.").arg(Amount(paid.win), ending));
  parts << History::tr("Bells %1 to %2, Cherries %3 to %4.")
               .arg(r.bellsBefore)
               .arg(r.bellsAfter)
               .arg(r.cherriesBefore)
               .arg(r.cherriesAfter);
  parts << History::tr("Credits before %1, after %2.")
               .arg(Amount(r.creditsBefore), Amount(r.creditsAfter));
  if (!r.rolls.empty()) {
    const bool cherry = r.rolls.front().reelMode == 1;
    parts << (cherry ? History::tr("Cherry Roll") : History::tr("Bar Roll")) +
                 (r.rolls.size() == 1 ? QString() : QStringLiteral(" x %1").arg(r.rolls.size())) +
                 QLatin1Char(':');
    for (size_t k = 0; k < r.rolls.size(); ++k) {
      const SpinRecord& roll = r.rolls[k];
      QString text = History::tr("Roll %1: %2").arg(k + 1).arg(PaysText(roll));
      if (roll.ending == WinEnding::CardGame)
        text += QLatin1Char(' ') + EndingOf(roll) + QLatin1Char('.');
      parts << text;
    }
  }
  for (const SpinRecord* played : CardGamesOf(r)) {
    const QString outcome =
        Amount(played->win) + History::tr(" to ") +
        (played->kept > Money() ? Amount(played->kept) : History::tr("nothing"));
    QStringList guesses;
    for (const CardGuess& guess : played->cards) {
      guesses << History::tr("%1, %2, %3")
                     .arg(CardName(guess.card),
                          guess.higher ? History::tr("Higher") : History::tr("Lower"),
                          guess.won ? History::tr("right") : History::tr("wrong"));
    }
    const QString caption = played == &r.paid ? History::tr("Double or Nothing: %1.").arg(outcome)
                                              : History::tr("Double or Nothing (roll %1): %2.")
                                                    .arg(played - r.rolls.data() + 1)
                                                    .arg(outcome);
    parts << caption + QLatin1Char(' ') + guesses.join(QStringLiteral("; ")) + QLatin1Char('.');
  }
  return parts.join(QLatin1Char(' '));
}

}  // namespace

QPoint History::CellOf(int wheel) {
  return {kGridLeft + kCellPitch * (wheel % 3), kGridTop + kCellPitch * (wheel / 3)};
}

QPoint History::CellCentreOf(int wheel) { return CellOf(wheel) + QPoint(kSymbol / 2, kSymbol / 2); }

History::History(ShownGame& game, QWidget* parent)
    : QDialog(parent, DialogFlags(CloseBox::With)),
      game_(game),
      surface_(kClientWidth, kSectionsTop) {
  setWindowTitle(tr("Game History"));
  setFont(ToQFont(Bold(8.25)));
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  black.setColor(QPalette::WindowText, QColor(PaletteColor(kLabel)));
  setPalette(black);

  surface_.setScale(SurfaceScaleOf(this));
  const Surface& symbols = game_.graphics.Picture3;
  QImage half = symbols.image().scaled(symbols.image().width() / 2, symbols.image().height() / 2,
                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  half.setDevicePixelRatio(symbols.scale());
  smallSymbols_.setImage(half);

  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setPalette(black);
  sections_ = new HistorySections(surface_, scroll_);
  scroll_->setWidget(sections_);
  // The scroll bar is reached by the mouse and the wheel; Tab goes between the buttons.
  scroll_->setFocusPolicy(Qt::NoFocus);

  Command1 = new QPushButton(tr("&Previous"), this);
  Command2 = new QPushButton(tr("&Next"), this);
  Command3 = new QPushButton(tr("&OK"), this);
  for (QPushButton* b : {Command1, Command2, Command3}) b->setFont(ToQFont(Bold(9.75)));
  Command3->setDefault(true);
  Label1 = new QLabel(this);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setFont(ToQFont(Bold(9.75)));
  connect(Command1, &QPushButton::clicked, this, [this] { showPrevious(); });
  connect(Command2, &QPushButton::clicked, this, [this] { showNext(); });
  connect(Command3, &QPushButton::clicked, this, [this] { accept(); });
  spokenRecord_ = new SpokenText(this);
  ZoomFonts(this);

  showRecord(0);
  CentreOnScreen(this);
}

int History::count() const { return static_cast<int>(game_.history.records().size()); }

void History::showPrevious() {
  if (shown_ + 1 < count()) showRecord(shown_ + 1);
}

void History::showNext() {
  if (shown_ > 0) showRecord(shown_ - 1);
}

void History::showRecord(int index) {
  const auto& records = game_.history.records();
  shown_ = std::clamp(index, 0, std::max(0, count() - 1));
  printed_.clear();
  int height = 0;
  if (records.empty()) {
    height = drawEmpty();
    Label1->setText(QString());
    spokenRecord_->setText(tr("No spins played in this game yet."));
  } else {
    const SequenceRecord& record = records[static_cast<size_t>(shown_)];
    height = record.kept ? drawRecord(record) : drawNotKept(record);
    spokenRecord_->setText(
        record.kept ? RecordText(record)
                    : tr("Spin #%1: record not kept.")
                          .arg(FormatNumber(record.spinNumber, QStringLiteral("###,##0"))));
    // Newest first: "1 of 10" is the sequence just played.
    Label1->setText(tr("%1 of %2").arg(shown_ + 1).arg(count()));
  }
  Command1->setEnabled(shown_ + 1 < count());
  Command2->setEnabled(shown_ > 0);
  layOut(height);
  const double zoom = MachineZoom();
  spokenRecord_->setGeometry(0, 0, static_cast<int>(std::lround(kClientWidth * zoom)),
                             static_cast<int>(std::lround(height * zoom)));
  update();
}

void History::layOut(int contentHeight) {
  // The summary stays; the rolls and card games below it scroll when the window would be taller
  // than the screen has room for, so the buttons stay in view. Rows are counted at 100 % and
  // placed at the machine's zoom, as the surface above them.
  const double zoom = MachineZoom();
  const auto z = [zoom](int v) { return static_cast<int>(std::lround(v * zoom)); };
  const QWidget* onScreen = parentWidget() ? parentWidget() : this;
  const QScreen* screen =
      onScreen->screen() ? onScreen->screen() : QGuiApplication::primaryScreen();
  const int room = screen ? screen->availableGeometry().height() - FrameAndPanelsHeight() : 768;
  const int roomRows = static_cast<int>(std::floor(room / zoom));
  // At a zoom that leaves too little room under the summary, the summary scrolls too.
  summaryHeight_ = std::min(contentHeight, kSectionsTop);
  if (contentHeight > kSectionsTop && roomRows < kSectionsTop + kMinSectionsShown + kButtonsHeight)
    summaryHeight_ = 0;
  const int sections = contentHeight - summaryHeight_;
  sections_->setTop(summaryHeight_);
  const int shown = std::clamp(roomRows - kButtonsHeight - summaryHeight_, kMinSectionsShown,
                               std::max(sections, kMinSectionsShown));
  const int visible = std::min(sections, shown);
  const bool scrolls = visible < sections;
  const int barWidth = scrolls ? scroll_->verticalScrollBar()->sizeHint().width() : 0;
  const int width = z(kClientWidth) + barWidth;
  sections_->setFixedSize(z(kClientWidth), z(sections));
  scroll_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  scroll_->setGeometry(0, z(summaryHeight_), width, z(visible));
  scroll_->setVisible(sections > 0);
  scroll_->verticalScrollBar()->setValue(0);
  const int top = summaryHeight_ + visible + 6;
  Command1->setGeometry(z(10), z(top), z(100), z(30));
  Command2->setGeometry(z(120), z(top), z(100), z(30));
  Label1->setGeometry(z(230), z(top), z(140), z(30));
  Command3->setGeometry(width - z(110), z(top), z(100), z(30));
  setFixedSize(width, z(summaryHeight_ + visible + kButtonsHeight));
}

void History::printWithArrows(int x, int y, int color, const QStringList& pieces) {
  // The font's arrow is a short dash at this size: the arrows are drawn, a shaft and a head.
  const int middle = y + surface_.textHeight() / 2;
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    if (i > 0) {
      const int from = x + 4, to = x + 13;
      surface_.drawLine(from, middle, to, middle, color);
      surface_.drawLine(to - 3, middle - 3, to, middle, color);
      surface_.drawLine(to - 3, middle + 3, to, middle, color);
      x = to + 5;
    }
    printed_.print(surface_, x, y, kEdge, kShadow, color, pieces[i]);
    x += surface_.textWidth(pieces[i]);
  }
}

namespace {

// Rows `top` to `top + rows` of the drawn record (counted at 100 %), at the widget's own top and
// the machine's zoom.
void PaintRows(QWidget* widget, const Surface& surface, int top, double rows) {
  QPainter painter(widget);
  painter.fillRect(widget->rect(), Qt::black);
  const double zoom = MachineZoom();
  const double scale = surface.scale();
  const QRectF target(0, 0, surface.width() * zoom, rows * zoom);
  painter.drawImage(target, surface.image(),
                    QRectF(0, top * scale, surface.width() * scale, rows * scale));
}

}  // namespace

void History::paintEvent(QPaintEvent*) { PaintRows(this, surface_, 0, summaryHeight_); }

HistorySections::HistorySections(const Surface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void HistorySections::paintEvent(QPaintEvent*) {
  PaintRows(this, surface_, top_, height() / MachineZoom());
}

void History::drawDigits(int x, int y, Money value, const QString& pattern, ZeroStyle zeroStyle) {
  DrawDigits(surface_, game_.graphics.Digits, x, y, game_.state.DigitColor,
             FormatNumber(value, pattern), zeroStyle);
}

int History::drawEmpty() {
  constexpr int height = 60;
  surface_.resize(kClientWidth, height);
  surface_.clear();
  surface_.setFont(Bold(12));
  const QString text = tr("No spins played in this game yet.");
  printed_.print(surface_, (kClientWidth - surface_.textWidth(text)) / 2, 18, kEdge, kShadow,
                 kLabel, text);
  return height;
}

int History::drawNotKept(const SequenceRecord& r) {
  constexpr int height = 80;
  surface_.resize(kClientWidth, height);
  surface_.clear();
  surface_.setFont(Bold(14));
  printed_.print(surface_, 10, 6, kEdge, kShadow, kHeading,
                 tr("Spin #%1").arg(FormatNumber(r.spinNumber, QStringLiteral("###,##0"))));
  surface_.setFont(Bold(12));
  const QString text = tr("record not kept");
  printed_.print(surface_, (kClientWidth - surface_.textWidth(text)) / 2, 44, kEdge, kShadow,
                 kLabel, text);
  return height;
}

int History::drawRecord(const SequenceRecord& r) {
  // Each roll's place is as wide as its widest caption and a gap, so no two captions touch.
  surface_.setFont(Bold(8));
  int rollPitch = kRollWidth;
  for (const SpinRecord& roll : r.rolls) {
    for (const QString& caption : RollCaptionsOf(roll))
      rollPitch = std::max(rollPitch, surface_.textWidth(caption) + kRollGap);
  }
  const int rollsPerRow =
      std::max(1, std::min(kRollsPerRow, (kClientWidth - 20 + kRollGap) / rollPitch));
  const int height = ContentHeight(r, rollsPerRow);
  surface_.resize(kClientWidth, height);
  surface_.clear();
  const SpinRecord& paid = r.paid;

  // Heading: the spin's number and when it was played.
  surface_.setFont(Bold(14));
  printed_.print(surface_, 10, 6, kEdge, kShadow, kHeading,
                 tr("Spin #%1").arg(FormatNumber(r.spinNumber, QStringLiteral("###,##0"))));
  surface_.setFont(Bold(8));
  printed_.printRightAligned(surface_, kClientWidth - 10, 12, kEdge, kShadow, kQuiet,
                             DisplayLocale().toString(r.time, tr("d MMM yyyy  HH:mm:ss")));

  // The screen, and the winning lines over it in their colours.
  surface_.setPenWidth(1);
  surface_.drawRect(kGridLeft - 5, kGridTop - 5, kGridLeft + 2 * kCellPitch + kSymbol + 4,
                    kGridTop + 2 * kCellPitch + kSymbol + 4, kFrame);
  for (int w = 0; w < kWheels; ++w) {
    const int symbol = paid.symbols[static_cast<size_t>(w)];
    const QPoint at = CellOf(w);
    // The Blank has no small picture: its square stays black.
    if (symbol < 0 || symbol >= Blank) continue;
    surface_.copyBlock(at.x(), at.y(), kSymbol, kSymbol, game_.graphics.Picture3,
                       kSymbol * (symbol % 4), kSymbol * (symbol / 4));
  }
  surface_.setPenWidth(3);
  for (int line = 0; line < kLines; ++line) {
    if (paid.linePays[static_cast<size_t>(line)] <= 0) continue;
    const QPoint a = CellCentreOf(kPayLineWheels[line][0]);
    const QPoint b = CellCentreOf(kPayLineWheels[line][2]);
    const QPoint reach = (b - a) / (2 * kCellPitch) * 18;  // past the outer cells' centres
    surface_.drawLine(a.x() - reach.x(), a.y() - reach.y(), b.x() + reach.x(), b.y() + reach.y(),
                      kPayLineColors[line]);
  }
  surface_.setPenWidth(1);

  // Each line: its number in its colour, the coins on it and what it won.
  for (int line = 0; line < kLines; ++line) {
    const size_t i = static_cast<size_t>(line);
    const int x = kPaysLeft + kPaysColumn * (line / 4);
    const int y = kPaysTop + kPaysRow * (line % 4);
    surface_.setFont(Bold(14));
    printed_.print(surface_, x, y - 2, kEdge, kShadow, kPayLineColors[line],
                   QString::number(line + 1));
    surface_.setFont(Bold(8));
    const int coins = r.lineCoins[i];
    printed_.print(surface_, x + 24, y + 5, kEdge, kShadow, coins > 0 ? kLabel : kQuiet,
                   coins == 1 ? tr("1 coin") : tr("%1 coins").arg(coins));
    // As the results window shows them: a win with its zero before the point ("0.50").
    drawDigits(x + 82, y, paid.lineWins[i], QStringLiteral("0000.00"),
               paid.lineWins[i] > Money() ? kBlankLeadingZeros : kBlankUnlessAboveZero);
  }

  // The screen bonuses of a paid spin.
  surface_.setFont(Bold(10));
  struct Bonus {
    const char* caption;
    Money amount;
  };
  const Bonus bonuses[] = {{QT_TR_NOOP("Sevens"), paid.sevens},
                           {QT_TR_NOOP("All Fruit"), paid.allFruit},
                           {QT_TR_NOOP("Bell Pool"), paid.pool}};
  for (int k = 0; k < 3; ++k) {
    const int x = 10 + 196 * k;
    printed_.print(surface_, x, kBonusTop + 2, kEdge, kShadow, kLabel, tr(bonuses[k].caption));
    drawDigits(x + 74, kBonusTop, bonuses[k].amount, QStringLiteral("00000.00"),
               kBlankUnlessAboveZero);
  }
  surface_.setFont(Bold(12));
  printed_.print(surface_, 10, kTotalTop, kEdge, kShadow, kHeading, tr("Total Won:"));
  drawDigits(120, kTotalTop, paid.win, QStringLiteral("00000.00"), kBlankLeadingZeros);
  surface_.setFont(Bold(10));
  printed_.print(surface_, 250, kTotalTop + 2, kEdge, kShadow,
                 paid.ending == WinEnding::CardGame && paid.kept <= Money() ? kLost : kWon,
                 EndingOf(paid));

  // The wager, the counters and the credits, before and after.
  surface_.setFont(Bold(8));
  const QString gap(5, QLatin1Char(' '));
  printWithArrows(
      10, kFactsTop, kLabel,
      {tr("Coin value %1").arg(Amount(r.coinValue)) + gap + tr("Wager %1").arg(Amount(r.wager)) +
           gap + tr("Bells %1").arg(QString::number(r.bellsBefore)),
       QString::number(r.bellsAfter) + gap +
           tr("Cherries %1").arg(QString::number(r.cherriesBefore)),
       QString::number(r.cherriesAfter)});
  surface_.setFont(Bold(10));
  printed_.print(surface_, 10, kCreditsTop + 2, kEdge, kShadow, kLabel, tr("Credits before"));
  drawDigits(120, kCreditsTop, r.creditsBefore, QStringLiteral("0000000.00"), kBlankLeadingZeros);
  printed_.print(surface_, 310, kCreditsTop + 2, kEdge, kShadow, kLabel, tr("after"));
  drawDigits(360, kCreditsTop, r.creditsAfter, QStringLiteral("0000000.00"), kBlankLeadingZeros);

  int y = kSectionsTop;
  // The free rolls, each as a small screen with its lines and its win.
  if (!r.rolls.empty()) {
    const bool cherry = r.rolls.front().reelMode == 1;
    surface_.setFont(Bold(10));
    printed_.print(
        surface_, 10, y, kEdge, kShadow, cherry ? 12 : 9,
        (cherry ? tr("Cherry Roll") : tr("Bar Roll")) +
            (r.rolls.size() == 1 ? QString() : QStringLiteral(" x %1").arg(r.rolls.size())));
    y += kCaptionHeight;
    for (size_t k = 0; k < r.rolls.size(); ++k) {
      const SpinRecord& roll = r.rolls[k];
      const int left = 10 + rollPitch * (static_cast<int>(k) % rollsPerRow);
      const int top = y + kRollHeight * (static_cast<int>(k) / rollsPerRow);
      surface_.drawRect(left - 2, top - 2, left + 3 * kSmallPitch, top + 3 * kSmallPitch, kFrame);
      auto cell = [&](int w) {
        return QPoint(left + kSmallPitch * (w % 3), top + kSmallPitch * (w / 3));
      };
      for (int w = 0; w < kWheels; ++w) {
        const int symbol = roll.symbols[static_cast<size_t>(w)];
        if (symbol < 0 || symbol >= Blank) continue;
        const QPoint at = cell(w);
        surface_.copyBlock(at.x(), at.y(), kSmallSymbol, kSmallSymbol, smallSymbols_,
                           kSmallSymbol * (symbol % 4), kSmallSymbol * (symbol / 4));
      }
      surface_.setPenWidth(2);
      for (int line = 0; line < kLines; ++line) {
        if (roll.linePays[static_cast<size_t>(line)] <= 0) continue;
        const QPoint a = cell(kPayLineWheels[line][0]) + QPoint(8, 8);
        const QPoint b = cell(kPayLineWheels[line][2]) + QPoint(8, 8);
        surface_.drawLine(a.x(), a.y(), b.x(), b.y(), kPayLineColors[line]);
      }
      surface_.setPenWidth(1);
      surface_.setFont(Bold(8));
      const QStringList captions = RollCaptionsOf(roll);
      printed_.print(surface_, left, top + 3 * kSmallPitch + 2, kEdge, kShadow,
                     roll.win > Money() ? kWon : kQuiet, captions[0]);
      if (captions.size() > 1) {
        printed_.print(surface_, left, top + 3 * kSmallPitch + 15, kEdge, kShadow,
                       roll.kept > Money() ? kWon : kLost, captions[1]);
      }
    }
    y += RowsOf(static_cast<int>(r.rolls.size()), rollsPerRow) * kRollHeight;
  }

  // The card games, each as a row of small cards with the guess and its result.
  for (const SpinRecord* played : CardGamesOf(r)) {
    surface_.setFont(Bold(10));
    const QString stake = Amount(played->win);
    const QString caption = played == &r.paid
                                ? tr("Double or Nothing:  %1").arg(stake)
                                : tr("Double or Nothing (roll %1):  %2")
                                      .arg(QString::number(played - r.rolls.data() + 1), stake);
    printWithArrows(10, y, kHeading,
                    {caption, played->kept > Money() ? Amount(played->kept) : tr("nothing")});
    y += kCaptionHeight;
    GameState scratch;  // the face renderer notes the card it draws
    // The faces at the record's own scale, so the small cards are drawn at its device pixels.
    const double scale = surface_.scale();
    Surface face(kCardWidth, kCardHeight, qRgb(0, 0, 0), scale);
    const QSize smallSize(static_cast<int>(std::lround(kSmallCardWidth * scale)),
                          static_cast<int>(std::lround(kSmallCardHeight * scale)));
    for (size_t k = 0; k < played->cards.size(); ++k) {
      const CardGuess& guess = played->cards[k];
      const int left = 10 + kCardPitch * (static_cast<int>(k) % kCardsPerRow);
      const int top = y + kCardRowHeight * (static_cast<int>(k) / kCardsPerRow);
      face.clear();
      DrawCardFace(scratch, game_.cards, face, 0, 0, guess.card);
      QImage shrunk =
          face.image().scaled(smallSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      shrunk.setDevicePixelRatio(scale);
      Surface small;
      small.setImage(shrunk);
      surface_.copyBlock(left, top, kSmallCardWidth, kSmallCardHeight, small, 0, 0);
      surface_.setFont(Bold(8));
      printed_.print(surface_, left, top + kSmallCardHeight + 2, kEdge, kShadow,
                     guess.won ? kWon : kLost, guess.higher ? tr("Higher") : tr("Lower"));
    }
    y += RowsOf(static_cast<int>(played->cards.size()), kCardsPerRow) * kCardRowHeight;
  }
  return height;
}

void ShowHistory(ShownGame& game, QWidget* parent) {
  History window(game, parent);
  window.exec();
}

}  // namespace velmora
