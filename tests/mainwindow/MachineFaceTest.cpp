// The machine face: lamps, coin markers, pay lines and the winning lines.
#include <gtest/gtest.h>

#include "engine/Procedures.h"
#include "mainwindow/MachineFace.h"
#include "platform/Palette.h"
#include "support/TestGame.h"

namespace velmora {
namespace {

using testing::SymbolTestColor;
using testing::TestGame;

QRgb CoinCellColor(int n) { return qRgb(200, 10 * n, 33); }

struct FaceFixture : ::testing::Test {
  FaceFixture() : face(611, 441) {
    Graphics& g = tg.game.graphics;
    for (int n = 0; n <= 8; ++n) {
      const int x = 31 * (n / 5), y = 21 * (n % 5);
      g.Coins.fillRectRgb(x, y, x + 30, y + 20, CoinCellColor(n));
    }
    SelectGameVariant(tg.state(), 0);
    BuildReelStrips(tg.game);
    SetRestFrame(tg.state());
  }
  int markerCoins(int line) const {
    const QRgb c = face.pixel(kMarkerPlaces[line].x + 5, kMarkerPlaces[line].y + 5);
    for (int n = 0; n <= 8; ++n)
      if (c == CoinCellColor(n)) return n;
    return -1;
  }
  TestGame tg;
  Surface face;
};

TEST_F(FaceFixture, LampsAreLitFromTheLeft) {
  const QRgb bell = SymbolTestColor(Bell), cherry = SymbolTestColor(Cherry), dark = qRgb(0, 0, 0);
  for (int bells = 0; bells <= 3; ++bells) {
    for (int cherries = 0; cherries <= 6; ++cherries) {
      tg.state().Bells = static_cast<int16_t>(bells);
      tg.state().Cherries = static_cast<int16_t>(cherries);
      DrawStatusPanel(tg.game, face);
      for (int i = 0; i < 3; ++i)  // sample right of the next lamp's 2-pixel overlap
        EXPECT_EQ(face.pixel(5 + 30 * i + 10, 97 + 10), i < bells ? bell : dark)
            << bells << " " << i;
      for (int i = 0; i < 6; ++i)
        EXPECT_EQ(face.pixel(5 + 30 * (i % 3) + 10, 177 + 30 * (i / 3) + 10),
                  i < cherries ? cherry : dark)
            << cherries << " " << i;
    }
  }
  EXPECT_EQ(face.pixel(5 + 10, 282 + 10), SymbolTestColor(SingleBar));
  EXPECT_EQ(BellsCaption(tg.game), QStringLiteral("To Win Pool:  3"));
  EXPECT_EQ(CherriesCaption(tg.game), QStringLiteral("For Bonus:  6"));
}

TEST_F(FaceFixture, CoinMarkersShowTheWagerDealtOverTheLines) {
  struct Case {
    int coins;
    std::array<int, 8> perLine;
  } cases[] = {
      {0, {0, 0, 0, 0, 0, 0, 0, 0}},  {1, {1, 0, 0, 0, 0, 0, 0, 0}},
      {9, {2, 1, 1, 1, 1, 1, 1, 1}},  {12, {2, 2, 2, 2, 1, 1, 1, 1}},
      {28, {4, 4, 4, 4, 3, 3, 3, 3}}, {64, {8, 8, 8, 8, 8, 8, 8, 8}},
  };
  for (const Case& c : cases) {
    tg.state().CoinValue = 0.1_usd;
    // Reached one coin at a time, as bets add up.
    Money wager;
    for (int i = 0; i < c.coins; ++i) wager += 0.1_usd;
    tg.state().Wager = wager;
    RepaintMachine(tg.game, face);
    for (int line = 0; line < 8; ++line)
      EXPECT_EQ(markerCoins(line), c.perLine[static_cast<size_t>(line)])
          << c.coins << " line " << line;
  }
}

TEST_F(FaceFixture, PayLinesOffDrawNoLinesButStillTheMarkers) {
  tg.state().LineWins[0] = 15;
  tg.state().PayLinesOn = 0;
  tg.state().Wager = 0.25_usd;
  RepaintMachine(tg.game, face);
  const QRgb grey = PaletteColor(7);
  EXPECT_EQ(face.pixel(150, 115), grey);  // console margin where line 1 would run
  EXPECT_EQ(face.pixel(202, 60), grey);   // line 4 above the wheels
  const Surface& strip0 = tg.game.graphics.SlotWheel[0];
  EXPECT_EQ(face.pixel(200, 115), strip0.pixel(30, 214 + 48));  // no winning line over wheel 0
  EXPECT_EQ(markerCoins(0), 1);

  tg.state().PayLinesOn = 1;
  RepaintMachine(tg.game, face);
  EXPECT_EQ(face.pixel(165, 115), PaletteColor(12));  // line 1 in the margin
  EXPECT_EQ(face.pixel(200, 115), PaletteColor(12));  // and, as a winner, across wheel 0
  EXPECT_EQ(face.pixel(202, 60), PaletteColor(11));
  tg.state().LineWins[0] = 0;
  RepaintMachine(tg.game, face);
  EXPECT_NE(face.pixel(200, 115), PaletteColor(12));  // a losing line stays behind the wheels
}

TEST_F(FaceFixture, WheelsShowTheirRestFrame) {
  // Until the first spin the wheels show offset 214 or 280 of their strips.
  RepaintMachine(tg.game, face);
  for (int wheel = 0; wheel < 9; ++wheel) {
    const int x = 170 + 80 * (wheel % 3), y = 67 + 112 * (wheel / 3);
    const Surface& strip = tg.game.graphics.SlotWheel[static_cast<size_t>(StripColumnOf(wheel))];
    const int offset = wheel % 2 == 1 ? 280 : 214;
    for (int row : {0, 30, 95})
      EXPECT_EQ(face.pixel(x + 20, y + row), strip.pixel(20, offset + row));
  }
}

// Every panel number at its place and in its colour row; the coin value is red whatever the
// digit colour. Each sheet cell gets its own colour, so a pixel tells row and cell.
TEST_F(FaceFixture, StatusPanelNumbersStandAtTheirPlacesInTheirRows) {
  auto cellColor = [](int row, int cell) { return qRgb(10 + 30 * row, 5 + 20 * cell, 77); };
  Surface& digits = tg.game.graphics.Digits;
  digits = Surface(188, 147);
  for (int row = 0; row < 7; ++row)
    for (int cell = 0; cell < 11; ++cell)
      digits.fillRectRgb(16 * cell, 21 * row, 16 * cell + 15, 21 * row + 20, cellColor(row, cell));
  constexpr int kBlank = 10;
  GameState& s = tg.state();
  s.DigitColor = 5;
  s.CoinValue = 0.25_usd;
  s.Credits = 1234.5_usd;
  s.Wager = 2.25_usd;
  s.CurrentPool() = 12.5_usd;
  s.CurrentSpins() = 7;
  DrawStatusPanel(tg.game, face);
  auto at = [&](int x, int y) { return face.pixel(x + 1, y + 1); };
  EXPECT_EQ(at(458, 50), cellColor(4, 0));  // coin value 0.25, red
  EXPECT_EQ(at(458 + 16 + 6, 50), cellColor(4, 2));
  EXPECT_EQ(at(458, 100), cellColor(5, kBlank));  // credits ___1234.50
  EXPECT_EQ(at(458 + 48, 100), cellColor(5, 1));
  EXPECT_EQ(at(538, 50), cellColor(5, kBlank));  // wager _2.25
  EXPECT_EQ(at(538 + 16, 50), cellColor(5, 2));
  EXPECT_EQ(at(0, 50), cellColor(5, kBlank));  // bell pool __12.50
  EXPECT_EQ(at(32, 50), cellColor(5, 1));
  EXPECT_EQ(at(512 + 64, 150), cellColor(5, kBlank));  // spins _____7
  EXPECT_EQ(at(512 + 80, 150), cellColor(5, 7));
}

}  // namespace
}  // namespace velmora
