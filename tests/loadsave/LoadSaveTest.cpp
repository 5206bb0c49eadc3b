// The load and save dialog, driven through File > Load and File > Save as a player would.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "engine/Game.h"
#include "loadsave/LoadSave.h"
#include "persistence/GameFile.h"
#include "persistence/GameFileFixture.h"
#include "persistence/HistoryFile.h"
#include "support/ModalDriver.h"

namespace velmora::testing {
namespace {

using LoadSaveTest = GameFileFixture;

// Runs `action` on the dialog once it is shown; a dialog that is still open when the action has
// run is cancelled so a failing test cannot hang.
void WithDialog(std::function<void(LoadSave*)> action) {
  // The action is only registered here and runs later, while LoadSaveCommand has the dialog open.
  // WithDialog therefore comes before the command in each test, the action is captured by copy,
  // and locals that an action captures by reference must outlive the command.
  WhenModal([action](QWidget* modal) {
    auto* dialog = dynamic_cast<LoadSave*>(modal);
    ASSERT_NE(dialog, nullptr);
    action(dialog);
    // A dialog that the action already closed is left alone, so its own answer stands.
    if (dialog->isVisible()) dialog->reject();
  });
}

// Captions come in Command1 order, so position i is the caption of slot i.
QStringList Captions(const LoadSave* dialog) {
  QStringList out;
  for (const QPushButton* button : dialog->Command1) out << button->text();
  return out;
}

TEST_F(LoadSaveTest, FreshFileShowsTenGameNamesInTwoColumns) {
  QStringList seen;
  QString title;
  std::array<QRect, 10> places;
  WithDialog([&](LoadSave* dialog) {
    seen = Captions(dialog);
    title = dialog->windowTitle();
    // Geometry is copied out while the dialog is on screen and compared after the command has
    // returned.
    for (size_t i = 0; i < 10; ++i) places[i] = dialog->Command1[i]->geometry();
    EXPECT_TRUE(dialog->Command2->isDefault());
    EXPECT_FALSE(dialog->Command3->isVisible());
    EXPECT_FALSE(dialog->Text1->isVisible());
    EXPECT_FALSE(dialog->Label1->isVisible());
  });
  LoadSaveCommand(game(), 0, nullptr);
  QStringList expected;
  for (int n = 1; n <= 10; ++n) expected << QStringLiteral("Game #%1").arg(n);
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(title, QStringLiteral("Load a Game"));
  EXPECT_EQ(places[0], QRect(8, 40, 145, 25));
  // Slots 0 to 4 fill the left column and 5 to 9 the right, 32 pixels a row: slot 4 stands at 40 +
  // 4 * 32 = 168, and slot 5 is back at 40 with x = 160.
  EXPECT_EQ(places[4], QRect(8, 168, 145, 25));
  EXPECT_EQ(places[5], QRect(160, 40, 145, 25));
  EXPECT_EQ(sectionNames().size(), 10) << "the menu command made the ten slots";
}

TEST_F(LoadSaveTest, SlotsMissingFromABigFileAreAllCalledGameOne) {
  const QByteArray big = "[Settings]\r\nBannerText=" + QByteArray(800, 'x') + "\r\n";
  plant(big);
  // The dialog itself reads a missing slot's name as "Game #1".
  const LoadSave dialog(game(), QStringLiteral("Load a Game"));
  // This QStringList constructor repeats one string ten times; the missing slots are not numbered
  // by position.
  EXPECT_EQ(Captions(&dialog), QStringList(10, QStringLiteral("Game #1")));

  // The menu command completes the slots first, so the player sees ten fresh ones.
  QStringList seen;
  WithDialog([&](LoadSave* shown) { seen = Captions(shown); });
  LoadSaveCommand(game(), 1, nullptr);
  QStringList expected;
  for (int n = 1; n <= 10; ++n) expected << QStringLiteral("Game #%1").arg(n);
  EXPECT_EQ(seen, expected);
  // The planted bytes must still open the file unchanged, so the slots may only be added after
  // them.
  EXPECT_TRUE(bytes().startsWith(big)) << "Settings is kept";
}

TEST_F(LoadSaveTest, LoadClickLoadsThatSlotAndRepaints) {
  InitGameFile(game());
  state().Credits = 5000_usd;
  state().LastBet = 2_usd;
  BetAmountCommand(game(), 1);
  // LastBet moves from 2 to 4 between the bet command and the save, so the 4 expected after
  // loading can only be the value that was saved.
  state().LastBet = 4_usd;
  SaveGame(game(), 6, QStringLiteral("  Big Win  "));
  // The reset, the other bet item and the wager make the table differ from the saved game, so no
  // expectation below can pass on leftover state.
  ResetGameState(state());
  BetAmountCommand(game(), 2);
  state().Wager = 3_usd;
  MarkTable(game());  // not played since: no question

  WithDialog([](LoadSave* dialog) { EXPECT_TRUE(ClickButton(dialog, QStringLiteral("Big Win"))); });
  // The setup commands may have left calls behind; clearing here makes the counts below those of
  // LoadSaveCommand alone.
  window().calls.clear();
  window().keeps = 0;
  LoadSaveCommand(game(), 0, nullptr);
  EXPECT_EQ(window().keeps, 1) << "the loaded game is kept as the current one, once";
  EXPECT_EQ(state().SaveSlot, 6);
  EXPECT_EQ(state().Credits, 5000_usd);
  EXPECT_EQ(state().BetItem, 1);
  EXPECT_EQ(state().Wager, 0_usd);
  EXPECT_EQ(state().LastBet, 4_usd);
  ASSERT_FALSE(window().calls.isEmpty());
  EXPECT_EQ(window().calls.last(), QStringLiteral("RepaintMachine"));
}

// Over a game played since it came on the table, Load asks first; No keeps that game.
TEST_F(LoadSaveTest, LoadOverAPlayedGameAsksAndNoKeepsIt) {
  InitGameFile(game());
  state().Credits = 5000_usd;
  SaveGame(game(), 2, QStringLiteral("Rich"));
  ResetGameState(state());
  MarkTable(game());
  state().Credits = 990_usd;  // a bet placed
  // No has to come first: it leaves the 990 on the table and the game still played, so the second
  // pass is asked again. Yes then loads the 5000.
  for (const bool yes : {false, true}) {
    QString asked;
    WithDialog([&](LoadSave* dialog) {
      // The question follows the dialog's answer.
      WhenModal([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) asked = box->text();
        ClickButton(modal, yes ? QStringLiteral("Yes") : QStringLiteral("No"));
      });
      // The click comes after the inner WhenModal, so the answer to the question is already
      // waiting when the click closes the dialog.
      EXPECT_TRUE(ClickButton(dialog, QStringLiteral("Rich")));
    });
    LoadSaveCommand(game(), 0, nullptr);
    EXPECT_TRUE(asked.startsWith(QStringLiteral("The game on the table has been played.")))
        << asked.toStdString();
    EXPECT_EQ(state().Credits, yes ? 5000_usd : 990_usd) << yes;
  }
  EXPECT_FALSE(PlayedSinceMarked(game()));  // the loaded game is the one on the table now
}

TEST_F(LoadSaveTest, CancelInLoadModeLoadsNothingButRepaints) {
  InitGameFile(game());
  state().Credits = 12_usd;
  state().Wager = 3_usd;
  const QByteArray before = bytes();
  WithDialog([](LoadSave* dialog) { EXPECT_TRUE(ClickButton(dialog, QStringLiteral("Cancel"))); });
  window().calls.clear();
  LoadSaveCommand(game(), 0, nullptr);
  EXPECT_EQ(state().SaveSlot, -1);
  EXPECT_EQ(state().Credits, 12_usd);
  // A load puts the wager at 0, so the 3 still standing shows that cancelling did not go through
  // the load path.
  EXPECT_EQ(state().Wager, 3_usd);
  EXPECT_EQ(window().calls, QStringList{QStringLiteral("RepaintMachine")});
  EXPECT_EQ(window().keeps, 0);
  EXPECT_EQ(bytes(), before);
}

TEST_F(LoadSaveTest, LoadingAGameClearsTheHistoryAndCancelKeepsIt) {
  InitGameFile(game());
  SequenceRecord record;
  record.spinNumber = 7;
  record.time = QDateTime(QDate(2026, 12, 20), QTime(9, 30));
  game().history.setRecords({record});
  // The record is written to the file as well, otherwise the reload at the end would find nothing
  // even if loading a game cleared only the memory.
  ASSERT_TRUE(SaveHistory(game()));

  WithDialog([](LoadSave* dialog) { EXPECT_TRUE(ClickButton(dialog, QStringLiteral("Cancel"))); });
  LoadSaveCommand(game(), 0, nullptr);
  EXPECT_EQ(game().history.records().size(), 1u);
  WithDialog([](LoadSave* dialog) { EXPECT_TRUE(ClickButton(dialog, QStringLiteral("Game #3"))); });
  LoadSaveCommand(game(), 1, nullptr);  // saving keeps it too
  EXPECT_EQ(game().history.records().size(), 1u);

  WithDialog([](LoadSave* dialog) { EXPECT_TRUE(ClickButton(dialog, QStringLiteral("Game #3"))); });
  LoadSaveCommand(game(), 0, nullptr);
  EXPECT_TRUE(game().history.records().empty());
  LoadHistory(game());
  EXPECT_TRUE(game().history.records().empty()) << "the file is cleared too";
}

TEST_F(LoadSaveTest, SaveModeShowsTheNameSelectedAndOkStoresIt) {
  InitGameFile(game());
  state().Credits = 777.5_usd;
  state().Wager = 2_usd;
  WithDialog([](LoadSave* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save a Game"));
    EXPECT_TRUE(dialog->Command2->isDefault());
    EXPECT_TRUE(ClickButton(dialog, QStringLiteral("Game #2")));
    // Captions count from 1 and slots from 0: Game #2 is slot 1, and Game #5 below is slot 4.
    EXPECT_EQ(dialog->ChosenSlot, 1);
    EXPECT_TRUE(dialog->Label1->isVisible());
    EXPECT_TRUE(dialog->Text1->isVisible());
    EXPECT_TRUE(dialog->Command3->isVisible());
    EXPECT_TRUE(dialog->Command3->isDefault());
    EXPECT_FALSE(dialog->Command2->isDefault());
    EXPECT_EQ(dialog->Text1->text(), QStringLiteral("Game #2"));
    EXPECT_EQ(dialog->Text1->selectedText(), QStringLiteral("Game #2"));
    // The name box is named by its caption for a screen reader.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog->Text1)->text(QAccessible::Name),
              QStringLiteral("Name of Game:"));

    // Another slot moves the choice and replaces the name.
    EXPECT_TRUE(ClickButton(dialog, QStringLiteral("Game #5")));
    EXPECT_EQ(dialog->ChosenSlot, 4);
    EXPECT_EQ(dialog->Text1->selectedText(), QStringLiteral("Game #5"));
    EXPECT_TRUE(ClickButton(dialog, QStringLiteral("OK")));
  });
  window().calls.clear();
  LoadSaveCommand(game(), 1, nullptr);
  EXPECT_EQ(stored(QStringLiteral("Saved Game #5"), QStringLiteral("GameName")).trimmed(),
            QStringLiteral("Game #5"));
  EXPECT_EQ(stored(QStringLiteral("Saved Game #5"), QStringLiteral("Credits")),
            QStringLiteral("777.50"));
  // Slot 1 was clicked before slot 4. It still holds a fresh slot's 1000, so choosing a slot
  // writes nothing until OK.
  EXPECT_EQ(stored(QStringLiteral("Saved Game #2"), QStringLiteral("Credits")).trimmed(),
            QStringLiteral("1000"));
  EXPECT_TRUE(window().calls.isEmpty()) << "saving leaves the table and the display alone";
  EXPECT_EQ(state().Wager, 2_usd);
}

TEST_F(LoadSaveTest, EnterInTheNameBoxSavesTheTypedNameTrimmedAndCut) {
  InitGameFile(game());
  // Trimming comes before the cut. The trimmed name has 50 characters and its first 40 end in
  // "characters a " with the space kept; cutting first would spend three of the 40 on the leading
  // spaces and stop at "characters".
  const QString typed = QStringLiteral("   A name well over the forty characters a slot keeps   ");
  WithDialog([&typed](LoadSave* dialog) {
    EXPECT_TRUE(ClickButton(dialog, QStringLiteral("Game #9")));
    dialog->Text1->setText(typed);
    EXPECT_EQ(dialog->Text1->text(), typed) << "the box does not cut what the save keeps";
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Choosing a slot has made OK the default button, so Return in the name box acts as a click on
    // it.
    QApplication::sendEvent(dialog->Text1, &enter);
  });
  LoadSaveCommand(game(), 1, nullptr);
  EXPECT_EQ(stored(QStringLiteral("Saved Game #9"), QStringLiteral("GameName")),
            typed.trimmed().left(40));
}

TEST_F(LoadSaveTest, BlankNameOrCancelSavesNothing) {
  for (const char* how :
       {"blank name", "cancel after a choice", "cancel at once", "enter at once"}) {
    SCOPED_TRACE(how);
    InitGameFile(game());
    // Taken after InitGameFile, so the ten slots already exist and any difference at the end comes
    // from the dialog.
    const QByteArray before = bytes();
    const QString way = QLatin1String(how);
    WithDialog([way](LoadSave* dialog) {
      if (way == QStringLiteral("cancel at once")) {
        EXPECT_TRUE(ClickButton(dialog, QStringLiteral("Cancel")));
        return;
      }
      if (way == QStringLiteral("enter at once")) {
        // Cancel is the default button until a slot is chosen.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(dialog->focusWidget(), &enter);
        // Checked inside the action because WithDialog rejects a dialog left open, which would
        // give the same result even if Enter had done nothing.
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        return;
      }
      EXPECT_TRUE(ClickButton(dialog, QStringLiteral("Game #3")));
      // Both remaining cases use a name of spaces only: with OK it trims to nothing and is not
      // saved, and with Cancel the name does not matter.
      dialog->Text1->setText(QStringLiteral("    "));
      EXPECT_TRUE(ClickButton(dialog, way == QStringLiteral("blank name")
                                          ? QStringLiteral("OK")
                                          : QStringLiteral("Cancel")));
    });
    LoadSaveCommand(game(), 1, nullptr);
    EXPECT_EQ(bytes(), before);
  }
}

TEST_F(LoadSaveTest, DialogLooksRight) {
  InitGameFile(game());
  SaveGame(game(), 0, QStringLiteral("Friday night"));
  LoadSave dialog(game(), QStringLiteral("Save a Game"));
  dialog.show();
  // The dialog is shown without the menu command or a modal loop, so the slot's click handler is
  // called directly to bring up the name box before the picture is taken.
  dialog.Command1Click(0);
  const QImage shot = dialog.grab().toImage();
  EXPECT_EQ(shot.size(), QSize(306, 265));
  // A pixel near the corner, clear of the buttons, samples the grey background.
  EXPECT_EQ(shot.pixelColor(2, 2), QColor(192, 192, 192));
  const QString out = qEnvironmentVariable("VELMORA_SHOT_DIR");
  if (!out.isEmpty()) shot.save(out + QStringLiteral("/LoadSave.png"));
}

}  // namespace
}  // namespace velmora::testing
