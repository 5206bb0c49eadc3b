// The machine's sheets from the set-up and from the bake, pixel for pixel against the artwork
// rendered now. They run in a test program of their own: Qt keeps font engines for the whole
// process, and once text of a face has been drawn both under a scaling (a sheet at another
// device pixel ratio) and unscaled, the SVG texts of the bars and the logo render a few levels
// of grey apart at their edges; a program that has drawn nothing before renders them as the
// build did.
#include <gtest/gtest.h>

#include <QImage>
#include <array>

#include "art/Art.h"
#include "drawing/Graphics.h"
#include "mainwindow/BakedArt.h"
#include "mainwindow/GameSetup.h"

namespace velmora {
namespace {

using namespace art;

bool AllBlack(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) | 0xFF000000u) != qRgb(0, 0, 0)) return false;
  return true;
}

TEST(ArtLoad, FillsEveryHiddenPictureOfTheMachine) {
  Graphics graphics;
  graphics.BlankSpace.setImage(QImage(32, 32, QImage::Format_RGB32));  // garbage to be replaced
  LoadMachineArt(graphics);
  EXPECT_EQ(graphics.Picture2.image(), SymbolSheet(64));
  EXPECT_EQ(graphics.Picture3.image(), SymbolSheet(32));
  EXPECT_EQ(graphics.Digits.image(), DigitSheet());
  EXPECT_EQ(graphics.Coins.image(), CoinSheet());
  EXPECT_EQ(graphics.Logo.image(), Logo());

  ASSERT_EQ(graphics.BlankSpace.width(), 32);
  ASSERT_EQ(graphics.BlankSpace.height(), 32);
  EXPECT_TRUE(AllBlack(graphics.BlankSpace.image()));

  const std::array<const std::array<Surface, 3>*, 3> buttons = {&graphics.spin, &graphics.Bet1,
                                                                &graphics.Bet8};
  for (int button = 0; button < 3; ++button)
    for (int face = 0; face < 3; ++face) {
      SCOPED_TRACE(button * 3 + face);
      EXPECT_EQ((*buttons[button])[face].image(), ButtonFace(button, face));
    }
}

// The sheets baked at build time are the ones the artwork renders now: a baked sheet that went
// stale, or a missing one (which would fall back to rendering), fails here.
TEST(ArtLoad, BakedSheetsAreTheRenderedArtwork) {
  const struct {
    const char* name;
    QImage rendered;
  } cases[] = {
      {"symbols64", SymbolSheet(64)},
      {"symbols32", SymbolSheet(32)},
      {"digits", DigitSheet()},
      {"coins", CoinSheet()},
      {"logo", Logo()},
      {"button0-0", ButtonFace(0, 0)},
      {"button1-1", ButtonFace(1, 1)},
      {"button2-2", ButtonFace(2, 2)},
      {"icon16", AppIconImage(16)},
      {"icon64", AppIconImage(64)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage baked = BakedSheet(c.name);
    ASSERT_FALSE(baked.isNull());
    EXPECT_EQ(baked.convertToFormat(c.rendered.format()), c.rendered);
  }
  EXPECT_TRUE(BakedSheet("no such sheet").isNull());
}

}  // namespace
}  // namespace velmora
