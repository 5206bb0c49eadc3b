// The main window: the machine face, its picture buttons, captions and menus, and the game's
// window interface.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <set>
#include <vector>

#include "drawing/Graphics.h"
#include "engine/GameWindow.h"
#include "surface/Surface.h"

class QAction;
class QKeyEvent;
class QMenu;

namespace velmora {

struct ShownGame;
class SpokenText;

// Settings of the application object the game runs best with; call once after creating it.
void ConfigureApplication();

// Shows a surface; the game draws into the surface and the widget only displays it.
class SurfaceView : public QWidget {
  Q_OBJECT
 public:
  SurfaceView(Surface& surface, QWidget* parent);
  // The machine shown this many times its size; the surface's scale is the screen's device
  // pixel ratio times this, so each device pixel of the surface is one of the screen's.
  void setZoom(double zoom);
  double zoom() const { return zoom_; }
  // The widget's area that shows a logical area of the surface.
  QRect widgetArea(const QRect& surfaceArea) const;
  // Marks an area of the surface for the next paint. Areas drawn near each other before that
  // paint are shown as one rectangle around them: an animation frame draws nine wheels, and
  // one plain copy of their bounding box costs the raster engine far less than nine clipped
  // ones. Areas far apart keep boxes of their own (the banner's strip beside the wheels), so a
  // paint never copies the face between them nor repaints the controls that stand there.
  void surfaceChanged(const QRect& area);
  // While held, what is drawn waits in boxes of its own until showHeld (an animation frame's
  // end) or the hold's end, so a frame and a banner tick drawn during it share one paint.
  // showHeld paints them at once when the view is on the screen, rather than asking the event
  // loop for a paint: one wake-up less per frame.
  void holdUpdates(bool hold);
  bool holdsUpdates() const { return holding_; }
  void showHeld();
  // The boxes waiting for the next paint, and those held back from it.
  const std::vector<QRect>& pendingBoxes() const { return pending_; }
  const std::vector<QRect>& heldBoxes() const { return held_; }

  // Areas closer than this share a box; at most this many boxes wait for a paint.
  static constexpr int kNearPixels = 32;
  static constexpr size_t kMaxBoxes = 4;

 signals:
  // Once, when the surface is first painted on the screen.
  void firstPainted();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Adds an area to boxes far apart, taking in those near it; returns the box it went into.
  static QRect addBox(std::vector<QRect>& boxes, QRect box);

  Surface& surface_;
  double zoom_ = 1.0;
  std::vector<QRect> pending_;  // what was drawn since the last paint, in boxes far apart
  std::vector<QRect> held_;     // what was drawn while held, not yet given to a paint
  bool holding_ = false;
  bool painted_ = false;
};

// A picture that acts as a button: it shows one of its faces and reports presses.
class PictureButton : public QWidget {
  Q_OBJECT
 public:
  explicit PictureButton(QWidget* parent);
  // The face, in device pixels at the button's scale: its logical size times zoom times the
  // screen's ratio.
  void setImage(const QImage& image);
  void setZoom(double zoom);
  // Whether the button accepts clicks (its look is the face it is given).
  void setActive(bool active);
  bool isActive() const { return active_; }
  // A press through the accessibility interface: what a click does, mouse down, up and click.
  void press();
  // The key that does the button's work, which a screen reader tells with its name.
  void setKeyHint(const QString& key) { keyHint_ = key; }
  const QString& keyHint() const { return keyHint_; }

 signals:
  void mouseDown();
  void mouseUp();
  void clicked();
  void clickedWhileInactive();  // a click the machine is not taking now

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage image_;
  bool active_ = true;
  QString keyHint_;
};

// What the View menu chose: the machine at 100, 150, 200 or 300 %, or full screen.
inline constexpr int kZoomPercents[] = {100, 150, 200, 300};

class Slots : public QMainWindow, public GameWindow {
  Q_OBJECT
 public:
  explicit Slots(ShownGame& game, QWidget* parent = nullptr);

  // The rest of start-up once the window exists: new game, images, banner, rest frame,
  // current game from the game file and the window's place.
  void Load();
  // Stores the window position and the game on the table (also when the desktop session asks
  // the program to keep its data, which may go on running afterwards).
  void ExitSave();
  // The save at the program's end: runs once however the program ends.
  void FinalSave();
  // What ends the program once the game is saved at its close (tests put a stand-in here).
  std::function<void()> endProgram = [] { QCoreApplication::quit(); };
  // Runs as each win or loss cue of a spin begins (tests press keys here, as a player may while
  // the cue plays).
  std::function<void()> whileCuePlays;
  // The machine face on the screen.
  SurfaceView* faceView() const { return view_; }

  // The surface of the machine face (611 x 441), where the wheels are drawn.
  Surface& MachineSurface() { return face_; }

  // GameWindow
  bool IsMinimized() const override { return isMinimized(); }
  bool IsClosing() const override { return closing_; }
  void RunPendingEvents() override;
  void FramesRunning(bool running) override;
  void DrawWheelFrame(int frame) override;
  void WheelsStopped(int frame) override;
  void ReelStripsBuilt() override;
  void RepaintMachine() override;
  void DrawStatusPanel() override;
  void DrawSpinCounter() override;
  void DrawLineCoins() override;
  void ClearBanner() override;
  void StartBannerTimer() override;
  void SetButtonImages(int image) override;
  void SetButtonsEnabled(bool enabled) override;
  void EnableMenus(bool enabled) override;
  void MenuChecksChanged() override;
  void ShowRollCaption(const QString& text, int color) override;
  void HideRollCaption() override;
  void PlayStopSound() override;
  void PlayBetSound() override;
  void PlayNamedSound(int index) override;
  void PlayNumberedSound() override;
  void ShowPayoffs() override;
  void SpinEvaluated() override;
  void ShowMessage(const QString& text, const QString& title) override;
  QString ShowWinStop() override;
  bool ShowRealityCheck(const QString& text) override;
  void KeepGame() override;
  void SequenceEnded() override;

  // Controls, named as the game names them.
  std::array<QLabel*, 3> Label1{};
  QLabel* Label2 = nullptr;
  QLabel* Image2 = nullptr;
  enum PictureButtonIndex : int { kSpinButton = 0, kBet1Button = 1, kBet8Button = 2 };
  std::array<PictureButton*, 3> Image3{};  // by PictureButtonIndex
  QTimer Timer1;

  // Menus and their items.
  QMenu* menu0 = nullptr;
  QMenu* menu1 = nullptr;
  QMenu* menu2 = nullptr;
  QMenu* menu3 = nullptr;
  QMenu* menu4 = nullptr;
  QAction* mnuNewGame = nullptr;
  std::array<QAction*, 2> mnuLoadSave{};
  QAction* mnuStats = nullptr;
  QAction* mnuHistory = nullptr;
  QAction* mnuChart = nullptr;
  QAction* mnuQuit = nullptr;
  std::array<QAction*, 5> mnuBet{};
  std::array<QAction*, 7> mnuDigit{};
  std::array<QAction*, 2> mnuLines{};
  std::array<QAction*, 2> mnuBanner{};
  QAction* mnuBannerText = nullptr;
  std::array<QAction*, 4> mnuSpeed{};
  std::array<QAction*, 2> mnuSound{};
  std::array<QAction*, 4> mnuReality{};
  std::array<QAction*, 5> mnuBorrow{};
  QAction* mnuAuto = nullptr;
  QAction* mnuAbout = nullptr;
  QAction* mnuHelp = nullptr;
  QAction* mnuKeys = nullptr;  // Keyboard Shortcuts
  QAction* mnuPayChart = nullptr;
  QMenu* menuView = nullptr;
  std::array<QAction*, 4> mnuZoom{};
  QAction* mnuFullScreen = nullptr;

  // Menu commands that belong to the window itself.
  void NewGame();
  void DigitColorCommand(int index);
  void PayLinesCommand(int index);
  void SoundCommand(int index);
  void BannerTextCommand();
  // View > 100 % ... 300 %: the machine at that size; View > Full Screen (F11), left with Esc or
  // F11 again.
  void ZoomCommand(int index);
  void FullScreenCommand(bool on);
  // The machine's size on the screen: the zoom chosen, or in full screen the largest that fits.
  double machineZoom() const;
  int zoomIndex() const { return zoomIndex_; }
  bool isFullScreenView() const { return fullScreen_; }
  // Draws the machine again at the screen's device pixel ratio times the zoom, should either
  // have changed (a move to another screen, a zoom); the wheels keep their picture.
  void applyScale();

  ShownGame& game() { return game_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void buildMenus();
  void buildControls();
  void updateCounterCaptions();
  // The figures of the face as texts for a screen reader, from the state.
  void updateSpokenFigures();
  void buttonDown(int index);
  void buttonUp(int index);
  void buttonClicked(int index);
  bool hasBet() const;
  const Surface& buttonFace(int index, int face) const;
  void bannerTick();
  void finishExit();
  void layOut();
  void keepViewChoice();

  // The keys whose press came to this window. A key pressed in a dialog and held while it
  // closes sends its repeats and release here: they are not the player's command here.
  bool pressedHere(const QKeyEvent* event);
  bool releasedHere(const QKeyEvent* event);
  std::set<int> keysDown_;

  // The picture buttons pressed (by click or key) while a spin's win or loss cue played: the
  // controls are locked then, and the presses act in order once they are free again.
  void keepPress(int index);
  void runKeptPresses();
  bool cuePlaying_ = false;
  std::vector<int> keptPresses_;

  ShownGame& game_;
  Surface face_;
  bool loading_ = false;  // Load is running: the machine is drawn once at its end
  SurfaceView* view_ = nullptr;
  std::array<SpokenText*, 5> spokenFigures_{};  // as FaceFigures lists them
  SpokenText* spokenWheels_ = nullptr;          // the symbols the wheels show
  SpokenText* spokenStatus_ = nullptr;          // announcements: a spin's outcome
  QWidget* stage_ = nullptr;                    // the black ground the machine stands centred on
  int zoomIndex_ = 0;
  bool fullScreen_ = false;
  QPoint normalPlace_;         // the window's place before full screen
  bool scalePending_ = false;  // a new scale waits for the spin sequence's end
  int buttonImage_ = kButtonUp;
  // Each control's place and font at 100 %.
  struct BaseLook {
    QWidget* widget;
    QRect geometry;
    QFont font;
  };
  std::vector<BaseLook> baseLooks_;
  bool closing_ = false;
  bool saved_ = false;
  QElapsedTimer closingFor_;
};

}  // namespace velmora
