// What an assistive technology finds in the game through Qt's accessibility interface: every
// focusable control named, the picture buttons pressed through their action, the machine's
// figures read back as text, the announcements of a spin, the results window and the card game
// read and played the same way, and commands that return before the modal window they open.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "cardgame/CardGame.h"
#include "engine/CardRound.h"
#include "mainwindow/Dialogs.h"
#include "mainwindow/Slots.h"
#include "results/Payoffs.h"
#include "support/ModalDriver.h"
#include "support/TestGame.h"

namespace velmora {
namespace {

using testing::ScriptSpin;
using testing::TestGame;

// What the accessibility events told, as a listener hears them: the event and the name of its
// element at that moment (a value change with its value).
struct Heard {
  QAccessible::Event type;
  QString name;
  QString value;
};
std::vector<Heard> heard;

void Listen(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  if (iface == nullptr) return;
  Heard h{event->type(), iface->text(QAccessible::Name), QString()};
  if (event->type() == QAccessible::ValueChanged)
    h.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
  heard.push_back(h);
}

// Every element below `root`, depth first.
void Walk(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& out, int depth = 0) {
  if (root == nullptr || depth > 12) return;
  out.push_back(root);
  for (int i = 0; i < root->childCount(); ++i) Walk(root->child(i), out, depth + 1);
}

std::vector<QAccessibleInterface*> ElementsOf(QWidget* window) {
  std::vector<QAccessibleInterface*> all;
  Walk(QAccessible::queryAccessibleInterface(window), all);
  return all;
}

// The focusable, showing elements that have no name, as "role at x,y" for the failure message.
QStringList UnnamedFocusable(QWidget* window) {
  QStringList unnamed;
  for (QAccessibleInterface* e : ElementsOf(window)) {
    const QAccessible::State s = e->state();
    if (s.focusable && !s.invisible && e->text(QAccessible::Name).trimmed().isEmpty()) {
      unnamed << QStringLiteral("%1 (role %2) at %3,%4")
                     .arg(QString::fromLatin1(e->object() ? e->object()->metaObject()->className()
                                                          : "?"))
                     .arg(e->role())
                     .arg(e->rect().x())
                     .arg(e->rect().y());
    }
  }
  return unnamed;
}

QAccessibleInterface* Find(QWidget* window, QAccessible::Role role, const QString& name) {
  for (QAccessibleInterface* e : ElementsOf(window))
    if (e->role() == role && e->text(QAccessible::Name) == name) return e;
  return nullptr;
}

// The names of the static texts and status elements of a window.
QStringList TextsOf(QWidget* window) {
  QStringList texts;
  for (QAccessibleInterface* e : ElementsOf(window)) {
    if (e->role() == QAccessible::StaticText || e->role() == QAccessible::StatusBar)
      texts << e->text(QAccessible::Name);
  }
  return texts;
}

QString TextStartingWith(QWidget* window, const QString& start) {
  for (const QString& text : TextsOf(window))
    if (text.startsWith(start)) return text;
  return QString();
}

// Presses a button of a window through its accessibility action; false if there is none.
bool PressThroughAction(QWidget* window, const QString& name) {
  QAccessibleInterface* button = Find(window, QAccessible::Button, name);
  if (button == nullptr || button->actionInterface() == nullptr) return false;
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  return true;
}

// Pumps events until `done` holds or the time is up.
bool PumpUntil(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// Qt's accessibility is active once the accessibility bus has answered (the test runs under
// Xvfb with a session bus and the bus of the assistive technologies, as a screen reader's
// desktop has them); the events are then caught here instead of going out on the bus.
struct AccessFixture : ::testing::Test {
  AccessFixture() {
    QAccessible::installUpdateHandler(Listen);
    heard.clear();
    tg.state().WindowsDir = home.path() + QLatin1Char('/');
    tg.state().AppPath = home.path();
    window = std::make_unique<Slots>(tg.game);
    window->Load();
    tg.state().BannerItem = 1;
    window->show();
  }
  void SetUp() override {
    ASSERT_TRUE(PumpUntil([] { return QAccessible::isActive(); }))
        << "Qt's accessibility is not active: no accessibility bus";
  }
  ~AccessFixture() override {
    window.reset();
    QAccessible::installUpdateHandler(nullptr);
  }
  QTemporaryDir home;
  TestGame tg;
  std::unique_ptr<Slots> window;
};

TEST_F(AccessFixture, TheMachineIsNamedPressedAndReadThroughTheInterface) {
  GameState& s = tg.state();
  EXPECT_EQ(UnnamedFocusable(window.get()), QStringList());
  for (const QString& name :
       {QStringLiteral("Spin"), QStringLiteral("Bet 1"), QStringLiteral("Bet 8")}) {
    QAccessibleInterface* button = Find(window.get(), QAccessible::Button, name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    ASSERT_NE(button->actionInterface(), nullptr);
    EXPECT_TRUE(button->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
  }
  EXPECT_EQ(Find(window.get(), QAccessible::Button, "Spin")->text(QAccessible::Accelerator),
            QStringLiteral("Return"));

  // Every figure with its caption.
  EXPECT_EQ(TextStartingWith(window.get(), "Credits:"), QStringLiteral("Credits: $1,000.00"));
  EXPECT_EQ(TextStartingWith(window.get(), "Wager:"), QStringLiteral("Wager: $0.00"));
  EXPECT_EQ(TextStartingWith(window.get(), "Coin Value:"), QStringLiteral("Coin Value: $0.25"));
  EXPECT_EQ(TextStartingWith(window.get(), "Spins:"), QStringLiteral("Spins: 0"));
  EXPECT_EQ(TextStartingWith(window.get(), "Bell Pool:"), QStringLiteral("Bell Pool: $0.00"));
  EXPECT_EQ(TextStartingWith(window.get(), "To Win Pool:"), QStringLiteral("To Win Pool:  3"));

  // The press returns before the bet is placed, and the bet follows at once.
  ASSERT_TRUE(PressThroughAction(window.get(), "Bet 8"));
  EXPECT_EQ(s.Wager, Money());
  ASSERT_TRUE(PumpUntil([&] { return s.Wager == 2.0_usd; }));
  EXPECT_EQ(TextStartingWith(window.get(), "Credits:"), QStringLiteral("Credits: $998.00"));
  const bool creditsChangeHeard = std::any_of(heard.begin(), heard.end(), [](const Heard& h) {
    return h.type == QAccessible::ValueChanged && h.name == "Credits: $998.00" &&
           h.value == "$998.00";
  });
  EXPECT_TRUE(creditsChangeHeard);
  // As a number too, the way the accessibility bus carries a value.
  for (QAccessibleInterface* e : ElementsOf(window.get())) {
    if (e->text(QAccessible::Name).startsWith("Credits:")) {
      ASSERT_NE(e->valueInterface(), nullptr);
      EXPECT_EQ(e->valueInterface()->currentValue().toDouble(), 998.0);
      EXPECT_EQ(e->text(QAccessible::Value), QStringLiteral("$998.00"));
    }
  }

  // Top row Cherry, Cherry, Seven: line 1 pays 5 coins; lines 4, 5 and 7 start with a Cherry.
  ScriptSpin(tg.random, {3, 3, 8, 6, 12, 6, 12, 6, 12});
  QStringList resultsTexts, resultsUnnamed, cardTexts, cardUnnamed;
  QString cardAfterGuess;
  int cardInPlay = 0;
  QTimer player;
  player.setInterval(10);
  QObject::connect(&player, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (qobject_cast<Payoffs*>(modal) && resultsTexts.isEmpty()) {
      resultsTexts = TextsOf(modal);
      resultsUnnamed = UnnamedFocusable(modal);
      PressThroughAction(modal, "Double");
    } else if (auto* cards = qobject_cast<CardGame*>(modal)) {
      if (cards->Command1->isVisible() && cards->Command1->isEnabled() && cardTexts.isEmpty()) {
        cardTexts = TextsOf(modal);
        cardUnnamed = UnnamedFocusable(modal);
        PressThroughAction(modal, "Higher");
      } else if (cards->Command4->isVisible() && cardAfterGuess.isEmpty()) {
        cardAfterGuess = TextStartingWith(modal, "Card in play:");
        cardInPlay = tg.state().Deck[static_cast<size_t>(cards->DealPosition)];
        PressThroughAction(modal, cards->round().phase() == CardRound::Phase::Lost ? "OK" : "Take");
      }
    }
  });
  player.start();

  // The spin's press returns at once too; the spin runs afterwards, with its windows.
  ASSERT_TRUE(PressThroughAction(window.get(), "Spin"));
  EXPECT_EQ(s.CurrentSpins(), 0);
  ASSERT_TRUE(PumpUntil([&] {
    return s.CurrentSpins() == 1 && s.ControlsEnabled == 1 && !cardAfterGuess.isEmpty() &&
           QApplication::activeModalWidget() == nullptr;
  }));
  player.stop();

  const auto announced = [](const QString& part) {
    return std::any_of(heard.begin(), heard.end(), [&](const Heard& h) {
      return h.type == QAccessible::NameChanged && h.name.contains(part);
    });
  };
  EXPECT_TRUE(announced("Won $2.75."));
  EXPECT_TRUE(announced("Line 1: Cherry, Cherry, Seven: $1.25."));
  EXPECT_TRUE(
      TextStartingWith(window.get(), "Line 1: Cherry, Cherry, Seven. Line 2: ").endsWith('.'));

  EXPECT_EQ(resultsUnnamed, QStringList());
  EXPECT_TRUE(resultsTexts.contains("Line 1: Cherry, Cherry, Seven: $1.25"))
      << resultsTexts.join(" | ").toStdString();
  EXPECT_TRUE(resultsTexts.contains("Line 2: no win"));
  EXPECT_TRUE(resultsTexts.contains("Total Won: $2.75"));
  EXPECT_EQ(cardUnnamed, QStringList());
  EXPECT_TRUE(cardTexts.contains("Card in play: face down")) << cardTexts.join(" | ").toStdString();
  EXPECT_EQ(cardAfterGuess, QStringLiteral("Card in play: ") + CardName(cardInPlay));
}

TEST_F(AccessFixture, AMenuCommandReturnsBeforeItsDialogAndTheDialogsBoxesAreNamed) {
  GameState& s = tg.state();
  QAccessibleInterface* item = QAccessible::queryAccessibleInterface(window->mnuAuto);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->role(), QAccessible::MenuItem);
  EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("Auto Spin"));
  ASSERT_NE(item->actionInterface(), nullptr);

  QStringList names;
  velmora::testing::WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<WinStop*>(modal);
    ASSERT_NE(dialog, nullptr);
    for (QLineEdit* box : {dialog->Text1, dialog->Text2, dialog->Text3})
      names << QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
    const auto labels =
        QAccessible::queryAccessibleInterface(dialog->Text1)->relations(QAccessible::Label);
    EXPECT_EQ(labels.size(), 1);
    velmora::testing::ClickButton(dialog, QStringLiteral("OK"));
  });
  item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Returned with nothing done yet: the dialog opens afterwards.
  EXPECT_EQ(s.AutoSpin, 0);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  ASSERT_TRUE(
      PumpUntil([&] { return !names.isEmpty() && QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(s.AutoSpin, 1);
  EXPECT_EQ(names, (QStringList{"Win Stop Value:", "Loss Limit:", "Spins:"}));
}

// Every window a menu opens: the press through the menu item's action returns before the window
// opens, and every control of the window that takes the focus has a name.
TEST_F(AccessFixture, EveryWindowOfTheMenusOpensAfterTheCallWithItsControlsNamed) {
  for (QAction* item :
       {window->mnuStats, window->mnuHistory, window->mnuLoadSave[0], window->mnuLoadSave[1],
        window->mnuBannerText, window->mnuAbout, window->mnuPayChart}) {
    const std::string name = item->text().toStdString();
    QAccessibleInterface* menuItem = QAccessible::queryAccessibleInterface(item);
    ASSERT_NE(menuItem, nullptr) << name;
    ASSERT_NE(menuItem->actionInterface(), nullptr) << name;
    // The window runs its own event loop: it is read and closed from within it.
    bool seen = false;
    QStringList unnamed;
    QTimer reader;
    reader.setInterval(10);
    QObject::connect(&reader, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (seen || dialog == nullptr || !dialog->isVisible()) return;
      seen = true;
      unnamed = UnnamedFocusable(dialog);
      dialog->done(QDialog::Rejected);
    });
    reader.start();
    menuItem->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << name;
    ASSERT_TRUE(PumpUntil([&] { return seen; })) << name;
    EXPECT_EQ(unnamed.join(", ").toStdString(), "") << name;
    ASSERT_TRUE(PumpUntil([] { return QApplication::activeModalWidget() == nullptr; })) << name;
  }
}

}  // namespace
}  // namespace velmora
