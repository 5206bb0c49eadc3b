// The reel strips: decoded strips, wheel-to-strip assignment, the strip pictures and the pay
// tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <string>

#include "EngineFixtures.h"

namespace velmora::testing {
namespace {

const QRgb kWhiteRgb = qRgb(255, 255, 255);

struct StripCase {
  int reelMode;
  int column;
  std::map<int, int> counts;  // symbol code -> how often it stands on the strip
};

// The symbol counts of every strip, as the machine's odds sheet lists them.
const StripCase kStripCounts[] = {
    {0,
     0,
     {{Seven, 1},
      {TripleBar, 2},
      {DoubleBar, 1},
      {SingleBar, 3},
      {Watermelon, 3},
      {Bell, 2},
      {Plum, 3},
      {Grapes, 3},
      {Cherry, 2}}},
    {0,
     1,
     {{Seven, 1},
      {TripleBar, 1},
      {DoubleBar, 3},
      {SingleBar, 2},
      {Watermelon, 2},
      {Bell, 2},
      {Plum, 3},
      {Grapes, 3},
      {Cherry, 3}}},
    {0,
     2,
     {{Seven, 1},
      {TripleBar, 1},
      {DoubleBar, 1},
      {SingleBar, 1},
      {Watermelon, 3},
      {Bell, 3},
      {Plum, 3},
      {Grapes, 4},
      {Cherry, 2},
      {Lemon, 1}}},
    {1, 0, {{Blank, 10}, {Cherry, 9}, {TripleSeven, 1}}},
    {1, 2, {{Blank, 10}, {Cherry, 9}, {TripleSeven, 1}}},
    {2, 1, {{Blank, 10}, {SingleBar, 5}, {DoubleBar, 2}, {TripleBar, 2}, {TripleSeven, 1}}},
};

TEST(ReelStrips, DecodedStripsHaveTheListedSymbolCounts) {
  TestGame tg;
  for (const StripCase& c : kStripCounts) {
    tg.state().ReelMode = static_cast<int16_t>(c.reelMode);
    BuildReelStrips(tg.game);
    std::map<int, int> counts;
    for (int p = 0; p < kStripPositions; ++p) ++counts[tg.state().ReelStrips[p][c.column]];
    EXPECT_EQ(counts, c.counts) << "mode " << c.reelMode << " column " << c.column;
    EXPECT_EQ(StripText(c.reelMode, c.column).size(), 40);
  }
  // Spot checks against the strip sheet: the normal strips share positions 0..10 and differ after.
  tg.state().ReelMode = 0;
  BuildReelStrips(tg.game);
  const auto& r = tg.state().ReelStrips;
  EXPECT_EQ(r[0][0], Grapes);
  EXPECT_EQ(r[8][1], Seven);
  EXPECT_EQ(r[9][2], Bell);
  EXPECT_EQ(r[16][2], Lemon);
  EXPECT_EQ(r[19][0], Plum);
  EXPECT_EQ(r[13][1], Cherry);
  for (int p = 0; p <= 10; ++p) {
    EXPECT_EQ(r[p][0], r[p][1]);
    EXPECT_EQ(r[p][0], r[p][2]);
  }
}

TEST(ReelStrips, StripColumnIsRowPlusColumnModThree) {
  for (int w = 0; w < kWheels; ++w)
    EXPECT_EQ(StripColumnOf(w), (w / 3 + w % 3) % 3) << "wheel " << w;
  // Only wheels on column 2 of the strips can show the Lemon.
  int lemonWheels = 0;
  for (int w = 0; w < kWheels; ++w) lemonWheels += StripColumnOf(w) == 2;
  EXPECT_EQ(lemonWheels, 3);
  EXPECT_EQ(StripColumnOf(2), 2);
  EXPECT_EQ(StripColumnOf(4), 2);
  EXPECT_EQ(StripColumnOf(6), 2);
}

TEST(ReelStrips, PayTables) {
  TestGame tg;
  BuildReelStrips(tg.game);
  const GameState& s = tg.state();
  EXPECT_EQ(s.LinePays, (std::array<int16_t, 12>{300, 150, 100, 50, 20, 15, 14, 12, 10, 10, 5, 2}));
  EXPECT_EQ(s.ScreenBonusPays, (std::array<int16_t, 10>{7, 10, 2, 5, 10, 25, 50, 100, 200, 20}));
  EXPECT_EQ(s.CherryRollPays, (std::array<int16_t, 4>{50, 20, 10, 5}));
  EXPECT_EQ(s.BarRollPays, (std::array<int16_t, 5>{50, 40, 20, 10, 5}));
}

bool RowsEqual(const Surface& strip, int a, int b) {
  for (int x = 0; x < strip.width(); ++x) {
    if (strip.pixel(x, a) != strip.pixel(x, b)) return false;
  }
  return true;
}

bool RowIs(const Surface& strip, int row, QRgb color) {
  for (int x = 0; x < strip.width(); ++x) {
    if (strip.pixel(x, row) != color) return false;
  }
  return true;
}

// The colour of a strip position's picture: the symbol's test colour, or white for a Blank.
QRgb PositionColor(const GameState& s, int position, int column) {
  const int code = s.ReelStrips[(position + kStripPositions) % kStripPositions][column];
  return code == Blank ? kWhiteRgb : SymbolTestColor(code);
}

class StripPictures : public ::testing::TestWithParam<int> {};

TEST_P(StripPictures, AreSeamlessAndRestWindowsShowWholePositions) {
  TestGame tg;
  tg.state().ReelMode = static_cast<int16_t>(GetParam());
  // Leftovers of an earlier build must not survive: start from a dirty strip.
  tg.game.graphics.SlotWheel[0].fillRectRgb(0, 0, 63, 1451, qRgb(1, 2, 3));
  BuildReelStrips(tg.game);
  const GameState& s = tg.state();
  for (int column = 0; column < 3; ++column) {
    const Surface& strip = tg.game.graphics.SlotWheel[static_cast<size_t>(column)];
    ASSERT_EQ(strip.width(), 64);
    ASSERT_EQ(strip.height(), kStripRows);
    for (int r = 0; r < kStripRows - kStripPeriod; ++r) {
      ASSERT_TRUE(RowsEqual(strip, r, r + kStripPeriod)) << "column " << column << " row " << r;
    }
    // A wheel at rest on p shows, from row 18 + 66p: 14 rows of p - 1, two white rows, the 64
    // rows of p, two white rows and 14 rows of p + 1.
    for (int p = 0; p < kStripPositions; ++p) {
      const int top = 18 + 66 * p;
      for (int i = 0; i < 96; ++i) {
        QRgb want = kWhiteRgb;
        if (i < 14) want = PositionColor(s, p - 1, column);
        if (i >= 16 && i < 80) want = PositionColor(s, p, column);
        if (i >= 82) want = PositionColor(s, p + 1, column);
        ASSERT_TRUE(RowIs(strip, top + i, want))
            << "column " << column << " position " << p << " row " << i;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryReelMode, StripPictures, ::testing::Values(0, 1, 2));

TEST(ReelStrips, BlanksStayWhiteAtTheEndCopiesToo) {
  TestGame tg;
  tg.state().ReelMode = 1;  // position 0 is a Blank, position 1 a Cherry, position 19 a Cherry
  BuildReelStrips(tg.game);
  const Surface& strip = tg.game.graphics.SlotWheel[1];
  for (int row = 1354; row <= 1417; ++row) ASSERT_TRUE(RowIs(strip, row, kWhiteRgb)) << row;
  for (int row = 34; row <= 97; ++row) ASSERT_TRUE(RowIs(strip, row, kWhiteRgb)) << row;
  EXPECT_TRUE(RowIs(strip, 0, SymbolTestColor(Cherry)));
  EXPECT_TRUE(RowIs(strip, 1451, SymbolTestColor(Cherry)));

  // The end copies carry the halves of the right pictures: rows 0..31 are picture rows 32..63.
  Graphics& g = tg.game.graphics;
  g.Picture2.fillRectRgb(64, 128 + 32, 127, 128 + 63, qRgb(7, 7, 7));  // lower half of the Cherry
  BuildReelStrips(tg.game);
  EXPECT_TRUE(RowIs(g.SlotWheel[0], 0, qRgb(7, 7, 7)));
  EXPECT_TRUE(RowIs(g.SlotWheel[0], 31, qRgb(7, 7, 7)));
  EXPECT_TRUE(RowIs(g.SlotWheel[0], 1420, SymbolTestColor(Cherry)));
  EXPECT_TRUE(RowIs(g.SlotWheel[0], 1451, SymbolTestColor(Cherry)));
}

// What one build of a reel mode gives on a game that never had another: strips and pictures.
struct BuiltMode {
  int16_t strips[kStripPositions][3];
  std::array<QImage, 3> pictures;
};
BuiltMode FreshBuild(int reelMode) {
  TestGame fresh;
  fresh.state().ReelMode = static_cast<int16_t>(reelMode);
  BuildReelStrips(fresh.game);
  BuiltMode built;
  std::copy(&fresh.state().ReelStrips[0][0], &fresh.state().ReelStrips[0][0] + 3 * kStripPositions,
            &built.strips[0][0]);
  for (int i = 0; i < 3; ++i)
    built.pictures[static_cast<size_t>(i)] =
        fresh.game.graphics.SlotWheel[static_cast<size_t>(i)].image().copy();
  return built;
}

void ExpectBuiltAsFresh(const TestGame& tg, const BuiltMode& fresh, const std::string& what) {
  EXPECT_EQ(0, std::memcmp(tg.game.state.ReelStrips, fresh.strips, sizeof fresh.strips)) << what;
  for (size_t i = 0; i < 3; ++i)
    EXPECT_TRUE(tg.game.graphics.SlotWheel[i].image() == fresh.pictures[i])
        << what << " wheel " << i;
}

TEST(ReelStrips, EveryChangeOfModeGivesWhatAFreshBuildGives) {
  const BuiltMode fresh[3] = {FreshBuild(0), FreshBuild(1), FreshBuild(2)};
  TestGame tg;
  // Into and out of the rolls, one roll after another, and the same mode twice in a row.
  const int modes[] = {0, 1, 0, 2, 0, 1, 1, 2, 1, 0, 0, 2};
  for (size_t step = 0; step < std::size(modes); ++step) {
    tg.state().ReelMode = static_cast<int16_t>(modes[step]);
    BuildReelStrips(tg.game);
    ExpectBuiltAsFresh(tg, fresh[modes[step]], "step " + std::to_string(step));
  }
}

TEST(ReelStrips, KeptPicturesFollowTheArtTheSizeAndSurviveDrawing) {
  TestGame tg;
  Graphics& g = tg.game.graphics;
  BuildReelStrips(tg.game);
  tg.state().ReelMode = 1;
  BuildReelStrips(tg.game);

  // Something drawn on a wheel's picture is gone at the next build and spoils no kept picture.
  g.SlotWheel[0].fillRectRgb(0, 0, 63, 1451, qRgb(1, 2, 3));
  g.SlotWheel[2].fillRectRgb(0, 0, 63, 1451, qRgb(1, 2, 3));
  BuildReelStrips(tg.game);
  ExpectBuiltAsFresh(tg, FreshBuild(1), "after drawing on the Cherry Roll strips");
  tg.state().ReelMode = 0;
  BuildReelStrips(tg.game);
  ExpectBuiltAsFresh(tg, FreshBuild(0), "back to the normal strips");

  // New symbol art, drawn into the sheet or loaded as a whole, shows at the next build in every
  // mode, including one painted before.
  g.Picture2.fillRectRgb(0, 0, 255, 191, qRgb(7, 7, 7));
  BuildReelStrips(tg.game);
  EXPECT_TRUE(RowIs(g.SlotWheel[0], 34, qRgb(7, 7, 7)));
  QImage art(256, 192, QImage::Format_RGB32);
  art.fill(qRgb(9, 9, 9));
  g.Picture2.setImage(art);
  tg.state().ReelMode = 1;
  BuildReelStrips(tg.game);
  EXPECT_TRUE(RowIs(g.SlotWheel[1], 0, qRgb(9, 9, 9)));  // the lower half of a Cherry

  // Strip pictures of another size are painted at that size.
  for (Surface& strip : g.SlotWheel) strip = Surface(1, 1);
  tg.state().ReelMode = 0;
  BuildReelStrips(tg.game);
  for (const Surface& strip : g.SlotWheel) {
    EXPECT_EQ(strip.width(), 1);
    EXPECT_EQ(strip.height(), 1);
  }
}

}  // namespace
}  // namespace velmora::testing
