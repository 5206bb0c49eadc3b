// Every key of every window in one table: the windows bind their command keys from it, and
// Help > Keyboard Shortcuts lists it, so the list and the keys cannot part.
#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QString>
#include <array>
#include <span>

class QAction;
class QKeyEvent;

namespace velmora {

// The commands a window binds through the table. A row that only describes a key the window
// gets from a caption (a button's Alt+letter) or from Qt (Tab, Space) carries kListedOnly.
enum class GameKey {
  kListedOnly,
  kSpin,
  kBetOne,
  kHistory,
  kChart,
  kFullScreen,
  kQuit,
  kManual,
  kHelpBack,
  kHelpForward,
  kHelpContents,
  kHelpClose,
};

struct KeyBinding {
  GameKey command;
  const char* window;  // where the key works, as the list shows it (translated in "Keys")
  // The keys; the others are alternatives (Return or Enter). Empty ones are unused.
  std::array<QKeyCombination, 3> keys;
  const char* action;  // what the key does (translated in "Keys")
};

// The whole table, in the order the list shows it: window by window.
std::span<const KeyBinding> KeyBindings();

// The first key bound to a command, for a shortcut or a menu's key hint.
QKeySequence KeySequenceOf(GameKey command);
// Whether a key event is one of the command's keys, with the modifiers the table gives (Shift
// and the keypad's flag are not counted unless asked for: the keypad's Enter is Enter).
bool IsGameKey(GameKey command, const QKeyEvent* event);
// Shows the command's key beside a menu item. The item triggers by that key only while its
// menu is open; the window that owns the key handles it elsewhere.
void ShowKeyHint(QAction* item, GameKey command);

// A row's keys as the desktop names them ("Return or Enter", "Alt+T"), and its texts, translated.
// A key a caption gives is named by the caption as it reads in the player's language.
QString KeysText(const KeyBinding& row);
QString WindowText(const KeyBinding& row);
QString ActionText(const KeyBinding& row);

}  // namespace velmora
