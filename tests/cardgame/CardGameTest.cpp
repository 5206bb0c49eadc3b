// The Double or Nothing window: the deal it draws, the guesses it shows, the money of a game, the
// end of the deck, the repaint and the ways the window may (not) close.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>
#include <memory>

#include "cardgame/CardArt.h"
#include "cardgame/CardGame.h"
#include "platform/Random.h"
#include "support/ModalDriver.h"
#include "support/TestGame.h"

namespace velmora {
namespace {

using testing::TestGame;

const QRgb kFelt = qRgb(0, 255, 255);

// With every draw 0 each swap takes the first position (with every draw just below 1, the
// last): either way one pass turns the deck by one place, so twenty passes turn it by twenty.
int TurnedDeck(int position) { return position <= 20 ? position + 32 : position - 20; }

// A game on a fresh window. Every random draw is 0, so the deck is turned by twenty: position 7
// holds the king of diamonds (39), position 8 the ace of spades (40), 9 the two of spades.
class CardTable : public ::testing::Test {
 protected:
  CardTable() {
    t.state().Credits = 100_usd;
    t.state().DoubleNothing = 0_usd;
    LoadCardArt(t.game.cards);
    LoadCardArt(sheets);
  }
  CardGame& open(Money stake) {
    t.state().SpinWin = stake;
    window = std::make_unique<CardGame>(t.game);
    return *window;
  }
  CardGame& openAndDeal(Money stake) {
    open(stake);
    window->Timer1Tick();
    return *window;
  }
  static bool shown(const QWidget* widget) { return !widget->isHidden(); }

  TestGame t;
  std::unique_ptr<CardGame> window;
  CardSheets sheets;  // for drawing the cards a test expects, apart from the window's
};

TEST_F(CardTable, LoadShowsAndDebitsTheStakeAndTheDealEnablesTheGuesses) {
  CardGame& w = open(2.5_usd);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Double or Nothing"));
  EXPECT_EQ(w.Label2->text(), QStringLiteral("$2.50"));
  EXPECT_EQ(t.state().DoubleNothing, -2.5_usd);
  EXPECT_EQ(w.DealPosition, 0);
  EXPECT_FALSE(w.Command1->isEnabled());
  EXPECT_FALSE(w.Command2->isEnabled());
  EXPECT_FALSE(shown(w.Command3));
  EXPECT_FALSE(shown(w.Command4));
  EXPECT_TRUE(w.Timer1->isActive());
  EXPECT_EQ(w.Timer1->interval(), 10);
  w.Command1Click();  // nothing to guess on before the deal
  EXPECT_EQ(w.DealPosition, 0);

  w.Timer1Tick();
  EXPECT_FALSE(w.Timer1->isActive());
  EXPECT_EQ(w.DealPosition, 7);
  EXPECT_TRUE(w.Command1->isEnabled());
  EXPECT_TRUE(w.Command2->isEnabled());
  EXPECT_EQ(t.random.reseeds, 2);  // a shuffle at load and another at the deal

  // The history cards (the last one shows whole) and the back of the card in play, as drawn
  // on their own.
  GameState scratch;
  Surface expected(w.picture().width(), w.picture().height(), kFelt);
  expected.clear();
  for (int i = 1; i <= 6; ++i)
    DrawCardFace(scratch, sheets, expected, 33 * i + 10, 165, TurnedDeck(i));
  DrawCardBack(sheets, expected, 43, 35);
  for (int y = 0; y < kCardHeight; ++y)
    for (int x = 0; x < kCardWidth; ++x) {
      ASSERT_EQ(w.picture().pixel(208 + x, 165 + y), expected.pixel(208 + x, 165 + y));
      ASSERT_EQ(w.picture().pixel(43 + x, 35 + y), expected.pixel(43 + x, 35 + y));
    }
  EXPECT_EQ(w.picture().pixel(43, 35), kFelt);  // the back's rounded corner
}

struct Guess {
  int rank;
  bool higherWins;
  bool lowerWins;
};

TEST_F(CardTable, HigherOrLowerThanSevenForEveryRank) {
  const Guess cases[] = {
      {1, false, true},  // an ace counts as 1
      {2, false, true},  {3, false, true},  {4, false, true},
      {5, false, true},  {6, false, true},  {7, false, false},  // a seven loses both ways
      {8, true, false},  {9, true, false},  {10, true, false},
      {11, true, false}, {12, true, false}, {13, true, false},  // a king counts as 13
  };
  for (const Guess& c : cases) {
    for (bool higher : {true, false}) {
      SCOPED_TRACE(::testing::Message() << "rank " << c.rank << (higher ? " higher" : " lower"));
      CardGame& w = openAndDeal(4.0_usd);
      t.state().Deck[7] = static_cast<int16_t>(c.rank + 13);  // of hearts
      higher ? w.Command1Click() : w.Command2Click();
      const bool won = higher ? c.higherWins : c.lowerWins;
      EXPECT_EQ(t.state().CardRank, c.rank);
      EXPECT_EQ(w.Label4->text(), won ? QStringLiteral("You Won!") : QStringLiteral("You Lost"));
      EXPECT_EQ(t.state().SpinWin, won ? 8.0_usd : 0.0_usd);
      EXPECT_EQ(w.Label2->text(), won ? QStringLiteral("$8.00") : QStringLiteral("$0.00"));
      EXPECT_EQ(shown(w.Command3), won);
      EXPECT_TRUE(shown(w.Command4));
      EXPECT_EQ(w.Command4->text(), won ? QStringLiteral("Take") : QStringLiteral("&OK"));
      EXPECT_FALSE(shown(w.Command1));
      EXPECT_FALSE(shown(w.Command2));
    }
  }
}

TEST_F(CardTable, TwoRightGuessesTakenAddFourTimesTheStake) {
  CardGame& w = openAndDeal(2.5_usd);
  w.Command1Click();  // the king of diamonds is higher
  EXPECT_EQ(t.state().SpinWin, 5.0_usd);

  w.Command3Click();
  EXPECT_EQ(w.DealPosition, 8);
  EXPECT_TRUE(w.Label4->text().isEmpty());
  EXPECT_TRUE(shown(w.Command1));
  EXPECT_TRUE(shown(w.Command2));
  EXPECT_FALSE(shown(w.Command3));
  EXPECT_FALSE(shown(w.Command4));
  EXPECT_NE(w.picture().pixel(33 * 8 - 188 + 36, 35 + 49), kFelt);  // the next card's back

  w.Command2Click();  // the ace of spades is lower
  EXPECT_EQ(t.state().SpinWin, 10.0_usd);
  EXPECT_EQ(w.Label2->text(), QStringLiteral("$10.00"));
  w.Command4Click();
  EXPECT_EQ(t.state().Credits, 110.0_usd);
  EXPECT_EQ(t.state().DoubleNothing, 7.5_usd);
  EXPECT_EQ(t.state().SpinWin, 10.0_usd);
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

// While a guess's cue plays the window already shows the new stake, and what the player
// presses then (Enter on Take, Double and a guess) is not lost: it acts, in order, once the
// cue has played.
TEST_F(CardTable, PressesDuringTheCueActOnceItHasPlayedAndTheStakeShowsAtOnce) {
  CardGame& w = openAndDeal(2.5_usd);
  w.show();  // Enter reaches the default button of a window on the screen
  QStringList seenDuringCues;
  int cues = 0;
  w.playGuessCue = [&] {
    ++cues;
    seenDuringCues << w.Label2->text() + QLatin1Char(' ') + w.Label4->text();
    if (cues == 1) {
      w.Command3->click();  // Double, then Lower, while the first cue plays
      w.Command2->click();
      EXPECT_EQ(w.DealPosition, 7) << "nothing acts before the cue has played";
    } else if (cues == 2) {
      // Enter takes the default button, Take.
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(&w, &enter);
      EXPECT_EQ(w.result(), 0) << "still open while the cue plays";
    }
  };
  w.Command1Click();  // the king of diamonds is higher; the ace of spades lower
  EXPECT_EQ(seenDuringCues,
            (QStringList{QStringLiteral("$5.00 You Won!"), QStringLiteral("$10.00 You Won!")}));
  EXPECT_EQ(cues, 2);
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(t.state().Credits, 110.0_usd);
}

TEST_F(CardTable, AFirstGuessLossKeepsNothingAndOffersOnlyOk) {
  CardGame& w = openAndDeal(2.5_usd);
  w.Command2Click();  // the king of diamonds is not lower
  EXPECT_EQ(w.Command4->text(), QStringLiteral("&OK"));
  EXPECT_FALSE(shown(w.Command3));
  w.Command3Click();  // not offered, so nothing happens
  EXPECT_EQ(w.DealPosition, 7);
  w.Command4Click();
  EXPECT_EQ(t.state().Credits, 100.0_usd);
  EXPECT_EQ(t.state().DoubleNothing, -2.5_usd);
  EXPECT_EQ(t.state().SpinWin, 0.0_usd);
}

TEST_F(CardTable, AfterARightGuessOnTheLastCardOnlyTakeIsOffered) {
  CardGame& w = openAndDeal(1.0_usd);
  for (int position = 7; position <= 52; ++position)
    t.state().Deck[static_cast<size_t>(position)] = 13;  // kings all the way
  for (int position = 7; position <= 52; ++position) {
    ASSERT_EQ(w.DealPosition, position);
    w.Command1Click();
    ASSERT_EQ(shown(w.Command3), position < 52) << position;
    if (position < 52) w.Command3Click();
  }
  w.Command3Click();  // no card beyond position 52
  EXPECT_EQ(w.DealPosition, 52);
  EXPECT_TRUE(shown(w.Command4));
  EXPECT_EQ(w.Command4->text(), QStringLiteral("Take"));
  const Money won = Money::FromDollars(int64_t{1} << 46);
  EXPECT_EQ(t.state().SpinWin, won);
  w.Command4Click();
  EXPECT_EQ(t.state().Credits, 100_usd + won);
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(CardTable, RepaintDrawsWhatThePlayDrew) {
  CardGame& w = openAndDeal(1.0_usd);
  auto repaintMatches = [&w] {
    const QImage played = w.picture().image().copy();
    w.picture().clear();
    w.RepaintCards();
    return w.picture().image() == played;
  };
  EXPECT_TRUE(repaintMatches());  // the back at position 7
  w.Command1Click();
  EXPECT_TRUE(repaintMatches());  // position 7 turned
  w.Command3Click();
  EXPECT_TRUE(repaintMatches());  // a played card and the next back
  w.Command1Click();              // the ace loses
  EXPECT_TRUE(repaintMatches());
}

TEST_F(CardTable, OnlyTakeOrOkEndTheGame) {
  CardGame& w = openAndDeal(1.0_usd);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
  w.show();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&w, &escape);
  EXPECT_TRUE(w.isVisible());
  w.close();
  EXPECT_TRUE(w.isVisible());
  w.Command4Click();  // Take is not up yet
  EXPECT_TRUE(w.isVisible());
  w.Command2Click();
  w.Command4Click();
  EXPECT_FALSE(w.isVisible());
}

// Far into a game the play row keeps the card in play in sight: the first six cards stand at
// their places, 33 pixels apart from x 43; from the seventh on the row moves along, showing
// the five cards before it and the card in play in the sixth place, clear of the window's edge.
TEST_F(CardTable, FarIntoAGameTheCardInPlayStaysInSight) {
  CardGame& w = openAndDeal(1.0_usd);
  for (int position = 7; position <= 52; ++position)
    t.state().Deck[static_cast<size_t>(position)] = static_cast<int16_t>(position % 2 ? 13 : 26);
  constexpr int kSixthPlace = 33 * 6 + 10;
  GameState scratch;
  for (int position = 7; position <= 20; ++position) {
    SCOPED_TRACE(::testing::Message() << "position " << position);
    ASSERT_EQ(w.DealPosition, position);
    w.Command1Click();  // a king: higher wins
    const int place = std::min(33 * (position - 6) + 10, kSixthPlace);
    Surface card(kCardWidth, kCardHeight, kFelt);
    DrawCardFace(scratch, sheets, card, 0, 0, t.state().Deck[static_cast<size_t>(position)]);
    // Inside the rounded corners, which let the card beneath show.
    for (int y = 4; y < kCardHeight - 4; y += 7)
      for (int x = 4; x < kCardWidth - 4; x += 5)
        ASSERT_EQ(w.picture().pixel(place + x, 35 + y), card.pixel(x, y)) << x << "," << y;
    if (position >= 13) {
      // The card before it stands in the fifth place, its left strip showing.
      Surface before(kCardWidth, kCardHeight, kFelt);
      DrawCardFace(scratch, sheets, before, 0, 0,
                   t.state().Deck[static_cast<size_t>(position - 1)]);
      for (int y = 4; y < kCardHeight - 4; y += 7)
        for (int x = 4; x < 33; x += 4)
          ASSERT_EQ(w.picture().pixel(place - 33 + x, 35 + y), before.pixel(x, y));
    }
    const QImage played = w.picture().image().copy();  // and a repaint draws the same
    w.picture().clear();
    w.RepaintCards();
    ASSERT_EQ(w.picture().image(), played);
    w.Command3Click();
  }
}

// "You Lost" and "You Won!" end inside the window, clear of its last pixel columns.
TEST_F(CardTable, TheResultMessageHasRoomToTheRight) {
  for (bool higher : {false, true}) {
    CardGame& w = openAndDeal(1.0_usd);
    higher ? w.Command1Click() : w.Command2Click();  // a king at position 7
    w.show();
    const QImage shot = w.grab().toImage();
    int rightmost = -1;
    for (int y = 0; y < 25; ++y)
      for (int x = 200; x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (c.red() > 128 && c.green() < 100 && c.blue() < 100) rightmost = std::max(rightmost, x);
      }
    EXPECT_GT(rightmost, 0) << w.Label4->text().toStdString();
    EXPECT_LE(rightmost, shot.width() - 4) << w.Label4->text().toStdString();
    EXPECT_EQ(QFontMetrics(w.Label4->font()).boundingRect(w.Label4->text()).width() <
                  w.Label4->contentsRect().width(),
              true);
  }
}

// Enter plays the obvious next step: Higher once dealt, Take after a right guess (Double next
// in the tab order), Higher again after Double, OK after a loss. Captions stay as they are.
TEST_F(CardTable, EnterPlaysTheNextStepFromTheKeyboard) {
  CardGame& w = openAndDeal(1.0_usd);
  t.state().Deck[8] = 1;  // an ace: higher loses
  auto enter = [&w] {
    QWidget* focus = w.focusWidget();
    ASSERT_NE(focus, nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(focus, &release);
  };
  EXPECT_EQ(w.focusWidget(), w.Command1);
  EXPECT_TRUE(w.Command1->isDefault());
  enter();  // Higher: the king of diamonds wins
  EXPECT_EQ(t.state().SpinWin, 2.0_usd);
  EXPECT_EQ(w.focusWidget(), w.Command4);
  EXPECT_TRUE(w.Command4->isDefault());
  EXPECT_FALSE(w.Command3->isDefault());
  QWidget* next = w.Command4->nextInFocusChain();
  while (next != w.Command4 && !(next->focusPolicy() & Qt::TabFocus))
    next = next->nextInFocusChain();
  EXPECT_EQ(next, w.Command3);
  w.Command3Click();  // Double
  EXPECT_EQ(w.focusWidget(), w.Command1);
  EXPECT_TRUE(w.Command1->isDefault());
  enter();  // Higher on the ace: lost
  EXPECT_EQ(w.Label4->text(), QStringLiteral("You Lost"));
  EXPECT_EQ(w.focusWidget(), w.Command4);
  EXPECT_TRUE(w.Command4->isDefault());
  enter();  // OK
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(w.Command1->text(), QStringLiteral("Higher"));
  EXPECT_EQ(w.Command2->text(), QStringLiteral("Lower"));
  EXPECT_EQ(w.Command3->text(), QStringLiteral("Double"));
  EXPECT_EQ(w.Command4->text(), QStringLiteral("&OK"));
}

TEST(ShowCardGame, PlaysAGameModally) {
  TestGame t;
  t.state().Credits = 50_usd;
  t.state().SpinWin = 3.0_usd;
  bool clicked = false;
  testing::WhenModal([&clicked](QWidget* dialog) {
    testing::Pump(60);  // the deal comes 10 ms after the window opens
    clicked = testing::ClickButton(dialog, QStringLiteral("Higher")) &&
              testing::ClickButton(dialog, QStringLiteral("Take"));
  });
  ShowCardGame(t.game, nullptr);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(t.state().Credits, 56.0_usd);
  EXPECT_EQ(t.state().DoubleNothing, 3.0_usd);
}

}  // namespace
}  // namespace velmora
