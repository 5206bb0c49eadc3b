// What the game's modal windows do for the desktop's sake: when one closes, the window that
// opened it is active again; a modal window that is minimised comes back at once.
#pragma once

class QObject;

namespace velmora {

// Watches every window of the application (install once, on the application object). A window
// manager may leave no window active when a modal window closes, and Enter then reaches
// nothing; and minimising a modal window hides the window beneath with it, with no way back
// on a desktop without a task bar.
void WatchModalWindows(QObject* application);

}  // namespace velmora
