// The hidden pictures every drawing routine of the machine copies from: the two symbol
// sheets, the three strip pictures, digits, coin markers, the black eraser, the banner picture
// and the button faces; and the card sheets of the card game. Their geometry is fixed; their
// pixels are the game's art.
#pragma once

#include <array>

#include "engine/GameWindow.h"
#include "surface/Surface.h"

namespace velmora {

struct Graphics {
  Surface Picture2{256, 192,
                   qRgb(255, 255, 255)};           // 64-pixel symbols, code c at (64(c%4), 64(c/4))
  Surface Picture3{128, 96, qRgb(255, 255, 255)};  // 32-pixel symbols, same layout
  std::array<Surface, 3> SlotWheel{Surface(64, 1452, qRgb(255, 255, 255)),
                                   Surface(64, 1452, qRgb(255, 255, 255)),
                                   Surface(64, 1452, qRgb(255, 255, 255))};
  Surface Digits{188, 147};     // 7 colour rows of 21: digits at 16d, blank 160, "." 176, ":" 182
  Surface Coins{62, 105};       // n coins at (31(n/5), 21(n%5)); 0 is the no-bet mark
  Surface BlankSpace{32, 32};   // plain black
  Surface Banner{1, 20};        // banner text picture; width set when built
  std::array<Surface, 3> spin;  // button faces 127 x 75, by ButtonImage
  std::array<Surface, 3> Bet1;
  std::array<Surface, 3> Bet8;
  Surface Logo{107, 118};  // Image2

  // Each strip's picture as PaintReelStrips painted it, kept so that a change of reel mode
  // only hands the three SlotWheel pictures another set: the three normal strips, then the
  // Cherry Roll and the Bar Roll strip, each painted when first needed and again once Picture2
  // or the strip size changes.
  struct PaintedStrip {
    Surface picture;
    bool painted = false;
    qint64 art = 0;  // Picture2's cache key when painted
  };
  std::array<PaintedStrip, 5> PaintedStrips;

  // What the nine wheels show, wheel j at (64j, 0): the frame the animation drew last. The
  // machine's repaint draws the wheels from here, so they keep the last spin's symbols while
  // the spin sequence rebuilds the strips for another reel mode. Empty until the first spin,
  // when the wheels show the rest frame of the strips.
  Surface ShownWheels;
};

inline constexpr int kCardWidth = 73;
inline constexpr int kCardHeight = 98;

// The card sheets of Double or Nothing. CardPic(0) is where a face is composed, CardPic(1) the
// card mask, CardPic(2) what lay under the last face drawn, CardPic(3) the back.
struct CardSheets {
  Surface Blank{kCardWidth, kCardHeight};
  std::array<Surface, 4> CardPic{Surface(kCardWidth, kCardHeight), Surface(kCardWidth, kCardHeight),
                                 Surface(kCardWidth, kCardHeight),
                                 Surface(kCardWidth, kCardHeight)};
  std::array<Surface, 2> Suits{Surface(60, 30), Surface(60, 30)};  // pips; their one-bit mask
  Surface SuitsSM{44, 24};
  std::array<Surface, 2> Digits{Surface(117, 28), Surface(117, 28)};  // black, red
  Surface Face{141, 148};
  // The sheets are rendered from the artwork when the first card is drawn, not at start-up:
  // most sessions never open the card game.
  bool loaded = false;
  // The device pixels per logical pixel the sheets and the work pictures hold.
  double scale = 1.0;
};

}  // namespace velmora
