// Game History from the main window: its File menu item and key, the history file written after
// every spin sequence, read back when the program starts again, and cleared by New Game.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QTemporaryDir>

#include "engine/Procedures.h"
#include "history/History.h"
#include "mainwindow/Slots.h"
#include "persistence/HistoryFile.h"
#include "support/ModalDriver.h"
#include "support/TestGame.h"

namespace velmora {
namespace {

using testing::TestGame;

struct HistoryMenuFixture : ::testing::Test {
  HistoryMenuFixture() { start(tg); }
  void start(TestGame& game) {
    game.state().WindowsDir = home.path() + QLatin1Char('/');
    game.state().AppPath = home.path();
    game.state().FrameDelay = 0;
    window = std::make_unique<Slots>(game.game);
    window->Load();
    SpinSpeedCommand(game.game, 0);
    // A minimised machine takes its wins itself: no results window waits for a press.
    window->setWindowState(Qt::WindowMinimized);
  }
  void spinOnce() {
    BetCommand(tg.game, 1);
    SpinCommand(tg.game);
  }
  QTemporaryDir home;
  TestGame tg;
  std::unique_ptr<Slots> window;
};

TEST_F(HistoryMenuFixture, EverySequenceIsOnDiskAndComesBackAfterARestart) {
  spinOnce();
  spinOnce();
  ASSERT_EQ(tg.game.history.records().size(), 2u);
  EXPECT_TRUE(QFile::exists(HistoryFilePath(tg.state())));

  window.reset();
  TestGame restarted;
  start(restarted);
  ASSERT_EQ(restarted.game.history.records().size(), 2u);
  EXPECT_EQ(restarted.game.history.records().front(), tg.game.history.records().front());

  // New Game: the records belonged to the game that left the table.
  window->mnuNewGame->trigger();
  EXPECT_TRUE(restarted.game.history.records().empty());
  LoadHistory(restarted.game);
  EXPECT_TRUE(restarted.game.history.records().empty());
}

TEST_F(HistoryMenuFixture, FileGameHistoryAndTheHKeyOpenTheWindow) {
  const QList<QAction*> items = window->menu0->actions();
  const int stats = static_cast<int>(items.indexOf(window->mnuStats));
  ASSERT_GE(stats, 0);
  ASSERT_LT(stats + 1, items.size());
  EXPECT_EQ(items[stats + 1], window->mnuHistory) << "right after Statistics";
  EXPECT_EQ(window->mnuHistory->text(), QStringLiteral("Game &History"));

  spinOnce();
  for (const bool byKey : {false, true}) {
    QString shown;
    testing::WhenModal([&shown](QWidget* modal) {
      auto* history = qobject_cast<History*>(modal);
      ASSERT_NE(history, nullptr);
      shown = history->Label1->text();
      testing::ClickButton(modal, QStringLiteral("OK"));
    });
    if (byKey) {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, QStringLiteral("h"));
      QApplication::sendEvent(window.get(), &key);
    } else {
      window->mnuHistory->trigger();
    }
    EXPECT_EQ(shown, QStringLiteral("1 of 1")) << (byKey ? "the H key" : "the menu item");
  }
}

}  // namespace
}  // namespace velmora
