// The statistics window: its layout and the figures it derives from the game state.
#include "Stats.h"

#include <QLabel>
#include <QPushButton>

#include "engine/GameState.h"
#include "platform/NumberFormat.h"
#include "platform/Palette.h"
#include "surface/Surface.h"
#include "windowkit/DialogButtons.h"
#include "windowkit/WindowPalette.h"
#include "windowkit/WindowPlacement.h"

namespace velmora {

namespace {

const QString kMoney = QStringLiteral("$#,###,##0.00");
const QString kPercent = QStringLiteral("###0.00%");

struct CaptionRow {
  int index;
  const char* text;
  int left, top, width;  // twips
  int color;             // palette number
};

struct ValueRow {
  int index;
  int left, top, width;  // twips
  int color;             // palette number
  bool large;            // 9.75 bold; otherwise the form's 8.25 bold
  const char* design;
};

constexpr int kCaptionHeight = 375;
constexpr int kValueHeight = 255;

const CaptionRow kCaptions[] = {
    {0, QT_TRANSLATE_NOOP("velmora::Stats", "Spins:"), 120, 360, 1335, kRed},
    {1, QT_TRANSLATE_NOOP("velmora::Stats", "Credits:"), 0, 720, 1455, kRed},
    {6, QT_TRANSLATE_NOOP("velmora::Stats", "Borrowed:"), 0, 1080, 1455, kRed},
    {2, QT_TRANSLATE_NOOP("velmora::Stats", "Total Bets:"), 0, 1440, 1455, kRed},
    {12, QT_TRANSLATE_NOOP("velmora::Stats", "Won/Lost:"), 0, 1800, 1455, kRed},
    {3, QT_TRANSLATE_NOOP("velmora::Stats", "Payoffs:"), 120, 2160, 1335, kRed},
    {4, QT_TRANSLATE_NOOP("velmora::Stats", "Total:"), 360, 2520, 1335, kWhite},
    {5, QT_TRANSLATE_NOOP("velmora::Stats", "Normal:"), 360, 2880, 1335, kWhite},
    {8, QT_TRANSLATE_NOOP("velmora::Stats", "Card Game:"), 0, 3240, 1695, kWhite},
    {7, QT_TRANSLATE_NOOP("velmora::Stats", "Bonus:"), 360, 3600, 1335, kWhite},
    {9, QT_TRANSLATE_NOOP("velmora::Stats", "Cherry Rolls:"), 360, 3960, 2055, kYellow},
    {10, QT_TRANSLATE_NOOP("velmora::Stats", "Bar Rolls:"), 480, 4320, 1935, kYellow},
    {11, QT_TRANSLATE_NOOP("velmora::Stats", "Bell Pool:"), 600, 4680, 1815, kYellow},
};

const ValueRow kValues[] = {
    {0, 1560, 360, 1695, kWhite, true, "0"},       {1, 1560, 720, 1695, kCyan, true, "0"},
    {2, 1560, 1080, 1695, kCyan, true, "0"},       {11, 1560, 1440, 1695, kCyan, true, "0"},
    {12, 1560, 1800, 1695, kCyan, true, "0"},      {3, 1800, 2520, 1455, kCyan, true, "0"},
    {9, 3240, 2580, 975, kWhite, false, "0.00%"},  {4, 1800, 2880, 1455, kCyan, true, "0"},
    {10, 3240, 2940, 975, kWhite, false, "0.00%"}, {13, 2040, 3240, 1215, kCyan, true, "0"},
    {5, 2040, 3600, 1215, kCyan, true, "0"},       {6, 3000, 3960, 1215, kWhite, false, "0"},
    {7, 3000, 4320, 1215, kWhite, false, "0"},     {8, 3000, 4680, 1215, kWhite, false, "0"},
};

// Each value and the caption that names it, for a screen reader: a value is read with its
// caption, and an amount's caption is its buddy. The Payoffs heading names none; Total and
// Normal also name their pay-back percentages.
struct NamedValue {
  int caption;
  int value;
};
const NamedValue kNamedValues[] = {{0, 0}, {1, 1},  {6, 2},  {2, 11}, {12, 12}, {4, 3},  {4, 9},
                                   {5, 4}, {5, 10}, {8, 13}, {7, 5},  {9, 6},   {10, 7}, {11, 8}};

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect place, int color, double points) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  label->setFont(SansSerifFont(points, true));
  label->setPalette(
      PaletteWith(label->palette(), {{QPalette::WindowText, QColor(PaletteColor(color))}}));
  return label;
}

QString MoneyText(Money amount) { return FormatNumber(amount, kMoney); }

}  // namespace

Stats::Stats(const GameState& state, QWidget* parent)
    : QDialog(parent, DialogFlags(CloseBox::Without)) {
  setWindowTitle(tr("Game Statistics"));
  // Outer 4335 x 5970 twips, but the OK button reaches 393 pixels down, below the 373 pixels
  // of client area that outer height leaves; the client grows to hold it with a margin.
  const QSize client = ClientOfOuter(TwipsToNearestPixels(4335), TwipsToNearestPixels(5970));
  setFixedSize(client.width(), TwipsToNearestPixels(5280) + TwipsToNearestPixels(615) + 8);
  setPalette(PaletteWith(palette(), {{QPalette::Window, Qt::black}}));
  setAutoFillBackground(true);
  setFont(SansSerifFont(8.25, true));

  for (const CaptionRow& row : kCaptions) {
    Label2[static_cast<size_t>(row.index)] = MakeLabel(
        this, tr(row.text), TwipsRectToNearestPixels(row.left, row.top, row.width, kCaptionHeight),
        row.color, 12);
  }
  for (const ValueRow& row : kValues) {
    Label3[static_cast<size_t>(row.index)] =
        MakeLabel(this, QString::fromLatin1(row.design),
                  TwipsRectToNearestPixels(row.left, row.top, row.width, kValueHeight), row.color,
                  row.large ? 9.75 : 8.25);
  }

  Command1 = new QPushButton(tr("&OK"), this);
  Command1->setGeometry(TwipsRectToNearestPixels(240, 5280, 3855, 615));
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

  for (const NamedValue& named : kNamedValues) {
    QLabel* caption = Label2[static_cast<size_t>(named.caption)];
    if (caption->buddy() == nullptr) caption->setBuddy(Label3[static_cast<size_t>(named.value)]);
  }

  fillValues(state);
  CentreOnScreen(this);
}

void Stats::fillValues(const GameState& state) {
  const Money credits = state.Credits;
  const Money borrowed = state.Borrowed;
  const Money wagers = state.TotalWagers;
  const Money cardGame = state.DoubleNothing;
  const Money wonLost = credits - borrowed;
  // Credits are borrowed money less bets plus payoffs, so this is all money paid back.
  const Money totalPayoffs = wagers + wonLost;
  const Money bonus = state.CherryPts + state.BarPts + state.PoolPts;
  const Money normalPayoffs = wagers + (wonLost - bonus) - cardGame;

  const int32_t spins = state.Spins[static_cast<size_t>(state.VariantIndex)];
  Label3[0]->setText(FormatNumber(spins, QStringLiteral("###,##0")));
  Label3[1]->setText(MoneyText(credits));
  Label3[2]->setText(MoneyText(borrowed));
  Label3[11]->setText(MoneyText(wagers));
  Label3[3]->setText(MoneyText(totalPayoffs));
  Label3[4]->setText(MoneyText(normalPayoffs));
  Label3[13]->setText(MoneyText(cardGame));
  Label3[5]->setText(MoneyText(bonus));
  Label3[6]->setText(MoneyText(state.CherryPts));
  Label3[7]->setText(MoneyText(state.BarPts));
  Label3[8]->setText(MoneyText(state.PoolPts));
  Label3[12]->setText(MoneyText(wonLost));

  // With nothing bet there is no pay-back to speak of; the design caption 0.00% stays.
  // The pay-back is the exact quotient, rounded only to the figure shown.
  if (wagers > Money()) {
    Label3[10]->setText(FormatRatio(normalPayoffs, wagers, kPercent));
    Label3[9]->setText(FormatRatio(totalPayoffs, wagers, kPercent));
  }
  for (const NamedValue& named : kNamedValues) {
    QLabel* value = Label3[static_cast<size_t>(named.value)];
    value->setAccessibleName(Label2[static_cast<size_t>(named.caption)]->text() + QLatin1Char(' ') +
                             value->text());
  }
}

}  // namespace velmora
