// The Game History window: a sequence with rolls drawn from its record (a symbol's pixels, a
// winning line's colour), newest first with Previous and Next, sized to what the record holds,
// and closed by OK and Escape.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>
#include <map>
#include <vector>

#include "engine/GameHistory.h"
#include "history/History.h"
#include "platform/Palette.h"
#include "results/ResultsFixtures.h"
#include "support/ModalDriver.h"
#include "support/TestGame.h"
#include "windowkit/Accessibility.h"
#include "windowkit/WindowPlacement.h"
#include "windowkit/Zoom.h"

namespace velmora::testing {
namespace {

SpinRecord Screen(int reelMode, std::array<int16_t, 9> symbols) {
  SpinRecord spin;
  spin.reelMode = static_cast<int16_t>(reelMode);
  spin.symbols = symbols;
  return spin;
}

// Spin 41: three Bells across the top win line 1, Plums down the middle column line 5; then
// two Bar Rolls, the first with a win on line 1.
SequenceRecord WithRolls() {
  SequenceRecord r;
  r.spinNumber = 41;
  r.time = QDateTime(QDate(2026, 12, 20), QTime(21, 5, 9));
  r.coinValue = 0.25_usd;
  r.wager = 2_usd;
  r.lineCoins = {1, 1, 1, 1, 1, 1, 1, 1};
  r.bellsBefore = 3;
  r.bellsAfter = 2;
  r.cherriesBefore = r.cherriesAfter = 6;
  r.creditsBefore = 1000_usd;
  r.creditsAfter = 1003_usd;
  r.paid = Screen(0, {Bell, Plum, Bell, Grapes, Plum, Lemon, Watermelon, Plum, Cherry});
  r.paid.linePays[0] = 0;
  r.paid.linePays[4] = 10;
  r.paid.lineWins[4] = 2.5_usd;
  r.paid.win = 2.5_usd;
  r.paid.ending = WinEnding::Taken;
  r.paid.kept = 2.5_usd;
  r.rolls.push_back(
      Screen(2, {SingleBar, SingleBar, SingleBar, Blank, Lemon, Blank, Plum, Blank, Grapes}));
  r.rolls[0].linePays[0] = 10;
  r.rolls[0].win = 2.5_usd;
  r.rolls.push_back(Screen(2, {Blank, Lemon, Blank, Plum, Blank, Grapes, Blank, Blank, Blank}));
  return r;
}

// Seven Bar Rolls, each taken to the card game, with long card games.
SequenceRecord LongSequence() {
  SequenceRecord r = WithRolls();
  r.paid.lineWins[4] = 0.5_usd;
  r.rolls.clear();
  for (int k = 0; k < 7; ++k) {
    SpinRecord roll =
        Screen(2, {SingleBar, SingleBar, SingleBar, Blank, Lemon, Blank, Plum, Blank, Grapes});
    roll.linePays[0] = 10;
    roll.win = 4_usd;
    roll.ending = WinEnding::CardGame;
    roll.kept = k % 2 == 0 ? 0_usd : 8_usd;
    for (int c = 0; c < 15; ++c) roll.cards.push_back({12, true, true, 8_usd});
    r.rolls.push_back(roll);
  }
  return r;
}

struct HistoryFixture : ::testing::Test {
  TestGame tg;
};

TEST_F(HistoryFixture, ASequenceWithRollsIsDrawnFromItsRecord) {
  SequenceRecord older = WithRolls();
  older.spinNumber = 30;
  older.rolls.clear();
  tg.game.history.setRecords({WithRolls(), older});
  History window(tg.game);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Game History"));
  EXPECT_EQ(window.Label1->text(), QStringLiteral("1 of 2"));
  const Surface& s = window.surface();

  // Each wheel's 32-pixel symbol in its cell; the line through the middle column in its colour
  // where it crosses the gap between two cells, and no line where none won.
  for (int w = 0; w < 9; ++w) {
    const QPoint at = History::CellOf(w);
    EXPECT_EQ(s.pixel(at.x() + 3, at.y() + 3), SymbolTestColor(WithRolls().paid.symbols[w]))
        << "wheel " << w;
  }
  const QPoint top = History::CellCentreOf(1), middle = History::CellCentreOf(4);
  const int gapY = (top.y() + middle.y()) / 2;
  EXPECT_EQ(s.pixel(top.x(), gapY), PaletteColor(kPayLineColors[4])) << "line 5, its colour";
  const QPoint left = History::CellCentreOf(0);
  EXPECT_EQ(s.pixel((left.x() + top.x()) / 2, left.y()), qRgb(0, 0, 0)) << "line 1 won nothing";

  // The itemised texts: the heading, the ending, the counters and the roll's caption and win.
  auto printed = [&](const QString& text) {
    for (const PrintedText& p : window.printed().entries())
      if (p.text == text) return true;
    return false;
  };
  EXPECT_TRUE(printed(QStringLiteral("Spin #41")));
  EXPECT_TRUE(printed(QStringLiteral("20 Dec 2026  21:05:09")));
  EXPECT_TRUE(printed(QStringLiteral("Taken")));
  EXPECT_TRUE(printed(QStringLiteral("Bar Roll x 2")));
  EXPECT_TRUE(printed(QStringLiteral("$2.50")));
  EXPECT_TRUE(printed(QStringLiteral("no win")));
  const int withRolls = window.height();

  // Previous shows the older sequence, which has no rolls: a smaller window.
  EXPECT_FALSE(window.Command2->isEnabled());
  window.Command1->click();
  EXPECT_EQ(window.shown(), 1);
  EXPECT_EQ(window.Label1->text(), QStringLiteral("2 of 2"));
  EXPECT_FALSE(window.Command1->isEnabled());
  EXPECT_TRUE(window.Command2->isEnabled());
  EXPECT_LT(window.height(), withRolls);
  EXPECT_TRUE(printed(QStringLiteral("Spin #30")));
  window.Command2->click();
  EXPECT_EQ(window.shown(), 0);
  EXPECT_EQ(window.height(), withRolls);
  for (QPushButton* b : {window.Command1, window.Command2, window.Command3})
    EXPECT_TRUE(window.rect().contains(b->geometry())) << b->text().toStdString();
}

TEST_F(HistoryFixture, TheCardGameIsARowOfSmallCards) {
  SequenceRecord r = WithRolls();
  r.rolls.clear();
  const int plain = [&] {
    tg.game.history.setRecords({r});
    History window(tg.game);
    return window.height();
  }();
  r.paid.ending = WinEnding::CardGame;
  r.paid.cards = {{12, true, true, 5_usd}, {33, false, false, 0_usd}};
  r.paid.kept = 0_usd;
  tg.game.history.setRecords({r});
  History window(tg.game);
  EXPECT_GT(window.height(), plain);
  std::vector<QString> texts;
  for (const PrintedText& p : window.printed().entries()) texts.push_back(p.text);
  for (const char* text : {"Higher", "Lower", "Double or Nothing: lost"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromLatin1(text)), texts.end())
        << text;
}

// What a screen reader reads of a record: the same facts the window draws, in its order.
TEST_F(HistoryFixture, TheRecordIsReadableAsText) {
  SequenceRecord r = WithRolls();
  r.paid.ending = WinEnding::CardGame;
  r.paid.cards = {{12, true, true, 5_usd}, {33, false, false, 0_usd}};
  r.paid.kept = 0_usd;
  tg.game.history.setRecords({r});
  History window(tg.game);
  QAccessibleInterface* record =
      QAccessible::queryAccessibleInterface(const_cast<SpokenText*>(window.spokenRecord()));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->role(), QAccessible::StaticText);
  const QString text = record->text(QAccessible::Name);
  const char* parts[] = {
      "Spin #41, 20 Dec 2026  21:05:09.",
      "Line 1: Bell, Plum, Bell. Line 2: Grapes, Plum, Lemon. Line 3: Watermelon, Plum, Cherry.",
      "Coin value $0.25, wager $2.00.",
      "Line 5: Plum, Plum, Plum: $2.50.",
      "Total Won: $2.50, Double or Nothing: lost.",
      "Bells 3 to 2, Cherries 6 to 6.",
      "Credits before $1,000.00, after $1,003.00.",
      "Bar Roll x 2: Roll 1: Won $2.50. Roll 2: No win.",
      "Double or Nothing: $2.50 to nothing. Queen of Clubs, Higher, right; "
      "Seven of Diamonds, Lower, wrong."};
  qsizetype from = 0;
  for (const char* part : parts) {
    const qsizetype at = text.indexOf(QString::fromUtf8(part), from);
    EXPECT_GE(at, from) << part << "\n in: " << text.toStdString();
    if (at >= 0) from = at;
  }

  tg.game.history.setRecords({});
  History empty(tg.game);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<SpokenText*>(empty.spokenRecord()))
                ->text(QAccessible::Name),
            QStringLiteral("No spins played in this game yet."));
}

// A sequence the game file includes but whose record was lost between the two files' commits
// is shown by its number alone, as a record not kept.
TEST_F(HistoryFixture, ARecordNotKeptIsShownAsSuch) {
  SequenceRecord lost;
  lost.spinNumber = 42;
  lost.creditsAfter = 1001_usd;
  lost.kept = false;
  tg.game.history.setRecords({lost, WithRolls()});
  History window(tg.game);
  QStringList texts;
  for (const PrintedText& p : window.printed().entries()) texts.push_back(p.text);
  EXPECT_EQ(texts, (QStringList{QStringLiteral("Spin #42"), QStringLiteral("record not kept")}));
  EXPECT_EQ(window.Label1->text(), QStringLiteral("1 of 2"));
  window.Command1->click();
  EXPECT_EQ(window.shown(), 1);
  EXPECT_EQ(window.printed().entries().front().text, QStringLiteral("Spin #41"));
}

TEST_F(HistoryFixture, AnEmptyHistorySaysSoAndOkAndEscapeClose) {
  History empty(tg.game);
  EXPECT_EQ(empty.count(), 0);
  EXPECT_FALSE(empty.Command1->isEnabled());
  EXPECT_FALSE(empty.Command2->isEnabled());
  ASSERT_FALSE(empty.printed().entries().empty());
  EXPECT_EQ(empty.printed().entries().front().text,
            QStringLiteral("No spins played in this game yet."));
  // Only a title and a close box.
  const Qt::WindowFlags flags = empty.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

  tg.game.history.setRecords({WithRolls()});
  for (const bool escape : {false, true}) {
    bool closed = false;
    WhenModal([&closed, escape](QWidget* modal) {
      ASSERT_NE(qobject_cast<History*>(modal), nullptr);
      closed = true;
      if (escape) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(modal, &key);
      } else {
        ClickButton(modal, QStringLiteral("OK"));
      }
    });
    ShowHistory(tg.game, nullptr);  // returns once closed
    EXPECT_TRUE(closed);
  }
}

// Seven Bar Rolls, each taken to the card game, with long card games: the window fits the
// screen's room, the part under the summary scrolls and the buttons stay in view; no roll's
// caption touches its neighbour's; the facts line draws its arrows; a line's 50 cents reads
// 0.50, as in the results window.
TEST_F(HistoryFixture, ALongSequenceFitsTheScreenAndItsCaptionsKeepApart) {
  testing::FillTestDigitSheet(tg.game.graphics);
  tg.game.history.setRecords({LongSequence()});
  History window(tg.game);

  const int room = window.screen()->availableGeometry().height() - kFrameHeight;
  EXPECT_LE(window.height(), room);
  ASSERT_FALSE(window.scroll()->isHidden());
  EXPECT_EQ(window.scroll()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_GT(window.scroll()->widget()->height(), window.scroll()->height());
  EXPECT_GE(window.scroll()->width(), History::kClientWidth);  // the bar beside, not over it
  for (QPushButton* b : {window.Command1, window.Command2, window.Command3})
    EXPECT_TRUE(window.rect().contains(b->geometry())) << b->text().toStdString();

  // The roll captions, row by row, left to right: each ends before the next begins.
  std::map<int, std::vector<const PrintedText*>> rows;
  for (const PrintedText& p : window.printed().entries()) {
    if (p.text == QStringLiteral("$4.00") || p.text == QStringLiteral("kept $8.00") ||
        p.text == QStringLiteral("doubled, lost"))
      rows[p.y].push_back(&p);
  }
  int captions = 0;
  for (auto& [y, row] : rows) {
    std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x < b->x; });
    for (size_t k = 1; k < row.size(); ++k)
      EXPECT_GE(row[k]->x - row[k - 1]->right(), 4)
          << row[k - 1]->text.toStdString() << " at " << y;
    captions += static_cast<int>(row.size());
  }
  EXPECT_EQ(captions, 14);

  // The facts line in three pieces with an arrow drawn between each two.
  const auto& entries = window.printed().entries();
  const auto coin = std::find_if(entries.begin(), entries.end(), [](const PrintedText& p) {
    return p.text.startsWith(QStringLiteral("Coin value"));
  });
  ASSERT_NE(coin, entries.end());
  ASSERT_LT(coin + 2, entries.end());
  EXPECT_TRUE(coin->text.endsWith(QStringLiteral("Bells 3")));
  EXPECT_TRUE((coin + 1)->text.startsWith(QStringLiteral("2 ")));
  EXPECT_EQ((coin + 2)->text, QStringLiteral("6"));
  for (const PrintedText& p : entries) EXPECT_FALSE(p.text.contains(QChar(0x2192)));
  bool shaft = false;
  for (int y = coin->y; y < coin->y + 14; ++y)
    shaft =
        shaft || window.surface().pixel((coin->right() + (coin + 1)->x) / 2, y) == PaletteColor(15);
  EXPECT_TRUE(shaft) << "an arrow between Bells 3 and 2";

  EXPECT_EQ(testing::ReadDigits(tg.game, window.surface(), 150 + 225 + 82, 40, 7),
            QStringLiteral("___0.50"));
}

// At the machine's zoom the same window still fits the screen, its record scrolling under the
// summary, or with it when the zoom leaves too little room (the test screen is 800 x 600).
TEST_F(HistoryFixture, ALongSequenceFitsTheScreenAtTheMachinesZoom) {
  tg.game.history.setRecords({LongSequence()});
  struct Case {
    double zoom;
    bool summaryScrolls;
  };
  for (const Case c : {Case{1.5, false}, Case{2.0, true}, Case{3.0, true}}) {
    SCOPED_TRACE(c.zoom);
    SetMachineZoom(c.zoom);
    struct BackToOne {
      ~BackToOne() { SetMachineZoom(1.0); }
    } backToOne;
    History window(tg.game);
    const int room = window.screen()->availableGeometry().height() - kFrameHeight;
    EXPECT_LE(window.height(), room);
    ASSERT_FALSE(window.scroll()->isHidden());
    EXPECT_GT(window.scroll()->widget()->height(), window.scroll()->height());
    EXPECT_EQ(window.scroll()->y() == 0, c.summaryScrolls);
    EXPECT_GE(window.scroll()->width(), static_cast<int>(History::kClientWidth * c.zoom));
    for (QPushButton* b : {window.Command1, window.Command2, window.Command3})
      EXPECT_TRUE(window.rect().contains(b->geometry())) << b->text().toStdString();
    // The scrolled part is the surface from the first row it holds, device pixel for pixel.
    const QImage shown =
        window.scroll()->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int top = c.summaryScrolls ? 0 : 288;
    const QImage expected =
        window.surface()
            .image()
            .copy(0, static_cast<int>(top * c.zoom), shown.width(), shown.height())
            .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, expected);
  }
}

}  // namespace
}  // namespace velmora::testing
