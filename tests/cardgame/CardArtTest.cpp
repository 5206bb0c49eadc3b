// The card face renderer: numbering, pip layout, court cards with their combined corner pips,
// and the lay-down that keeps the rounded corners transparent.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "cardgame/CardArt.h"
#include "engine/GameState.h"

namespace velmora {
namespace {

const QRgb kFelt = qRgb(0, 255, 255);

// True when the w x h block of `a` at (ax, ay) has the pixels of `b` at (bx, by).
bool SameBlock(const Surface& a, int ax, int ay, const Surface& b, int bx, int by, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (a.pixel(ax + x, ay + y) != b.pixel(bx + x, by + y)) return false;
  return true;
}

Surface FaceOf(CardSheets& cards, int card, GameState& state) {
  Surface target(kCardWidth, kCardHeight, kFelt);
  target.clear();
  DrawCardFace(state, cards, target, 0, 0, card);
  return target;
}

// Every test draws with card sheets of its own, loaded as the running game loads them.
class CardFace : public ::testing::Test {
 protected:
  CardFace() { LoadCardArt(cards); }
  CardSheets cards;
};

struct Numbering {
  int card;
  int rank;
  int suit;
  int row;
};

TEST_F(CardFace, NumberingSetsRankSuitAndRowAndPicksTheIndexColour) {
  const Numbering cases[] = {
      {1, 1, 0, 0},    // ace of clubs
      {13, 13, 0, 0},  // king of clubs
      {14, 1, 1, 1},   // ace of hearts
      {26, 13, 1, 1},  // king of hearts
      {39, 13, 2, 1},  // king of diamonds
      {40, 1, 3, 0},   // ace of spades
      {52, 13, 3, 0},  // king of spades
      {12, 12, 0, 0},  // queen of clubs
      {11, 11, 0, 0},  // jack of clubs
  };
  const CardSheets& art = cards;
  for (const Numbering& c : cases) {
    SCOPED_TRACE(c.card);
    GameState state;
    const Surface face = FaceOf(cards, c.card, state);
    EXPECT_EQ(state.CardRank, c.rank);
    EXPECT_EQ(state.CardSuit, c.suit);
    EXPECT_EQ(state.CardRow, c.row);
    const Surface& digits = art.Digits[static_cast<size_t>(c.row)];
    EXPECT_TRUE(SameBlock(face, 3, 4, digits, 9 * c.rank - 9, 0, 9, 14));
    EXPECT_TRUE(SameBlock(face, 61, 81, digits, 9 * c.rank - 9, 14, 9, 14));
    EXPECT_TRUE(SameBlock(face, 2, 19, art.SuitsSM, 11 * c.suit, 0, 11, 12));
    EXPECT_TRUE(SameBlock(face, 60, 70, art.SuitsSM, 11 * c.suit, 12, 11, 12));
  }
}

TEST_F(CardFace, RedAndBlackIndicesDiffer) {
  // A red index that drew from the black sheet would pass the table above only if the
  // sheets were alike.
  const CardSheets& art = cards;
  EXPECT_FALSE(SameBlock(art.Digits[0], 0, 0, art.Digits[1], 0, 0, 117, 28));
}

TEST_F(CardFace, SevenHasTheSixPipsAndOneMoreAt29And30) {
  GameState state;
  const Surface six = FaceOf(cards, 6, state);
  const Surface seven = FaceOf(cards, 7, state);
  EXPECT_EQ(state.CardRank, 7);
  // Apart from the rank indices, everything the seven adds to the six lies in the seventh
  // pip's cell, which is the upright club pip.
  auto inIndex = [](int x, int y) {
    return (x >= 3 && x < 12 && y >= 4 && y < 18) || (x >= 61 && x < 70 && y >= 81 && y < 95);
  };
  for (int y = 0; y < kCardHeight; ++y)
    for (int x = 0; x < kCardWidth; ++x)
      if (!inIndex(x, y) && six.pixel(x, y) != seven.pixel(x, y)) {
        EXPECT_TRUE(x >= 29 && x < 44 && y >= 30 && y < 45) << x << "," << y;
      }
  EXPECT_TRUE(SameBlock(seven, 29, 30, cards.Suits[0], 0, 0, 15, 15));
  EXPECT_FALSE(SameBlock(six, 29, 30, seven, 29, 30, 15, 15));
}

// Pieces of ink in the card's middle, where the pips go (the indices lie outside it).
int InkShapesInTheMiddle(const Surface& face) {
  const int left = 13, top = 13, right = 60, bottom = 86;
  std::vector<bool> seen(static_cast<size_t>(kCardWidth * kCardHeight));
  int shapes = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      if (seen[static_cast<size_t>(y * kCardWidth + x)] || face.pixel(x, y) == qRgb(255, 255, 255))
        continue;
      ++shapes;
      std::vector<std::pair<int, int>> open{{x, y}};
      seen[static_cast<size_t>(y * kCardWidth + x)] = true;
      while (!open.empty()) {
        const auto [px, py] = open.back();
        open.pop_back();
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = px + dx, ny = py + dy;
          if (nx < left || nx >= right || ny < top || ny >= bottom) continue;
          const size_t at = static_cast<size_t>(ny * kCardWidth + nx);
          if (seen[at] || face.pixel(nx, ny) == qRgb(255, 255, 255)) continue;
          seen[at] = true;
          open.emplace_back(nx, ny);
        }
      }
    }
  return shapes;
}

TEST_F(CardFace, EachNumberCardHasAsManyPipsAsItsRank) {
  for (int card : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14 + 9, 27 + 6, 40 + 4}) {
    GameState state;
    const Surface face = FaceOf(cards, card, state);
    EXPECT_EQ(InkShapesInTheMiddle(face), state.CardRank) << "card " << card;
  }
}

struct Court {
  int card;
  int cellX;
  int cellY;
  bool king;
};

TEST_F(CardFace, CourtCardsShowTheirPictureWithCornerPipsOnWhite) {
  const Court cases[] = {{13, 0, 0, true},  {12, 47, 0, false},  {11, 94, 0, false},
                         {26, 0, 74, true}, {38, 47, 74, false}, {50, 94, 0, false}};
  const CardSheets& art = cards;
  for (const Court& c : cases) {
    SCOPED_TRACE(c.card);
    GameState state;
    const Surface face = FaceOf(cards, c.card, state);
    const int suit = state.CardSuit;
    const int upX = c.king ? 15 : 44;
    const int downX = c.king ? 44 : 15;
    // The two corner pips come out exactly as the pip on white: the picture is white there.
    EXPECT_TRUE(SameBlock(face, upX, 14, art.Suits[0], 15 * suit, 0, 15, 15));
    EXPECT_TRUE(SameBlock(face, downX, 69, art.Suits[0], 15 * suit, 15, 15, 15));
    // Outside those cells the court picture is copied as it is.
    for (int y = 0; y < 74; ++y)
      for (int x = 0; x < 47; ++x) {
        const int cx = 13 + x, cy = 12 + y;
        const bool inPip = (cx >= upX && cx < upX + 15 && cy >= 14 && cy < 29) ||
                           (cx >= downX && cx < downX + 15 && cy >= 69 && cy < 84);
        if (!inPip) {
          ASSERT_EQ(face.pixel(cx, cy), art.Face.pixel(c.cellX + x, c.cellY + y)) << x << "," << y;
        }
      }
  }
}

TEST_F(CardFace, CornersKeepTheTargetsColourUnderBackAndFace) {
  GameState state;
  Surface target(200, 150, kFelt);
  target.clear();
  DrawCardBack(cards, target, 40, 20);
  EXPECT_EQ(target.pixel(40, 20), kFelt);
  EXPECT_EQ(target.pixel(40 + 72, 20 + 97), kFelt);
  EXPECT_NE(target.pixel(40 + 36, 20 + 49), kFelt);

  DrawCardFace(state, cards, target, 40, 20, 30);
  const CardSheets& art = cards;
  EXPECT_EQ(target.pixel(40, 20), kFelt);
  EXPECT_EQ(target.pixel(40 + 72, 20), kFelt);
  EXPECT_EQ(target.pixel(40, 20 + 97), kFelt);
  EXPECT_EQ(target.pixel(40 + 72, 20 + 97), kFelt);
  // Inside the card shape only the face shows, nothing of the back under it.
  for (int y = 0; y < kCardHeight; ++y)
    for (int x = 0; x < kCardWidth; ++x) {
      const bool inside = art.CardPic[1].pixel(x, y) == qRgb(0, 0, 0);
      ASSERT_EQ(target.pixel(40 + x, 20 + y), inside ? art.CardPic[0].pixel(x, y) : kFelt)
          << x << "," << y;
    }
}

TEST_F(CardFace, CopyCardImagePutsBackWhatLayUnderTheLastFace) {
  GameState state;
  Surface target(120, 120, kFelt);
  target.clear();
  DrawCardBack(cards, target, 10, 10);
  const QImage before = target.image().copy();
  DrawCardFace(state, cards, target, 10, 10, 5);
  EXPECT_NE(target.image(), before);
  CopyCardImage(cards, target, 10, 10);
  EXPECT_EQ(target.image(), before);
}

TEST_F(CardFace, CardsPartlyOffTheSurfaceAreClipped) {
  GameState state;
  Surface target(100, 100, kFelt);
  target.clear();
  DrawCardBack(cards, target, -188, 35);  // the back of position 0 lies outside the window
  DrawCardFace(state, cards, target, 60, 60, 52);
  EXPECT_EQ(target.pixel(0, 50), kFelt);
  EXPECT_EQ(target.pixel(60, 60), kFelt);  // the corner
  EXPECT_EQ(state.CardRank, 13);
}

// On a surface of another scale the cards are drawn from sheets rendered at it: the masks stay
// one-bit, the target's colour stays exactly outside the rounded corners, and the face has detail
// finer than a logical pixel (at 2 it is not the picture at 1 with each pixel doubled).
TEST(CardFaceAtScale, MasksOneBitCornersExactAndDetailAtTheDevicePixels) {
  for (const double ratio : {1.5, 2.0, 3.0}) {
    SCOPED_TRACE(ratio);
    CardSheets cards;
    GameState state;
    // At 1.5 a card at 5 covers a device pixel fewer than one at 6.
    for (const int at : {5, 6}) {
      Surface target(kCardWidth + 10, kCardHeight + 10, kFelt, ratio);
      target.clear();
      DrawCardFace(state, cards, target, at, at, 25);  // the queen of hearts
      EXPECT_EQ(cards.scale, ratio);
      const QImage& mask = cards.CardPic[1].image();
      ASSERT_EQ(mask.size(),
                QSize(static_cast<int>(kCardWidth * ratio), static_cast<int>(kCardHeight * ratio)));
      for (const QImage* m : {&mask, &cards.Suits[1].image()})
        for (int y = 0; y < m->height(); ++y)
          for (int x = 0; x < m->width(); ++x) {
            const QRgb c = m->pixel(x, y) & 0xffffff;
            ASSERT_TRUE(c == 0 || c == 0xffffff) << x << "," << y;
          }
      // Device pixel for pixel: felt where the mask is white, the composed face where it is
      // black; a column or row more than the parts have repeats their last one.
      const QImage& shown = target.image();
      const QImage& face = cards.CardPic[0].image();
      const int left = target.toDevice(at), top = target.toDevice(at);
      const int width = target.toDevice(at + kCardWidth) - left;
      const int height = target.toDevice(at + kCardHeight) - top;
      EXPECT_GE(width, mask.width());
      int wrong = 0;
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          const int mx = std::min(x, mask.width() - 1), my = std::min(y, mask.height() - 1);
          const bool inside = (mask.pixel(mx, my) & 0xffffff) == 0;
          if (shown.pixel(left + x, top + y) != (inside ? face.pixel(mx, my) : kFelt)) ++wrong;
        }
      EXPECT_EQ(wrong, 0) << "at " << at;
    }
    const QImage& face = cards.CardPic[0].image();
    if (ratio == 2.0) {
      int finer = 0;
      for (int y = 0; y + 1 < face.height(); y += 2)
        for (int x = 0; x + 1 < face.width(); x += 2) {
          const QRgb c = face.pixel(x, y);
          if (face.pixel(x + 1, y) != c || face.pixel(x, y + 1) != c ||
              face.pixel(x + 1, y + 1) != c)
            ++finer;
        }
      EXPECT_GT(finer, 100);
    }
  }
}

}  // namespace
}  // namespace velmora
