// The main window: layout, menus, picture buttons, keys, and the window side of every command.
#include "Slots.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QThreadPool>
#include <algorithm>
#include <cmath>

#include "BakedArt.h"
#include "Banner.h"
#include "Dialogs.h"
#include "GameSetup.h"
#include "MachineFace.h"
#include "art/Art.h"
#include "cardgame/CardGame.h"
#include "drawing/ShownGame.h"
#include "drawing/Wheels.h"
#include "engine/Procedures.h"
#include "engine/RealityCheck.h"
#include "engine/SoundCues.h"
#include "engine/SpokenSpin.h"
#include "engine/Winnings.h"
#include "history/History.h"
#include "infowindows/InfoWindows.h"
#include "infowindows/SessionChart.h"
#include "loadsave/LoadSave.h"
#include "persistence/GameFile.h"
#include "persistence/HistoryFile.h"
#include "persistence/SessionFile.h"
#include "platform/Clock.h"
#include "platform/Palette.h"
#include "platform/StartupProbe.h"
#include "platform/WavePlayer.h"
#include "results/PayChart.h"
#include "results/Payoffs.h"
#include "windowkit/Accessibility.h"
#include "windowkit/DialogButtons.h"
#include "windowkit/ExitAware.h"
#include "windowkit/KeyTable.h"
#include "windowkit/ModalWindows.h"
#include "windowkit/Questions.h"
#include "windowkit/WindowPalette.h"
#include "windowkit/WindowPlacement.h"
#include "windowkit/Zoom.h"

namespace velmora {

namespace {

constexpr int kFaceWidth = 611;
constexpr int kFaceHeight = 441;
// The window's outer size on the desktop it was laid out for, whose menu bar is 19 pixels high.
constexpr int kMenuBarHeight = 19;
constexpr QSize kOuterSize = OuterSizeOf(QSize(kFaceWidth, kFaceHeight + kMenuBarHeight));

QLabel* CaptionLabel(QWidget* parent, int x, int y, int w, int h, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(x, y, w, h);
  label->setFont(SansSerifFont(8.25, true));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setPalette(PaletteWith(label->palette(), {{QPalette::WindowText, Qt::white}}));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// The Bet 1 keys: B and the right Windows key. X calls that key Super_R, and Qt delivers it as
// Key_Meta like the left one, so it is told by its keysym as well.
bool IsBetKey(const QKeyEvent* event) {
  constexpr quint32 kRightSuperKeysym = 0xffec;
  return IsGameKey(GameKey::kBetOne, event) || event->nativeVirtualKey() == kRightSuperKeysym;
}

// The screen and the window at the machine's zoom (in full screen, as it is in a window).
ScreenTwips ScreenTwipsOf(const QWidget* window, double zoom = 1.0) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
  const QSize outer =
      zoom == 1.0
          ? kOuterSize
          : OuterSizeOf(QSize(static_cast<int>(std::lround(kFaceWidth * zoom)),
                              static_cast<int>(std::lround(kFaceHeight * zoom)) + kMenuBarHeight));
  return ScreenTwips{PixelsToTwips(size.width()), PixelsToTwips(size.height()),
                     PixelsToTwips(outer.width()), PixelsToTwips(outer.height())};
}

constexpr int kPixmapCacheKilobytes = 1024;

// A picture button as an assistive technology sees it: a button named by its picture's words,
// unavailable while the controls are locked, pressed as a click presses it. The press runs
// after the call has returned, since a spin and the results window it opens run their own
// event loops.
class PictureButtonInterface : public QAccessibleWidget {
 public:
  explicit PictureButtonInterface(PictureButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Accelerator) return button()->keyHint();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.disabled = s.disabled || !button()->isActive();
    return s;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& actionName) override {
    if (actionName != pressAction() || !button()->isActive()) return;
    QPointer<PictureButton> pressed = button();
    RunAfterReturn(pressed, [pressed] {
      if (pressed) pressed->press();
    });
  }
  QStringList keyBindingsForAction(const QString& actionName) const override {
    if (actionName != pressAction() || button()->keyHint().isEmpty()) return {};
    return {button()->keyHint()};
  }

 private:
  PictureButton* button() const { return static_cast<PictureButton*>(widget()); }
};

QAccessibleInterface* PictureButtonInterfaceFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("velmora::PictureButton")) return nullptr;
  auto* button = qobject_cast<PictureButton*>(object);
  return button ? new PictureButtonInterface(button) : nullptr;
}

}  // namespace

void ConfigureApplication() {
  // The game runs on one thread. Qt would hand the conversion of every repainted area to its
  // thread pool, which for the machine's small areas costs more in hand-offs than it saves:
  // a third of the process's time during a spin.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  // The style caches the bevels of every button it paints, keyed by the button's palette, and a
  // button of a new window has a palette of its own: each results window added its buttons' 70
  // kB again until the cache reached its default 10 MB, after some 150 wins. The game's few
  // windows need far less to find their buttons again.
  QPixmapCache::setCacheLimit(kPixmapCacheKilobytes);
  // A closed modal window hands the focus back to its opener; a minimised one comes back; a
  // dialog's title bar carries only the buttons it asks for.
  WatchModalWindows(qApp);
  AskForDialogButtons(qApp);
  InstallAccessibleInterfaces();
}

SurfaceView::SurfaceView(Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(surface.width(), surface.height());
}

void SurfaceView::setZoom(double zoom) {
  zoom_ = zoom > 0 ? zoom : 1.0;
  setFixedSize(static_cast<int>(std::lround(surface_.width() * zoom_)),
               static_cast<int>(std::lround(surface_.height() * zoom_)));
  update();
}

QRect SurfaceView::widgetArea(const QRect& surfaceArea) const {
  if (zoom_ == 1.0) return surfaceArea;
  const int left = static_cast<int>(std::floor(surfaceArea.x() * zoom_));
  const int top = static_cast<int>(std::floor(surfaceArea.y() * zoom_));
  const int right = static_cast<int>(std::ceil((surfaceArea.x() + surfaceArea.width()) * zoom_));
  const int bottom = static_cast<int>(std::ceil((surfaceArea.y() + surfaceArea.height()) * zoom_));
  return QRect(left, top, right - left, bottom - top);
}

void SurfaceView::surfaceChanged(const QRect& area) {
  const QRect box = area & QRect(0, 0, surface_.width(), surface_.height());
  if (box.isEmpty()) return;
  if (holding_) {
    addBox(held_, box);
    return;
  }
  // The box covers every update it took in, so the dirty region stays one rectangle per box.
  update(widgetArea(addBox(pending_, box)));
}

QRect SurfaceView::addBox(std::vector<QRect>& boxes, QRect box) {
  // A box that grows may come near another: take in every box near it until none is.
  for (auto near = boxes.begin(); near != boxes.end();) {
    if (near->adjusted(-kNearPixels, -kNearPixels, kNearPixels, kNearPixels).intersects(box)) {
      box = box.united(*near);
      boxes.erase(near);
      near = boxes.begin();
    } else {
      ++near;
    }
  }
  if (boxes.size() == kMaxBoxes) {
    for (const QRect& other : boxes) box = box.united(other);
    boxes.clear();
  }
  boxes.push_back(box);
  return box;
}

void SurfaceView::holdUpdates(bool hold) {
  holding_ = hold;
  if (!hold) showHeld();
}

void SurfaceView::showHeld() {
  const std::vector<QRect> held = std::move(held_);
  held_.clear();
  QRegion area;
  for (const QRect& box : held) area += widgetArea(addBox(pending_, box));
  if (area.isEmpty()) return;
  if (isVisible())
    repaint(area);
  else
    update(area);
}

void SurfaceView::paintEvent(QPaintEvent* event) {
  pending_.clear();
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const QImage& image = surface_.image();
  // One plain copy per rectangle of the region, each clipped to itself alone.
  if (surface_.scale() == 1.0 && zoom_ == 1.0) {
    for (const QRect& area : event->region()) {
      painter.setClipRect(area);
      painter.drawImage(area.topLeft(), image, area);
    }
  } else {
    // The surface's device pixels per logical pixel of the widget: the screen's ratio once
    // the machine is drawn for this screen, so the copy is one device pixel for one.
    const double k = surface_.scale() / zoom_;
    for (const QRect& area : event->region()) {
      painter.setClipRect(area);
      const QRect source =
          QRectF(area.x() * k, area.y() * k, area.width() * k, area.height() * k).toAlignedRect() &
          image.rect();
      painter.drawImage(
          QRectF(source.x() / k, source.y() / k, source.width() / k, source.height() / k), image,
          source);
    }
  }
  ReportFirstPaintIfProbed();
  if (!painted_) {
    painted_ = true;
    emit firstPainted();
  }
}

PictureButton::PictureButton(QWidget* parent) : QWidget(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(PictureButtonInterfaceFactory);
    return true;
  }();
  static_cast<void>(installed);
  setFixedSize(127, 75);
  setFocusPolicy(Qt::NoFocus);
}

void PictureButton::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (QAccessible::isActive()) {
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  }
}

void PictureButton::press() {
  if (!active_) return;
  emit mouseDown();
  emit mouseUp();
  emit clicked();
}

void PictureButton::setImage(const QImage& image) {
  image_ = image;
  update();
}

void PictureButton::setZoom(double zoom) {
  setFixedSize(static_cast<int>(std::lround(127 * zoom)), static_cast<int>(std::lround(75 * zoom)));
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (image_.size() == size())
    painter.drawImage(0, 0, image_);
  else  // the face's device pixels on the screen's
    painter.drawImage(QRectF(rect()), image_);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && active_) emit mouseDown();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (!active_) {
    if (rect().contains(event->position().toPoint())) emit clickedWhileInactive();
    return;
  }
  emit mouseUp();
  // A click is a release over the button, as a Windows picture control reports it.
  if (rect().contains(event->position().toPoint())) emit clicked();
}

Slots::Slots(ShownGame& game, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      game_(game),
      face_(kFaceWidth, kFaceHeight) {
  setFont(SansSerifFont(8.25, true));
  stage_ = new QWidget(this);
  stage_->setAutoFillBackground(true);
  stage_->setPalette(PaletteWith(stage_->palette(), {{QPalette::Window, Qt::black}}));
  view_ = new SurfaceView(face_, stage_);
  view_->setFocusPolicy(Qt::StrongFocus);
  setCentralWidget(stage_);
  setFocusProxy(view_);
  view_->setAccessibleName(tr("Slot machine"));
  face_.setChangedAreaHandler([this](const QRect& area) { view_->surfaceChanged(area); });
  buildMenus();
  buildControls();
  setWindowIcon(AppIconOf());
  Timer1.setInterval(kBannerFirstInterval);
  connect(&Timer1, &QTimer::timeout, this, [this] { bannerTick(); });
  // The spoken figures take their places from the face whenever it shows them.
  for (QWidget* control : view_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (std::find(spokenFigures_.begin(), spokenFigures_.end(), control) == spokenFigures_.end())
      baseLooks_.push_back(BaseLook{control, control->geometry(), control->font()});
  setFixedSize(kFaceWidth, kFaceHeight + menuBar()->sizeHint().height());
  game_.window = this;
}

void Slots::buildMenus() {
  QMenuBar* bar = menuBar();
  // Menus are the desktop's, in its menu font, not in the machine's bold window font.
  QFont menuFont = QApplication::font("QMenuBar");
  menuFont.setResolveMask(QFont::AllPropertiesResolved);  // nothing taken from the window's
  bar->setFont(menuFont);
  menu0 = bar->addMenu(tr("&File"));
  mnuNewGame = menu0->addAction(tr("New Game"), this, [this] {
    if (PlayedSinceMarked(game_) &&
        !AskYesNo(this, tr("New Game"),
                  tr("The game on the table has been played.  Start a new game in its place?")))
      return;
    NewGame();
    // The records belonged to the game that left the table; cleared before the new game is
    // kept, so the game file never names a record of the old game.
    ClearHistory(game_);
    velmora::KeepGame(game_);
    ClearSessionRecord(game_);
    RefreshSessionChart();
  });
  menu0->addSeparator();
  mnuLoadSave[0] = menu0->addAction(tr("Load "), this, [this] { LoadSaveCommand(game_, 0, this); });
  mnuLoadSave[1] = menu0->addAction(tr("Save"), this, [this] { LoadSaveCommand(game_, 1, this); });
  menu0->addSeparator();
  mnuStats = menu0->addAction(tr("Statistics"), this, [this] { ShowStats(game_, this); });
  mnuHistory = menu0->addAction(tr("Game &History"), this, [this] { ShowHistory(game_, this); });
  ShowKeyHint(mnuHistory, GameKey::kHistory);
  mnuChart =
      menu0->addAction(tr("Session &Chart"), this, [this] { ShowSessionChart(game_, this); });
  ShowKeyHint(mnuChart, GameKey::kChart);
  menu0->addSeparator();
  mnuQuit = menu0->addAction(tr("Quit"), this, [this] { close(); });
  mnuQuit->setShortcut(KeySequenceOf(GameKey::kQuit));  // Ctrl+Q, as desktop programs quit

  auto choiceMenu = [this](QMenu* parent, const QString& title, const QStringList& captions,
                           auto* items, auto handler) {
    // The items carry check marks, not the round marks an exclusive action group would get:
    // the handlers keep exactly one item checked, also when the checked one is chosen again.
    QMenu* sub = parent->addMenu(title);
    for (int i = 0; i < captions.size(); ++i) {
      QAction* action = sub->addAction(captions[i]);
      action->setCheckable(true);
      connect(action, &QAction::triggered, this, [this, handler, i] {
        handler(i);
        MenuChecksChanged();
      });
      (*items)[static_cast<size_t>(i)] = action;
    }
  };

  menu1 = bar->addMenu(tr("&Options"));
  QStringList coinLabels;
  for (const CoinRow& row : kCoinRows) coinLabels.append(QString::fromUtf8(row.CoinLabel));
  choiceMenu(menu1, tr("Bet Amount"), coinLabels, &mnuBet,
             [this](int i) { BetAmountCommand(game_, i); });
  choiceMenu(
      menu1, tr("Digit Colors"),
      {tr("Blue"), tr("Cyan"), tr("Green"), tr("Purple"), tr("Red"), tr("White"), tr("Yellow")},
      &mnuDigit, [this](int i) { DigitColorCommand(i); });
  choiceMenu(menu1, tr("Pay Lines"), {tr("On"), tr("Off")}, &mnuLines,
             [this](int i) { PayLinesCommand(i); });
  choiceMenu(menu1, tr("Banner"), {tr("On"), tr("Off")}, &mnuBanner,
             [this](int i) { BannerCommand(game_, i); });
  mnuBannerText = menu1->addAction(tr("Banner Text"), this, [this] { BannerTextCommand(); });
  choiceMenu(menu1, tr("Spin Speed"), {tr("Very Fast"), tr("Fast"), tr("Medium"), tr("Slow")},
             &mnuSpeed, [this](int i) { SpinSpeedCommand(game_, i); });
  choiceMenu(menu1, tr("Sound"), {tr("On"), tr("Off")}, &mnuSound,
             [this](int i) { SoundCommand(i); });
  choiceMenu(menu1, tr("Reality Check"),
             {tr("Off"), tr("Every 15 Minutes"), tr("Every 30 Minutes"), tr("Every 60 Minutes")},
             &mnuReality, [this](int i) {
               RealityCheckCommand(game_, i);
               SaveChoices(game_);
             });

  // The machine's size is a matter of how it is shown, not of the game: a menu of its own.
  menuView = bar->addMenu(tr("&View"));
  for (int i = 0; i < 4; ++i) {
    QAction* action = menuView->addAction(tr("%1 %").arg(kZoomPercents[i]));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, i] { ZoomCommand(i); });
    mnuZoom[static_cast<size_t>(i)] = action;
  }
  menuView->addSeparator();
  mnuFullScreen = menuView->addAction(tr("Full Screen"));
  mnuFullScreen->setCheckable(true);
  mnuFullScreen->setShortcut(KeySequenceOf(GameKey::kFullScreen));
  connect(mnuFullScreen, &QAction::triggered, this, [this] { FullScreenCommand(!fullScreen_); });
  // The window keeps the key while the menu bar is hidden in full screen.
  addAction(mnuFullScreen);

  menu2 = bar->addMenu(tr("&Bank"));
  QMenu* borrow = menu2->addMenu(tr("Borrow"));
  const QStringList amounts = {QStringLiteral("$1000"), QStringLiteral("$500"),
                               QStringLiteral("$250"), QStringLiteral("$100"),
                               QStringLiteral("$50")};
  for (int i = 0; i < 5; ++i) {
    mnuBorrow[static_cast<size_t>(i)] =
        borrow->addAction(amounts[i], this, [this, i] { BorrowCommand(game_, i); });
  }

  menu3 = bar->addMenu(tr("&Auto Play"));
  mnuAuto = menu3->addAction(tr("Auto Spin"));
  mnuAuto->setCheckable(true);
  connect(mnuAuto, &QAction::triggered, this, [this] {
    AutoSpinCommand(game_);
    MenuChecksChanged();
  });

  menu4 = bar->addMenu(tr("&Help"));
  mnuAbout = menu4->addAction(tr("About"), this, [this] { ShowAbout(game_, this, windowIcon()); });
  menu4->addSeparator();
  mnuHelp = menu4->addAction(tr("Manual"), this, [this] { ShowManual(game_.state.AppPath, this); });
  ShowKeyHint(mnuHelp, GameKey::kManual);
  mnuKeys =
      menu4->addAction(tr("&Keyboard Shortcuts"), this, [this] { ShowKeyboardShortcuts(this); });
  menu4->addSeparator();
  mnuPayChart = menu4->addAction(tr("Payoff Charts"), this, [this] { ShowPayChart(game_, this); });
  MenuChecksChanged();
}

void Slots::buildControls() {
  Label1[0] = CaptionLabel(view_, 3, 78, 97, 25, tr("To Win Pool:  3"));
  Label1[1] = CaptionLabel(view_, 3, 154, 94, 25, tr("For Bonus:  6"));
  Label1[2] = CaptionLabel(view_, 3, 268, 105, 25, tr("7 FREE Spins"));

  Image2 = new QLabel(view_);
  Image2->setGeometry(3, 314, 107, 118);
  Image2->setAttribute(Qt::WA_TransparentForMouseEvents);

  static constexpr QPoint places[3] = {{472, 352}, {472, 192}, {472, 272}};  // Spin, Bet 1, Bet 8
  const QString names[3] = {tr("Spin"), tr("Bet 1"), tr("Bet 8")};
  const QString keys[3] = {QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText),
                           QKeySequence(Qt::Key_B).toString(QKeySequence::NativeText), QString()};
  for (int i = 0; i < 3; ++i) {
    auto* button = new PictureButton(view_);
    button->move(places[i]);
    button->setAccessibleName(names[i]);
    button->setKeyHint(keys[i]);
    connect(button, &PictureButton::mouseDown, this, [this, i] { buttonDown(i); });
    connect(button, &PictureButton::mouseUp, this, [this, i] { buttonUp(i); });
    connect(button, &PictureButton::clicked, this, [this, i] { buttonClicked(i); });
    connect(button, &PictureButton::clickedWhileInactive, this, [this, i] {
      if (cuePlaying_) keepPress(i);
    });
    Image3[static_cast<size_t>(i)] = button;
  }

  Label2 = new QLabel(view_);
  Label2->setGeometry(152, 0, 257, 25);
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label2->setFont(SansSerifFont(12, true));
  Label2->setAttribute(Qt::WA_TransparentForMouseEvents);
  Label2->hide();

  // What the face draws, readable in its places: the figures, the wheels, and the element that
  // announces a spin's outcome, over the strip below the wheels.
  for (SpokenText*& figure : spokenFigures_) figure = new SpokenText(view_);
  spokenWheels_ = new SpokenText(view_);
  spokenWheels_->setGeometry(124, 25, 317, 399);
  spokenStatus_ = new SpokenText(view_, QAccessible::StatusBar);
  spokenStatus_->setGeometry(124, 425, 317, 16);
  spokenStatus_->setAccessibleDescription(tr("Spin outcome"));
}

void Slots::Load() {
  GameState& s = game_.state;
  // The machine is drawn once, from the state as loaded, rather than at every step on the way.
  loading_ = true;
  SetCoinRow(s, kStartBetItem);
  Image2->setPixmap(QPixmap::fromImage(game_.graphics.Logo.image()));
  // Pictures come from the built-in sheets: displays of eight bits or fewer do not occur here.
  NewGame();
  s.DigitColor = kStartDigitColor;
  SetButtonImages(kButtonUp);
  if (s.BannerItem == 0) {
    Timer1.start();
  } else {
    Timer1.setInterval(kBannerInterval);
  }
  SetRestFrame(s);
  game_.graphics.Banner.setBackground(qRgb(0, 0, 0));
  LoadGame(game_, kCurrentGameSlot);
  LoadChoices(game_);
  MarkTable(game_);
  LoadHistory(game_);
  // The wheels show the last spin of the game that was on the table, if it is in the history.
  const auto& records = game_.history.records();
  if (records.empty()) {
    spokenWheels_->setText(tr("The wheels have not been spun in this game yet."));
  } else {
    const SequenceRecord& last = records.front();
    spokenWheels_->setText(SpokenWheels(last.rolls.empty() ? last.paid : last.rolls.back()));
  }
  LoadSessionRecord(game_);
  game_.session.startRun(game_.clock != nullptr ? game_.clock->tickCount() : 0);
  // The first reality check an interval into the run.
  SetRealityCheck(game_, game_.state.realityCheckItem);
  const ViewChoice view = LoadViewChoice(game_);
  for (int i = 0; i < 4; ++i)
    if (kZoomPercents[i] == view.zoomPercent) zoomIndex_ = i;
  const double zoom = kZoomPercents[zoomIndex_] / 100.0;
  const ScreenTwips screen = ScreenTwipsOf(this, zoom);
  const TwipsPoint place = RestoredWindowPosition(game_, screen);
  const QPoint topLeft(TwipsToPixels(place.left), TwipsToPixels(place.top));
  // A place left by another desktop or a screen since unplugged may be out of reach: the
  // window comes back onto the nearest screen. Where the platform places windows itself there
  // is nothing to bring back.
  if (PlatformPlacesWindows()) {
    const QSize outer(TwipsToPixels(screen.windowWidth), TwipsToPixels(screen.windowHeight));
    move(ReachablePlace(QRect(topLeft, outer), AvailableScreenAreas()));
  } else {
    move(topLeft);
  }
  if (view.fullScreen) {
    fullScreen_ = true;
    normalPlace_ = pos();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowState(windowState() | Qt::WindowFullScreen);
  }
  MenuChecksChanged();
  loading_ = false;
  applyScale();
  RepaintMachine();
}

double Slots::machineZoom() const {
  if (!fullScreen_) return kZoomPercents[zoomIndex_] / 100.0;
  // The largest size whose face fits the ground below the menu bar.
  const QSize room = stage_->size();
  return std::max(1.0,
                  std::min(room.width() / double(kFaceWidth), room.height() / double(kFaceHeight)));
}

void Slots::applyScale() {
  const double ratio = devicePixelRatioF() * machineZoom();
  layOut();
  if (ratio == face_.scale()) return;
  // The strips and the shown wheels are the spin's while it runs: the new scale waits for its
  // end, and the machine is shown resampled meanwhile.
  if (game_.state.ControlsEnabled != 1) {
    scalePending_ = true;
    return;
  }
  scalePending_ = false;
  LoadMachineArt(game_.graphics, ratio);
  face_.setScale(ratio);
  BuildReelStrips(game_);
  game_.state.BannerReady = 0;  // the banner's text is printed again at the new size
  QPixmap logo = QPixmap::fromImage(game_.graphics.Logo.image());
  logo.setDevicePixelRatio(ratio / machineZoom());
  Image2->setPixmap(logo);
  SetButtonImages(buttonImage_);
  RepaintMachine();
}

void Slots::layOut() {
  const double zoom = machineZoom();
  const auto scaled = [zoom](int v) { return static_cast<int>(std::lround(v * zoom)); };
  SetMachineZoom(zoom);
  view_->setZoom(zoom);
  for (const BaseLook& look : baseLooks_) {
    const QRect g = look.geometry;
    look.widget->setGeometry(scaled(g.x()), scaled(g.y()), scaled(g.width()), scaled(g.height()));
    QFont font = look.font;
    if (font.pixelSize() > 0)
      font.setPixelSize(std::max(1, scaled(font.pixelSize())));
    else if (font.pointSizeF() > 0)
      font.setPointSizeF(font.pointSizeF() * zoom);
    look.widget->setFont(font);
  }
  for (PictureButton* button : Image3) button->setZoom(zoom);
  const QSize face = view_->size();
  if (fullScreen_) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    view_->move(std::max(0, (stage_->width() - face.width()) / 2),
                std::max(0, (stage_->height() - face.height()) / 2));
  } else {
    view_->move(0, 0);
    setFixedSize(face.width(), face.height() + menuBar()->sizeHint().height());
  }
}

void Slots::ZoomCommand(int index) {
  zoomIndex_ = std::clamp(index, 0, 3);
  MenuChecksChanged();
  applyScale();
  if (!fullScreen_) KeepOnScreen(this);
  keepViewChoice();
}

void Slots::FullScreenCommand(bool on) {
  if (on == fullScreen_) {
    MenuChecksChanged();
    return;
  }
  fullScreen_ = on;
  if (on) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    normalPlace_ = frameGeometry().topLeft();
    showFullScreen();
  } else {
    showNormal();
  }
  MenuChecksChanged();
  applyScale();
  if (!on) KeepOnScreen(this);
  keepViewChoice();
}

void Slots::keepViewChoice() {
  if (loading_ || closing_) return;
  SaveViewChoice(game_, ViewChoice{kZoomPercents[zoomIndex_], fullScreen_});
}

bool Slots::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::ScreenChangeInternal:  // moved to a screen of another ratio, perhaps
      QTimer::singleShot(0, this, [this] { applyScale(); });
      break;
    case QEvent::Show:
      QTimer::singleShot(0, this, [this] {
        applyScale();
        if (!fullScreen_) KeepOnScreen(this);
      });
      break;
    case QEvent::Resize:
      if (fullScreen_) QTimer::singleShot(0, this, [this] { applyScale(); });
      break;
    default:
      break;
  }
  return QMainWindow::event(event);
}

void Slots::FinalSave() {
  if (saved_) return;
  saved_ = true;
  ExitSave();
}

void Slots::ExitSave() {
  // The session record ahead of the game file, as after every sequence.
  AppendSessionRecord(game_);
  // A Wayland desktop tells a window nothing of where it stands.
  if (!PlatformPlacesWindows()) {
    velmora::ExitSave(game_);
    return;
  }
  // In full screen, the place the window comes back to.
  const QPoint topLeft = fullScreen_ ? normalPlace_ : frameGeometry().topLeft();
  velmora::ExitSave(game_, TwipsPoint{PixelsToTwips(topLeft.x()), PixelsToTwips(topLeft.y())},
                    ScreenTwipsOf(this));
}

// Closing (the close box, File > Quit, a termination signal): the window stays until the game
// is saved. What runs now comes to its end at once: a spin sequence completes unseen, the
// results window takes its win, the card game keeps its stake, any other dialog is cancelled;
// then the game is saved and the program ends.
void Slots::closeEvent(QCloseEvent* event) {
  // Once the game is saved the window may go (the application's quit closes it).
  if (saved_) {
    event->accept();
    return;
  }
  event->ignore();
  if (closing_) return;
  closing_ = true;
  closingFor_.start();
  // Nothing more is heard or waited for.
  game_.state.SoundOn = 0;
  if (game_.sound != nullptr) game_.sound->stop();
  if (game_.clock != nullptr) game_.clock->endWaits();
  QTimer::singleShot(0, this, [this] { finishExit(); });
}

void Slots::finishExit() {
  // Past this, whatever still runs is given up: the game as it stands is saved.
  constexpr qint64 kPatienceMs = 700;
  constexpr int kPassMs = 5;
  if (closingFor_.elapsed() < kPatienceMs) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* aware = dynamic_cast<ExitAware*>(modal)) {
        aware->endForExit();
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->done(QDialog::Rejected);
      } else {
        modal->close();
      }
      QTimer::singleShot(kPassMs, this, [this] { finishExit(); });
      return;
    }
    // A spin sequence is still on its way out (its handler has not returned yet).
    if (game_.state.ControlsEnabled != 1) {
      QTimer::singleShot(kPassMs, this, [this] { finishExit(); });
      return;
    }
  }
  FinalSave();
  if (endProgram) endProgram();
}

void Slots::KeepGame() {
  if (closing_) return;
  // A sequence's chart point goes ahead of the game file's commit: a point the game file never
  // followed is dropped at the next start, so the two always agree.
  AppendSessionRecord(game_);
  SaveCurrentGame(game_);
}

void Slots::NewGame() {
  setWindowTitle(NewGameCommand(game_));
  MarkTable(game_);
  RepaintMachine();
}

void Slots::DigitColorCommand(int index) {
  game_.state.DigitColor = static_cast<int16_t>(index);
  SaveChoices(game_);
  MenuChecksChanged();
  RepaintMachine();
}

void Slots::PayLinesCommand(int index) {
  game_.state.PayLinesOn = index == 0 ? 1 : 0;
  SaveChoices(game_);
  MenuChecksChanged();
  RepaintMachine();
}

void Slots::SoundCommand(int index) {
  game_.state.SoundOn = index == 0 ? 1 : 0;
  SaveChoices(game_);
  MenuChecksChanged();
}

void Slots::BannerTextCommand() {
  GameState& s = game_.state;
  game_.graphics.Banner.clear();
  CustomBanner dialog(s.BannerText, this);
  // A dialog ended without OK (the program closing while it is open) changes nothing.
  if (dialog.exec() == QDialog::Accepted) {
    s.CustomBannerText = dialog.customBannerText();
    s.BannerText = s.CustomBannerText;
    SaveBannerText(game_);
  }
  s.BannerReady = 0;
}

void Slots::bannerTick() {
  // Between animation frames the tick waits for the frame's paint; otherwise it is painted as
  // soon as it is drawn.
  const bool ownHold = !view_->holdsUpdates();
  if (ownHold) view_->holdUpdates(true);
  const int interval = BannerTick(game_, face_);
  if (ownHold) view_->holdUpdates(false);
  if (Timer1.interval() != interval) Timer1.setInterval(interval);
}

void Slots::RunPendingEvents() {
  // The frame drawn since the last one, and anything else drawn meanwhile, in one paint.
  view_->showHeld();
  QCoreApplication::processEvents();
}

void Slots::FramesRunning(bool running) { view_->holdUpdates(running); }

void Slots::DrawWheelFrame(int frame) {
  velmora::DrawWheelFrame(game_.graphics, game_.state, frame, face_);
}

void Slots::WheelsStopped(int frame) { KeepShownWheels(game_.graphics, game_.state, frame); }

void Slots::ReelStripsBuilt() { PaintReelStrips(game_.graphics, game_.state); }

void Slots::RepaintMachine() {
  if (loading_) return;
  velmora::RepaintMachine(game_, face_);
  updateCounterCaptions();
}

void Slots::DrawStatusPanel() {
  velmora::DrawStatusPanel(game_, face_);
  updateCounterCaptions();
}

void Slots::DrawSpinCounter() {
  velmora::DrawSpinCounter(game_, face_);
  updateSpokenFigures();
}

void Slots::DrawLineCoins() { velmora::DrawLineCoins(game_, face_); }

void Slots::updateCounterCaptions() {
  Label1[0]->setText(BellsCaption(game_));
  Label1[1]->setText(CherriesCaption(game_));
  updateSpokenFigures();
}

void Slots::updateSpokenFigures() {
  const std::array<FaceFigure, 5> figures = FaceFigures(game_);
  for (size_t i = 0; i < figures.size(); ++i) {
    spokenFigures_[i]->setGeometry(view_->widgetArea(figures[i].area));
    spokenFigures_[i]->setText(figures[i].text, figures[i].value);
  }
}

void Slots::SpinEvaluated() {
  const SpinRecord spin = SpinRecordOf(game_.state);
  spokenWheels_->setText(SpokenWheels(spin));
  Announce(spokenStatus_, SpokenOutcome(spin));
}

void Slots::ClearBanner() {
  Timer1.stop();
  BlankBannerStrip(game_, face_);
}

void Slots::StartBannerTimer() { Timer1.start(); }

const Surface& Slots::buttonFace(int index, int face) const {
  const Graphics& g = game_.graphics;
  const size_t f = static_cast<size_t>(face);
  return index == kSpinButton ? g.spin[f] : index == kBet1Button ? g.Bet1[f] : g.Bet8[f];
}

void Slots::SetButtonImages(int image) {
  buttonImage_ = image;
  for (int i = 0; i < 3; ++i)
    Image3[static_cast<size_t>(i)]->setImage(buttonFace(i, image).image());
}

void Slots::SetButtonsEnabled(bool enabled) {
  for (PictureButton* button : Image3) button->setActive(enabled);
  if (enabled && scalePending_) QTimer::singleShot(0, this, [this] { applyScale(); });
}

void Slots::EnableMenus(bool enabled) {
  for (QMenu* menu : {menu0, menu1, menuView, menu2, menu4})
    menu->menuAction()->setEnabled(enabled);
  mnuFullScreen->setEnabled(enabled);
}

void Slots::MenuChecksChanged() {
  const GameState& s = game_.state;
  auto check = [](auto& items, int index) {
    for (size_t i = 0; i < items.size(); ++i) items[i]->setChecked(static_cast<int>(i) == index);
  };
  check(mnuBet, s.BetItem);
  check(mnuDigit, s.DigitColor);
  check(mnuLines, s.PayLinesOn == 1 ? 0 : 1);
  check(mnuBanner, s.BannerItem);
  check(mnuSpeed, s.SpeedItem);
  check(mnuSound, s.SoundOn == 1 ? 0 : 1);
  check(mnuReality, s.realityCheckItem);
  mnuAuto->setChecked(s.AutoSpin == 1);
  check(mnuZoom, zoomIndex_);
  mnuFullScreen->setChecked(fullScreen_);
}

void Slots::ShowRollCaption(const QString& text, int color) {
  Label2->setText(text);
  Label2->setPalette(
      PaletteWith(Label2->palette(), {{QPalette::WindowText, QColor(PaletteColor(color))}}));
  Label2->show();
}

void Slots::HideRollCaption() { Label2->hide(); }

void Slots::PlayStopSound() { velmora::PlayStopSound(game_); }
void Slots::PlayBetSound() { velmora::PlayBetSound(game_); }
void Slots::PlayNamedSound(int index) {
  cuePlaying_ = true;
  if (whileCuePlays) whileCuePlays();
  velmora::PlayNamedSound(game_, index);
  cuePlaying_ = false;
}

void Slots::PlayNumberedSound() {
  cuePlaying_ = true;
  if (whileCuePlays) whileCuePlays();
  velmora::PlayNumberedSound(game_);
  cuePlaying_ = false;
}

void Slots::keepPress(int index) { keptPresses_.push_back(index); }

void Slots::runKeptPresses() {
  if (closing_ || keptPresses_.empty()) return;
  // Still locked (the press came from inside a sequence that has not ended): its end comes back.
  if (game_.state.ControlsEnabled != 1 || !Image3[kBet8Button]->isActive()) return;
  const int index = keptPresses_.front();
  keptPresses_.erase(keptPresses_.begin());
  if (index == kSpinButton && hasBet())
    Image3[kSpinButton]->setImage(buttonFace(kSpinButton, kButtonPressed).image());
  buttonClicked(index);
}

void Slots::ShowPayoffs() {
  // The program is closing: the win is taken as Take takes it, with no window shown.
  if (closing_) {
    TakeWin(game_.state);
    return;
  }
  velmora::ShowPayoffs(game_, this);
  // Closing the results window uncovers the machine, whose repaint draws the winning lines and
  // deals the line coins again. It runs on the next pass of the event loop, when the state is
  // that of the moment (a free roll's wager already set, or the sequence ended).
  QPointer<Slots> self(this);
  QTimer::singleShot(0, this, [self] {
    if (self && !self->closing_) self->RepaintMachine();
  });
}

void Slots::ShowMessage(const QString& text, const QString& title) {
  if (closing_) return;
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
  box.exec();
}

QString Slots::ShowWinStop() {
  WinStop dialog(this);
  dialog.setLimits(LossLimitText(game_.state), QString::number(game_.state.autoSpinSpins));
  dialog.exec();
  SetAutoSpinLimits(game_.state, dialog.lossLimitText(), dialog.spinsText());
  return dialog.valueText();
}

bool Slots::ShowRealityCheck(const QString& text) {
  QMessageBox box(QMessageBox::Information, tr("Reality Check"), text, QMessageBox::NoButton, this);
  QPushButton* keep = box.addButton(tr("Keep Playing"), QMessageBox::AcceptRole);
  QPushButton* quit = box.addButton(tr("Quit"), QMessageBox::RejectRole);
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  box.exec();
  if (box.clickedButton() != quit || closing_) return true;
  // The usual end, as File > Quit: the game is saved as the window closes.
  close();
  return false;
}

void Slots::SequenceEnded() {
  SaveHistory(game_);
  RefreshSessionChart();
  if (scalePending_) QTimer::singleShot(0, this, [this] { applyScale(); });
}

bool Slots::hasBet() const { return game_.state.Wager > Money() || game_.state.LastBet > Money(); }

void Slots::buttonDown(int index) {
  if (Image3[static_cast<size_t>(index)]->isActive() && hasBet())
    Image3[static_cast<size_t>(index)]->setImage(buttonFace(index, kButtonPressed).image());
}

void Slots::buttonUp(int index) {
  // The Spin button stays pressed until the animation dims it.
  if (index != kSpinButton && Image3[static_cast<size_t>(index)]->isActive() && hasBet())
    Image3[static_cast<size_t>(index)]->setImage(buttonFace(index, kButtonUp).image());
}

void Slots::buttonClicked(int index) {
  if (!Image3[static_cast<size_t>(index)]->isActive()) return;
  if (index == kSpinButton) {
    SpinCommand(game_);
  } else {
    BetCommand(game_, index == kBet1Button ? 1 : 8);
  }
  // A refused spin leaves no button pressed.
  if (!closing_ && game_.state.ControlsEnabled == 1) SetButtonImages(kButtonUp);
  if (!keptPresses_.empty()) QTimer::singleShot(0, this, [this] { runKeptPresses(); });
}

namespace {

// Enter and Return are one key to the machine, as are its two bet keys.
int MachineKeyOf(const QKeyEvent* event) {
  if (IsGameKey(GameKey::kSpin, event)) return Qt::Key_Return;
  if (IsBetKey(event)) return Qt::Key_B;
  return event->key();
}

}  // namespace

bool Slots::pressedHere(const QKeyEvent* event) {
  const int key = MachineKeyOf(event);
  if (!event->isAutoRepeat()) {
    keysDown_.insert(key);
    return true;
  }
  return keysDown_.count(key) > 0;
}

bool Slots::releasedHere(const QKeyEvent* event) {
  const int key = MachineKeyOf(event);
  if (event->isAutoRepeat()) return keysDown_.count(key) > 0;
  return keysDown_.erase(key) > 0;
}

void Slots::keyPressEvent(QKeyEvent* event) {
  if (!pressedHere(event)) return;
  // Enter while a cue plays spins once the sequence is over (a held key's repeats do not).
  if (cuePlaying_ && IsGameKey(GameKey::kSpin, event)) {
    if (!event->isAutoRepeat()) keepPress(kSpinButton);
    return;
  }
  if (!Image3[kBet8Button]->isActive()) return;
  if (IsGameKey(GameKey::kSpin, event)) {
    // Every press spins, the repeats of a held key too: holding Enter plays spin after spin,
    // as the repeats that arrive while the wheels turn find the controls locked.
    if (hasBet()) Image3[kSpinButton]->setImage(buttonFace(kSpinButton, kButtonPressed).image());
    SpinCommand(game_);
    if (!closing_ && game_.state.ControlsEnabled == 1) SetButtonImages(kButtonUp);
    if (!keptPresses_.empty()) QTimer::singleShot(0, this, [this] { runKeptPresses(); });
    return;
  }
  if (IsBetKey(event)) {
    if (!event->isAutoRepeat())
      Image3[kBet1Button]->setImage(buttonFace(kBet1Button, kButtonPressed).image());
    return;
  }
  if (IsGameKey(GameKey::kChart, event) && !event->isAutoRepeat()) {
    ShowSessionChart(game_, this);
    return;
  }
  if (IsGameKey(GameKey::kHistory, event) && !event->isAutoRepeat()) {
    ShowHistory(game_, this);
    return;
  }
  if (event->key() == Qt::Key_Escape && fullScreen_) {
    FullScreenCommand(false);
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void Slots::keyReleaseEvent(QKeyEvent* event) {
  if (!releasedHere(event)) return;
  if (!IsBetKey(event)) {
    QMainWindow::keyReleaseEvent(event);
    return;
  }
  // Holding the key places one bet: the repeats a held key sends are not releases.
  if (event->isAutoRepeat()) return;
  if (cuePlaying_) {
    keepPress(kBet1Button);
    return;
  }
  if (!Image3[kBet8Button]->isActive()) return;
  Image3[kBet1Button]->setImage(buttonFace(kBet1Button, kButtonUp).image());
  BetCommand(game_, 1);
  if (!closing_ && game_.state.ControlsEnabled == 1) SetButtonImages(kButtonUp);
  if (!keptPresses_.empty()) QTimer::singleShot(0, this, [this] { runKeptPresses(); });
}

}  // namespace velmora
