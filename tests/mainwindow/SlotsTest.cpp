// The main window: its menus, their check marks, what stays live during a spin, and the keys
// and picture buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStyleOptionMenuItem>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "cardgame/CardGame.h"
#include "engine/Procedures.h"
#include "history/History.h"
#include "infowindows/About.h"
#include "infowindows/KeyboardShortcuts.h"
#include "infowindows/SessionChart.h"
#include "infowindows/Stats.h"
#include "loadsave/LoadSave.h"
#include "mainwindow/Dialogs.h"
#include "mainwindow/Slots.h"
#include "platform/ProfileFile.h"
#include "results/PayChart.h"
#include "results/Payoffs.h"
#include "support/ModalDriver.h"
#include "support/TestGame.h"
#include "windowkit/DialogButtons.h"
#include "windowkit/KeyTable.h"

namespace velmora {
namespace {

using testing::TestGame;

struct SlotsFixture : ::testing::Test {
  SlotsFixture() {
    tg.state().WindowsDir = home.path() + QLatin1Char('/');
    tg.state().AppPath = home.path();
    window = std::make_unique<Slots>(tg.game);
    window->Load();
  }
  QStringList titles(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
  }
  QStringList checked(const auto& items) {
    QStringList out;
    for (QAction* a : items)
      if (a->isChecked()) out << a->text();
    return out;
  }
  QTemporaryDir home;
  TestGame tg;
  std::unique_ptr<Slots> window;
};

TEST_F(SlotsFixture, MenusInTheirOrderWithTheirStartChecks) {
  QStringList bar;
  for (QAction* a : window->menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, (QStringList{"&File", "&Options", "&View", "&Bank", "&Auto Play", "&Help"}));
  EXPECT_EQ(titles(window->menuView),
            (QStringList{"100 %", "150 %", "200 %", "300 %", "-", "Full Screen"}));
  EXPECT_EQ(checked(window->mnuZoom), QStringList{"100 %"});
  EXPECT_FALSE(window->mnuFullScreen->isChecked());
  EXPECT_EQ(window->mnuFullScreen->shortcut(), QKeySequence(Qt::Key_F11));
  EXPECT_EQ(titles(window->menu0), (QStringList{"New Game", "-", "Load ", "Save", "-", "Statistics",
                                                "Game &History", "Session &Chart", "-", "Quit"}));
  EXPECT_EQ(titles(window->menu1),
            (QStringList{"Bet Amount", "Digit Colors", "Pay Lines", "Banner", "Banner Text",
                         "Spin Speed", "Sound", "Reality Check"}));
  EXPECT_EQ(titles(window->menu4),
            (QStringList{"About", "-", "Manual", "&Keyboard Shortcuts", "-", "Payoff Charts"}));
  EXPECT_EQ(checked(window->mnuBet), QStringList{QString::fromUtf8("25\u00a2")});
  EXPECT_EQ(checked(window->mnuDigit), QStringList{"Green"});
  EXPECT_EQ(checked(window->mnuLines), QStringList{"On"});
  EXPECT_EQ(checked(window->mnuBanner), QStringList{"On"});
  EXPECT_EQ(checked(window->mnuSpeed), QStringList{"Fast"});
  EXPECT_EQ(checked(window->mnuSound), QStringList{"On"});
  EXPECT_FALSE(window->mnuAuto->isChecked());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Velmora Video Slots (32-bit version)"));
  // The menu bar reads like the menus it opens, in the desktop's menu font.
  EXPECT_FALSE(window->menuBar()->font().bold());
  EXPECT_EQ(window->menuBar()->font().family(), window->menu1->font().family());
}

TEST_F(SlotsFixture, ChoiceItemsKeepExactlyOneCheck) {
  window->mnuBet[0]->trigger();
  EXPECT_EQ(checked(window->mnuBet), QStringList{"$1.00"});
  EXPECT_EQ(tg.state().CoinValue, 1.0_usd);
  window->mnuBet[0]->trigger();  // choosing the checked item keeps it checked
  EXPECT_EQ(checked(window->mnuBet), QStringList{"$1.00"});
  window->mnuDigit[4]->trigger();
  EXPECT_EQ(checked(window->mnuDigit), QStringList{"Red"});
  EXPECT_EQ(tg.state().DigitColor, 4);
  window->mnuLines[1]->trigger();
  EXPECT_EQ(tg.state().PayLinesOn, 0);
  window->mnuSpeed[3]->trigger();
  EXPECT_EQ(tg.state().FrameDelay, 60);
  EXPECT_EQ(checked(window->mnuSpeed), QStringList{"Slow"});
  window->mnuSound[1]->trigger();
  EXPECT_EQ(tg.state().SoundOn, 0);
  EXPECT_EQ(checked(window->mnuSound), QStringList{"Off"});
  window->mnuBanner[1]->trigger();
  EXPECT_EQ(checked(window->mnuBanner), QStringList{"Off"});
  EXPECT_FALSE(window->Timer1.isActive());
  window->mnuBanner[0]->trigger();
  EXPECT_TRUE(window->Timer1.isActive());
}

// What the style is told to draw beside each item of a menu.
struct MenuProbe : QMenu {
  static QStyleOptionMenuItem optionOf(QMenu* menu, QAction* action) {
    QStyleOptionMenuItem option;
    (menu->*(&MenuProbe::initStyleOption))(&option, action);
    return option;
  }
};

TEST_F(SlotsFixture, ChoiceItemsAreDrawnWithCheckMarksNotRoundBullets) {
  auto expectChecks = [&](const auto& items, const char* menu) {
    for (QAction* item : items) {
      const QStyleOptionMenuItem option =
          MenuProbe::optionOf(qobject_cast<QMenu*>(item->parent()), item);
      EXPECT_EQ(option.checkType, QStyleOptionMenuItem::NonExclusive)
          << menu << " " << item->text().toStdString();
      EXPECT_EQ(option.checked, item->isChecked()) << menu;
    }
  };
  expectChecks(window->mnuBet, "Bet Amount");
  expectChecks(window->mnuDigit, "Digit Colors");
  expectChecks(window->mnuLines, "Pay Lines");
  expectChecks(window->mnuBanner, "Banner");
  expectChecks(window->mnuSpeed, "Spin Speed");
  expectChecks(window->mnuSound, "Sound");
}

// Every window asks the desktop for exactly the buttons it has: a title bar everywhere, a close
// box only on the results window (the one window with a control box) and on the windows that
// list and chart the game, never minimise or maximise on a dialog; the machine itself minimises
// and closes but does not maximise. Under Openbox every dialog also says it is a toolbar, the
// one word Openbox takes for leaving minimise and maximise off; the machine does not.
TEST_F(SlotsFixture, EachWindowAsksForExactlyItsButtons) {
  GameState& s = tg.state();
  struct Case {
    const char* name;
    std::unique_ptr<QWidget> window;
    bool closeBox;
  };
  std::vector<Case> cases;
  cases.push_back({"Payoffs", std::make_unique<Payoffs>(tg.game, window.get()), true});
  cases.push_back({"CardGame", std::make_unique<CardGame>(tg.game, window.get()), false});
  cases.push_back({"PayChart", std::make_unique<PayChart>(tg.game, window.get()), false});
  cases.push_back({"Stats", std::make_unique<Stats>(s, window.get()), false});
  cases.push_back({"About", std::make_unique<About>(s, QIcon(), window.get()), false});
  cases.push_back({"LoadSave",
                   std::make_unique<LoadSave>(tg.game, QStringLiteral("Load a Game"), window.get()),
                   false});
  cases.push_back({"WinStop", std::make_unique<WinStop>(window.get()), false});
  cases.push_back({"CustomBanner", std::make_unique<CustomBanner>(QString(), window.get()), false});
  cases.push_back({"History", std::make_unique<History>(tg.game, window.get()), true});
  cases.push_back({"KeyboardShortcuts", std::make_unique<KeyboardShortcuts>(window.get()), true});
  cases.push_back({"SessionChart", std::make_unique<SessionChart>(tg.game, window.get()), true});
  auto question = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Velmora"),
                                                QStringLiteral("?"),
                                                QMessageBox::Yes | QMessageBox::No, window.get());
  cases.push_back({"QMessageBox", std::move(question), true});
  for (const Case& c : cases) {
    EXPECT_TRUE(NeedsToolbarType(c.window.get(), QStringLiteral("Openbox"))) << c.name;
    EXPECT_FALSE(NeedsToolbarType(c.window.get(), QStringLiteral("IceWM"))) << c.name;
    const Qt::WindowFlags flags = c.window->windowFlags();
    // A message box takes Qt's buttons for a dialog: a title and a close box.
    if (c.name != std::string("QMessageBox")) {
      EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << c.name;  // no buttons added by default
    }
    EXPECT_TRUE(flags & Qt::WindowTitleHint) << c.name;
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << c.name;
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << c.name;
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), c.closeBox) << c.name;
  }
  const Qt::WindowFlags machine = window->windowFlags();
  EXPECT_TRUE(machine & Qt::CustomizeWindowHint);
  EXPECT_TRUE(machine & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(machine & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(machine & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(NeedsToolbarType(window.get(), QStringLiteral("Openbox")));
}

// The Alt+letter of every menu title and dialog button, and the menus' key hints, are rows of
// the key table for that window, so Help > Keyboard Shortcuts lists each of them; the list
// shows every row of the table.
TEST_F(SlotsFixture, EveryMnemonicAndKeyHintIsListedUnderItsWindow) {
  auto listed = [](const char* window, QKeyCombination key) {
    for (const KeyBinding& row : KeyBindings())
      if (QString::fromUtf8(row.window) == QLatin1String(window) &&
          std::find(row.keys.begin(), row.keys.end(), key) != row.keys.end())
        return true;
    return false;
  };
  auto mnemonicOf = [](const QString& text) -> std::optional<QKeyCombination> {
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    if (at < 0 || at + 1 >= text.size()) return std::nullopt;
    return Qt::AltModifier | Qt::Key(QKeySequence(text.mid(at + 1, 1))[0].key());
  };
  QSet<int> barKeys;
  for (QAction* a : window->menuBar()->actions()) {
    const auto key = mnemonicOf(a->text());
    ASSERT_TRUE(key) << a->text().toStdString();  // Auto Play too
    EXPECT_TRUE(listed("Machine", *key)) << a->text().toStdString();
    EXPECT_FALSE(barKeys.contains(key->toCombined())) << a->text().toStdString();
    barKeys.insert(key->toCombined());
  }
  EXPECT_EQ(window->mnuHistory->shortcut(), QKeySequence(Qt::Key_H));
  EXPECT_EQ(window->mnuHelp->shortcut(), QKeySequence(Qt::Key_F1));

  GameState& s = tg.state();
  struct Case {
    const char* window;
    std::unique_ptr<QWidget> widget;
  };
  std::vector<Case> cases;
  cases.push_back({"Spin results", std::make_unique<Payoffs>(tg.game, window.get())});
  cases.push_back({"Payoff Charts", std::make_unique<PayChart>(tg.game, window.get())});
  cases.push_back({"Statistics", std::make_unique<Stats>(s, window.get())});
  cases.push_back({"About", std::make_unique<About>(s, QIcon(), window.get())});
  cases.push_back({"Load and Save", std::make_unique<LoadSave>(
                                        tg.game, QStringLiteral("Load a Game"), window.get())});
  cases.push_back({"Win Stop Value", std::make_unique<WinStop>(window.get())});
  cases.push_back(
      {"Change the Banner Text", std::make_unique<CustomBanner>(QString(), window.get())});
  cases.push_back({"Game History", std::make_unique<History>(tg.game, window.get())});
  for (const Case& c : cases) {
    for (const QPushButton* button : c.widget->findChildren<QPushButton*>()) {
      if (const auto key = mnemonicOf(button->text())) {
        EXPECT_TRUE(listed(c.window, *key)) << c.window << ": " << button->text().toStdString();
      }
    }
  }

  KeyboardShortcuts list(window.get());
  ASSERT_EQ(list.Table1->rowCount(), static_cast<int>(KeyBindings().size()));
  EXPECT_EQ(list.Table1->item(0, 1)->text(), QStringLiteral("F1"));
  EXPECT_EQ(list.Table1->item(0, 2)->text(), QStringLiteral("Opens the manual"));
}

// A place stored by a desktop that reports none (a Wayland session left -45, -450) is brought
// back onto the screen at start-up; the three choices of the last run come back with it.
TEST_F(SlotsFixture, StartUpBringsAnUnreachablePlaceBackAndKeepsTheChoices) {
  window->mnuSound[1]->trigger();
  window->mnuDigit[4]->trigger();
  window->mnuLines[1]->trigger();
  ProfileFile file(home.path() + QStringLiteral("/VELMO.INI"));
  file.write(QStringLiteral("Settings"), QStringLiteral("LeftPos"), QStringLiteral("-45"));
  file.write(QStringLiteral("Settings"), QStringLiteral("TopPos"), QStringLiteral("-450"));
  window.reset();
  TestGame next;
  next.state().WindowsDir = home.path() + QLatin1Char('/');
  next.state().AppPath = home.path();
  Slots again(next.game);
  again.Load();
  const QRect screen = again.screen()->availableGeometry();
  EXPECT_EQ(again.pos(), screen.topLeft());
  EXPECT_EQ(next.state().SoundOn, 0);
  EXPECT_EQ(next.state().DigitColor, 4);
  EXPECT_EQ(next.state().PayLinesOn, 0);
  EXPECT_EQ(checked(again.mnuSound), QStringList{"Off"});
  EXPECT_EQ(checked(again.mnuDigit), QStringList{"Red"});
  EXPECT_EQ(checked(again.mnuLines), QStringList{"Off"});
}

TEST_F(SlotsFixture, DuringASpinOnlyAutoPlayStaysLive) {
  EnableControls(tg.game, false);
  EXPECT_FALSE(window->menu0->menuAction()->isEnabled());
  EXPECT_FALSE(window->menu1->menuAction()->isEnabled());
  EXPECT_FALSE(window->menu2->menuAction()->isEnabled());
  EXPECT_FALSE(window->menu4->menuAction()->isEnabled());
  EXPECT_TRUE(window->menu3->menuAction()->isEnabled());
  EnableControls(tg.game, true);
  EXPECT_TRUE(window->menu0->menuAction()->isEnabled());
}

// New Game replaces a played game only when the player says Yes; No is the default, and a game
// not played since it came on the table is replaced without a question.
TEST_F(SlotsFixture, NewGameAsksFirstOnlyWhenTheGameWasPlayed) {
  window->mnuBorrow[4]->trigger();
  EXPECT_EQ(tg.state().Credits, 1050.0_usd);
  EXPECT_EQ(tg.state().Borrowed, 1050.0_usd);
  for (const bool yes : {false, true}) {
    QString asked;
    bool noIsDefault = false;
    testing::WhenModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      asked = box->text();
      noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
      testing::ClickButton(modal, yes ? QStringLiteral("Yes") : QStringLiteral("No"));
    });
    window->mnuNewGame->trigger();
    EXPECT_EQ(asked, QStringLiteral(
                         "The game on the table has been played.  Start a new game in its place?"));
    EXPECT_TRUE(noIsDefault);
    EXPECT_EQ(tg.state().Credits, yes ? 1000.0_usd : 1050.0_usd) << yes;
  }
  EXPECT_EQ(window->Label1[0]->text(), QStringLiteral("To Win Pool:  3"));
  // The new game has not been played: no question, and nothing open afterwards.
  BetCommand(tg.game, 1);
  EXPECT_TRUE(PlayedSinceMarked(tg.game));
  window->NewGame();
  EXPECT_FALSE(PlayedSinceMarked(tg.game));
  window->mnuNewGame->trigger();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(tg.state().Credits, 1000.0_usd);
}

// The picture buttons get faces of known colours: up, pressed, dimmed.
struct ButtonFixture : SlotsFixture {
  ButtonFixture() {
    Graphics& g = tg.game.graphics;
    for (size_t f = 0; f < 3; ++f) {
      for (auto* faces : {&g.spin, &g.Bet1, &g.Bet8}) (*faces)[f] = Surface(127, 75, kFaces[f]);
    }
    window->SetButtonImages(0);
  }
  QRgb faceOf(int button) {
    return window->Image3[static_cast<size_t>(button)]->grab().toImage().pixel(10, 10);
  }
  void key(QEvent::Type type, int code, bool repeat = false) {
    QKeyEvent event(type, code, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(window.get(), &event);
  }
  void mouse(int button, QEvent::Type type) {
    PictureButton* target = window->Image3[static_cast<size_t>(button)];
    const QPointF at(20, 20);
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }
  // Runs `act`, answering the message box it opens; returns the box's text ("" if none).
  QString messageOf(const std::function<void()>& act) {
    QString text;
    testing::WhenModal(
        [&](QWidget* modal) {
          if (auto* box = qobject_cast<QMessageBox*>(modal)) text = box->text();
          testing::ClickButton(modal, QStringLiteral("OK"));
        },
        2000);
    act();
    return text;
  }
  static constexpr QRgb kFaces[3] = {qRgb(10, 20, 30), qRgb(200, 0, 0), qRgb(90, 90, 90)};
};

TEST_F(ButtonFixture, TheBKeyBetsOneCoinOnReleaseAndHoldingItBetsOnce) {
  key(QEvent::KeyPress, Qt::Key_B);
  EXPECT_EQ(tg.state().Wager, 0.0_usd);
  EXPECT_EQ(faceOf(1), kFaces[1]);
  for (int i = 0; i < 3; ++i) {  // the press and release pairs a held key repeats with
    key(QEvent::KeyRelease, Qt::Key_B, true);
    key(QEvent::KeyPress, Qt::Key_B, true);
  }
  EXPECT_EQ(tg.state().Wager, 0.0_usd);
  key(QEvent::KeyRelease, Qt::Key_B);
  EXPECT_EQ(tg.state().Wager, 0.25_usd);
  EXPECT_EQ(tg.state().Credits, 999.75_usd);
  EXPECT_EQ(faceOf(1), kFaces[0]);

  // While the controls are locked the keys do nothing.
  window->SetButtonsEnabled(false);
  key(QEvent::KeyPress, Qt::Key_B);
  key(QEvent::KeyRelease, Qt::Key_B);
  EXPECT_EQ(tg.state().Wager, 0.25_usd);
  window->SetButtonsEnabled(true);
}

// The second Bet 1 key is the right Windows key. The X server calls it Super_R and Qt delivers
// it as Key_Meta, as it does the left one, which is no bet key.
TEST_F(ButtonFixture, TheRightSuperKeyBetsLikeBAndTheLeftOneDoesNot) {
  constexpr quint32 kSuperL = 0xffeb, kSuperR = 0xffec;
  struct Case {
    int key;
    quint32 keysym;
    bool bets;
  } cases[] = {
      {Qt::Key_Meta, kSuperR, true},
      {Qt::Key_Super_R, 0, true},
      {Qt::Key_Meta, kSuperL, false},
      {Qt::Key_Super_L, kSuperL, false},
  };
  Money wager;
  for (const Case& c : cases) {
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::MetaModifier, 134, c.keysym, 0);
    QApplication::sendEvent(window.get(), &press);
    EXPECT_EQ(faceOf(1), c.bets ? kFaces[1] : kFaces[0]) << c.key << " " << c.keysym;
    QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier, 134, c.keysym, 0);
    QApplication::sendEvent(window.get(), &release);
    if (c.bets) wager += 0.25_usd;
    EXPECT_EQ(tg.state().Wager, wager) << c.key << " " << c.keysym;
    EXPECT_EQ(faceOf(1), kFaces[0]);
  }
}

TEST_F(ButtonFixture, EnterWithNoBetAsksForOneAndEveryRepeatOfAHeldEnterSpinsAgain) {
  const QString ask = QStringLiteral("Place a bet before spinning!");
  EXPECT_EQ(messageOf([&] { key(QEvent::KeyPress, Qt::Key_Return); }), ask);
  EXPECT_EQ(faceOf(0), kFaces[0]);  // no bet: no pressed look
  EXPECT_EQ(messageOf([&] { key(QEvent::KeyPress, Qt::Key_Return, true); }), ask);
  EXPECT_EQ(messageOf([&] { key(QEvent::KeyPress, Qt::Key_Enter, true); }), ask);
}

// What the player presses while a spin's cue plays (the bet key, a click on Bet 8) is kept while
// the controls are locked and acts, in order, once the sequence is over; a held Enter's repeats
// are not kept.
TEST_F(ButtonFixture, PressesDuringASpinsCueActOnceTheSpinIsOver) {
  BetCommand(tg.game, 1);
  int cues = 0;
  window->whileCuePlays = [&] {
    if (++cues > 1) return;
    key(QEvent::KeyPress, Qt::Key_B);
    key(QEvent::KeyRelease, Qt::Key_B);
    mouse(2, QEvent::MouseButtonPress);
    mouse(2, QEvent::MouseButtonRelease);
    key(QEvent::KeyPress, Qt::Key_Return, true);
  };
  testing::WhenModal([](QWidget* modal) { testing::ClickButton(modal, QStringLiteral("Take")); },
                     3000);
  const int spins = tg.state().CurrentSpins();
  key(QEvent::KeyPress, Qt::Key_Return);
  EXPECT_GE(cues, 1);
  const int played = tg.state().CurrentSpins();  // the paid spin and any free rolls it won
  EXPECT_GT(played, spins);
  EXPECT_EQ(tg.state().Wager, 0_usd) << "nothing acts before the sequence is over";
  testing::Pump(100);
  EXPECT_EQ(tg.state().Wager, 2.25_usd);  // 1 coin, then 8, of 25 cents
  EXPECT_EQ(tg.state().CurrentSpins(), played) << "the held Enter's repeat is not kept";
}

TEST_F(ButtonFixture, MouseShowsThePressedFaceOnlyOnceABetIsPlaced) {
  mouse(1, QEvent::MouseButtonPress);
  EXPECT_EQ(faceOf(1), kFaces[0]);
  mouse(1, QEvent::MouseButtonRelease);  // the click: one coin
  EXPECT_EQ(tg.state().Wager, 0.25_usd);
  mouse(2, QEvent::MouseButtonPress);
  EXPECT_EQ(faceOf(2), kFaces[1]);
  mouse(2, QEvent::MouseButtonRelease);
  EXPECT_EQ(faceOf(2), kFaces[0]);
  EXPECT_EQ(tg.state().Wager, 2.25_usd);
}

}  // namespace
}  // namespace velmora
