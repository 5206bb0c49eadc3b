// The game file VELMO.INI: the ten saved-game slots, the current game and the settings.
#pragma once

#include <QString>

namespace velmora {

struct Game;
struct GameState;

inline constexpr int kCurrentGameSlot = 99;

// Every save is one commit of the whole file, so the file on disk always holds either the old
// or the new game, never half of each; a save that fails leaves the file as it was, tells the
// player (once per run) and returns false.

// Makes sure the ten slots exist: a missing file, or one under 750 bytes, gets ten fresh slots;
// a larger one has any slot or key it lacks completed with fresh values.
bool InitGameFile(Game& game);
// Stores the game on the table in slot 0..9 or 99 (the current game) under `name`, completing
// the slots as InitGameFile does and the current game when the file has none.
bool SaveGame(Game& game, int slot, const QString& name);
// The current game saved as the program keeps it between spins and at exit.
bool SaveCurrentGame(Game& game);
// The confirmed banner text into Settings.
bool SaveBannerText(Game& game);
// The player's choices of Sound, Digit Colors, Pay Lines and Reality Check, kept in Settings
// after the keys the game had before, as SoundOn, DigitColor, PayLinesOn and RealityCheck: saved
// when one is chosen, read at start-up. A missing key, or a value the menu does not have, leaves
// the choice as it is.
bool SaveChoices(Game& game);
void LoadChoices(Game& game);
// The key of the current game that names the last spin sequence the game includes.
QString LastRecordKey();
// Its value in the game file as it stands ("" when the file or the key is missing).
QString LastRecordOf(const GameState& state);
// Puts the game of slot 0..9 or 99 on the table (coin value, speed and banner through their
// menu handlers) and rebuilds the strips.
void LoadGame(Game& game, int slot);

// A failed save told to the player: the first of a run (`told` not yet set) in a message box with
// `what`, `advice` after it and `title`; later ones, and one while the program is closing, when
// no window may open any more, go to the error output only.
void TellSaveFailure(Game& game, bool& told, const QString& what, const QString& advice,
                     const QString& title);

// Screen and window sizes in twips (15 twips a pixel), for placing the main window.
struct ScreenTwips {
  int screenWidth = 0;
  int screenHeight = 0;
  int windowWidth = 0;
  int windowHeight = 0;
};
struct TwipsPoint {
  int left = 0;
  int top = 0;
};
// Start-up: the stored LeftPos and TopPos, each kept when below the screen size, else centred.
TwipsPoint RestoredWindowPosition(Game& game, const ScreenTwips& screen);
// Exit: the position when on screen, the ten slots, and the current game, in one commit.
bool ExitSave(Game& game, TwipsPoint windowPos, const ScreenTwips& screen);
// The same without a position, where the platform reports none (a Wayland desktop places its
// windows itself): the stored one stays as it is.
bool ExitSave(Game& game);

// The machine's size on the screen, kept in Settings as "Zoom" (100, 150, 200 or 300) and
// "FullScreen" (1 or 0), after the keys the file had before them. A file without them, or with
// a value the View menu does not offer, opens at 100 % in a window.
struct ViewChoice {
  int zoomPercent = 100;
  bool fullScreen = false;
};
ViewChoice LoadViewChoice(const Game& game);
bool SaveViewChoice(Game& game, const ViewChoice& choice);

}  // namespace velmora
