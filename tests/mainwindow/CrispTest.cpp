// The machine, the results window and the card game drawn at device pixel ratios of 2 and 1.5:
// a segment digit's edges and a symbol's edges are one step of the screen's pixels, not the
// picture at 1 enlarged; at 1 the face is what it always was.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>

#include "cardgame/CardGame.h"
#include "engine/Procedures.h"
#include "mainwindow/BakedArt.h"
#include "mainwindow/GameSetup.h"
#include "mainwindow/MachineFace.h"
#include "results/Payoffs.h"
#include "support/MoneyTesting.h"
#include "support/TestGame.h"
#include "windowkit/Zoom.h"

namespace velmora {
namespace {

using testing::TestGame;

int Level(QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}); }

// Along device row y from x0 to x1, the longest run of pixels between the dark ground (under
// 30 % of the brightest pixel on the row) and the full face (over 80 %): an edge drawn at the
// device resolution passes in one pixel, the picture at 1 doubled takes two.
int WidestStep(const QImage& image, int y, int x0, int x1) {
  int top = 0;
  for (int x = x0; x < x1; ++x) top = std::max(top, Level(image.pixel(x, y)));
  int widest = 0, run = 0;
  for (int x = x0; x < x1; ++x) {
    const int level = Level(image.pixel(x, y));
    const bool between = level * 10 > top * 3 && level * 10 < top * 8;
    run = between ? run + 1 : 0;
    widest = std::max(widest, run);
  }
  return widest;
}

// The pixels between the first plateau met from x0 (ground or face, as above) and the first
// pixel of the other one: a single edge's width, where the row goes on into finer detail.
int FirstEdge(const QImage& image, int y, int x0, int x1) {
  int top = 0;
  for (int x = x0; x < x1; ++x) top = std::max(top, Level(image.pixel(x, y)));
  const auto lit = [&](int x) { return Level(image.pixel(x, y)) * 10 >= top * 8; };
  const auto dark = [&](int x) { return Level(image.pixel(x, y)) * 10 <= top * 3; };
  int x = x0;
  while (x < x1 && !lit(x) && !dark(x)) ++x;
  if (x == x1) return x1 - x0;
  const bool fromLit = lit(x);
  while (x < x1 && (fromLit ? lit(x) : dark(x))) ++x;
  int between = 0;
  while (x < x1 && !(fromLit ? dark(x) : lit(x))) ++x, ++between;
  return between;
}

int Device(int logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }

// The status panel's Credits, "0001000.00": cell 4 is a lit 0, whose two upright segments the
// row through the upper half crosses; lamp 0 of the free spins shows a bar, whose black box's
// left edge on white the row through its middle crosses.
struct FaceAt {
  explicit FaceAt(double ratio) : face(611, 441, qRgb(0, 0, 0), ratio) {
    LoadMachineArt(tg.game.graphics, ratio);
    SelectGameVariant(tg.state(), 0);
    BuildReelStrips(tg.game);
    SetRestFrame(tg.state());
    tg.state().Credits = 1000.0_usd;
    RepaintMachine(tg.game, face);
  }
  TestGame tg;
  Surface face;
};

constexpr int kZeroCell = 458 + 16 * 4, kDigitRow = 100 + 6;
constexpr int kBarLamp = 5, kBarRow = 282 + 16;

TEST(CrispFace, DigitsAndSymbolsPassFromGroundToFaceInOneDevicePixel) {
  for (double ratio : {2.0, 1.5}) {
    FaceAt at(ratio);
    const QImage& image = at.face.image();
    ASSERT_EQ(image.width(), Device(611, ratio));
    const int digitRow = Device(kDigitRow, ratio);
    EXPECT_LE(WidestStep(image, digitRow, Device(kZeroCell, ratio), Device(kZeroCell + 16, ratio)),
              1)
        << ratio;
    EXPECT_LE(FirstEdge(image, Device(kBarRow, ratio), Device(kBarLamp, ratio),
                        Device(kBarLamp + 4, ratio)),
              1)
        << ratio;
    // Each 0 of the row has the same pixels: no segment a pixel wider in one place.
    for (int cell = 5; cell <= 6; ++cell) {
      const int from = Device(458 + 16 * cell, ratio), zero = Device(kZeroCell, ratio);
      for (int dx = 0; dx < Device(16, ratio); ++dx)
        ASSERT_EQ(image.pixel(from + dx, digitRow), image.pixel(zero + dx, digitRow))
            << ratio << " cell " << cell << " column " << dx;
    }
  }
  // The check tells the fault it guards against: the face at 1 doubled pixel for pixel.
  FaceAt one(1.0);
  const QImage doubled =
      one.face.image().scaled(1222, 882, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  EXPECT_GE(
      WidestStep(doubled, Device(kDigitRow, 2), Device(kZeroCell, 2), Device(kZeroCell + 16, 2)),
      2);
}

TEST(CrispFace, AtOneTheFaceIsTheBakedArtPixelForPixel) {
  // At 1 the sheets are the baked ones and the surface is its logical size; the face drawn from
  // them and from the default LoadMachineArt is the same picture.
  FaceAt one(1.0);
  TestGame tg;
  LoadMachineArt(tg.game.graphics);
  SelectGameVariant(tg.state(), 0);
  BuildReelStrips(tg.game);
  SetRestFrame(tg.state());
  tg.state().Credits = 1000.0_usd;
  Surface face(611, 441);
  RepaintMachine(tg.game, face);
  EXPECT_EQ(face.scale(), 1.0);
  EXPECT_EQ(face.image().size(), QSize(611, 441));
  EXPECT_EQ(face.image(), one.face.image());
  EXPECT_EQ(tg.game.graphics.Digits.image(), DigitSheetOf());
}

TEST(CrispWindows, ResultsWindowAndCardGameAtTheMachinesZoom) {
  for (double ratio : {2.0, 1.5}) {
    SetMachineZoom(ratio);
    TestGame tg;
    LoadMachineArt(tg.game.graphics, ratio);
    GameState& s = tg.state();
    s.GameInfo.Title = QStringLiteral("Velmora Video Slots");
    s.CoinValue = 0.25_usd;
    s.Wager = 2.0_usd;
    s.LineCoins.fill(1);
    s.LineWins.fill(0);
    s.LineWins[0] = 15;
    s.SpinWin = 3.75_usd;
    s.Credits = 100.0_usd;
    {
      Payoffs window(tg.game);
      EXPECT_EQ(window.width(), Device(Payoffs::kClientWidth, ratio)) << ratio;
      window.paintContent();
      const Surface& surface = window.surface();
      EXPECT_EQ(surface.scale(), ratio);
      // Line 1's amount, "___3.75" from (160, 60): the 3's right upright segment.
      const QImage& image = surface.image();
      EXPECT_LE(WidestStep(image, Device(60 + 6, ratio), Device(160 + 16 * 3, ratio),
                           Device(160 + 16 * 4, ratio)),
                1)
          << ratio;
    }
    {
      CardGame window(tg.game);
      EXPECT_EQ(window.picture().scale(), ratio);
      EXPECT_GT(window.width(), 300 * ratio);
    }
  }
  SetMachineZoom(1.0);
}

}  // namespace
}  // namespace velmora
