// The payoff and bonus charts: the page switch, the figures against the pay tables, their
// right-aligned columns and the symbol pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "results/PayChart.h"
#include "support/ModalDriver.h"
#include "support/TestGame.h"

namespace velmora {
namespace {

using testing::SymbolTestColor;
using testing::TestGame;

// The pay tables as the game fills them.
void FillPayTables(GameState& s) {
  s.LinePays = {300, 150, 100, 50, 20, 15, 14, 12, 10, 10, 5, 2};
  s.ScreenBonusPays = {7, 10, 2, 5, 10, 25, 50, 100, 200, 20};
  s.CherryRollPays = {50, 20, 10, 5};
  s.BarRollPays = {50, 40, 20, 10, 5};
}

// The text printed with its top at y whose right edge is `right`, or null.
const PrintedText* ValueAt(const PayChart& chart, int right, int y) {
  for (const PrintedText& t : chart.printed().entries())
    if (t.y == y && t.right() == right && t.x > right - 80) return &t;
  return nullptr;
}

// The rightmost pixel of `color` in the band of rows y..y+h between x0 and x1.
int RightmostInk(const Surface& s, QRgb color, int x0, int x1, int y, int h) {
  for (int x = x1; x >= x0; --x)
    for (int row = y; row < y + h; ++row)
      if (s.pixel(x, row) == color) return x;
  return -1;
}

TEST(PayChart, OpensOnThePayoffPageAndTheButtonNamesThePageItLeadsTo) {
  TestGame tg;
  {
    PayChart chart(tg.game);
    chart.paintContent();
    EXPECT_EQ(chart.BonusPage, 0);
    EXPECT_EQ(chart.windowTitle(), QStringLiteral("Payoff Chart"));
    EXPECT_EQ(chart.Command1[0]->text(), QStringLiteral("&Bonus Chart"));
    EXPECT_EQ(chart.Command1[1]->text(), QStringLiteral("&Close"));
    chart.Command1Click(0);
    EXPECT_EQ(chart.BonusPage, 1);
    EXPECT_EQ(chart.windowTitle(), QStringLiteral("Bonus Chart"));
    EXPECT_EQ(chart.Command1[0]->text(), QStringLiteral("&Payoff Chart"));
    ASSERT_NE(chart.printed().at(60, 0), nullptr);
    EXPECT_EQ(chart.printed().at(60, 0)->text, QStringLiteral("Cherry Rolls"));
    chart.Command1Click(0);
    EXPECT_EQ(chart.BonusPage, 0);
    EXPECT_EQ(chart.windowTitle(), QStringLiteral("Payoff Chart"));
    EXPECT_EQ(chart.Command1[0]->text(), QStringLiteral("&Bonus Chart"));
    chart.Command1Click(0);  // left on the Bonus Chart page
  }
  PayChart reopened(tg.game);
  EXPECT_EQ(reopened.BonusPage, 0);
  EXPECT_EQ(reopened.Command1[0]->text(), QStringLiteral("&Bonus Chart"));
}

TEST(PayChart, EnterClosesEscapeDoesNot) {
  TestGame tg;
  PayChart chart(tg.game);
  bool openAfterEscape = false;
  testing::WhenModal([&](QWidget* modal) {
    // The page button has been used, yet Enter still means Close.
    chart.Command1[0]->click();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(modal, &escape);
    openAfterEscape = modal->isVisible();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(modal, &enter);
  });
  QTimer::singleShot(5000, &chart, [&] { chart.done(QDialog::Rejected); });
  EXPECT_EQ(chart.exec(), QDialog::Accepted);
  EXPECT_TRUE(openAfterEscape);
}

TEST(PayChart, PayoffPageFiguresComeFromThePayTables) {
  TestGame tg;
  FillPayTables(tg.state());
  PayChart chart(tg.game);
  chart.paintContent();
  for (int k = 0; k < 12; ++k) {
    const PrintedText* value = ValueAt(chart, 230, 38 + 32 * k);
    ASSERT_NE(value, nullptr) << "line row " << k;
    EXPECT_EQ(value->text, QString::number(tg.state().LinePays[static_cast<size_t>(k)])) << k;
    EXPECT_EQ(value->faceColor, 9);
    EXPECT_EQ(value->points, 18);
  }
  const int screenY[10] = {50, 80, 140, 170, 200, 230, 260, 290, 320, 360};
  const int screenColor[10] = {14, 14, 9, 9, 9, 9, 9, 9, 9, 12};
  for (int i = 0; i < 10; ++i) {
    const PrintedText* value = ValueAt(chart, 480, screenY[i]);
    ASSERT_NE(value, nullptr) << "screen row " << i;
    EXPECT_EQ(value->text, QString::number(tg.state().ScreenBonusPays[static_cast<size_t>(i)]));
    EXPECT_EQ(value->faceColor, screenColor[i]) << i;
  }
  // Different tables print different figures: nothing is printed from constants.
  tg.state().LinePays[11] = 7;
  tg.state().ScreenBonusPays[9] = 33;
  chart.paintContent();
  EXPECT_EQ(ValueAt(chart, 230, 38 + 32 * 11)->text, QStringLiteral("7"));
  EXPECT_EQ(ValueAt(chart, 480, 360)->text, QStringLiteral("33"));
}

TEST(PayChart, BonusPageFiguresComeFromTheRollTables) {
  TestGame tg;
  FillPayTables(tg.state());
  PayChart chart(tg.game);
  chart.Command1Click(0);
  for (int k = 0; k < 4; ++k) {
    const PrintedText* cherry = ValueAt(chart, 230, 48 + 36 * k);
    const PrintedText* bar = ValueAt(chart, 480, 48 + 36 * k);
    ASSERT_NE(cherry, nullptr) << k;
    ASSERT_NE(bar, nullptr) << k;
    EXPECT_EQ(cherry->text, QString::number(tg.state().CherryRollPays[static_cast<size_t>(k)]));
    EXPECT_EQ(bar->text, QString::number(tg.state().BarRollPays[static_cast<size_t>(k)]));
  }
  const PrintedText* anyBars = ValueAt(chart, 480, 192);
  ASSERT_NE(anyBars, nullptr);
  EXPECT_EQ(anyBars->text, QStringLiteral("5"));
  ASSERT_NE(chart.printed().at(300, 320), nullptr);
  EXPECT_EQ(chart.printed().at(300, 320)->text, QStringLiteral("2"));  // the roll's factor
}

TEST(PayChart, OneAndThreeDigitValuesEndAtTheSameRightEdge) {
  TestGame tg;
  FillPayTables(tg.state());
  PayChart chart(tg.game);
  chart.paintContent();
  const QRgb lightBlue = qRgb(0, 0, 255);
  // Row 0 shows 300, row 11 shows 2; the ink of both ends where the column ends.
  const int hundreds = RightmostInk(chart.surface(), lightBlue, 150, 249, 38, 30);
  const int units = RightmostInk(chart.surface(), lightBlue, 150, 249, 38 + 32 * 11, 30);
  ASSERT_GT(hundreds, 0);
  ASSERT_GT(units, 0);
  EXPECT_NEAR(hundreds, 230, 3);
  EXPECT_NEAR(units, hundreds, 2);
}

TEST(PayChart, SymbolPicturesOfTheRows) {
  TestGame tg;
  PayChart chart(tg.game);
  chart.paintContent();
  const Surface& page = chart.surface();
  const QRgb black = qRgb(0, 0, 0);
  // Rows 0..7: three of symbol k; row 8 the any-bars picture; rows 9..11 three to one Cherry.
  for (int k = 0; k < 8; ++k)
    for (int x : {5, 41, 77}) EXPECT_EQ(page.pixel(x + 16, 40 + 32 * k + 16), SymbolTestColor(k));
  EXPECT_EQ(page.pixel(77 + 16, 40 + 256 + 16), SymbolTestColor(AnyBar));
  EXPECT_EQ(page.pixel(77 + 16, 40 + 288 + 16), SymbolTestColor(Cherry));
  EXPECT_EQ(page.pixel(41 + 16, 40 + 320 + 16), SymbolTestColor(Cherry));
  EXPECT_EQ(page.pixel(77 + 16, 40 + 320 + 16), black);
  EXPECT_EQ(page.pixel(5 + 16, 40 + 352 + 16), SymbolTestColor(Cherry));
  EXPECT_EQ(page.pixel(41 + 16, 40 + 352 + 16), black);
  EXPECT_EQ(page.pixel(250, 300), qRgb(255, 255, 255));  // the dividing line

  chart.Command1Click(0);
  const Surface& bonus = chart.surface();
  const int bars[5] = {TripleSeven, TripleBar, DoubleBar, SingleBar, AnyBar};
  for (int k = 0; k < 5; ++k)
    for (int x : {255, 291, 326})
      EXPECT_EQ(bonus.pixel(x + 16, 50 + 36 * k + 16), SymbolTestColor(bars[k]));
  EXPECT_EQ(bonus.pixel(76 + 16, 50 + 16), SymbolTestColor(TripleSeven));
  EXPECT_EQ(bonus.pixel(41 + 16, 50 + 72 + 16), SymbolTestColor(Cherry));
  EXPECT_EQ(bonus.pixel(76 + 16, 50 + 72 + 16), black);
  EXPECT_EQ(bonus.pixel(5 + 16, 50 + 144 + 16), black);  // row 4 of Cherry Rolls is empty
  EXPECT_EQ(bonus.pixel(180 + 16, 320 + 16), SymbolTestColor(TripleSeven));
  EXPECT_EQ(bonus.pixel(250, 100), qRgb(255, 255, 255));
  EXPECT_EQ(bonus.pixel(250, 300), black);  // the column line stops at the screen bonus
}

}  // namespace
}  // namespace velmora
