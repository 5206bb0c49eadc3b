// What the game's modal windows do for the desktop's sake: when one closes, the window that
// opened it is active again; a modal window that is minimised comes back at once.
#pragma once

class QObject;

namespace velmora {

// How a minimised modal window is brought back: an X11 window manager restores a window the
// program asks to be shown normal again; a Wayland compositor gives a program no such request,
// but maps a window that is shown again afresh.
enum class BringBack { ByState, ByShowingAgain };

// The way for the platform the program runs on.
BringBack BringBackOnThisPlatform();

// Watches every window of the application (install once, on the application object). A window
// manager may leave no window active when a modal window closes, and Enter then reaches
// nothing; and minimising a modal window hides the window beneath with it, with no way back
// on a desktop without a task bar.
void WatchModalWindows(QObject* application, BringBack way = BringBackOnThisPlatform());

}  // namespace velmora
