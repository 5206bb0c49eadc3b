// Card faces composed at draw time from the blank card, pips, court pictures and corner
// indices, then laid on the target in two block operations through the card mask.
#include "CardArt.h"

#include <initializer_list>

#include "art/Art.h"
#include "engine/GameState.h"

namespace velmora {
namespace {

// Builds a card face off screen and lays it on a target in two raster steps, so the target still
// shows outside the rounded corners. Both card drawing routines first go through LoadFor, which
// fills the sheets once per target scale. A face is layered in CardPic[0]: blank card, then pips
// or a court picture, then the corner signs. CardPic[1] is the mask, CardPic[3] the back, and
// CardPic[2] holds the background saved under the last face, which CopyCardImage puts back.
struct PipPlace {
  int x;
  int y;
  bool down;  // from the upside-down row of the pip sheet
};

using Pips = std::initializer_list<PipPlace>;
constexpr Pips kFourCorners = {{15, 15, false}, {43, 15, false}, {15, 68, true}, {43, 68, true}};
constexpr Pips kEightSides = {{15, 33, false}, {43, 33, false}, {15, 50, true}, {43, 50, true}};

// Each suit is a 15-pixel column of the sheet, with upright pips in the top row and turned ones at
// y 15: suit 2 turned is read from (30, 15).
void CopyPips(CardSheets& art, int suit, Pips pips) {
  for (const PipPlace& pip : pips)
    art.CardPic[0].copyBlock(pip.x, pip.y, 15, 15, art.Suits[0], 15 * suit, pip.down ? 15 : 0);
}

// The pip layout of the number cards, built up as the ranks build on each other.
void CopyRankPips(CardSheets& art, int suit, int rank) {
  // The pieces add up to the rank: 7 is four corners, two at mid-height and one above them; 10 is
  // four corners, four sides and two in the centre column.
  switch (rank) {
    case 1:
      CopyPips(art, suit, {{29, 42, false}});
      break;
    case 2:
    case 3:
      CopyPips(art, suit, {{29, 15, false}, {29, 68, true}});
      if (rank == 3) CopyPips(art, suit, {{29, 42, false}});
      break;
    case 4:
    case 5:
    case 6:
    case 7:
      CopyPips(art, suit, kFourCorners);
      if (rank == 5) CopyPips(art, suit, {{29, 42, false}});
      if (rank >= 6) CopyPips(art, suit, {{15, 42, false}, {43, 42, false}});
      if (rank == 7) CopyPips(art, suit, {{29, 30, false}});
      break;
    case 8:
    case 9:
    case 10:
      CopyPips(art, suit, kFourCorners);
      CopyPips(art, suit, kEightSides);
      if (rank == 9) CopyPips(art, suit, {{29, 42, false}});
      if (rank == 10) CopyPips(art, suit, {{29, 23, false}, {29, 60, false}});
      break;
    default:
      break;
  }
}

// A corner pip of a court card, combined into the picture: AND with the pip, then OR with its
// mask, so the pip shows on the picture's white corner.
void CombineCourtPip(CardSheets& art, int suit, int x, int y, bool down) {
  const int row = down ? 15 : 0;
  // Both steps read the same cell, so Suits[0] and Suits[1] must keep the same layout.
  art.CardPic[0].copyBlock(x, y, 15, 15, art.Suits[0], 15 * suit, row, RasterOp::And);
  art.CardPic[0].copyBlock(x, y, 15, 15, art.Suits[1], 15 * suit, row, RasterOp::Or);
}

}  // namespace

namespace {

// A reload replaces CardPic[2] with a black picture, so a background saved earlier does not
// survive a change of scale.
void LoadFor(CardSheets& art, const Surface& target) {
  if (!art.loaded || art.scale != target.scale()) LoadCardArt(art, target.scale());
}

}  // namespace

void DrawCardFace(GameState& state, CardSheets& art, Surface& target, int x, int y, int card) {
  LoadFor(art, target);
  Surface& work = art.CardPic[0];
  work.clear();
  work.copyBlock(0, 0, kCardWidth, kCardHeight, art.Blank, 0, 0);

  state.CardRank = CardRankOf(card);
  state.CardRow = CardRowOf(card);
  state.CardSuit = CardSuitOf(card);
  const int rank = state.CardRank;
  const int suit = state.CardSuit;
  const int row = state.CardRow;

  if (rank <= 10) {
    CopyRankPips(art, suit, rank);
  } else {
    // The court pictures run from high rank to low: x is 0 for rank 13, 47 for 12 and 94 for 11.
    // The pips are combined afterwards because this opaque copy covers their places.
    work.copyBlock(13, 12, 47, 74, art.Face, 611 - 47 * rank, 74 * row);
    if (rank == 13) {
      CombineCourtPip(art, suit, 15, 14, false);
      CombineCourtPip(art, suit, 44, 69, true);
    } else {
      CombineCourtPip(art, suit, 44, 14, false);
      CombineCourtPip(art, suit, 15, 69, true);
    }
  }

  // Glyphs are 9 pixels wide starting at rank 1, so rank 13 begins at x 108; the second row, at y
  // 14, serves the lower right corner.
  const Surface& digits = art.Digits[static_cast<size_t>(row)];
  work.copyBlock(3, 4, 9, 14, digits, 9 * rank - 9, 0);
  work.copyBlock(61, 81, 9, 14, digits, 9 * rank - 9, 14);
  work.copyBlock(2, 19, 11, 12, art.SuitsSM, 11 * suit, 0);
  work.copyBlock(60, 70, 11, 12, art.SuitsSM, 11 * suit, 12);

  // The background must be saved before the next two steps change it. The AND then blacks out the
  // card's shape and the OR fills it; in the other order the AND would wipe the face.
  art.CardPic[2].copyBlock(0, 0, kCardWidth, kCardHeight, target, x, y);
  target.copyBlock(x, y, kCardWidth, kCardHeight, art.CardPic[1], 0, 0, RasterOp::And);
  target.copyBlock(x, y, kCardWidth, kCardHeight, work, 0, 0, RasterOp::Or);
}

// Nothing is saved here, so CardPic[2] still belongs to the last face drawn.
void DrawCardBack(CardSheets& art, Surface& target, int x, int y) {
  LoadFor(art, target);
  target.copyBlock(x, y, kCardWidth, kCardHeight, art.CardPic[1], 0, 0, RasterOp::And);
  target.copyBlock(x, y, kCardWidth, kCardHeight, art.CardPic[3], 0, 0, RasterOp::Or);
}

// The caller must pass the position of that last face, since only the pixels are kept and not
// where they came from.
void CopyCardImage(const CardSheets& art, Surface& target, int x, int y) {
  target.copyBlock(x, y, kCardWidth, kCardHeight, art.CardPic[2], 0, 0);
}

void LoadCardArt(CardSheets& cards, double scale) {
  cards.Blank.setImage(art::CardBlank(scale));
  cards.CardPic[0] = Surface(kCardWidth, kCardHeight, qRgb(0, 0, 0), scale);
  cards.CardPic[1].setImage(art::CardMask(scale));
  cards.CardPic[2] = Surface(kCardWidth, kCardHeight, qRgb(0, 0, 0), scale);
  cards.CardPic[3].setImage(art::CardBack(scale));
  cards.Suits[0].setImage(art::SuitPips(scale));
  cards.Suits[1].setImage(art::SuitPipsMask(scale));
  cards.SuitsSM.setImage(art::SmallSuits(scale));
  cards.Digits[0].setImage(art::RankGlyphs(false, scale));
  cards.Digits[1].setImage(art::RankGlyphs(true, scale));
  cards.Face.setImage(art::CourtPictures(scale));
  // LoadFor compares this scale with the target's to decide whether the sheets can be reused.
  cards.scale = scale;
  cards.loaded = true;
}

}  // namespace velmora
