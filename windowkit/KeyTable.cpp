// The table of every key of every window, and the look-ups the windows bind their keys with.
#include "KeyTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <cstring>

namespace velmora {

namespace {

using K = QKeyCombination;
// Marks an empty key slot. A default QKeyCombination holds Qt::Key_unknown, which is what IsUsed
// tests for. Slots that a row leaves out altogether get the same value, so a row needs no count of
// its keys.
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
     {K(Qt::Key_Escape), kNone},
     QT_TRANSLATE_NOOP("Keys", "Leaves Full Screen")},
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
     {K(kAlt, Qt::Key_B), K(kAlt, Qt::Key_P), K(kAlt, Qt::Key_C)},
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

// The keys the table lists that a caption gives (a menu title's or a button's Alt+letter, a menu
// item's letter): the list names each by its caption as it reads in the player's language, whose
// letter may not be the English one (File is "&Datei" in German: Alt+D). The captions are the
// windows' own texts, looked up in their windows' contexts.
struct CaptionKey {
  // Must match the row's window letter for letter in English, since ShownKey compares the
  // untranslated texts. A misspelt name raises no error: the row just goes on showing its English
  // key.
  const char* window;   // the row's window, as the table names it
  // Compared together with its modifiers, so it must be written as in the row: Alt and the letter
  // for menu titles and buttons, the bare letter for an item of an open menu.
  QKeyCombination key;  // the key of the English caption
  // The translation context of the caption. With a wrong context the look-up finds no translation
  // and gives back the English caption, and so the English key.
  const char* context;
  // The English source text with its "&" mark. It has to stay the same as the text the window
  // translates, or the list and the window may name different letters.
  const char* caption;
};

// These entries change only what the list shows; IsGameKey goes by the keys in kTable alone. A key
// without an entry, such as Return, Escape or the manual's Alt+Left, is shown as its row gives it.
// A new row whose key comes from a caption needs an entry here as well, or it keeps the English
// letter in every language.
constexpr CaptionKey kCaptionKeys[] = {
    {"Machine", K(kAlt, Qt::Key_F), "velmora::Slots", "&File"},
    {"Machine", K(kAlt, Qt::Key_O), "velmora::Slots", "&Options"},
    {"Machine", K(kAlt, Qt::Key_V), "velmora::Slots", "&View"},
    {"Machine", K(kAlt, Qt::Key_B), "velmora::Slots", "&Bank"},
    {"Machine", K(kAlt, Qt::Key_A), "velmora::Slots", "&Auto Play"},
    {"Machine", K(kAlt, Qt::Key_H), "velmora::Slots", "&Help"},
    {"Help menu", K(Qt::Key_K), "velmora::Slots", "&Keyboard Shortcuts"},
    {"Spin results", K(kAlt, Qt::Key_T), "velmora::Payoffs", "&Take"},
    {"Spin results", K(kAlt, Qt::Key_D), "velmora::Payoffs", "&Double"},
    {"Game History", K(kAlt, Qt::Key_P), "velmora::History", "&Previous"},
    {"Game History", K(kAlt, Qt::Key_N), "velmora::History", "&Next"},
    {"Game History", K(kAlt, Qt::Key_O), "velmora::History", "&OK"},
    {"Win Stop Value", K(kAlt, Qt::Key_O), "velmora::WinStop", "&OK"},
    {"Change the Banner Text", K(kAlt, Qt::Key_O), "velmora::CustomBanner", "&OK"},
    {"Load and Save", K(kAlt, Qt::Key_O), "velmora::LoadSave", "&OK"},
    {"Load and Save", K(kAlt, Qt::Key_C), "velmora::LoadSave", "&Cancel"},
    {"Statistics", K(kAlt, Qt::Key_O), "velmora::Stats", "&OK"},
    {"Payoff Charts", K(kAlt, Qt::Key_B), "velmora::PayChart", "&Bonus Chart"},
    {"Payoff Charts", K(kAlt, Qt::Key_P), "velmora::PayChart", "&Payoff Chart"},  // page two
    {"Payoff Charts", K(kAlt, Qt::Key_C), "velmora::PayChart", "&Close"},
    {"About", K(kAlt, Qt::Key_P), "velmora::About", "&Program"},
    {"About", K(kAlt, Qt::Key_C), "velmora::About", "&Company"},
    {"About", K(kAlt, Qt::Key_I), "velmora::About", "&Internet"},
    {"About", K(kAlt, Qt::Key_O), "velmora::About", "&OK"},
};

bool IsUsed(QKeyCombination key) { return key.key() != Qt::Key_unknown; }

// A row's key as the player's captions give it.
QKeyCombination ShownKey(const KeyBinding& row, QKeyCombination key) {
  // Looks for the entry of this key in this window, takes the caption in the player's language and
  // reads the key from its mark. The translation is looked up at each call, so the result follows
  // the language in use at that moment.
  for (const CaptionKey& c : kCaptionKeys) {
    // The window has to match as well as the key, because one key serves several windows: Alt+O
    // opens the Options menu on the machine and is OK in the Game History and elsewhere.
    if (std::strcmp(c.window, row.window) != 0 || c.key != key) continue;
    // The mnemonic of a caption is Alt with the marked letter, whatever kind of control the
    // caption belongs to.
    const QKeySequence mnemonic =
        QKeySequence::mnemonic(QCoreApplication::translate(c.context, c.caption));
    // A translation without a mark gives an empty sequence, which has no first key to show, so the
    // table's key stays.
    if (mnemonic.isEmpty()) return key;
    // An item in an open menu is pressed by its letter alone, so Alt is taken off again where the
    // row has none. Were "&Keyboard Shortcuts" translated with T marked, the mnemonic would be
    // Alt+T and the list would show T; a menu title's Alt+F would keep its Alt.
    return key.keyboardModifiers() & kAlt ? mnemonic[0] : QKeyCombination(mnemonic[0].key());
  }
  return key;
}

}  // namespace

// The span looks into a constant table that lasts as long as the program, so a caller may keep it.
// The rows come in table order, with those of one window next to each other.
std::span<const KeyBinding> KeyBindings() { return kTable; }

// Gives only the first key of the command's first row: for kSpin that is Return, and Enter is left
// out. The order of the keys in a row therefore decides which one a menu shows. A command without
// a row gives an empty sequence. Ask for a real command: kListedOnly is shared by many rows and
// would give the first of them, Tab.
QKeySequence KeySequenceOf(GameKey command) {
  for (const KeyBinding& row : kTable)
    if (row.command == command) return QKeySequence(row.keys[0]);
  return {};
}

// Whether the event is one of the command's keys with just the modifiers the table asks for, apart
// from those taken out below. Ctrl+Q matches kQuit, while Ctrl+B does not match kBetOne, because B
// is listed without Ctrl. It looks only at key and modifiers, not at press or release, so a
// command that acts on release must be tested from the release event.
bool IsGameKey(GameKey command, const QKeyEvent* event) {
  // Rows marked kListedOnly are there to be read. Without this line, asking for that value would
  // match Tab, Space, Escape and the other keys they list.
  if (command == GameKey::kListedOnly) return false;
  for (const KeyBinding& row : kTable) {
    // The search goes on past a row that does not match, so a command may be spread over several
    // rows.
    if (row.command != command) continue;
    for (const QKeyCombination key : row.keys) {
      // Shift counts only where the table asks for it: a held Shift does not stop Enter.
      const Qt::KeyboardModifiers asked = key.keyboardModifiers();
      // Enter on the number pad arrives with the keypad modifier set. Left in, it would make held
      // differ from asked, and that key would never spin.
      Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
      // Taken out of this key's copy only; held is built afresh for each key, so one key's
      // exceptions do not reach the next.
      if (!(asked & Qt::ShiftModifier)) held &= ~Qt::ShiftModifier;
      // A Windows key is its own modifier while it is down.
      if (key.key() == Qt::Key_Super_R || key.key() == Qt::Key_Super_L) held &= ~Qt::MetaModifier;
      // IsUsed keeps the empty slots out: a key that Qt cannot name arrives as Key_unknown and
      // would otherwise match any row with a free slot.
      if (IsUsed(key) && key.key() == event->key() && held == asked) return true;
    }
  }
  return false;
}

// Puts the command's key beside the menu item, from the same table that IsGameKey reads, so the
// two cannot drift apart. MenuCommandInterface also reads this shortcut out as the item's
// accelerator.
void ShowKeyHint(QAction* item, GameKey command) {
  item->setShortcut(KeySequenceOf(command));
  // With the default context the item would answer the key anywhere in its window, and Qt tries
  // shortcuts before it delivers the key press. Kept to the widget's own focus, the shortcut
  // leaves the press to the window's key handling.
  item->setShortcutContext(Qt::WidgetShortcut);
}

// All the keys of a row as one text in the player's language: in English the kBetOne row reads "B
// or the right Windows key". Empty slots add nothing, so a row with one key has no "or".
QString KeysText(const KeyBinding& row) {
  QStringList names;
  for (const QKeyCombination key : row.keys)
    if (key.key() == Qt::Key_Super_R)  // the desktop names it by a symbol few fonts have
      names.append(QCoreApplication::translate("Keys", "the right Windows key"));
    else if (IsUsed(key))
      names.append(QKeySequence(ShownKey(row, key)).toString(QKeySequence::NativeText));
  // A language may give two keys one name (Italian calls Return and Enter both "Invio").
  names.removeDuplicates();
  // The separator is translated with its spaces, so a translation has to keep them.
  return names.join(QCoreApplication::translate("Keys", " or "));
}

// The row holds the English text, which QT_TRANSLATE_NOOP only marks for the translators. It is
// translated here at each call, and the row must stay English because ShownKey compares it.
QString WindowText(const KeyBinding& row) {
  return QCoreApplication::translate("Keys", row.window);
}

// The context has to be the "Keys" the table's texts are marked with; under another one the
// look-up would fail and the English text would be shown.
QString ActionText(const KeyBinding& row) {
  return QCoreApplication::translate("Keys", row.action);
}

}  // namespace velmora
