// The card face renderer: the hidden card sheets, and the routines that compose a face and lay
// it on a surface through the card mask, lay down the back, and restore the saved background.
#pragma once

#include <array>
#include <cstdint>

#include "engine/CardRound.h"  // the card numbers
#include "platform/Surface.h"

namespace velmora {

struct GameState;

inline constexpr int kCardWidth = 73;
inline constexpr int kCardHeight = 98;

// The card sheets. CardPic(0) is where a face is composed, CardPic(1) the card mask,
// CardPic(2) what lay under the last face drawn, CardPic(3) the back.
struct CardArt {
  Surface Blank{kCardWidth, kCardHeight};
  std::array<Surface, 4> CardPic{Surface(kCardWidth, kCardHeight), Surface(kCardWidth, kCardHeight),
                                 Surface(kCardWidth, kCardHeight),
                                 Surface(kCardWidth, kCardHeight)};
  std::array<Surface, 2> Suits{Surface(60, 30), Surface(60, 30)};  // pips; their one-bit mask
  Surface SuitsSM{44, 24};
  std::array<Surface, 2> Digits{Surface(117, 28), Surface(117, 28)};  // black, red
  Surface Face{141, 148};
};

// The sheets, rendered from the artwork the first time a card is drawn.
CardArt& LoadedCardArt();

// Composes the face of `card` and lays it at (x, y); the target's colour stays outside the
// rounded corners. Sets CardRank, CardSuit and CardRow.
void DrawCardFace(GameState& state, Surface& target, int x, int y, int card);
void DrawCardBack(Surface& target, int x, int y);
// Puts back what lay under the last face drawn.
void CopyCardImage(Surface& target, int x, int y);

}  // namespace velmora
