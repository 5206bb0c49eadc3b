// Opening the information windows: statistics and about box as modal dialogs, the manual in
// the one help viewer, and F1 anywhere in the program.
#include "InfoWindows.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>

#include "About.h"
#include "HelpViewer.h"
#include "KeyboardShortcuts.h"
#include "Stats.h"
#include "engine/Game.h"
#include "windowkit/KeyTable.h"
#include "windowkit/WindowPlacement.h"

namespace velmora {

void ShowStats(Game& game, QWidget* parent) {
  Stats stats(game.state, parent);
  stats.exec();
}

void ShowAbout(Game& game, QWidget* parent, const QIcon& icon) {
  About about(game.state, icon, parent);
  about.exec();
}

void ShowKeyboardShortcuts(QWidget* parent) {
  KeyboardShortcuts list(parent);
  list.exec();
}

void ShowManual(const QString& appPath, QWidget* parent) {
  HelpViewer* viewer = HelpViewer::Shared();
  viewer->openContents(appPath);
  // The viewer stands on its own on the desktop; it wears the game's icon, which the window it
  // is opened from carries.
  if (parent) viewer->setWindowIcon(parent->window()->windowIcon());

  // Over a modal window (the statistics, the results window, ...) the viewer must be modal
  // itself, or that window's modality would leave it unable to take input; over the main
  // window it stays beside the game.
  QWidget* modal = QApplication::activeModalWidget();
  const Qt::WindowModality wanted = modal == viewer ? viewer->windowModality()
                                    : modal         ? Qt::ApplicationModal
                                                    : Qt::NonModal;
  if (viewer->windowModality() != wanted) {
    viewer->hide();  // modality changes only take effect on a hidden window
    viewer->setWindowModality(wanted);
  }
  if (!viewer->property("placed").toBool()) {
    if (parent && parent->screen()) viewer->setScreen(parent->screen());
    CentreOnScreen(viewer);
    viewer->setProperty("placed", true);
  }
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

namespace {

// Catches F1 before any window of the program sees it, as the platform's help key does.
class HelpKeyFilter : public QObject {
 public:
  explicit HelpKeyFilter(QObject* parent) : QObject(parent) {}
  QString appPath;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
      return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!IsGameKey(GameKey::kManual, key)) return false;
    if (!watched->isWidgetType()) return false;
    // Claiming the override keeps an F1 shortcut elsewhere from opening the manual twice.
    event->accept();
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
      ShowManual(appPath, static_cast<QWidget*>(watched)->window());
    return true;
  }
};

QPointer<HelpKeyFilter> theHelpKey;

}  // namespace

void InstallHelpKey(const QString& appPath) {
  if (!qApp) return;
  if (!theHelpKey) {
    theHelpKey = new HelpKeyFilter(qApp);
    qApp->installEventFilter(theHelpKey);
  }
  theHelpKey->appPath = appPath;
}

}  // namespace velmora
