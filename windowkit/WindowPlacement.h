// Placement helpers every window shares: twips to pixels and centring a window on the screen
// by its outer size.
#pragma once

#include <QSize>

class QWidget;

namespace velmora {

// Window sizes and control places are designed in twips, 15 to the pixel.
inline constexpr int kTwipsPerPixel = 15;
constexpr int Twips(int twips) { return (twips + 7) / 15; }

// The client area of a window whose outer size is given: a 3-pixel frame each side and a
// 19-pixel caption.
constexpr QSize ClientOfOuter(int outerWidth, int outerHeight) {
  return QSize(outerWidth - 6, outerHeight - 25);
}

// Left at half of (screen width minus window width), top likewise, with the window's outer
// size (client plus frame and caption).
// The game's window sizes are outer sizes of a framed window; its frame is 3 pixels each side
// and its caption 19 pixels high.
inline QSize OuterSizeOf(QSize client) { return client + QSize(6, 25); }

void CentreOnScreen(QWidget* window);

}  // namespace velmora
