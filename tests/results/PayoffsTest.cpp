// The spin results window: the automatic take, Take and Double, the remembered position, the
// caption, the line panels and the bonus rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "ResultsFixtures.h"
#include "cardgame/CardGame.h"
#include "engine/GameHistory.h"
#include "results/Payoffs.h"
#include "support/ModalDriver.h"
#include "support/TestGame.h"
#include "windowkit/WindowPlacement.h"

namespace velmora {
namespace {

using testing::DigitCellAt;
using testing::ReadDigits;
using testing::SymbolTestColor;
using testing::TestGame;

// A game just after a win, one 25-cent coin on each line:
//   Bell   Bell   Bell      line 1 (wheels 0, 1, 2): three Bells, 15 per coin   $3.75
//   Plum   Grapes Lemon     line 3 (wheels 6, 7, 8): a leading Cherry, 2        $0.50
//   Cherry Plum   Grapes    line 8 (wheels 6, 4, 2): a leading Cherry, 2        $0.50
struct WinningGame : TestGame {
  WinningGame() {
    testing::FillTestDigitSheet(game.graphics);
    GameState& s = state();
    s.GameInfo.Title = QStringLiteral("Velmora Video Slots");
    s.CoinValue = 0.25_usd;
    s.Wager = 2.0_usd;
    s.LineCoins.fill(0);
    for (int i = 0; i < kLines; ++i) s.LineCoins[static_cast<size_t>(i)] = 1;
    testing::ShowSymbols(s, {Bell, Bell, Bell, Plum, Grapes, Lemon, Cherry, Plum, Grapes});
    s.LineWins.fill(0);
    s.LineWins[0] = 15;
    s.LineWins[2] = 2;
    s.LineWins[7] = 2;
    s.SpinWin = 4.75_usd;
    s.Credits = 100.0_usd;
    s.Spins[0] = 7;
  }
};

TEST(PayoffsAutomaticTake, TakesOnlyInAutoSpinBelowTheWinStop) {
  struct Case {
    int autoSpin;
    int32_t winStop;
    Money spinWin;
    bool taken;
  } cases[] = {
      {0, 0, 12.5_usd, false},  // Auto Spin off: the window waits whatever the win
      {0, 100, 99.5_usd, false},  {1, 0, 12.5_usd, true},    // a win stop of 0 never pauses
      {1, 0, 25000.0_usd, true},  {1, 100, 99.5_usd, true},  // below the win stop
      {1, 100, 100.0_usd, false},                            // a win of exactly the win stop pauses
      {1, 100, 150.0_usd, false},
  };
  for (const Case& c : cases) {
    WinningGame tg;
    GameState& s = tg.state();
    s.AutoSpin = static_cast<int16_t>(c.autoSpin);
    s.WinStopValue = c.winStop;
    s.SpinWin = c.spinWin;
    Payoffs window(tg.game);
    ASSERT_TRUE(window.Timer1->isActive());
    EXPECT_EQ(window.Timer1->interval(), 1000);
    window.Timer1Tick();
    const std::string label = "auto " + std::to_string(c.autoSpin) + " stop " +
                              std::to_string(c.winStop) + " win " +
                              std::to_string(c.spinWin.Cents()) + "c";
    EXPECT_EQ(s.Credits, c.taken ? 100.0_usd + c.spinWin : 100.0_usd) << label;
    EXPECT_EQ(window.Timer1->isActive(), !c.taken) << label;
    EXPECT_EQ(window.result(), c.taken ? QDialog::Accepted : QDialog::Rejected) << label;
    if (!c.taken) {
      window.Timer1Tick();  // it goes on ticking without effect
      EXPECT_EQ(s.Credits, 100.0_usd) << label;
    }
  }
}

TEST(PayoffsAutomaticTake, RealTimerTakesAboutASecondAfterOpening) {
  WinningGame tg;
  tg.state().AutoSpin = 1;
  // Should the take never come, close the window so the test fails instead of hanging.
  QTimer::singleShot(5000, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  QElapsedTimer elapsed;
  elapsed.start();
  ShowPayoffs(tg.game, nullptr);
  EXPECT_GE(elapsed.elapsed(), 900);
  EXPECT_LT(elapsed.elapsed(), 4000);
  EXPECT_EQ(tg.state().Credits, 104.75_usd);
}

TEST(PayoffsDouble, StopsTheTimerAndLeavesTheMoneyToTheCardGame) {
  WinningGame tg;
  GameState& s = tg.state();
  s.AutoSpin = 1;  // the automatic take would come after a second
  Payoffs window(tg.game);
  window.move(140, 60);
  bool timerStoppedFirst = false;
  int cardGames = 0;
  QString totalDuringCardGame;
  window.playCardGame = [&](ShownGame& game, QWidget* parent) {
    ++cardGames;
    EXPECT_EQ(parent, &window);
    timerStoppedFirst = !window.Timer1->isActive();
    // The player doubles once and keeps it: the card game credits it itself.
    game.state.SpinWin = 8.5_usd;
    game.state.Credits += 8.5_usd;
    window.paintContent();  // a repaint while the card game is open
    totalDuringCardGame = ReadDigits(game, window.surface(), 444, 280, 8);
  };
  testing::WhenModal([](QWidget* modal) { testing::ClickButton(modal, QStringLiteral("Double")); });
  window.exec();
  EXPECT_EQ(cardGames, 1);
  EXPECT_TRUE(timerStoppedFirst);
  EXPECT_EQ(totalDuringCardGame, QStringLiteral("____8.50"));
  testing::Pump(1300);  // past the first tick: nothing is taken afterwards
  EXPECT_EQ(s.Credits, 108.5_usd);
  EXPECT_EQ(s.PayoffsLeft, 140 * 15);
  EXPECT_EQ(s.PayoffsTop, 60 * 15);
}

// The program's end finds the results window again while the card game it opened is ending: the
// win went to the card game, and is not taken a second time.
TEST(PayoffsDouble, TheProgramsEndDuringTheCardGameTakesNothingMore) {
  WinningGame tg;
  GameState& s = tg.state();
  const Money before = s.Credits;
  Payoffs window(tg.game);
  window.playCardGame = [&](ShownGame& game, QWidget*) {
    game.state.Credits += 1.25_usd;  // the card game keeps its stake as the program ends
    window.endForExit();
  };
  window.Command1Click(1);
  EXPECT_EQ(s.Credits, before + 1.25_usd);
  window.endForExit();  // and once more, after it has answered
  EXPECT_EQ(s.Credits, before + 1.25_usd);
}

TEST(PayoffsDouble, TheRealCardGameTakesOverAndNoAutomaticTakeFollows) {
  WinningGame tg;
  GameState& s = tg.state();
  s.AutoSpin = 1;
  bool cardGameShown = false;
  testing::WhenModal([&](QWidget* payoffs) {
    // Armed before Double is clicked: it finds the card game once that is the modal window.
    testing::WhenModal([&](QWidget* modal) {
      auto* cards = qobject_cast<CardGame*>(modal);
      if (!cards) return;
      cardGameShown = true;
      // One guess, then Take (or OK after a loss); a guess that leaves the card open is
      // followed by another.
      auto* player = new QTimer(cards);
      QObject::connect(player, &QTimer::timeout, cards, [cards] {
        if (!cards->Command1->isHidden())
          cards->Command1->click();
        else if (!cards->Command4->isHidden())
          cards->Command4->click();
      });
      player->start(100);
    });
    testing::ClickButton(payoffs, QStringLiteral("Double"));
  });
  QTimer::singleShot(8000, [] {
    while (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
  });
  ShowPayoffs(tg.game, nullptr);
  EXPECT_TRUE(cardGameShown);
  testing::Pump(1300);
  // Whatever the card game left the player with, and nothing more: on return SpinWin holds
  // what it credited.
  EXPECT_EQ(s.Credits, 100.0_usd + s.SpinWin);
  EXPECT_TRUE(s.SpinWin == 0.0_usd || s.SpinWin >= 4.75_usd) << s.SpinWin.Cents() << " cents";
}

TEST(PayoffsKeys, EnterTakesAndEscapeDoesNotCloseTheWindow) {
  WinningGame tg;
  Payoffs window(tg.game);
  bool stillOpenAfterEscape = false;
  testing::WhenModal([&](QWidget* modal) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(modal, &escape);
    stillOpenAfterEscape = modal->isVisible();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(modal, &enter);
  });
  QTimer::singleShot(5000, &window, [&] { window.done(QDialog::Rejected); });
  window.exec();
  EXPECT_TRUE(stillOpenAfterEscape);
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_EQ(tg.state().Credits, 104.75_usd);
}

// Where the centring puts the window: its frame (estimated before it is shown) in the middle.
QPoint CentredPosition(const QWidget& window) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QSize outer = OuterSizeOf(window.size());
  return {screen.x() + (screen.width() - outer.width()) / 2,
          screen.y() + (screen.height() - outer.height()) / 2};
}

TEST(PayoffsPosition, OpensCentredThenWhereLeftAndCentredAgainAtTheLeftEdge) {
  WinningGame tg;
  GameState& s = tg.state();
  {
    Payoffs first(tg.game);  // PayoffsLeft is 0 at start-up
    EXPECT_EQ(first.pos(), CentredPosition(first));
    first.move(150, 90);
    first.Command1Click(0);
  }
  EXPECT_EQ(s.PayoffsLeft, 2250);
  EXPECT_EQ(s.PayoffsTop, 1350);
  {
    Payoffs second(tg.game);
    EXPECT_EQ(second.pos(), QPoint(150, 90));
    // Closed by its close box: the win is taken, as Take takes it, and the place remembered.
    second.move(300, 200);
    second.show();
    const Money credits = s.Credits;
    second.close();
    EXPECT_FALSE(second.isVisible());
    EXPECT_EQ(s.Credits, credits + s.SpinWin);
  }
  EXPECT_EQ(s.PayoffsLeft, 4500);
  EXPECT_EQ(s.PayoffsTop, 3000);
  for (int32_t left : {0, -45}) {
    WinningGame again;
    again.state().PayoffsLeft = left;
    again.state().PayoffsTop = 1350;
    Payoffs window(again.game);
    EXPECT_EQ(window.pos(), CentredPosition(window)) << left;
  }
}

TEST(PayoffsCaption, TrimmedTitleAndSpinNumberWithThousands) {
  struct Case {
    int variant;
    int32_t spins;
    const char* caption;
  } cases[] = {
      {0, 1, "Velmora Video Slots -- Spin #1 Results"},
      {1, 1234, "Velmora Video Slots -- Spin #1,234 Results"},
      {2, 1234567, "Velmora Video Slots -- Spin #1,234,567 Results"},
  };
  for (const Case& c : cases) {
    WinningGame tg;
    tg.state().GameInfo.Title = QStringLiteral("  Velmora Video Slots");  // padded both sides
    tg.state().VariantIndex = static_cast<int16_t>(c.variant);
    tg.state().Spins.fill(99);
    tg.state().Spins[static_cast<size_t>(c.variant)] = c.spins;
    Payoffs window(tg.game);
    EXPECT_EQ(window.windowTitle(), QString::fromLatin1(c.caption));
  }
}

TEST(PayoffsLinePanels, WinningLinesShowAmountAndSymbolsLosingLinesNeither) {
  WinningGame tg;
  Payoffs window(tg.game);
  window.paintContent();
  const Surface& face = window.surface();

  // Line 1 (column 0, row 0): 15 x 0.25 x 1 = 3.75 and its three Bells.
  EXPECT_EQ(ReadDigits(tg.game, face, 160, 60, 7), QStringLiteral("___3.75"));
  for (int x : {45, 81, 117}) EXPECT_EQ(face.pixel(x + 16, 55 + 16), SymbolTestColor(Bell)) << x;
  // Line 8 (column 1, row 3): 2 x 0.25 x 1 = 0.50, the zero before the point lit, and the
  // symbols of wheels 6, 4 and 2 in that order.
  EXPECT_EQ(ReadDigits(tg.game, face, 460, 210, 7), QStringLiteral("___0.50"));
  EXPECT_EQ(face.pixel(345 + 16, 205 + 16), SymbolTestColor(Cherry));
  EXPECT_EQ(face.pixel(381 + 16, 205 + 16), SymbolTestColor(Grapes));
  EXPECT_EQ(face.pixel(417 + 16, 205 + 16), SymbolTestColor(Bell));
  // Line 2 lost: an unlit 0000.00 and no symbols in its black panel.
  EXPECT_EQ(ReadDigits(tg.game, face, 160, 110, 7), QStringLiteral("____.__"));
  for (int x : {45, 81, 117}) EXPECT_EQ(face.pixel(x + 16, 105 + 16), qRgb(0, 0, 0)) << x;
  EXPECT_EQ(face.pixel(12, 88), qRgb(0, 0, 0));  // panel filled black to its corners
  EXPECT_EQ(face.pixel(266, 52), qRgb(0, 0, 0));
  EXPECT_EQ(face.pixel(268, 70), qRgb(255, 255, 255));  // the sunken frame's light edge

  // Each panel carries its number, centred on x = 20 + 300c, in the line's colour.
  for (int i = 0; i < kLines; ++i) {
    const PrintedText* number = nullptr;
    for (const PrintedText& t : window.printed().entries())
      if (t.text == QString::number(i + 1) && t.y == 50 + 50 * (i % 4)) number = &t;
    ASSERT_NE(number, nullptr) << i;
    EXPECT_EQ(number->faceColor, kPayLineColors[i]);
    EXPECT_NEAR(number->x + number->width / 2.0, 20 + 300 * (i / 4), 1.0) << i;
  }
  // The total.
  EXPECT_EQ(ReadDigits(tg.game, face, 444, 280, 8), QStringLiteral("____4.75"));
}

TEST(PayoffsLinePanels, TheBlankOfARollLeavesItsSquareBlack) {
  WinningGame tg;
  GameState& s = tg.state();
  s.ReelMode = 1;
  testing::ShowSymbols(s, {Cherry, Blank, Blank, Blank, Lemon, Blank, Blank, Blank, Blank});
  s.LineWins.fill(0);
  s.LineWins[0] = 5;  // a Cherry on the first wheel of a Cherry Roll line
  Payoffs window(tg.game);
  window.paintContent();
  EXPECT_EQ(window.surface().pixel(45 + 16, 55 + 16), SymbolTestColor(Cherry));
  EXPECT_EQ(window.surface().pixel(81 + 16, 55 + 16), qRgb(0, 0, 0));
  EXPECT_EQ(window.surface().pixel(117 + 16, 55 + 16), qRgb(0, 0, 0));
}

const PrintedText* SentenceAt(const Payoffs& window, int x, int y) {
  return window.printed().at(x, y);
}

TEST(PayoffsBonusRows, SevensSentencesAndFigures) {
  struct Case {
    int reelMode;
    int sevens;  // SevenCount in normal play, TripleSevenCount in a roll
    Money wager;
    const char* sentence;  // null: none printed
    const char* figure;    // the Sevens figure as the cells read
  } cases[] = {
      {1, 1, 16.0_usd, "1 Seven pays 2 times your total last wager of $16.00.", "___32.00"},
      {2, 2, 16.0_usd, "2 Sevens pays 4 times your total last wager of $16.00.", "___64.00"},
      {1, 0, 16.0_usd, nullptr, "_____.__"},
      {0, 3, 16.0_usd, "3 Sevens pays 2 times your total wager of $16.00.", "___32.00"},
      {0, 9, 2.0_usd, "9 Sevens pays 200 times your total wager of $2.00.", "__400.00"},
      {0, 3, 1.75_usd, nullptr, "_____.__"},  // seven coins: the sevens were not paid
  };
  for (const Case& c : cases) {
    WinningGame tg;
    GameState& s = tg.state();
    s.ScreenBonusPays = {7, 10, 2, 5, 10, 25, 50, 100, 200, 20};
    s.ReelMode = static_cast<int16_t>(c.reelMode);
    s.Wager = c.wager;
    if (c.reelMode == 0)
      s.SevenCount = static_cast<int16_t>(c.sevens);
    else
      s.TripleSevenCount = static_cast<int16_t>(c.sevens);
    Payoffs window(tg.game);
    window.paintContent();
    const PrintedText* sentence = SentenceAt(window, 10, 285);
    const std::string label =
        "mode " + std::to_string(c.reelMode) + " sevens " + std::to_string(c.sevens);
    if (c.sentence) {
      ASSERT_NE(sentence, nullptr) << label;
      EXPECT_EQ(sentence->text, QString::fromLatin1(c.sentence)) << label;
      EXPECT_EQ(sentence->faceColor, 12);
      EXPECT_EQ(sentence->points, 8);
    } else {
      EXPECT_EQ(sentence, nullptr) << label;
    }
    // In a roll the figure starts ten pixels left of its frame.
    const int x = c.reelMode == 0 ? 150 : 145;
    EXPECT_EQ(ReadDigits(tg.game, window.surface(), x, 260, 8), QString::fromLatin1(c.figure))
        << label;
    // A roll has no All Fruit or Bell Pool rows.
    const bool rowsShown = window.printed().at(10, 307) && window.printed().at(10, 364);
    EXPECT_EQ(rowsShown, c.reelMode == 0) << label;
  }
}

TEST(PayoffsBonusRows, AllFruitAndBellPool) {
  struct Case {
    int fruit;
    int bells;
    Money pool;
    const char* fruitFigure;
    const char* poolFigure;
  } cases[] = {
      {9, 2, 55.0_usd, "___5.00", "____.__"},  // the pool only on the spin that wins it
      {8, 0, 1234.5_usd, "____.__", "1234.50"},
      {8, -1, 12345.0_usd, "____.__", "12345.00"},  // one digit more than the frame holds
  };
  for (const Case& c : cases) {
    WinningGame tg;
    GameState& s = tg.state();
    s.ScreenBonusPays = {7, 10, 2, 5, 10, 25, 50, 100, 200, 20};
    s.Wager = 0.25_usd;
    s.FruitCount = static_cast<int16_t>(c.fruit);
    s.Bells = static_cast<int16_t>(c.bells);
    s.VariantIndex = 1;
    s.BonusPool = {1.0_usd, c.pool, 2.0_usd};
    Payoffs window(tg.game);
    window.paintContent();
    const PrintedText* sentence = window.printed().at(10, 342);
    if (c.fruit == 9) {
      ASSERT_NE(sentence, nullptr);
      EXPECT_EQ(sentence->text, QStringLiteral("Pays 20 times your total wager of $0.25."));
    } else {
      EXPECT_EQ(sentence, nullptr);
    }
    EXPECT_EQ(ReadDigits(tg.game, window.surface(), 166, 317, 7),
              QString::fromLatin1(c.fruitFigure));
    const int cells = static_cast<int>(strlen(c.poolFigure));
    EXPECT_EQ(ReadDigits(tg.game, window.surface(), 166, 374, cells),
              QString::fromLatin1(c.poolFigure))
        << c.pool;
  }
}

TEST(PayoffsHistory, TheTakeIsNotedAsThePlayersOrTheMachines) {
  // Take pressed, Auto Spin's timer, the program's end, and the player's close box.
  for (int how = 0; how < 4; ++how) {
    WinningGame tg;
    GameState& s = tg.state();
    s.AutoSpin = how == 1 ? 1 : 0;
    tg.game.history.beginSequence(s);
    tg.game.history.recordSpin(s);
    Payoffs window(tg.game);
    if (how == 0) window.Command1[0]->click();
    if (how == 1) window.Timer1Tick();
    if (how == 2) window.endForExit();
    if (how == 3) {
      window.show();
      window.close();
    }
    tg.game.history.endSequence(s);
    ASSERT_EQ(tg.game.history.records().size(), 1u);
    const SpinRecord& paid = tg.game.history.records().front().paid;
    EXPECT_EQ(paid.ending, how == 0 || how == 3 ? WinEnding::Taken : WinEnding::TakenAutomatically)
        << how;
    EXPECT_EQ(paid.kept, 4.75_usd);
    EXPECT_EQ(s.Credits, 104.75_usd);
  }
}

}  // namespace
}  // namespace velmora
