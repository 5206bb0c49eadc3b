// What the game's procedures ask of the main window. The main window implements it; tests
// replace it with a recording fake, and the simulator with one that draws nothing.
#pragma once

#include <QString>

namespace velmora {

// The three images of each picture button, the index into its faces.
enum ButtonImage : int {
  kButtonUp = 0,
  kButtonPressed = 1,
  kButtonDimmed = 2,
};

class GameWindow {
 public:
  virtual ~GameWindow() = default;

  virtual bool IsMinimized() const = 0;
  // True once the program is closing: a running spin sequence completes at once, without its
  // animation, and nothing waits for the player any more.
  virtual bool IsClosing() const = 0;
  // Let pending window events run (between animation frames).
  virtual void RunPendingEvents() = 0;
  // The spin animation's frames begin (true) or have ended (false). Between the two, what is
  // drawn on the machine may be shown once per frame, when the frame's events run.
  virtual void FramesRunning(bool running) { static_cast<void>(running); }
  // Frame `frame` of the planned spin (the state's SpinFrames) is due: the nine wheels are drawn
  // on the machine face at the frame's places and strip offsets. Nothing by default.
  virtual void DrawWheelFrame(int frame) { static_cast<void>(frame); }
  // The spin's frames have stopped at `frame`, the last one drawn, at their end or because the
  // program closes: the machine's repaint shows the wheels as that frame left them.
  virtual void WheelsStopped(int frame) { static_cast<void>(frame); }
  // BuildReelStrips has put the reel mode's strips in the state (ReelStrips): a window that
  // shows the wheels paints the strip pictures they scroll through. Nothing by default.
  virtual void ReelStripsBuilt() {}

  virtual void RepaintMachine() = 0;
  virtual void DrawStatusPanel() = 0;
  virtual void DrawSpinCounter() = 0;
  // Draw the eight coin markers for the current LineCoins.
  virtual void DrawLineCoins() = 0;

  virtual void ClearBanner() = 0;       // stop the banner timer and blank the strip
  virtual void StartBannerTimer() = 0;  // banner ticks again

  // Picture buttons: every button shows its `image` (a ButtonImage); enabled or not.
  virtual void SetButtonImages(int image) = 0;
  virtual void SetButtonsEnabled(bool enabled) = 0;
  // File, Options, Bank and Help on or off (Auto Play stays live).
  virtual void EnableMenus(bool enabled) = 0;
  // The check marks changed in the state (bet amount, speed, banner, auto spin, ...).
  virtual void MenuChecksChanged() = 0;

  // The roll caption: shown in a palette colour, or hidden.
  virtual void ShowRollCaption(const QString& text, int color) = 0;
  virtual void HideRollCaption() = 0;

  virtual void PlayStopSound() = 0;
  virtual void PlayBetSound() = 0;
  virtual void PlayNamedSound(int index) = 0;  // synchronous
  virtual void PlayNumberedSound() = 0;        // synchronous; reseeds even when silent

  // The spin results window, modal; returns when it has closed (Take credits the win).
  virtual void ShowPayoffs() = 0;
  // The spin just evaluated is paid: its stops, LineWins and SpinWin are known, before its win
  // is shown or taken. Nothing by default.
  virtual void SpinEvaluated() {}
  // A warning message box with the game's title and text and an OK button.
  virtual void ShowMessage(const QString& text, const QString& title) = 0;
  // The win-stop dialog, modal; returns the text typed in it.
  virtual QString ShowWinStop() = 0;
  // The game on the table has reached a state worth keeping (a spin sequence has ended, a bank
  // or option choice was made): the window has the current game saved. Call through KeepGame.
  virtual void KeepGame() {}

  // A spin sequence has ended and its record is in the game's history: what must outlive the
  // program is stored here. Nothing by default.
  virtual void SequenceEnded() {}

  // The reality check's message with "Keep Playing" and "Quit", modal. True to keep playing;
  // Quit has the window close by the program's usual end (with its save) and gives false.
  virtual bool ShowRealityCheck(const QString& text) {
    static_cast<void>(text);
    return true;
  }
};

}  // namespace velmora
