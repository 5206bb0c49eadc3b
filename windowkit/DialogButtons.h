// What the desktop is told so that a dialog's title bar carries only the buttons the dialog asks
// for: a title and at most a close box, never minimise or maximise.
#pragma once

#include <QString>
#include <Qt>

class QObject;
class QWidget;

namespace velmora {

// The flags of a fixed dialog of the game: a title bar with a close box or with no button at
// all; no minimise and no maximise button.
enum class CloseBox { Without, With };
Qt::WindowFlags DialogFlags(CloseBox closeBox);

// The name the running X11 window manager gives itself (its _NET_WM_NAME), or an empty text
// where there is none or the program does not run on X11.
QString X11WindowManagerName();

// Whether a window shown under the named window manager must also say it is a toolbar before
// its title bar drops minimise and maximise. Openbox draws both on every dialog whatever the
// dialog's size hints and Motif hints say, and leaves them off a toolbar or a torn-off menu
// only; other window managers draw a dialog's buttons as asked, and a toolbar differently.
bool NeedsToolbarType(const QWidget* window, const QString& windowManager);

// Who draws the title bars: the window manager or compositor, which draws a window's buttons as
// its hints ask (or as Openbox does, told of a toolbar), or Qt itself on a Wayland compositor
// that leaves them to the program. Qt's own title bars draw minimise, maximise and close on
// every window whatever its flags ask for.
enum class TitleBars { ByTheDesktop, ByQt };

// Who draws them where the program runs now (Qt on Wayland: a compositor that draws them for
// Qt, when Qt asks, is still told nothing new).
TitleBars TitleBarsOnThisPlatform();

// Watches every window of the application (install once, on the application object) and, as
// each dialog is about to appear, tells the window manager what it needs to hear. Where Qt
// draws the title bars, a window of fixed size asked to maximise takes the size the compositor
// gives it (a Wayland compositor ends a program whose window keeps another size) and is then
// put back at its own size.
void AskForDialogButtons(QObject* application, TitleBars titleBars = TitleBarsOnThisPlatform());

}  // namespace velmora
