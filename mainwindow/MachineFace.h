// Drawing of the machine face: the console, pay lines, wheels, status panel, coin markers and
// winning lines, onto the main window's surface.
#pragma once

#include <QRect>
#include <QString>
#include <array>

namespace velmora {

struct Game;
struct ShownGame;
class Surface;

struct PayLineGeometry {
  const char* number;
  int x1, y1, x2, y2;
  int color;
  int width;
  int labelCentreX, labelTop;
};
extern const PayLineGeometry kPayLineTable[8];

// Where the coin marker of each pay line stands.
struct MarkerPlace {
  int x, y;
};
extern const MarkerPlace kMarkerPlaces[8];

// The whole face in its order: console, pay lines and numbers, wheels from their rest frame,
// spin counter, status panel, coin markers, winning lines. Does not touch the labels.
void RepaintMachine(ShownGame& game, Surface& face);
void DrawStatusPanel(ShownGame& game, Surface& face);
void DrawSpinCounter(ShownGame& game, Surface& face);
void DrawLineCoins(ShownGame& game, Surface& face);
void DrawWinningLines(ShownGame& game, Surface& face);

// The counter captions shown by the labels beside the lamps.
QString BellsCaption(const Game& game);     // "To Win Pool:  3"
QString CherriesCaption(const Game& game);  // "For Bonus:  6"

// A figure of the status panel as a screen reader reads it: caption and value ("Credits:
// $1,037.20"), the value alone, and the area of the face where both are drawn.
struct FaceFigure {
  QString text;
  QString value;
  QRect area;
};
// Bell Pool, Coin Value, Wager, Credits and Spins, in reading order.
std::array<FaceFigure, 5> FaceFigures(const Game& game);

}  // namespace velmora
