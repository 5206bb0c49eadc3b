// The key table: which events are a command's keys, and that no window's keys clash.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QSet>

#include "windowkit/KeyTable.h"

namespace velmora {
namespace {

TEST(KeyTable, EventsAreTheCommandsKeysWithTheModifiersTheTableAsks) {
  const struct {
    GameKey command;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool is;
  } cases[] = {
      {GameKey::kSpin, Qt::Key_Return, Qt::NoModifier, true},
      {GameKey::kSpin, Qt::Key_Enter, Qt::KeypadModifier, true},
      {GameKey::kSpin, Qt::Key_Return, Qt::ShiftModifier, true},  // Shift is not counted
      {GameKey::kSpin, Qt::Key_Return, Qt::AltModifier, false},
      {GameKey::kSpin, Qt::Key_Return, Qt::ControlModifier, false},
      {GameKey::kSpin, Qt::Key_Space, Qt::NoModifier, false},
      {GameKey::kBetOne, Qt::Key_B, Qt::NoModifier, true},
      {GameKey::kBetOne, Qt::Key_B, Qt::AltModifier, false},  // Alt+B opens the Bank menu
      {GameKey::kBetOne, Qt::Key_Super_R, Qt::MetaModifier, true},
      {GameKey::kBetOne, Qt::Key_Super_L, Qt::MetaModifier, false},
      {GameKey::kHistory, Qt::Key_H, Qt::NoModifier, true},
      {GameKey::kHistory, Qt::Key_H, Qt::AltModifier, false},  // Alt+H opens the Help menu
      {GameKey::kChart, Qt::Key_G, Qt::NoModifier, true},
      {GameKey::kManual, Qt::Key_F1, Qt::NoModifier, true},
      {GameKey::kManual, Qt::Key_F1, Qt::ControlModifier, false},
      {GameKey::kHelpBack, Qt::Key_Left, Qt::AltModifier, true},
      {GameKey::kHelpBack, Qt::Key_Left, Qt::NoModifier, false},
      {GameKey::kListedOnly, Qt::Key_Tab, Qt::NoModifier, false},  // a listed key binds nothing
  };
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_EQ(IsGameKey(c.command, &event), c.is)
        << static_cast<int>(c.command) << " " << c.key << " " << c.modifiers.toInt();
  }
}

// Two rows of one window with the same key would each promise what only one can do; a row
// "Every window" shares its keys with every window.
TEST(KeyTable, NoKeyHasTwoMeaningsInOneWindow) {
  QHash<QString, QSet<int>> keysOf;
  const QString everywhere = QStringLiteral("Every window");
  for (const KeyBinding& row : KeyBindings()) {
    for (const QKeyCombination key : row.keys) {
      if (key.key() == Qt::Key_unknown) continue;
      const QString window = QString::fromUtf8(row.window);
      EXPECT_FALSE(keysOf[window].contains(key.toCombined()))
          << row.window << ": " << KeysText(row).toStdString();
      if (window != everywhere) {
        EXPECT_FALSE(keysOf[everywhere].contains(key.toCombined()))
            << row.window << ": " << KeysText(row).toStdString();
      }
      keysOf[window].insert(key.toCombined());
    }
    EXPECT_FALSE(ActionText(row).isEmpty());
    EXPECT_FALSE(KeysText(row).isEmpty()) << row.action;
  }
}

TEST(KeyTable, EveryBoundCommandHasItsRowAndAMenuHintShowsItsKey) {
  for (const GameKey command :
       {GameKey::kSpin, GameKey::kBetOne, GameKey::kHistory, GameKey::kChart, GameKey::kFullScreen,
        GameKey::kQuit, GameKey::kManual, GameKey::kHelpBack, GameKey::kHelpForward,
        GameKey::kHelpContents, GameKey::kHelpClose})
    EXPECT_FALSE(KeySequenceOf(command).isEmpty()) << static_cast<int>(command);
  EXPECT_EQ(KeySequenceOf(GameKey::kSpin), QKeySequence(Qt::Key_Return));
  EXPECT_EQ(KeySequenceOf(GameKey::kQuit), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_EQ(KeySequenceOf(GameKey::kFullScreen), QKeySequence(Qt::Key_F11));
  QAction item(QStringLiteral("Manual"));
  ShowKeyHint(&item, GameKey::kManual);
  EXPECT_EQ(item.shortcut(), QKeySequence(Qt::Key_F1));
  // Only the open menu reaches it: the window that owns the key handles it elsewhere.
  EXPECT_EQ(item.shortcutContext(), Qt::WidgetShortcut);
  EXPECT_EQ(item.text(), QStringLiteral("Manual"));
}

}  // namespace
}  // namespace velmora
