// The table of every key of every window, and the look-ups the windows bind their keys with.
#include "KeyTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>

namespace velmora {

namespace {

using K = QKeyCombination;
constexpr K kNone{};
constexpr auto kAlt = Qt::AltModifier;

// Window names and actions are translated in the "Keys" context when they are shown.
constexpr KeyBinding kTable[] = {
    {GameKey::kManual,
     QT_TRANSLATE_NOOP("Keys", "Every window"),
     {K(Qt::Key_F1), kNone},
     QT_TRANSLATE_NOOP("Keys", "Opens the manual")},
    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Every window"),
     {K(Qt::Key_Tab), kNone},
     QT_TRANSLATE_NOOP("Keys", "Moves to the next button or box (Shift+Tab back)")},
    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Every window"),
     {K(Qt::Key_Space), kNone},
     QT_TRANSLATE_NOOP("Keys", "Presses the button that has the focus")},

    {GameKey::kSpin,
     QT_TRANSLATE_NOOP("Keys", "Machine"),
     {K(Qt::Key_Return), K(Qt::Key_Enter)},
     QT_TRANSLATE_NOOP("Keys", "Spin (with no coins placed, bets the last wager again)")},
    {GameKey::kBetOne,
     QT_TRANSLATE_NOOP("Keys", "Machine"),
     {K(Qt::Key_B), K(Qt::Key_Super_R)},
     QT_TRANSLATE_NOOP("Keys", "Bet 1 coin, when the key is released")},
    {GameKey::kHistory,
     QT_TRANSLATE_NOOP("Keys", "Machine"),
     {K(Qt::Key_H), kNone},
     QT_TRANSLATE_NOOP("Keys", "Opens the Game History")},
    {GameKey::kChart,
     QT_TRANSLATE_NOOP("Keys", "Machine"),
     {K(Qt::Key_G), kNone},
     QT_TRANSLATE_NOOP("Keys", "Opens the Session Chart")},
    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Machine"),
     {K(kAlt, Qt::Key_F), kNone},
     QT_TRANSLATE_NOOP("Keys", "Opens the File menu")},
    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Machine"),
     {K(kAlt, Qt::Key_O), kNone},
     QT_TRANSLATE_NOOP("Keys", "Opens the Options menu")},
    {GameKey::kQuit,
     QT_TRANSLATE_NOOP("Keys", "Machine"),
     {K(Qt::ControlModifier, Qt::Key_Q), kNone},
     QT_TRANSLATE_NOOP("Keys", "Quit: the game on the table is kept for next time")},
    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Machine"),
     {K(kAlt, Qt::Key_V), kNone},
     QT_TRANSLATE_NOOP("Keys", "Opens the View menu")},
    {GameKey::kFullScreen,
     QT_TRANSLATE_NOOP("Keys", "Machine"),
     {K(Qt::Key_F11), kNone},
     QT_TRANSLATE_NOOP("Keys", "Full Screen on or off")},
    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Machine"),
     {K(kAlt, Qt::Key_B), kNone},
     QT_TRANSLATE_NOOP("Keys", "Opens the Bank menu")},
    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Machine"),
     {K(kAlt, Qt::Key_A), kNone},
     QT_TRANSLATE_NOOP("Keys", "Opens the Auto Play menu (also while the wheels turn)")},
    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Machine"),
     {K(kAlt, Qt::Key_H), kNone},
     QT_TRANSLATE_NOOP("Keys", "Opens the Help menu")},
    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Help menu"),
     {K(Qt::Key_K), kNone},
     QT_TRANSLATE_NOOP("Keys", "Keyboard Shortcuts (this list), while the menu is open")},

    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Spin results"),
     {K(Qt::Key_Return), K(kAlt, Qt::Key_T)},
     QT_TRANSLATE_NOOP("Keys", "Take the win")},
    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Spin results"),
     {K(kAlt, Qt::Key_D), kNone},
     QT_TRANSLATE_NOOP("Keys", "Double: risk the win in Double or Nothing")},

    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Double or Nothing"),
     {K(Qt::Key_Return), kNone},
     QT_TRANSLATE_NOOP(
         "Keys",
         "Presses the marked button (Tab moves the mark: Higher and Lower, Take and Double)")},

    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Game History"),
     {K(kAlt, Qt::Key_P), K(kAlt, Qt::Key_N)},
     QT_TRANSLATE_NOOP("Keys", "Previous (older) or Next (newer) spin sequence")},
    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Game History"),
     {K(Qt::Key_Return), K(Qt::Key_Escape), K(kAlt, Qt::Key_O)},
     QT_TRANSLATE_NOOP("Keys", "Closes the window")},

    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Win Stop Value"),
     {K(Qt::Key_Return), K(kAlt, Qt::Key_O)},
     QT_TRANSLATE_NOOP("Keys", "OK: Auto Spin starts with the values typed")},
    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Change the Banner Text"),
     {K(kAlt, Qt::Key_O), kNone},
     QT_TRANSLATE_NOOP("Keys", "OK: the banner shows the text")},
    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Change the Banner Text"),
     {K(Qt::Key_Escape), kNone},
     QT_TRANSLATE_NOOP("Keys", "Cancel: the banner keeps its text")},
    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Load and Save"),
     {K(kAlt, Qt::Key_O), K(kAlt, Qt::Key_C)},
     QT_TRANSLATE_NOOP("Keys", "OK or Cancel")},
    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Statistics"),
     {K(Qt::Key_Return), K(kAlt, Qt::Key_O)},
     QT_TRANSLATE_NOOP("Keys", "Closes the window")},
    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "Payoff Charts"),
     {K(kAlt, Qt::Key_B), K(kAlt, Qt::Key_C)},
     QT_TRANSLATE_NOOP("Keys", "The other chart, or Close")},
    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "About"),
     {K(kAlt, Qt::Key_P), K(kAlt, Qt::Key_C)},
     QT_TRANSLATE_NOOP("Keys", "The program's or the company's text")},
    {GameKey::kListedOnly,
     QT_TRANSLATE_NOOP("Keys", "About"),
     {K(kAlt, Qt::Key_I), K(kAlt, Qt::Key_O)},
     QT_TRANSLATE_NOOP("Keys", "The internet text, or OK")},

    {GameKey::kHelpBack,
     QT_TRANSLATE_NOOP("Keys", "Manual"),
     {K(kAlt, Qt::Key_Left), kNone},
     QT_TRANSLATE_NOOP("Keys", "Back to the page before")},
    {GameKey::kHelpForward,
     QT_TRANSLATE_NOOP("Keys", "Manual"),
     {K(kAlt, Qt::Key_Right), kNone},
     QT_TRANSLATE_NOOP("Keys", "Forward again")},
    {GameKey::kHelpContents,
     QT_TRANSLATE_NOOP("Keys", "Manual"),
     {K(kAlt, Qt::Key_Home), kNone},
     QT_TRANSLATE_NOOP("Keys", "The contents page")},
    {GameKey::kHelpClose,
     QT_TRANSLATE_NOOP("Keys", "Manual"),
     {K(Qt::Key_Escape), kNone},
     QT_TRANSLATE_NOOP("Keys", "Puts the manual away")},
};

bool IsUsed(QKeyCombination key) { return key.key() != Qt::Key_unknown; }

}  // namespace

std::span<const KeyBinding> KeyBindings() { return kTable; }

QKeySequence KeySequenceOf(GameKey command) {
  for (const KeyBinding& row : kTable)
    if (row.command == command) return QKeySequence(row.keys[0]);
  return {};
}

bool IsGameKey(GameKey command, const QKeyEvent* event) {
  if (command == GameKey::kListedOnly) return false;
  for (const KeyBinding& row : kTable) {
    if (row.command != command) continue;
    for (const QKeyCombination key : row.keys) {
      // Shift counts only where the table asks for it: a held Shift does not stop Enter.
      const Qt::KeyboardModifiers asked = key.keyboardModifiers();
      Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
      if (!(asked & Qt::ShiftModifier)) held &= ~Qt::ShiftModifier;
      // A Windows key is its own modifier while it is down.
      if (key.key() == Qt::Key_Super_R || key.key() == Qt::Key_Super_L) held &= ~Qt::MetaModifier;
      if (IsUsed(key) && key.key() == event->key() && held == asked) return true;
    }
  }
  return false;
}

void ShowKeyHint(QAction* item, GameKey command) {
  item->setShortcut(KeySequenceOf(command));
  item->setShortcutContext(Qt::WidgetShortcut);
}

QString KeysText(const KeyBinding& row) {
  QStringList names;
  for (const QKeyCombination key : row.keys)
    if (key.key() == Qt::Key_Super_R)  // the desktop names it by a symbol few fonts have
      names.append(QCoreApplication::translate("Keys", "the right Windows key"));
    else if (IsUsed(key))
      names.append(QKeySequence(key).toString(QKeySequence::NativeText));
  return names.join(QCoreApplication::translate("Keys", " or "));
}

QString WindowText(const KeyBinding& row) {
  return QCoreApplication::translate("Keys", row.window);
}

QString ActionText(const KeyBinding& row) {
  return QCoreApplication::translate("Keys", row.action);
}

}  // namespace velmora
