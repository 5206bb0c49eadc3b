// The two chart pages, drawn on a black surface with shadow text and the small symbols.
#include "PayChart.h"

#include <QPainter>
#include <QPushButton>

#include "Payoffs.h"
#include "drawing/Drawing.h"
#include "drawing/ShownGame.h"
#include "platform/NumberFormat.h"
#include "platform/Palette.h"
#include "windowkit/DialogButtons.h"
#include "windowkit/WindowPalette.h"
#include "windowkit/WindowPlacement.h"
#include "windowkit/Zoom.h"

namespace velmora {

namespace {

// Builds a non-italic font description, so setting it on the surface also clears any italic left
// there.
FontSpec SansSerif(double points, bool bold) {
  return FontSpec{QStringLiteral("MS Sans Serif"), points, bold, false};
}

}  // namespace

PayChart::PayChart(ShownGame& game, QWidget* parent)
    : QDialog(parent, DialogFlags(CloseBox::Without)),
      game_(game),
      surface_(kClientWidth, kClientHeight, qRgb(0, 0, 0)) {
  // The buttons end 425 pixels down, below the 407 that the window's nominal size leaves for
  // the client area, so the client area is made tall enough for them.
  setFixedSize(kClientWidth, kClientHeight);
  setFont(WindowFont(SansSerif(8.25, true)));
  setWindowTitle(tr("Payoff Chart"));
  setPalette(PaletteWith(palette(), {{QPalette::Window, Qt::black}}));

  const QFont buttonFont = WindowFont(SansSerif(9.75, true));
  Command1[0] = new QPushButton(tr("&Bonus Chart"), this);
  // At 15 twips to the pixel this is x 264, y 392, 105 wide and 33 high, which gives the bottom
  // edge of 425.
  Command1[0]->setGeometry(TwipsRectToPixels(3960, 5880, 1575, 495));
  Command1[1] = new QPushButton(tr("&Close"), this);
  Command1[1]->setGeometry(TwipsRectToPixels(5640, 5880, 1575, 495));
  for (int i = 0; i < 2; ++i) {
    Command1[i]->setFont(buttonFont);
    // The page button must not take Enter over from Close after it has been clicked.
    Command1[i]->setAutoDefault(false);
    // The lambda copies i, so each button reports its own index: 0 turns the page, 1 closes.
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1Click(i); });
  }
  Command1[1]->setDefault(true);

  // Must agree with the first button's text, which names the page a click leads to, not the one on
  // show.
  BonusPage = 0;
  ZoomWindow(this);
  CentreOnScreen(this);
}

// Index 0 flips the page and relabels the button with the page just left; repaint() then draws at
// once instead of waiting for the event loop. Any other index accepts the dialog, which ends the
// exec() in ShowPayChart.
void PayChart::Command1Click(int index) {
  if (index == 0) {
    if (BonusPage == 1) {
      BonusPage = 0;
      Command1[0]->setText(tr("&Bonus Chart"));
    } else {
      BonusPage = 1;
      Command1[0]->setText(tr("&Payoff Chart"));
    }
    paintContent();
    repaint();
  } else {
    accept();
  }
}

// The page is drawn afresh from the game's state on every paint, then the finished surface goes to
// the window, so a changed pay table shows at the next paint.
void PayChart::paintEvent(QPaintEvent*) {
  paintContent();
  QPainter painter(this);
  DrawSurface(painter, surface_);
}

void PayChart::setFontSize(double points) { surface_.setFontSize(points); }

// The symbol sheet holds four 32-pixel squares to a row. Code 5, for example, is column 1, row 1,
// copied from (32, 32). The code is not range-checked here.
void PayChart::drawSymbol(int code, int x, int y) {
  surface_.copyBlock(x, y, 32, 32, game_.graphics.Picture3, 32 * (code % 4), 32 * (code / 4));
}

void PayChart::printTimesSign(int x, int y) {
  printed_.print(surface_, x, y, kWhite, kDarkGrey, kLightGrey, QStringLiteral("x"));
}

// The surface outlives a paint and keeps the last font size a page set, so each pass starts again
// from the scale, an empty surface and the base font before the page draws over it.
void PayChart::paintContent() {
  surface_.setScale(SurfaceScaleOf(this));
  surface_.clear();
  printed_.clear();
  surface_.setFont(SansSerif(8.25, true));
  if (BonusPage == 0) {
    paintPayoffPage();
  } else {
    paintBonusPage();
  }
}

void PayChart::paintPayoffPage() {
  const GameState& s = game_.state;
  // The title is set only when it differs, because this runs inside every paint.
  if (const QString title = tr("Payoff Chart"); windowTitle() != title) setWindowTitle(title);

  surface_.setPenWidth(3);
  surface_.drawLine(250, 0, 250, 476, kWhite);
  surface_.drawLine(250, 112, 500, 112, kWhite);

  surface_.setFontBold(true);
  setFontSize(14);
  printed_.print(surface_, 50, 0, kBlack, kBlack, kWhite, tr("Winning Lines"));
  printed_.print(surface_, 290, 0, kBlack, kBlack, kWhite, tr("Winning Screens"));

  // The line pays, one row per entry of the table: eight triples of one symbol, any three
  // bars, then three, two and one leading Cherries.
  for (int k = 0; k < 12; ++k) {
    const int top = 40 + 32 * k;
    // Rows 0 to 7 use the row number as the symbol code, so the first eight entries of LinePays
    // must stay in symbol order. Rows 9, 10 and 11 show 3, 2 and 1 Cherries through 12 - k.
    int symbol = k;
    int count = 3;
    if (k == 8) symbol = AnyBar;
    if (k >= 9) {
      symbol = Cherry;
      count = 12 - k;
    }
    for (int n = 0; n < count; ++n) drawSymbol(symbol, 5 + 36 * n, top);
    setFontSize(14);
    printTimesSign(144, top);
    setFontSize(18);
    // Right-aligned at 230 so the digits line up whatever their number; the larger figures start
    // two pixels above the symbols' top.
    printed_.printRightAligned(
        surface_, 230, 38 + 32 * k, kBlack, kBlack, kBlue,
        FormatNumber(s.LinePays[static_cast<size_t>(k)], QStringLiteral("###0")));
  }

  // The screen bonuses. One 7 and Two 7s add coins to the bell pool and carry no x sign.
  setFontSize(14);
  // These land at 142, 172 and so on to 322, two pixels below the rows from Three 7s (140) to Nine
  // 7s (320). The separate one at 362 belongs to All Fruit.
  for (int d = 0; d <= 6; ++d) printTimesSign(390, 142 + 30 * d);
  printTimesSign(390, 362);
  struct ScreenRow {
    const char* label;
    int labelColor;
    int y;
    int valueColor;
  };
  // The order is that of ScreenBonusPays, since one index reads both. QT_TR_NOOP only marks the
  // labels for translation; tr() looks them up while drawing, in the language then installed.
  static constexpr ScreenRow kScreenRows[10] = {
      {QT_TR_NOOP("One 7"), kYellow, 50, kYellow},   {QT_TR_NOOP("Two 7s"), kYellow, 80, kYellow},
      {QT_TR_NOOP("Three 7s"), kYellow, 140, kBlue}, {QT_TR_NOOP("Four 7s"), kYellow, 170, kBlue},
      {QT_TR_NOOP("Five 7s"), kYellow, 200, kBlue},  {QT_TR_NOOP("Six 7s"), kYellow, 230, kBlue},
      {QT_TR_NOOP("Seven 7s"), kYellow, 260, kBlue}, {QT_TR_NOOP("Eight 7s"), kYellow, 290, kBlue},
      {QT_TR_NOOP("Nine 7s"), kYellow, 320, kBlue},  {QT_TR_NOOP("All Fruit"), kRed, 360, kRed},
  };
  setFontSize(18);
  for (size_t i = 0; i < 10; ++i) {
    const ScreenRow& row = kScreenRows[i];
    printed_.printRightAligned(surface_, 480, row.y, kBlack, kBlack, row.valueColor,
                               FormatNumber(s.ScreenBonusPays[i], QStringLiteral("##0")));
    printed_.print(surface_, 260, row.y, kBlack, kBlack, row.labelColor, tr(row.label));
  }

  setFontSize(8);
  surface_.setFontItalic(true);
  // The two small lines share the One 7 row at y 50, to the right of its label.
  printed_.print(surface_, 335, 50, kBlack, kBlack, kWhite, tr("center"));
  printed_.print(surface_, 335, 60, kBlack, kBlack, kWhite, tr("square"));
  printed_.print(surface_, 370, 30, kBlack, kBlack, kRed, tr("Added to Bell Pool"));
  // Heads the multiplied pays, which begin at y 140; the two rows above it are the coins for the
  // bell pool.
  printed_.print(surface_, 390, 120, kBlack, kBlack, kRed, tr("Times Coins In"));
  surface_.setFontItalic(false);
}

void PayChart::paintBonusPage() {
  const GameState& s = game_.state;
  if (const QString title = tr("Bonus Chart"); windowTitle() != title) setWindowTitle(title);

  surface_.setPenWidth(3);
  // The divider stops at 250 because only the upper part has two columns; the screen bonus below
  // the line at 252 takes the full width.
  surface_.drawLine(250, 0, 250, 250, kWhite);
  surface_.setPenWidth(2);
  surface_.drawLine(0, 252, 500, 252, kWhite);

  surface_.setFontBold(true);
  setFontSize(24);
  printed_.print(surface_, 150, 255, kBlack, kBlack, kWhite, tr("Screen Bonus"));
  setFontSize(14);
  printed_.print(surface_, 60, 0, kBlack, kBlack, kWhite, tr("Cherry Rolls"));
  printed_.print(surface_, 330, 0, kBlack, kBlack, kWhite, tr("Bar Rolls"));

  // Every TripleSeven of a roll pays twice the wager; the factor is the game's, not a table's.
  printed_.print(surface_, 100, 320, kBlack, kBlack, kRed, tr("Each"));
  drawSymbol(TripleSeven, 180, 320);
  printed_.print(surface_, 240, 320, kBlack, kBlack, kRed, tr("Pays"));
  // A literal, not read from the game's state, so a change to that payout has to be repeated here.
  printed_.print(surface_, 300, 320, kBlack, kBlack, kYellow, QStringLiteral("2"));
  printTimesSign(327, 320);
  printed_.print(surface_, 350, 320, kBlack, kBlack, kBlue, tr("Wager"));

  // Pictures: Cherry Rolls pay three TripleSevens and one to three leading Cherries; Bar
  // Rolls three TripleSevens, three of one bar and any three bars.
  static constexpr int kCherryX[3] = {5, 41, 76};
  static constexpr int kBarX[3] = {255, 291, 326};
  static constexpr int kBarSymbols[5] = {TripleSeven, TripleBar, DoubleBar, SingleBar, AnyBar};
  // Rows stand 36 pixels apart, from 50 to 194. On the cherry side row 0 shows TripleSevens and
  // rows 1 to 3 show 3, 2 and 1 Cherries; row 4 has a picture on the bar side only.
  for (int k = 0; k < 5; ++k) {
    const int top = 50 + 36 * k;
    if (k == 0) {
      for (int x : kCherryX) drawSymbol(TripleSeven, x, top);
    } else if (k <= 3) {
      for (int n = 0; n < 4 - k; ++n) drawSymbol(Cherry, kCherryX[n], top);
    }
    for (int x : kBarX) drawSymbol(kBarSymbols[k], x, top);
  }

  // Only the four rows both tables share; k indexes CherryRollPays and BarRollPays alike, in the
  // order of the pictures.
  for (int k = 0; k < 4; ++k) {
    setFontSize(14);
    printTimesSign(144, 50 + 36 * k);
    printTimesSign(385, 50 + 36 * k);
    setFontSize(18);
    printed_.printRightAligned(
        surface_, 230, 48 + 36 * k, kBlack, kBlack, kBlue,
        FormatNumber(s.CherryRollPays[static_cast<size_t>(k)], QStringLiteral("###0")));
    printed_.printRightAligned(
        surface_, 480, 48 + 36 * k, kBlack, kBlack, kBlue,
        FormatNumber(s.BarRollPays[static_cast<size_t>(k)], QStringLiteral("###0")));
  }
  // The fifth bar row, any three bars, has no cherry partner. Its positions continue the loop's
  // steps: 48 + 36 * 4 = 192 for the figure and 50 + 36 * 4 = 194 for the sign.
  setFontSize(18);
  printed_.printRightAligned(surface_, 480, 192, kBlack, kBlack, kBlue,
                             FormatNumber(s.BarRollPays[4], QStringLiteral("###0")));
  setFontSize(14);
  printTimesSign(385, 194);
}

// Blocks until the chart is closed. The window lives on the stack and keeps a reference to the
// game, which therefore has to outlast this call.
void ShowPayChart(ShownGame& game, QWidget* parent) {
  PayChart window(game, parent);
  window.exec();
}

}  // namespace velmora
