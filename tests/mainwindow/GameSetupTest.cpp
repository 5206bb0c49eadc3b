// The game's set-up hands the card game its sheets, and a running game has the machine's art
// and, from its first card, the card game's. The machine's sheets against the artwork are
// checked in BakedArtTest.cpp, in a test program of their own.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "art/Art.h"
#include "cardgame/CardArt.h"
#include "drawing/Graphics.h"
#include "mainwindow/GameSetup.h"

namespace velmora {
namespace {

using namespace art;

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

}  // namespace
}  // namespace velmora
