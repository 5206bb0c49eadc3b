// Placement helpers every window shares: twips to pixels, the window frame, and centring a
// window on the screen by its outer size.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace velmora {

// Window sizes, control places and saved window positions are in twips, 15 to the pixel.
inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels, the remainder dropped (toward zero).
constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }
// Twips to the nearest pixel. A whole number of twips never lies half-way between two pixels,
// so no tie arises; negative places round the same way as positive ones.
constexpr int TwipsToNearestPixels(int twips) {
  const int half = kTwipsPerPixel / 2;
  return twips >= 0 ? (twips + half) / kTwipsPerPixel : (twips - half) / kTwipsPerPixel;
}
constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// A control's place given in twips, each of its four numbers converted as above.
constexpr QRect TwipsRectToPixels(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
               TwipsToPixels(height));
}
constexpr QRect TwipsRectToNearestPixels(int left, int top, int width, int height) {
  return QRect(TwipsToNearestPixels(left), TwipsToNearestPixels(top), TwipsToNearestPixels(width),
               TwipsToNearestPixels(height));
}

// The frame of the game's windows: 3 pixels each side and a 19-pixel caption, so the outer
// size is 6 pixels wider and 25 higher than the client area.
inline constexpr int kFrameWidth = 6;
inline constexpr int kFrameHeight = 25;

// The client area of a window whose outer size is given.
constexpr QSize ClientOfOuter(int outerWidth, int outerHeight) {
  return QSize(outerWidth - kFrameWidth, outerHeight - kFrameHeight);
}
// The outer size of a window with the given client area.
constexpr QSize OuterSizeOf(QSize client) { return client + QSize(kFrameWidth, kFrameHeight); }

// Left at half of (screen width minus window width), top likewise, with the window's outer
// size: its frame once shown, before that its size plus the frame above. The screen is the
// parent's when there is one.
void CentreOnScreen(QWidget* window);

// Where a window whose frame would stand at `frame` is put so that the player can reach it: the
// same place when its title bar (the top `titleHeight` pixels, at least half their width) and
// most of its area lie on the available areas of the screens; otherwise onto the nearest of
// them, moved no further than it takes to fit (its top-left corner first when it is larger).
QPoint ReachablePlace(const QRect& frame, const QList<QRect>& available,
                      int titleHeight = kFrameHeight);
// The available areas of the screens, without the panels and docks of the desktop.
QList<QRect> AvailableScreenAreas();
// Whether the named platform, or the one the program runs on, is a Wayland compositor's.
bool IsWaylandPlatform(const QString& platform);
bool RunsOnWayland();
// Whether the platform reports where a window stands and honours a place asked for; a Wayland
// desktop does neither.
bool PlatformPlacesWindows();
// The height a window's frame and the desktop's panels take from a screen beyond what the
// screen's available area already leaves out, on the named platform or on the one the program
// runs on. An X11 window manager leaves its panels out of the available area and draws about
// the game's frame; a Wayland desktop reports the whole screen as available, whatever panel it
// shows, and Qt draws the title bar there, 30 pixels high over a 3-pixel border.
int FrameAndPanelsHeight(const QString& platform);
int FrameAndPanelsHeight();

}  // namespace velmora
