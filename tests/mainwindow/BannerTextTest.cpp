// Options > Banner Text: the dialog, the stored text and the rebuild it asks for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "engine/Procedures.h"
#include "mainwindow/Dialogs.h"
#include "mainwindow/Slots.h"
#include "platform/ProfileFile.h"
#include "support/ModalDriver.h"
#include "support/TestGame.h"

namespace velmora {
namespace {

using testing::TestGame;

struct BannerTextFixture : ::testing::Test {
  BannerTextFixture() {
    tg.state().WindowsDir = home.path() + QLatin1Char('/');
    tg.state().AppPath = home.path();
    window = std::make_unique<Slots>(tg.game);
    window->Load();
  }
  void typeInDialog(const QString& text) {
    velmora::testing::WhenModal([text](QWidget* modal) {
      auto* dialog = qobject_cast<CustomBanner*>(modal);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Change the Banner Text"));
      EXPECT_EQ(dialog->width(), 485);  // the outer 491 less the frame
      EXPECT_TRUE(dialog->rect().contains(dialog->Command1->geometry()));
      dialog->Text1->setPlainText(text);
      velmora::testing::ClickButton(dialog, QStringLiteral("OK"));
    });
    window->BannerTextCommand();
  }
  QString stored() const {
    return ProfileFile(home.path() + QStringLiteral("/VELMO.INI"))
        .read(QStringLiteral("Settings"), QStringLiteral("BannerText"), QStringLiteral("<none>"),
              254);
  }
  QTemporaryDir home;
  TestGame tg;
  std::unique_ptr<Slots> window;
};

TEST_F(BannerTextFixture, TheTypedTextIsTrimmedStoredAndRebuilt) {
  tg.state().BannerReady = 1;
  typeInDialog(QStringLiteral("  Jackpot tonight!  "));
  const QString expected = QStringLiteral("Jackpot tonight!") + QString(20, QLatin1Char(' '));
  EXPECT_EQ(tg.state().BannerText, expected);
  EXPECT_EQ(stored(), expected);
  EXPECT_EQ(tg.state().BannerReady, 0);
  // A new game reads it back.
  window->NewGame();
  EXPECT_EQ(tg.state().BannerText, expected);
}

TEST_F(BannerTextFixture, ChangedWhileTheBannerIsOffItIsKeptForLater) {
  window->mnuBanner[1]->trigger();
  ASSERT_FALSE(window->Timer1.isActive());
  typeInDialog(QStringLiteral(""));
  EXPECT_EQ(stored(), QString(20, QLatin1Char(' ')));
  EXPECT_FALSE(window->Timer1.isActive());
  window->mnuBanner[0]->trigger();
  EXPECT_TRUE(window->Timer1.isActive());
}

// Enter in the box starts a new line, stored as a blank; only OK ends the dialog.
TEST_F(BannerTextFixture, EnterInTheBoxBreaksTheLineAndOkConfirms) {
  bool stillOpen = false;
  velmora::testing::WhenModal([&stillOpen](QWidget* modal) {
    auto* dialog = qobject_cast<CustomBanner*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->Text1->setPlainText(QStringLiteral("Two"));
    dialog->Text1->moveCursor(QTextCursor::End);
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral("\r"));
      QApplication::sendEvent(dialog->Text1, &press);
    }
    dialog->Text1->insertPlainText(QStringLiteral("lines"));
    stillOpen = dialog->isVisible() && dialog->result() == 0;
    velmora::testing::ClickButton(dialog, QStringLiteral("OK"));
  });
  window->BannerTextCommand();
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(tg.state().BannerText, QStringLiteral("Two  lines") + QString(20, QLatin1Char(' ')));
}

// Escape is Cancel: the dialog closes and the banner keeps its text, stored and shown.
TEST_F(BannerTextFixture, EscapeCancelsAndChangesNothing) {
  typeInDialog(QStringLiteral("Kept"));
  const QString kept = tg.state().BannerText;
  tg.state().BannerReady = 1;
  bool closed = false;
  velmora::testing::WhenModal([&closed](QWidget* modal) {
    auto* dialog = qobject_cast<CustomBanner*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->Text1->setPlainText(QStringLiteral("Not this"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog->Text1, &escape);
    closed = !dialog->isVisible();
    if (!closed) velmora::testing::ClickButton(dialog, QStringLiteral("OK"));
  });
  window->BannerTextCommand();
  EXPECT_TRUE(closed);
  EXPECT_EQ(tg.state().BannerText, kept);
  EXPECT_EQ(stored(), kept);
}

// A key pressed in a dialog and held while the dialog closes is not the machine's: its repeats
// and its release that reach the main window afterwards neither spin nor bet.
TEST_F(BannerTextFixture, AKeyPressedInADialogDoesNotReachTheMachine) {
  BetCommand(tg.game, 1);
  const int spins = tg.state().CurrentSpins();
  // Minimised, the machine shows no results window should a spin start after all.
  window->setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(window->IsMinimized());
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(window.get(), &repeat);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &release);
  EXPECT_EQ(tg.state().CurrentSpins(), spins);
  EXPECT_EQ(tg.state().Wager, 0.25_usd);
}

TEST(BannerTextRead, AStoredTextIsCutTo254Characters) {
  QTemporaryDir home;
  TestGame tg;
  tg.state().WindowsDir = home.path() + QLatin1Char('/');
  SelectGameVariant(tg.state(), 0);
  ProfileFile(GameFilePath(tg.state()))
      .write(QStringLiteral("Settings"), QStringLiteral("BannerText"),
             QString(300, QLatin1Char('x')));
  StartNewGame(tg.game);
  EXPECT_EQ(tg.state().BannerText, QString(254, QLatin1Char('x')));
  EXPECT_EQ(tg.state().BannerReady, 0);
}

}  // namespace
}  // namespace velmora
