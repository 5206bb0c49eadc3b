// The card face renderer: the routines that compose a face from the game's card sheets and lay
// it on a surface through the card mask, lay down the back, and restore the saved background.
#pragma once

#include "drawing/Graphics.h"  // the card sheets
#include "engine/CardRound.h"  // the card numbers

namespace velmora {

struct GameState;

// Fills the card game's sheets from the artwork (blank card, mask, back, pips, corner signs,
// rank glyphs, court pictures); the work and saved pictures are the card renderer's. The first
// face or back drawn does it when nothing has, and again for a target of another scale, so the
// cards are drawn at the target's device pixels.
void LoadCardArt(CardSheets& cards, double scale = 1.0);

// Composes the face of `card` in the sheets' work picture and lays it at (x, y), keeping what
// lay there in CardPic(2); the target's colour stays outside the rounded corners. Sets
// CardRank, CardSuit and CardRow.
void DrawCardFace(GameState& state, CardSheets& cards, Surface& target, int x, int y, int card);
void DrawCardBack(CardSheets& cards, Surface& target, int x, int y);
// Puts back what lay under the last face drawn.
void CopyCardImage(const CardSheets& cards, Surface& target, int x, int y);

}  // namespace velmora
