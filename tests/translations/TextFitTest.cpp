// Every window in every language: each text fits its control (measured with the control's own
// font), painted texts stay inside their surface, clear of each other and of the boxes beside
// them, and under the pseudo-translation no English text is left on screen; the keyboard list
// names each window's keys as its captions give them in the language. With
// VELMORA_TEXT_SHOTS naming a folder, every window checked is also written there as a PNG image.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QTranslator>
#include <memory>
#include <optional>

#include "cardgame/CardArt.h"
#include "cardgame/CardGame.h"
#include "engine/GameHistory.h"
#include "engine/Procedures.h"
#include "engine/RealityCheck.h"
#include "engine/SpokenSpin.h"
#include "history/History.h"
#include "infowindows/About.h"
#include "infowindows/HelpViewer.h"
#include "infowindows/KeyboardShortcuts.h"
#include "infowindows/SessionChart.h"
#include "infowindows/Stats.h"
#include "loadsave/LoadSave.h"
#include "mainwindow/Dialogs.h"
#include "mainwindow/Slots.h"
#include "persistence/GameFile.h"
#include "platform/Translations.h"
#include "results/PayChart.h"
#include "results/Payoffs.h"
#include "support/ModalDriver.h"
#include "support/TestGame.h"
#include "surface/Surface.h"
#include "windowkit/WindowPlacement.h"

namespace velmora {
namespace {

using testing::TestGame;

// A text as the control shows it: the & of a mnemonic is not drawn.
QString Shown(const QString& text) {
  QString shown = text;
  shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
  return shown;
}

// What is shown untranslated by design: the game's and the maker's names and address.
const char* const kNames[] = {"Velmora Video Slots",           "Velmora Games",
                              "1200 Nowhere Parkway, Suite 7", "Fictionville, ZZ 00000",
                              "www.velmora.example.com",       "Velmora"};

// The English words left in a pseudo-translated text: everything outside its [...] parts that
// is not a name.
QString EnglishLeft(const QString& text) {
  QString rest = text;
  for (const char* name : kNames) rest.remove(QString::fromUtf8(name));
  const QRegularExpression bracketed(QStringLiteral("\\[[^\\[\\]]*\\]"));
  while (rest.contains(bracketed)) rest.remove(bracketed);
  QStringList words;
  const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
  for (auto it = word.globalMatch(rest); it.hasNext();) words << it.next().captured();
  return words.join(QLatin1Char(' '));
}

// The catalogue a test runs under: English (none), the pseudo-translation or a shipped language.
class Language : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    const QString name = QString::fromLatin1(GetParam());
    if (name == QLatin1String("pseudo")) {
      pseudo_ = true;
      ASSERT_TRUE(pseudoCatalogue_.load(QStringLiteral(VELMORA_PSEUDO_QM)));
      QCoreApplication::installTranslator(&pseudoCatalogue_);
    } else {
      translations_.emplace(QStringList{name});
      ASSERT_EQ(translations_->language(), name);
    }
    tg.state().WindowsDir = home.path() + QLatin1Char('/');
    tg.state().AppPath = home.path();
    InitializeRun(tg.game, home.path(), home.path());
    LoadCardArt(tg.game.cards);
    NewGameCommand(tg.game);
  }
  void TearDown() override {
    if (pseudo_) QCoreApplication::removeTranslator(&pseudoCatalogue_);
  }

  void checkText(const QString& text, const QString& where) {
    if (pseudo_) {
      EXPECT_EQ(EnglishLeft(text), QString())
          << where.toStdString() << ": \"" << text.toStdString() << '"';
    }
  }

  // Every visible label and button of `window` holds its text; with the pseudo-translation,
  // every text it shows is translated. `untranslated` are controls showing what the player
  // named.
  void checkWindow(QWidget* window, const QString& where,
                   const QList<const QWidget*>& untranslated = {}) {
    window->show();
    QCoreApplication::processEvents();
    keepShot(window, where);
    checkText(window->windowTitle(), where + QStringLiteral(" title"));
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(window) || untranslated.contains(w)) continue;
      const QString name =
          where + QLatin1Char(' ') + QString::fromLatin1(w->metaObject()->className());
      // What a screen reader says of the control is the player's language too.
      checkText(w->accessibleName(), name + QStringLiteral(" accessible name"));
      checkText(w->accessibleDescription(), name + QStringLiteral(" accessible description"));
      if (auto* table = qobject_cast<QTableWidget*>(w)) {
        checkTable(table, name);
      } else if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty()) continue;
        checkText(label->text(), name);
        checkLabel(label, name);
      } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        checkText(button->text(), name);
        checkButton(button, name);
      } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
        checkText(box->toPlainText(), name);
      } else if (auto* browser = qobject_cast<QTextBrowser*>(w)) {
        checkText(browser->toPlainText(), name);
      } else if (auto* bar = qobject_cast<QToolBar*>(w)) {
        for (QAction* action : bar->actions()) checkText(action->text(), name);
      }
    }
  }

  // With VELMORA_TEXT_SHOTS naming a folder, each window checked is written there as a PNG image
  // to look at, named by its language and place.
  void keepShot(QWidget* window, const QString& where) {
    const QString folder = qEnvironmentVariable("VELMORA_TEXT_SHOTS");
    if (folder.isEmpty()) return;
    QString name = QStringLiteral("%1-%2-%3.png")
                       .arg(QString::fromLatin1(GetParam()), where)
                       .arg(++shots_, 2, 10, QLatin1Char('0'));
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("_"));
    window->grab().save(QDir(folder).filePath(name));
  }

  // A table's cells and column titles: translated, and each whole in its column (a cell's text
  // is not cut short with "..."). The cells of `keysColumn` name keys in Qt's own words (its
  // catalogue, not ours, translates them), so the pseudo-translation leaves them English.
  void checkTable(const QTableWidget* table, const QString& where, int keysColumn = -1) {
    const QStyle* style = table->style();
    const int cellMargin =
        2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    const int titleMargin = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table);
    const QFontMetrics cells(table->font());
    const QFontMetrics titles(table->horizontalHeader()->font());
    for (int c = 0; c < table->columnCount(); ++c) {
      const int width = table->columnWidth(c);
      if (const QTableWidgetItem* title = table->horizontalHeaderItem(c)) {
        checkText(title->text(), where + QStringLiteral(" column title"));
        if (checksFit()) {
          EXPECT_LE(titles.horizontalAdvance(title->text()) + titleMargin, width)
              << where.toStdString() << ": \"" << title->text().toStdString()
              << "\" is wider than its column";
        }
      }
      for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem* item = table->item(r, c);
        if (!item) continue;
        if (c != keysColumn) checkText(item->text(), where + QStringLiteral(" cell"));
        if (!checksFit()) continue;
        EXPECT_LE(cells.horizontalAdvance(item->text()) + cellMargin, width)
            << where.toStdString() << ": \"" << item->text().toStdString()
            << "\" is wider than its column";
      }
    }
  }

  // A chart's painted texts: translated, inside the chart, clear of each other and of the marks
  // and legend samples beside them.
  void checkChart(const ChartPlan& plan, const QFont& font, const QString& where) {
    const QFontMetricsF metrics(font);
    std::vector<QRectF> boxes;
    for (const ChartText& t : plan.texts) {
      checkText(t.text, where);
      const double width = metrics.horizontalAdvance(t.text);
      const double x = t.anchor < 0    ? t.at.x()
                       : t.anchor == 0 ? t.at.x() - width / 2
                                       : t.at.x() - width;
      boxes.emplace_back(x, t.at.y() - metrics.ascent(), width,
                         metrics.ascent() + metrics.descent());
    }
    if (!checksFit()) return;
    // The legend's samples and the Borrow marks; the grid and the credits stay in the plot.
    std::vector<QRectF> marks;
    for (const ChartLine& l : plan.lines) {
      if (l.from.y() == l.to.y() && l.from.y() > plan.plot.bottom())
        marks.push_back(QRectF(l.from, l.to).normalized().adjusted(0, -1, 0, 1));
    }
    for (const QPointF& b : plan.borrows) marks.emplace_back(b.x() - 5, b.y(), 10, 9);
    const QRectF chart(0, 0, plan.width, plan.height);
    for (size_t i = 0; i < boxes.size(); ++i) {
      const std::string text =
          where.toStdString() + ": \"" + plan.texts[i].text.toStdString() + '"';
      EXPECT_TRUE(chart.contains(boxes[i])) << text << " runs outside the chart";
      for (size_t k = i + 1; k < boxes.size(); ++k) {
        EXPECT_FALSE(boxes[i].intersects(boxes[k]))
            << text << " overlaps \"" << plan.texts[k].text.toStdString() << '"';
      }
      for (const QRectF& mark : marks)
        EXPECT_FALSE(boxes[i].intersects(mark)) << text << " runs into a mark beside it";
    }
  }

  // The fit of the fixed boxes is checked in the real languages: the pseudo-translation's 40 %
  // more would need boxes larger than the English layout has, which stays as it is.
  bool checksFit() const { return !pseudo_; }

  void checkLabel(const QLabel* label, const QString& where) {
    if (!checksFit()) return;
    const QFontMetrics metrics(label->font());
    // What the window shows of the label: a label may reach past its window's edge.
    const QRect shown = label->contentsRect() &
                        QRect(label->mapFromParent(QPoint(0, 0)), label->parentWidget()->size());
    const QRect box = shown;
    const QString text = Shown(label->text());
    if (label->wordWrap()) {
      EXPECT_LE(label->heightForWidth(label->width()), box.bottom() + 1)
          << where.toStdString() << ": \"" << text.toStdString()
          << "\" wraps to more lines than fit";
      return;
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
      EXPECT_LE(metrics.horizontalAdvance(line), box.width())
          << where.toStdString() << ": \"" << line.toStdString() << "\" is wider than its label";
    }
    EXPECT_LE(metrics.height() * lines.size(), box.height() + 2) << where.toStdString();
  }

  void checkButton(const QPushButton* button, const QString& where) {
    if (!checksFit()) return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int width = QFontMetrics(button->font()).horizontalAdvance(Shown(button->text()));
    EXPECT_LE(width, contents.width())
        << where.toStdString() << ": \"" << button->text().toStdString()
        << "\" is wider than its button";
  }

  // The menus: every title translated, and the bar's menus in one row.
  void checkMenus(QMenuBar* bar, const QString& where) {
    const QList<QAction*> menus = bar->actions();
    for (QAction* menu : menus) {
      checkText(menu->text(), where);
      if (menu->menu()) checkMenuItems(menu->menu(), where);
      if (!checksFit()) continue;
      EXPECT_EQ(bar->actionGeometry(menu).top(), bar->actionGeometry(menus.front()).top())
          << where.toStdString() << ": \"" << menu->text().toStdString()
          << "\" wraps to a second row";
      EXPECT_LE(bar->actionGeometry(menu).right(), bar->width()) << where.toStdString();
    }
  }
  void checkMenuItems(QMenu* menu, const QString& where) {
    for (QAction* item : menu->actions()) {
      // The coin values and amounts of money keep the machine's dollar format.
      if (!item->text().startsWith(QLatin1Char('$')) && !item->text().front().isDigit())
        checkText(item->text(), where + QStringLiteral(" menu"));
      if (item->menu()) checkMenuItems(item->menu(), where);
    }
  }

  // A hand-drawn surface's texts: translated, inside the surface, apart from each other, and
  // no wider than `widest` allows for the texts beside a box (by their English source).
  struct Widest {
    const char* context;
    const char* source;
    int width;
    const char* arg = nullptr;  // the figure the text is shown with, if it takes one
  };
  void checkPrinted(const TextLog& log, QSize surface, const QString& where,
                    std::initializer_list<Widest> widest = {}) {
    const auto& entries = log.entries();
    auto boxOf = [](const PrintedText& e) {
      // The ink of a line of text: about its point size high, from its top.
      return QRect(e.x, e.y, std::max(1, e.width - 1), std::max(1, qRound(e.points)));
    };
    for (size_t i = 0; i < entries.size(); ++i) {
      const PrintedText& e = entries[i];
      const std::string text = where.toStdString() + ": \"" + e.text.toStdString() + '"';
      checkText(e.text, where);
      if (!checksFit()) continue;
      EXPECT_TRUE(QRect(QPoint(0, 0), surface).contains(boxOf(e)))
          << text << " runs outside the window";
      for (size_t k = i + 1; k < entries.size(); ++k) {
        EXPECT_FALSE(boxOf(e).intersects(boxOf(entries[k])))
            << text << " overlaps \"" << entries[k].text.toStdString() << '"';
      }
      for (const Widest& w : widest) {
        QString shown = QCoreApplication::translate(w.context, w.source);
        if (w.arg) shown = shown.arg(QString::fromLatin1(w.arg));
        if (e.text == shown) {
          EXPECT_LE(e.width, w.width) << text << " runs into the box beside it";
        }
      }
    }
  }

  QTemporaryDir home;
  TestGame tg;
  bool pseudo_ = false;
  int shots_ = 0;
  QTranslator pseudoCatalogue_;
  std::optional<Translations> translations_;
};

TEST_P(Language, TheMainWindow) {
  Slots window(tg.game);
  window.Load();
  checkWindow(&window, QStringLiteral("main window"));
  for (const char* roll : {"Cherry Roll", "Bar Roll"}) {
    window.ShowRollCaption(QCoreApplication::translate("SpinControl", roll), 0);
    checkWindow(&window, QStringLiteral("main window in a roll"));
  }
  window.HideRollCaption();
  checkMenus(window.menuBar(), QStringLiteral("main window"));
  // The status panel's captions, painted in the face's 8-point bold: Coin Value and Wager share
  // the row from the panel's left edge (458) to its right (605), and Bell Pool ends at 100.
  Surface face(10, 10);
  face.setFont(FontSpec{QStringLiteral("MS Sans Serif"), 8, true, false});
  auto width = [&](const char* source) {
    const QString text = QCoreApplication::translate("MachineFace", source);
    checkText(text, QStringLiteral("status panel"));
    return face.textWidth(text);
  };
  const int coinValue = width("Coin Value:"), wager = width("Wager:"), credits = width("Credits:"),
            spins = width("Spins:"), pool = width("Bell Pool:");
  if (!checksFit()) return;
  EXPECT_LE(coinValue + 6 + wager, 605 - 458);
  EXPECT_LE(credits, 605 - 458);
  EXPECT_LE(spins, 605 - 458);
  EXPECT_LE(pool, 100 - 3);
}

TEST_P(Language, TheResultsWindow) {
  GameState& s = tg.state();
  // The longest sentences: nine sevens at the largest wager.
  s.Wager = 64_usd;
  s.CoinValue = 1_usd;
  s.LineWins.fill(0);
  s.LineWins[0] = 15;
  s.SevenCount = 9;
  s.FruitCount = 9;
  s.Bells = 0;
  s.BonusPool[0] = 123.5_usd;
  s.SpinWin = 500_usd;
  {
    Payoffs window(tg.game);
    checkWindow(&window, QStringLiteral("results"));
    checkPrinted(window.printed(), window.surface().image().size(), QStringLiteral("results"),
                 {{"velmora::Payoffs", "Sevens", 145 - 10 - 2},
                  {"velmora::Payoffs", "All Fruit", 166 - 10 - 2},
                  {"velmora::Payoffs", "Bell Pool", 166 - 10 - 2},
                  {"velmora::Payoffs", "Total Won:", 444 - 330 - 2}});
  }
  for (int sevens : {1, 9}) {
    s.ReelMode = kBarRollReels;
    s.TripleSevenCount = static_cast<int16_t>(sevens);
    Payoffs window(tg.game);
    checkPrinted(window.printed(), window.surface().image().size(), QStringLiteral("roll results"));
  }
}

TEST_P(Language, TheChartsBothPages) {
  PayChart window(tg.game);
  for (int page = 0; page < 2; ++page) {
    checkWindow(&window, QStringLiteral("charts"));
    window.repaint();
    checkPrinted(window.printed(), window.surface().image().size(), QStringLiteral("charts"),
                 {{"velmora::PayChart", "Winning Lines", 248 - 50},
                  {"velmora::PayChart", "Cherry Rolls", 248 - 60},
                  {"velmora::PayChart", "Each", 180 - 100 - 2}});
    window.Command1Click(0);
  }
}

TEST_P(Language, TheCardGameDealtWonAndLost) {
  // Every draw 0: the king is in play and an ace comes next, so Lower wins and Higher loses.
  for (bool win : {true, false}) {
    tg.state().SpinWin = 2.5_usd;
    CardGame window(tg.game);
    window.Timer1Tick();
    checkWindow(&window, QStringLiteral("card game"));
    if (win)
      window.Command2Click();
    else
      window.Command1Click();
    checkWindow(&window, win ? QStringLiteral("card game after Lower")
                             : QStringLiteral("card game after Higher"));
  }
}

TEST_P(Language, TheSmallDialogs) {
  {
    WinStop window;
    checkWindow(&window, QStringLiteral("win stop"));
  }
  {
    CustomBanner window(tg.state().BannerText);
    checkWindow(&window, QStringLiteral("banner text"));
    // The built-in banner text is the game's, so it speaks the player's language too.
    checkText(tg.state().BannerText, QStringLiteral("banner"));
  }
  {
    Stats window(tg.state());
    checkWindow(&window, QStringLiteral("statistics"));
  }
  {
    About window(tg.state(), QIcon());
    for (int panel = 0; panel < 3; ++panel) {
      window.Command2[static_cast<size_t>(panel)]->click();
      checkWindow(&window, QStringLiteral("about"));
    }
  }
  InitGameFile(tg.game);
  for (bool save : {false, true}) {
    LoadSave window(tg.game, save ? LoadSave::tr("Save a Game") : LoadSave::tr("Load a Game"));
    // The slot buttons show the names the games were saved under.
    QList<const QWidget*> names(window.Command1.begin(), window.Command1.end());
    if (save) window.Command1Click(0);
    checkWindow(&window, save ? QStringLiteral("save") : QStringLiteral("load"), names);
  }
  {
    HelpViewer viewer;
    viewer.openContents(home.path());  // no manual there: the page that says so
    checkWindow(&viewer, QStringLiteral("manual"));
  }
}

TEST_P(Language, TheMessagesOfTheMachine) {
  GameState& s = tg.state();
  SpinCommand(tg.game);  // no wager placed
  s.Credits = 1_usd;
  BetCommand(tg.game, 8);  // more than the credits
  s.Credits = 1000_usd;
  s.Wager = s.MaxWager - s.CoinValue;
  BetCommand(tg.game, 8);  // past 64 coins
  s.Credits = Money::Max();
  BorrowCommand(tg.game, 0);  // the credits can hold no more
  ASSERT_EQ(tg.window.messages.size(), 4);
  for (const QString& message : tg.window.messages) checkText(message, QStringLiteral("message"));
}

TEST_P(Language, TheKeyboardShortcuts) {
  KeyboardShortcuts window;
  checkWindow(&window, QStringLiteral("keyboard shortcuts"), {window.Table1});
  checkTable(window.Table1, QStringLiteral("keyboard shortcuts"), 1);
  // No key is named twice in a row, as where a language names Return and Enter alike.
  for (int r = 0; r < window.Table1->rowCount(); ++r) {
    QStringList names =
        window.Table1->item(r, 1)->text().split(QCoreApplication::translate("Keys", " or "));
    const qsizetype count = names.size();
    EXPECT_EQ(names.removeDuplicates(), 0)
        << window.Table1->item(r, 1)->text().toStdString() << " (" << count << " names)";
  }
  if (!checksFit()) return;
  // On a screen 1024 pixels wide the whole list is in view, no column scrolled out of it.
  window.resize(1024 - kFrameWidth, window.height());
  QCoreApplication::processEvents();
  int columns = 0;
  for (int c = 0; c < window.Table1->columnCount(); ++c) columns += window.Table1->columnWidth(c);
  EXPECT_LE(columns, window.Table1->viewport()->width());
}

// The list names the keys each window has in the player's language: every Alt+letter of the
// machine's menu titles and of the dialogs' buttons, and the Help menu's letter for the list.
TEST_P(Language, TheKeyboardShortcutsNameTheKeysOfEachWindow) {
  const KeyboardShortcuts list;
  auto listed = [&](const char* window, const QKeySequence& key) {
    const QString name = QCoreApplication::translate("Keys", window);
    const QString shown = key.toString(QKeySequence::NativeText);
    for (int r = 0; r < list.Table1->rowCount(); ++r) {
      if (list.Table1->item(r, 0)->text() != name) continue;
      const QString keys = list.Table1->item(r, 1)->text();
      if (keys.split(QCoreApplication::translate("Keys", " or ")).contains(shown)) return true;
    }
    return false;
  };
  Slots window(tg.game);
  for (QAction* menu : window.menuBar()->actions()) {
    EXPECT_TRUE(listed("Machine", QKeySequence::mnemonic(menu->text())))
        << menu->text().toStdString();
  }
  const QKeySequence listKey = QKeySequence::mnemonic(window.mnuKeys->text());
  ASSERT_FALSE(listKey.isEmpty());
  EXPECT_TRUE(listed("Help menu", QKeySequence(listKey[0].key())))
      << listKey.toString().toStdString();

  InitGameFile(tg.game);
  struct Case {
    const char* window;
    std::unique_ptr<QWidget> widget;
  };
  std::vector<Case> cases;
  cases.push_back({"Spin results", std::make_unique<Payoffs>(tg.game)});
  cases.push_back({"Payoff Charts", std::make_unique<PayChart>(tg.game)});
  auto bonusPage = std::make_unique<PayChart>(tg.game);
  bonusPage->Command1Click(0);  // its button now goes back to the payoff chart
  cases.push_back({"Payoff Charts", std::move(bonusPage)});
  cases.push_back({"Statistics", std::make_unique<Stats>(tg.state())});
  cases.push_back({"About", std::make_unique<About>(tg.state(), QIcon())});
  cases.push_back(
      {"Load and Save", std::make_unique<LoadSave>(tg.game, LoadSave::tr("Load a Game"))});
  cases.push_back({"Win Stop Value", std::make_unique<WinStop>()});
  cases.push_back({"Change the Banner Text", std::make_unique<CustomBanner>(QString())});
  cases.push_back({"Game History", std::make_unique<History>(tg.game)});
  for (const Case& c : cases) {
    for (const QPushButton* button : c.widget->findChildren<QPushButton*>()) {
      const QKeySequence key = QKeySequence::mnemonic(button->text());
      if (!key.isEmpty() && button->isVisibleTo(c.widget.get())) {
        EXPECT_TRUE(listed(c.window, key)) << c.window << ": " << button->text().toStdString();
      }
    }
  }
}

// A session of 240 spin sequences with two Borrows, at amounts as long as the chart shows.
std::vector<SessionPoint> PlayedSession() {
  std::vector<SessionPoint> points;
  Money credits = 1000_usd, borrowed;
  for (int i = 0; i < 240; ++i) {
    SessionPoint p;
    p.spinNumber = i + 1;
    if (i == 80 || i == 160) {
      borrowed += 1000_usd;
      credits += 1000_usd;
    }
    p.borrowed = borrowed;
    p.wager = 16_usd;
    p.creditsBefore = credits;
    credits = credits - p.wager + (i % 7 == 0 ? 40_usd : Money());
    p.creditsAfter = credits;
    p.playedMs = int64_t{i} * 20000;
    points.push_back(p);
  }
  return points;
}

TEST_P(Language, TheSessionChart) {
  QFont font = SansSerifFont(8.25, false);
  {
    SessionChart window(tg.game, nullptr);  // nothing played yet
    checkWindow(&window, QStringLiteral("empty session chart"));
    font.setPixelSize(static_cast<int>(window.chartView->plan().fontPixels));
    checkChart(window.chartView->plan(), font, QStringLiteral("empty session chart"));
  }
  tg.game.session.setPoints(PlayedSession(), tg.clock.now);
  tg.state().Wager = 16_usd;
  tg.state().CoinValue = 1_usd;
  SessionChart window(tg.game, nullptr);
  checkWindow(&window, QStringLiteral("session chart"));
  checkChart(window.chartView->plan(), font, QStringLiteral("session chart"));
  // The simulator's chart at its own size.
  checkChart(PlanSessionChart(PlayedSession(), 800, 450), font, QStringLiteral("chart image"));
  // One coin in use, and none.
  for (Money wager : {1_usd, Money()}) {
    tg.state().Wager = wager;
    tg.state().LastBet = Money();
    window.refresh();
    checkWindow(&window, QStringLiteral("session chart"));
  }
}

TEST_P(Language, TheRealityCheck) {
  Slots window(tg.game);
  window.Load();
  tg.clock.advance(65 * 60 * 1000);  // an hour and five minutes into the session
  const QString text = RealityCheckText(tg.game);
  bool shown = false;
  testing::WhenModal([&](QWidget* box) {
    shown = true;
    checkWindow(box, QStringLiteral("reality check"));
    EXPECT_TRUE(
        testing::ClickButton(box, QCoreApplication::translate("velmora::Slots", "Keep Playing")));
  });
  EXPECT_TRUE(window.ShowRealityCheck(text));
  EXPECT_TRUE(shown);
}

SequenceRecord PlayedSequence() {
  SequenceRecord r;
  r.spinNumber = 1041;
  r.time = QDateTime(QDate(2026, 9, 20), QTime(21, 5, 9));
  r.coinValue = 1_usd;
  r.wager = 64_usd;
  r.lineCoins = {64, 0, 0, 0, 0, 0, 0, 0};
  r.bellsBefore = 3;
  r.bellsAfter = 2;
  r.cherriesBefore = 6;
  r.cherriesAfter = 5;
  r.creditsBefore = 1000_usd;
  r.creditsAfter = 1003_usd;
  r.paid.symbols = {Bell, Bell, Bell, Grapes, Plum, Lemon, Watermelon, Plum, Cherry};
  r.paid.linePays[0] = 15;
  r.paid.lineWins[0] = 960_usd;
  r.paid.sevens = 10_usd;
  r.paid.allFruit = 20_usd;
  r.paid.pool = 30_usd;
  r.paid.win = 1020_usd;
  r.paid.ending = WinEnding::CardGame;
  r.paid.cards = {{12, true, true, 2040_usd}, {30, false, true, 4080_usd}, {5, true, false, 0_usd}};
  for (int k = 0; k < 7; ++k) {
    SpinRecord roll;
    roll.reelMode = 1;
    roll.symbols = {Cherry, Cherry, Cherry, Blank, Lemon, Blank, Plum, Blank, Grapes};
    if (k % 2 == 0) {
      roll.linePays[0] = 10;
      roll.win = 640_usd;
      roll.ending = WinEnding::CardGame;
      roll.kept = k == 0 ? 1280_usd : 0_usd;
      roll.cards = {{20, false, k == 0, k == 0 ? 1280_usd : 0_usd}};
    }
    r.rolls.push_back(roll);
  }
  return r;
}

TEST_P(Language, WhatTheScreenReaderSays) {
  SpinRecord win = PlayedSequence().paid;
  checkText(SpokenOutcome(win), QStringLiteral("spoken win"));
  SpinRecord loss = win;
  loss.linePays = {};
  loss.lineWins = {};
  loss.sevens = loss.allFruit = loss.pool = loss.win = Money();
  checkText(SpokenOutcome(loss), QStringLiteral("spoken loss"));
  for (int line = 0; line < kLines; ++line)
    checkText(SpokenLinePay(win, line), QStringLiteral("spoken line"));
}

TEST_P(Language, TheGameHistory) {
  {
    History window(tg.game);
    checkWindow(&window, QStringLiteral("empty history"));
    checkPrinted(window.printed(), window.surface().image().size(),
                 QStringLiteral("empty history"));
  }
  GameHistory& history = tg.game.history;
  {
    SequenceRecord lost;  // a sequence whose record never reached the history file
    lost.spinNumber = 1042;
    lost.creditsAfter = 1003_usd;
    lost.kept = false;
    history.setRecords({lost});
    History window(tg.game);
    checkWindow(&window, QStringLiteral("history, record not kept"));
    checkPrinted(window.printed(), window.surface().image().size(),
                 QStringLiteral("history, record not kept"));
  }
  history.setRecords({PlayedSequence()});
  History window(tg.game);
  checkWindow(&window, QStringLiteral("history"));
  checkPrinted(window.printed(), window.surface().image().size(), QStringLiteral("history"),
               {{"velmora::History", "Sevens", 72},
                {"velmora::History", "All Fruit", 72},
                {"velmora::History", "Bell Pool", 72},
                {"velmora::History", "Total Won:", 108},
                {"velmora::History", "Credits before", 108},
                {"velmora::History", "after", 48},
                {"velmora::History", "%1 coins", 56, "64"}});
}

INSTANTIATE_TEST_SUITE_P(EveryCatalogue, Language,
                         ::testing::Values("en", "pseudo", "de", "fr", "es", "it"));

}  // namespace
}  // namespace velmora
