// The machine's zoom, which the windows that belong to the machine follow (the results window,
// the card game, the payoff charts, the game history), and the drawing of a surface at it.
#pragma once

class QPainter;
class QWidget;

namespace velmora {

class Surface;

// The main window sets it from its View menu; 1 until then.
void SetMachineZoom(double zoom);
double MachineZoom();

// Scales a window built at 100 % by the machine's zoom: its fixed size, the place and size of
// every control in it and every font set on them. At 100 % nothing changes.
void ZoomWindow(QWidget* window);
// The fonts alone, for a window that places its controls itself at the zoom.
void ZoomFonts(QWidget* window);
// Moves a window grown by a zoom back within its screen's free area, as far as it fits.
void KeepOnScreen(QWidget* window);

// The scale a surface shown in the window is drawn at: the window's device pixel ratio times
// the machine's zoom, so that one device pixel of the surface is one of the screen's.
double SurfaceScaleOf(const QWidget* window);

// Shows the surface with its top left at the window's, at the machine's zoom.
void DrawSurface(QPainter& painter, const Surface& surface);

}  // namespace velmora
