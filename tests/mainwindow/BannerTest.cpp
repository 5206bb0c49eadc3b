// The scrolling banner: offsets, the wrap, and when the picture is rebuilt.
#include <gtest/gtest.h>

#include "mainwindow/Banner.h"
#include "support/TestGame.h"

namespace velmora {
namespace {

using testing::TestGame;

QRgb ColumnColor(int x) { return qRgb(x % 256, (x / 256) * 40 + 20, 99); }

// A banner picture already built, each column its own colour.
void PrepareBanner(ShownGame& game, int width) {
  Surface& picture = game.graphics.Banner;
  picture.resize(width, 20);
  for (int x = 0; x < width; ++x) picture.fillRectRgb(x, 0, x, 19, ColumnColor(x));
  game.state.BannerReady = 1;
}

TEST(BannerTick, MovesTenPixelsAndWrapsInTwoPieces) {
  struct Case {
    int width;
    int offsetBefore;
    int offsetAfter;
  } cases[] = {
      {300, 0, 10},      // narrower than the strip: text, black, then the start again
      {300, 295, 5},     // reduced modulo the width
      {1000, 0, 10},     // wider than the strip: one piece
      {1000, 350, 360},  // wrap inside the strip
      {650, 640, 0},     // width an exact multiple of 10
  };
  for (const Case& c : cases) {
    TestGame tg;
    PrepareBanner(tg.game, c.width);
    tg.state().BannerOffset = static_cast<int16_t>(c.offsetBefore);
    Surface face(611, 441, qRgb(1, 1, 1));
    EXPECT_EQ(BannerTick(tg.game, face), kBannerInterval);
    ASSERT_EQ(tg.state().BannerOffset, c.offsetAfter) << c.width;
    const int first = c.width - c.offsetAfter;
    for (int x = 0; x < 611; x += 7) {
      QRgb expected;
      if (x < first)
        expected = ColumnColor(c.offsetAfter + x);
      else if (x - first < c.width)
        expected = ColumnColor(x - first);
      else
        expected = qRgb(0, 0, 0);
      EXPECT_EQ(face.pixel(x, 10), expected) << "width " << c.width << " x " << x;
    }
    EXPECT_EQ(face.pixel(300, 20), qRgb(1, 1, 1));  // the strip is 20 rows high
  }
}

// Every tick leaves the strip exactly as blanking all of it and then copying the two pieces
// did, for pictures narrower and wider than the strip, over two whole turns of each, and on a
// strip that held something else before.
TEST(BannerTick, EveryTickLeavesTheStripAsAFullBlankThenThePiecesWould) {
  for (const int width : {1, 7, 250, 300, 633, 639, 640, 641, 650, 1000, 1283}) {
    TestGame tg;
    PrepareBanner(tg.game, width);
    Surface face(611, 441, qRgb(1, 1, 1));
    Surface reference = face;
    const Surface& picture = tg.game.graphics.Banner;
    const int ticks = 2 * (width / 10 + 1);
    for (int tick = 0; tick < ticks; ++tick) {
      reference.fillRectRgb(0, 0, 610, 19, qRgb(tick, 200, 7));  // what stood there before
      face.fillRectRgb(0, 0, 610, 19, qRgb(tick, 200, 7));
      BannerTick(tg.game, face);
      const int offset = tg.state().BannerOffset;
      if (width >= offset + kBannerStripWidth) {
        reference.copyBlock(0, 0, kBannerStripWidth, 20, picture, offset, 0);
      } else {
        for (int x = 0; x <= kBannerStripWidth; x += 10)
          reference.copyBlock(x, 0, 10, 20, tg.game.graphics.BlankSpace, 0, 0);
        const int first = width - offset;
        reference.copyBlock(0, 0, first, 20, picture, offset, 0);
        reference.copyBlock(first, 0, kBannerStripWidth - first, 20, picture, 0, 0);
      }
      for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 611; ++x)
          ASSERT_EQ(face.pixel(x, y), reference.pixel(x, y))
              << "width " << width << " offset " << offset << " at " << x << "," << y;
    }
  }
}

TEST(ScrollBanner, RebuildsOnlyWhenNotReadyButAlwaysSetsTheWidth) {
  TestGame tg;
  Surface& picture = tg.game.graphics.Banner;
  tg.state().BannerReady = 0;
  ScrollBanner(tg.game, picture, 11, 0, QStringLiteral("Hello"));
  EXPECT_EQ(tg.state().BannerReady, 1);
  const int width = picture.width();
  EXPECT_GT(width, picture.textWidth(QStringLiteral("Hello")));
  int lit = 0;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < 20; ++y) lit += picture.pixel(x, y) == qRgb(0, 255, 255);
  EXPECT_GT(lit, 10);

  picture.clear();  // as the Banner Text command does while its dialog is open
  ScrollBanner(tg.game, picture, 11, 0, QStringLiteral("Hello"));
  int after = 0;
  for (int x = 0; x < width; ++x) after += picture.pixel(x, 10) == qRgb(0, 255, 255);
  EXPECT_EQ(after, 0);  // ready: not redrawn
}

TEST(ScrollBanner, TwentyBlanksGiveABlackBannerThatStillTicks) {
  TestGame tg;
  tg.state().BannerText = CustomBannerFromTyped(QStringLiteral("   "));
  EXPECT_EQ(tg.state().BannerText, QString(20, QLatin1Char(' ')));
  Surface face(611, 441, qRgb(1, 1, 1));
  BannerTick(tg.game, face);
  EXPECT_EQ(tg.state().BannerOffset, 10);
  for (int x = 0; x < 611; x += 13) EXPECT_EQ(face.pixel(x, 10), qRgb(0, 0, 0));
  EXPECT_EQ(CustomBannerFromTyped(QStringLiteral("  Jackpot! ")),
            QStringLiteral("Jackpot!") + QString(20, QLatin1Char(' ')));
}

TEST(BlankBannerStrip, BlanksTheStripAndKeepsTheOffset) {
  TestGame tg;
  tg.state().BannerOffset = 120;
  Surface face(611, 441, qRgb(5, 5, 5));
  BlankBannerStrip(tg.game, face);
  EXPECT_EQ(face.pixel(610, 19), qRgb(0, 0, 0));
  EXPECT_EQ(face.pixel(10, 20), qRgb(5, 5, 5));
  EXPECT_EQ(tg.state().BannerOffset, 120);
}

}  // namespace
}  // namespace velmora
