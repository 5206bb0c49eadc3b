// The reality check in the real main window: Options > Reality Check kept in the game file's
// Settings and restored at the next start, the message with its figures and its two buttons at
// the end of the sequence in play, and Quit ending the program through the usual exit with its
// save. With VELMORA_CHART_SHOTS naming a folder, the message is written there as a PNG image.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>

#include "engine/Procedures.h"
#include "mainwindow/Slots.h"
#include "platform/NumberFormat.h"
#include "platform/ProfileFile.h"
#include "support/MainWindowFixture.h"
#include "support/ModalDriver.h"
#include "support/TestGame.h"

namespace velmora {
namespace {

using testing::ScriptSpin;
using testing::TestGame;
using testing::WhenModal;

// No line and no screen bonus pays.
constexpr std::array<int, 9> kNoWin = {0, 1, 2, 4, 5, 7, 5, 2, 1};

using RealityFixture = testing::MainWindowFixture;

TEST_F(RealityFixture, TheChoiceIsKeptInSettingsAndComesBackAtTheNextStart) {
  EXPECT_TRUE(window->mnuReality[0]->isChecked()) << "Off at first";
  window->mnuReality[2]->trigger();  // every 30 minutes
  EXPECT_TRUE(window->mnuReality[2]->isChecked());
  EXPECT_FALSE(window->mnuReality[0]->isChecked());
  EXPECT_EQ(stored(QStringLiteral("Settings"), QStringLiteral("RealityCheck")),
            QStringLiteral("2"));

  TestGame again;
  again.state().WindowsDir = tg.state().WindowsDir;
  again.state().AppPath = home.path();
  Slots restarted(again.game);
  restarted.Load();
  EXPECT_TRUE(restarted.mnuReality[2]->isChecked());
  EXPECT_EQ(again.state().realityCheckItem, 2);
}

TEST_F(RealityFixture, TheMessageShowsTheSessionAndQuitEndsTheProgramWithItsSave) {
  window->mnuReality[1]->trigger();  // every 15 minutes
  BetCommand(tg.game, 8);
  ScriptSpin(tg.random, kNoWin);
  SpinCommand(tg.game);
  tg.clock.advance(15 * 60 * 1000 + 20 * 1000);
  QString text, title;
  QStringList buttons;
  // A results window on the way is taken; then comes the check.
  std::function<void(QWidget*)> answer = [&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
      testing::ClickButton(modal, QStringLiteral("Take"));
      WhenModal(answer);
      return;
    }
    title = box->windowTitle();
    text = box->text();
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    const QString shots = qEnvironmentVariable("VELMORA_CHART_SHOTS");
    if (!shots.isEmpty())
      box->grab().save(QDir(shots).filePath(QStringLiteral("reality-check.png")));
    testing::ClickButton(box, QStringLiteral("Quit"));
  };
  WhenModal(answer);
  ScriptSpin(tg.random, kNoWin);
  SpinCommand(tg.game);  // the last wager again; the check comes at its end
  waitForTheEnd();
  EXPECT_EQ(title, QStringLiteral("Reality Check"));
  const Money net = tg.state().Credits - 1000_usd;
  EXPECT_EQ(text, QStringLiteral("You have played for 15 minutes this session.\n\nSpins: 2\n"
                                 "Amount bet: $4.00\nNet result: ") +
                      FormatNumber(net, QStringLiteral("$#,###,##0.00")));
  EXPECT_EQ(buttons, (QStringList{QStringLiteral("Keep Playing"), QStringLiteral("Quit")}));
  EXPECT_EQ(ends, 1) << "Quit ends the program";
  EXPECT_EQ(ProfileFile(home.path() + QStringLiteral("/VELMO.INI"))
                .read(QStringLiteral("Current Game"), QStringLiteral("Spins"), QString(), 9),
            QStringLiteral("2"))
      << "with its save";
}

}  // namespace
}  // namespace velmora
