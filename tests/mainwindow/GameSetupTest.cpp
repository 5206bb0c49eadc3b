// The game's set-up hands every sheet of the artwork to the machine's hidden pictures and to
// the card game's sheets.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <array>

#include "art/Art.h"
#include "cardgame/CardArt.h"
#include "engine/Graphics.h"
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

TEST(ArtLoad, FillsEveryCardSheetOfTheGame) {
  CardSheets cards;
  LoadCardArt(cards);
  EXPECT_EQ(cards.Blank.image(), CardBlank());
  EXPECT_EQ(cards.CardPic[1].image(), CardMask());
  EXPECT_EQ(cards.CardPic[3].image(), CardBack());
  EXPECT_EQ(cards.Suits[0].image(), SuitPips());
  EXPECT_EQ(cards.Suits[1].image(), SuitPipsMask());
  EXPECT_EQ(cards.SuitsSM.image(), SmallSuits());
  EXPECT_EQ(cards.Digits[0].image(), RankGlyphs(false));
  EXPECT_EQ(cards.Digits[1].image(), RankGlyphs(true));
  EXPECT_EQ(cards.Face.image(), CourtPictures());
}

// A running game starts with every sheet loaded, the card game's too.
// The machine's art is there from the start; the card sheets come with the first card drawn.
TEST(ArtLoad, ARunningGameHasTheMachineAndCardArt) {
  QTemporaryDir gameFiles;
  ASSERT_TRUE(gameFiles.isValid());
  RunningGame running(qEnvironmentVariable("VELMORA_PROGRAM_DIR"), gameFiles.path());
  EXPECT_EQ(running.game().graphics.Digits.image(), DigitSheet());
  EXPECT_FALSE(running.game().cards.loaded);
  Surface table(100, 100);
  DrawCardBack(running.game().cards, table, 0, 0);
  EXPECT_TRUE(running.game().cards.loaded);
  EXPECT_EQ(running.game().cards.CardPic[3].image(), CardBack());
  EXPECT_EQ(running.game().cards.Face.image(), CourtPictures());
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
