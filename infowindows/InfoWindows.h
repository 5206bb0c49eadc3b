// The information windows: statistics, the about box and the manual.
#pragma once

class QIcon;
class QWidget;
class QString;

namespace velmora {

struct Game;

void ShowStats(Game& game, QWidget* parent);
void ShowAbout(Game& game, QWidget* parent, const QIcon& icon);
// The manual at its contents page, in the program's own help viewer.
void ShowManual(const QString& appPath, QWidget* parent);
// Every key of every window, in a modal list.
void ShowKeyboardShortcuts(QWidget* parent);
// F1 in any window of the program opens the manual at its contents page.
void InstallHelpKey(const QString& appPath);

}  // namespace velmora
