// The load and save dialog: ten slot buttons in two columns, the name box of Save mode, and
// the File menu command that opens the dialog and loads the chosen game.
#include "LoadSave.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "engine/Game.h"
#include "engine/GameWindow.h"
#include "engine/Procedures.h"
#include "persistence/GameFile.h"
#include "persistence/HistoryFile.h"
#include "persistence/SessionFile.h"
#include "platform/ProfileFile.h"
#include "surface/Surface.h"
#include "windowkit/DialogButtons.h"
#include "windowkit/Questions.h"
#include "windowkit/WindowPalette.h"
#include "windowkit/WindowPlacement.h"

namespace velmora {

namespace {

QString SaveCaption() { return LoadSave::tr("Save a Game"); }
QString LoadCaption() { return LoadSave::tr("Load a Game"); }

// The dialog is 4680 x 4095 twips outside. Its client area would be 306 x 248 pixels, which
// cuts off the bottom of Cancel and OK (they end at 257), so the client area is made tall
// enough to hold them with the same margin the slot buttons have at the top left.
constexpr int kClientWidth = TwipsToPixels(4680) - kFrameWidth;
constexpr int kClientHeight = TwipsToPixels(3360) + TwipsToPixels(495) + TwipsToPixels(120);

// A one-line box that tells the dialog when it has gained the focus, after its own focus
// handling has run (which would otherwise move the cursor over a selection made earlier).
class NameBox : public QLineEdit {
 public:
  NameBox(QWidget* parent, std::function<void()> gotFocus)
      : QLineEdit(parent), gotFocus_(std::move(gotFocus)) {}

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    gotFocus_();
  }

 private:
  std::function<void()> gotFocus_;
};

}  // namespace

LoadSave::LoadSave(Game& game, const QString& caption, QWidget* parent)
    : QDialog(parent, DialogFlags(CloseBox::Without)), game_(game) {
  setWindowTitle(caption);
  setFixedSize(kClientWidth, kClientHeight);
  setFont(SansSerifFont(8.25, true));

  const QColor lightGrey(192, 192, 192);
  setPalette(
      PaletteWith(palette(), {{QPalette::Window, lightGrey}, {QPalette::Button, lightGrey}}));
  setAutoFillBackground(true);

  Label1 = new QLabel(tr("Name of Game:"), this);
  Label1->setGeometry(TwipsRectToPixels(120, 120, 1935, 375));
  Label1->setFont(SansSerifFont(9.75, true));
  Label1->setPalette(PaletteWith(Label1->palette(), {{QPalette::WindowText, QColor(0, 0, 255)}}));
  Label1->setAutoFillBackground(false);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->hide();

  // The name box keeps Qt's generous length limit: SaveGame itself cuts a name to 40.
  Text1 = new NameBox(this, [this] { Text1GotFocus(); });
  Text1->setGeometry(TwipsRectToPixels(2160, 120, 2415, 285));
  Text1->hide();
  Label1->setBuddy(Text1);  // names the box for a screen reader

  const QFont slotFont = SansSerifFont(8.25, false);
  for (int i = 0; i < 10; ++i) {
    const int left = i < 5 ? 120 : 2400;
    const int top = 600 + 480 * (i % 5);
    Command1[static_cast<size_t>(i)] = new QPushButton(QStringLiteral("Saved Game #"), this);
    QPushButton* slot = Command1[static_cast<size_t>(i)];
    slot->setGeometry(TwipsRectToPixels(left, top, 2175, 375));
    slot->setFont(slotFont);
    connect(slot, &QPushButton::clicked, this, [this, i] { Command1Click(i); });
  }

  Command2 = new QPushButton(tr("&Cancel"), this);
  Command2->setGeometry(TwipsRectToPixels(360, 3360, 1695, 495));
  connect(Command2, &QPushButton::clicked, this, &LoadSave::Command2Click);

  Command3 = new QPushButton(tr("&OK"), this);
  Command3->setGeometry(TwipsRectToPixels(2640, 3360, 1695, 495));
  connect(Command3, &QPushButton::clicked, this, &LoadSave::Command3Click);
  Command3->hide();

  // Cancel starts as the default button and with the focus, so Enter cancels until a slot is
  // chosen (a focused slot button would otherwise take Enter for itself).
  Command2->setDefault(true);
  Command2->setFocus(Qt::OtherFocusReason);

  // Every slot has the same fallback name: a missing key reads "Game #1".
  ProfileText file;
  ProfileFile(GameFilePath(game_.state)).load(file);
  for (int i = 0; i < 10; ++i) {
    const QString name = file.read(QStringLiteral("Saved Game #%1").arg(i + 1),
                                   QStringLiteral("GameName"), QStringLiteral("Game #1"), 40);
    Command1[static_cast<size_t>(i)]->setText(name.trimmed());
  }
  ChosenSlot = -1;
  game_.state.SaveSlot = -1;

  CentreOnScreen(this);
}

bool LoadSave::IsSaveMode() const { return windowTitle() == SaveCaption(); }

void LoadSave::Command1Click(int index) {
  if (!IsSaveMode()) {
    game_.state.SaveSlot = static_cast<int16_t>(index);
    accept();
    return;
  }
  ChosenSlot = static_cast<int16_t>(index);
  Label1->show();
  Text1->setText(Command1[static_cast<size_t>(index)]->text());
  Text1->show();
  Command3->show();
  Command3->setDefault(true);
  // The name is selected now, and again when the box gains the focus (which comes later when
  // the window is not yet active), so typing always replaces it.
  Text1->setFocus(Qt::OtherFocusReason);
  Text1GotFocus();
}

void LoadSave::Command2Click() { reject(); }

void LoadSave::Command3Click() {
  const QString name = Text1->text().trimmed();
  if (!name.isEmpty() && ChosenSlot >= 0) {
    // The slot's chart goes first: a slot whose game file section never followed shows only
    // the spins that section holds.
    SaveSessionSlot(game_, ChosenSlot);
    SaveGame(game_, ChosenSlot, name);
  }
  accept();
}

// Typing replaces the present name.
void LoadSave::Text1GotFocus() {
  Text1->setSelection(0, static_cast<int>(Text1->text().trimmed().size()));
}

void LoadSaveCommand(Game& game, int index, QWidget* parent) {
  InitGameFile(game);
  const bool save = index == 1;
  {
    LoadSave dialog(game, save ? SaveCaption() : LoadCaption(), parent);
    dialog.exec();
  }
  if (save) return;
  // A played game on the table is replaced only when the player says so.
  if (game.state.SaveSlot >= 0 && PlayedSinceMarked(game) &&
      !AskYesNo(parent, LoadCaption(),
                LoadSave::tr("The game on the table has been played.  Load the chosen game in "
                             "its place?")))
    game.state.SaveSlot = -1;
  if (game.state.SaveSlot >= 0) {
    LoadGame(game, game.state.SaveSlot);
    MarkTable(game);
    // The loaded game brings its chart and is the one on the table now; the records belonged to
    // the one that left it (cleared first, so the game file never names a record of the old game).
    LoadSessionSlot(game, game.state.SaveSlot);
    ClearHistory(game);
    KeepGame(game);
  }
  if (game.window) game.window->RepaintMachine();
}

}  // namespace velmora
