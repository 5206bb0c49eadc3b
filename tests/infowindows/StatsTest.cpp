// The statistics window: the figures it derives from the game state, read from its labels.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <cctype>
#include <set>

#include "engine/Game.h"
#include "engine/GameState.h"
#include "infowindows/InfoWindows.h"
#include "infowindows/Stats.h"
#include "platform/NumberFormat.h"
#include "support/ModalDriver.h"
#include "support/MoneyTesting.h"

namespace velmora {
namespace {

struct StatsCase {
  const char* name;
  // The state
  Money credits, borrowed, wagers, cardGame, cherryPts, barPts, poolPts;
  int32_t spins;
  // What the window shows
  const char* spinsText;
  const char* creditsText;
  const char* borrowedText;
  const char* wagersText;
  const char* wonLostText;
  const char* totalText;
  const char* totalPercent;
  const char* normalText;
  const char* normalPercent;
  const char* cardGameText;
  const char* bonusText;
};

// Each case: the state (credits, borrowed, bets, card game, cherry, bar and pool pays, spins),
// then the window's Spins, Credits, Borrowed, Total Bets, Won/Lost, and the payoffs Total and its
// percentage, Normal and its percentage, Card Game and Bonus.
// clang-format off
const StatsCase kCases[] = {
    {"fresh game", 1000_usd, 1000_usd, 0_usd, 0_usd, 0_usd, 0_usd, 0_usd, 0,
     "0", "$1,000.00", "$1,000.00", "$0.00", "$0.00",
     "$0.00", "0.00%", "$0.00", "0.00%", "$0.00", "$0.00"},
    // Nothing bet, yet credits above the money borrowed: still no percentage, no division.
    {"no money bet", 1010_usd, 1000_usd, 0_usd, 10_usd, 0_usd, 0_usd, 0_usd, 3,
     "3", "$1,010.00", "$1,000.00", "$0.00", "$10.00",
     "$10.00", "0.00%", "$0.00", "0.00%", "$10.00", "$0.00"},
    {"down", 987.5_usd, 1000_usd, 200_usd, 0_usd, 0_usd, 0_usd, 0_usd, 1234,
     "1,234", "$987.50", "$1,000.00", "$200.00", "-$12.50",
     "$187.50", "93.75%", "$187.50", "93.75%", "$0.00", "$0.00"},
    // The card game lost $20: Normal payoffs are 20 higher than the total less the bonuses.
    {"card game loss", 950_usd, 1000_usd, 100_usd, -20_usd, 5_usd, 10_usd, 15_usd, 52,
     "52", "$950.00", "$1,000.00", "$100.00", "-$50.00",
     "$50.00", "50.00%", "$40.00", "40.00%", "-$20.00", "$30.00"},
    // The same game after borrowing $500: only Credits and Borrowed move.
    {"card game loss, then borrowed", 1450_usd, 1500_usd, 100_usd, -20_usd, 5_usd, 10_usd, 15_usd, 52,
     "52", "$1,450.00", "$1,500.00", "$100.00", "-$50.00",
     "$50.00", "50.00%", "$40.00", "40.00%", "-$20.00", "$30.00"},
    {"well ahead, big figures", 1234567.5_usd, 2000_usd, 1000000_usd, 2500_usd, 100_usd, 200_usd, 3000_usd, 1234567,
     "1,234,567", "$1,234,567.50", "$2,000.00", "$1,000,000.00", "$1,232,567.50",
     "$2,232,567.50", "223.26%", "$2,226,767.50", "222.68%", "$2,500.00", "$3,300.00"},
    // A sum past what single precision holds keeps its cents: $24,776,216.50 paid back.
    {"derived figures past single precision", 16777216_usd, 1000_usd, 8000000.5_usd, 0_usd,
     0_usd, 0_usd, 0_usd, 9,
     "9", "$16,777,216.00", "$1,000.00", "$8,000,000.50", "$16,776,216.00",
     "$24,776,216.50", "309.70%", "$24,776,216.50", "309.70%", "$0.00", "$0.00"},
    // The pay-back is the exact quotient 95.124999%, not a single-precision 0.95125.
    {"pay-back just under a half", 51249.99_usd, 100000_usd, 1000000_usd, 0_usd, 0_usd, 0_usd,
     0_usd, 100,
     "100", "$51,249.99", "$100,000.00", "$1,000,000.00", "-$48,750.01",
     "$951,249.99", "95.12%", "$951,249.99", "95.12%", "$0.00", "$0.00"},
};
// clang-format on

class StatsFigures : public ::testing::TestWithParam<StatsCase> {};

TEST_P(StatsFigures, LabelsShowTheDerivedFigures) {
  const StatsCase& c = GetParam();
  GameState state;
  state.Credits = c.credits;
  state.Borrowed = c.borrowed;
  state.TotalWagers = c.wagers;
  state.DoubleNothing = c.cardGame;
  state.CherryPts = c.cherryPts;
  state.BarPts = c.barPts;
  state.PoolPts = c.poolPts;
  state.Spins[0] = c.spins;

  Stats stats(state);
  EXPECT_EQ(stats.Label3[0]->text(), c.spinsText);
  EXPECT_EQ(stats.Label3[1]->text(), c.creditsText);
  EXPECT_EQ(stats.Label3[2]->text(), c.borrowedText);
  EXPECT_EQ(stats.Label3[11]->text(), c.wagersText);
  EXPECT_EQ(stats.Label3[12]->text(), c.wonLostText);
  EXPECT_EQ(stats.Label3[3]->text(), c.totalText);
  EXPECT_EQ(stats.Label3[9]->text(), c.totalPercent);
  EXPECT_EQ(stats.Label3[4]->text(), c.normalText);
  EXPECT_EQ(stats.Label3[10]->text(), c.normalPercent);
  EXPECT_EQ(stats.Label3[13]->text(), c.cardGameText);
  EXPECT_EQ(stats.Label3[5]->text(), c.bonusText);
  EXPECT_EQ(stats.Label3[6]->text(), FormatNumber(c.cherryPts, QStringLiteral("$#,###,##0.00")));
  EXPECT_EQ(stats.Label3[7]->text(), FormatNumber(c.barPts, QStringLiteral("$#,###,##0.00")));
  EXPECT_EQ(stats.Label3[8]->text(), FormatNumber(c.poolPts, QStringLiteral("$#,###,##0.00")));
}

INSTANTIATE_TEST_SUITE_P(Stats, StatsFigures, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

TEST(Stats, SpinsAreTheCurrentVariantsAndTheFiguresASnapshot) {
  GameState state;
  state.Credits = state.Borrowed = 1000_usd;
  state.Spins = {11, 2222, 3};
  state.VariantIndex = 1;
  Stats first(state);
  EXPECT_EQ(first.Label3[0]->text(), "2,222");

  state.Credits = 900_usd;
  state.TotalWagers = 100_usd;
  EXPECT_EQ(first.Label3[1]->text(), "$1,000.00");  // open windows keep what they showed
  Stats second(state);
  EXPECT_EQ(second.Label3[1]->text(), "$900.00");
  EXPECT_EQ(second.Label3[12]->text(), "-$100.00");
  EXPECT_EQ(second.Label3[9]->text(), "0.00%");  // nothing paid back
}

// A screen reader reads each value with its caption, and finds an amount's caption as its label.
TEST(Stats, EveryValueIsReadWithItsCaption) {
  GameState state;
  state.Credits = 950_usd;
  state.Borrowed = 1000_usd;
  state.TotalWagers = 100_usd;
  state.Spins[0] = 52;
  Stats stats(state);
  const struct {
    size_t value;
    const char* name;
    int caption;  // the label tied to it, -1 for none
  } rows[] = {{0, "Spins: 52", 0},           {1, "Credits: $950.00", 1},
              {2, "Borrowed: $1,000.00", 6}, {11, "Total Bets: $100.00", 2},
              {12, "Won/Lost: -$50.00", 12}, {3, "Total: $50.00", 4},
              {9, "Total: 50.00%", -1},      {4, "Normal: $50.00", 5},
              {10, "Normal: 50.00%", -1},    {13, "Card Game: $0.00", 8},
              {5, "Bonus: $0.00", 7},        {6, "Cherry Rolls: $0.00", 9},
              {7, "Bar Rolls: $0.00", 10},   {8, "Bell Pool: $0.00", 11}};
  for (const auto& row : rows) {
    QAccessibleInterface* value = QAccessible::queryAccessibleInterface(stats.Label3[row.value]);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text(QAccessible::Name), QString::fromUtf8(row.name));
    const auto labels = value->relations(QAccessible::Label);
    if (row.caption < 0) {
      EXPECT_TRUE(labels.isEmpty()) << row.name;
    } else {
      ASSERT_EQ(labels.size(), 1) << row.name;
      EXPECT_EQ(labels[0].first->object(), stats.Label2[static_cast<size_t>(row.caption)])
          << row.name;
    }
  }
}

TEST(Stats, CaptionsAndLayout) {
  GameState state;
  Stats stats(state);
  EXPECT_EQ(stats.windowTitle(), "Game Statistics");
  const char* captions[] = {
      "Spins:", "Credits:",   "Total Bets:",   "Payoffs:",   "Total:",     "Normal:",  "Borrowed:",
      "Bonus:", "Card Game:", "Cherry Rolls:", "Bar Rolls:", "Bell Pool:", "Won/Lost:"};
  for (size_t i = 0; i < stats.Label2.size(); ++i) {
    ASSERT_NE(stats.Label2[i], nullptr) << i;
    EXPECT_EQ(stats.Label2[i]->text(), captions[i]) << i;
    EXPECT_TRUE(stats.Label2[i]->alignment() & Qt::AlignRight) << i;
  }
  for (size_t i = 0; i < stats.Label3.size(); ++i) ASSERT_NE(stats.Label3[i], nullptr) << i;
  // Places in twips at 15 to the pixel; the percentage sits a little lower, in the small font.
  EXPECT_EQ(stats.Label3[9]->geometry(), QRect(216, 172, 65, 17));
  EXPECT_EQ(stats.Label3[3]->font().pixelSize(), 13);
  EXPECT_EQ(stats.Label3[9]->font().pixelSize(), 11);
  EXPECT_EQ(stats.Label2[0]->font().pixelSize(), 16);
  EXPECT_EQ(stats.Label2[0]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(stats.Label2[9]->palette().color(QPalette::WindowText), QColor(255, 255, 0));
  EXPECT_EQ(stats.Label3[1]->palette().color(QPalette::WindowText), QColor(0, 255, 255));
  // The OK button is whole inside the window.
  EXPECT_EQ(stats.Command1->text(), "&OK");
  EXPECT_TRUE(stats.rect().contains(stats.Command1->geometry()));
  EXPECT_EQ(stats.width(), 283);
}

// The figures are widgets' text, drawn by the desktop's text rendering: their glyph edges blend
// into the black, where one-bit glyphs of this size run their strokes together.
TEST(Stats, FiguresAreDrawnWithSmoothText) {
  GameState state;
  Stats stats(state);
  for (QLabel* label : {stats.Label3[9], stats.Label3[6], stats.Label3[1]}) {
    const QImage picture = label->grab().toImage();
    std::set<QRgb> shades;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) shades.insert(picture.pixel(x, y));
    EXPECT_GT(shades.size(), 3u) << label->text().toStdString();
  }
}

TEST(Stats, ShowStatsIsModalAndOnlyOkClosesIt) {
  Game game;
  game.state.Credits = game.state.Borrowed = 1000_usd;
  QString title;
  bool clicked = false;
  bool openAfterEscape = false;
  testing::WhenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    // Without a control box the window has no Cancel: Escape leaves it open.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog, &escape);
    openAfterEscape = dialog->isVisible();
    clicked = testing::ClickButton(dialog, "OK");
  });
  ShowStats(game, nullptr);
  EXPECT_EQ(title, "Game Statistics");
  EXPECT_TRUE(openAfterEscape);
  EXPECT_TRUE(clicked);
}

}  // namespace
}  // namespace velmora
