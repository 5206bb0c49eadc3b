// The machine face: console, pay lines, wheels, status panel and line coins.
#include "MachineFace.h"

#include <QCoreApplication>

#include "drawing/Drawing.h"
#include "drawing/ShownGame.h"
#include "engine/Procedures.h"
#include "engine/SpokenSpin.h"
#include "platform/NumberFormat.h"
#include "platform/Palette.h"
#include "surface/Surface.h"

namespace velmora {

// Each line in its colour of kPayLineColors.
const PayLineGeometry kPayLineTable[8] = {
    {"1", 161, 115, 405, 115, kPayLineColors[0], 5, 148, 97},
    {"2", 161, 227, 405, 227, kPayLineColors[1], 5, 148, 209},
    {"3", 161, 339, 405, 339, kPayLineColors[2], 5, 148, 321},
    {"4", 202, 58, 202, 398, kPayLineColors[3], 5, 202, 23},
    {"5", 282, 58, 282, 398, kPayLineColors[4], 5, 282, 23},
    {"6", 362, 58, 362, 398, kPayLineColors[5], 5, 362, 23},
    {"7", 162, 57, 403, 398, kPayLineColors[6], 3, 150, 25},
    {"8", 403, 57, 162, 398, kPayLineColors[7], 3, 150, 383},
};

const MarkerPlace kMarkerPlaces[8] = {{410, 106}, {410, 218}, {410, 330}, {188, 403},
                                      {268, 403}, {348, 403}, {410, 403}, {410, 27}};

namespace {

constexpr int kCaptionColor = kYellow;

// Each panel drawing calls this first, since RepaintMachine leaves the 24 point font of the line
// numbers set.
void SetCaptionFont(Surface& face) {
  face.setFont(FontSpec{QStringLiteral("MS Sans Serif"), 8, true, false});
  face.setTextColor(kCaptionColor);
}

void PrintCaption(Surface& face, int x, int y, const QString& text) {
  face.setTextColor(kCaptionColor);
  face.setPrintPosition(x, y);
  face.print(text);
}

// The width is measured in the font set at the moment, so SetCaptionFont must have run. A longer
// translation grows to the left: at right 605, a text 42 pixels wide starts at 563.
void PrintCaptionRightAligned(Surface& face, int right, int y, const QString& text) {
  PrintCaption(face, right - face.textWidth(text), y, text);
}

// Takes a line index from 0 to 7 and leaves the pen at the line's width; callers set it back to 1
// when their lines are done.
void DrawPayLine(Surface& face, int line) {
  const PayLineGeometry& g = kPayLineTable[line];
  face.setPenWidth(g.width);
  DrawEtchedLine(face, g.x1, g.y1, g.x2, g.y2, g.color);
}

}  // namespace

// Draws the same figure in the same place as DrawStatusPanel does, so a new position or format has
// to go into both.
void DrawSpinCounter(ShownGame& game, Surface& face) {
  SetCaptionFont(face);
  DrawDigits(face, game.graphics.Digits, 512, 150, game.state.DigitColor,
             FormatNumber(game.state.CurrentSpins(), QStringLiteral("000000")), kBlankLeadingZeros);
  PrintCaption(face, 458, 150, QCoreApplication::translate("MachineFace", "Spins:"));
}

void DrawStatusPanel(ShownGame& game, Surface& face) {
  GameState& s = game.state;
  const Surface& digits = game.graphics.Digits;
  SetCaptionFont(face);
  // The coin value keeps its leading zero, so five cents reads 0.05, and stays red whatever digit
  // colour is chosen.
  DrawDigits(face, digits, 458, 50, kRedDigits, FormatNumber(s.CoinValue, QStringLiteral("0.00")),
             kShowLeadingZeros);
  PrintCaption(face, 458, 35, QCoreApplication::translate("MachineFace", "Coin Value:"));
  DrawDigits(face, digits, 458, 100, s.DigitColor,
             FormatNumber(s.Credits, QStringLiteral("0000000.00")), kBlankLeadingZeros);
  PrintCaptionRightAligned(face, 605, 85, QCoreApplication::translate("MachineFace", "Credits:"));
  DrawDigits(face, digits, 512, 150, s.DigitColor,
             FormatNumber(s.CurrentSpins(), QStringLiteral("000000")), kBlankLeadingZeros);
  PrintCaption(face, 458, 150, QCoreApplication::translate("MachineFace", "Spins:"));
  DrawDigits(face, digits, 538, 50, s.DigitColor, FormatNumber(s.Wager, QStringLiteral("00.00")),
             kBlankLeadingZeros);
  PrintCaptionRightAligned(face, 605, 35, QCoreApplication::translate("MachineFace", "Wager:"));
  DrawDigits(face, digits, 0, 50, s.DigitColor,
             FormatNumber(s.CurrentPool(), QStringLiteral("0000.00")), kBlankLeadingZeros);
  PrintCaptionRightAligned(face, 100, 35, QCoreApplication::translate("MachineFace", "Bell Pool:"));

  const Surface& lamps = game.graphics.Picture3;
  const Surface& dark = game.graphics.BlankSpace;
  // These three lamps are lit whatever the state holds.
  for (int x : {5, 35, 65}) face.copyBlock(x, 282, 32, 32, lamps, 96, 0);
  // Cells of 32 pixels stand 30 apart, so a later cell covers the edge of the one before. Index 4
  // gives x 35, y 207. Unlit cells are painted as well, which puts out old lamps when the count
  // falls; a count above six lights all six.
  for (int i = 0; i < 6; ++i) {
    const int x = 5 + 30 * (i % 3), y = 177 + 30 * (i / 3);
    if (i < s.Cherries)
      face.copyBlock(x, y, 32, 32, lamps, 32, 64);
    else
      face.copyBlock(x, y, 32, 32, dark, 0, 0);
  }
  for (int i = 0; i < 3; ++i) {
    const int x = 5 + 30 * i;
    if (i < s.Bells)
      face.copyBlock(x, 97, 32, 32, lamps, 32, 32);
    else
      face.copyBlock(x, 97, 32, 32, dark, 0, 0);
  }
}

// The label shows this text only once Slots::updateCounterCaptions sets it; drawing the panel
// through the functions here leaves the label as it was.
QString BellsCaption(const Game& game) {
  return QCoreApplication::translate("MachineFace", "To Win Pool:  %1")
      .arg(FormatNumber(game.state.Bells, QStringLiteral("0")));
}

QString CherriesCaption(const Game& game) {
  return QCoreApplication::translate("MachineFace", "For Bonus:  %1")
      .arg(FormatNumber(game.state.Cherries, QStringLiteral("0")));
}

// Slots matches these to its spoken elements by index. The areas are in unzoomed face pixels,
// which widgetArea scales, and they must follow any move of the figures in DrawStatusPanel.
std::array<FaceFigure, 5> FaceFigures(const Game& game) {
  const GameState& s = game.state;
  // The caption reaches translate as a variable, so each literal below is marked with
  // QT_TRANSLATE_NOOP for the translation tools to find it.
  auto figure = [](const char* caption, const QString& value, QRect area) {
    return FaceFigure{QCoreApplication::translate("MachineFace", caption).arg(value), value, area};
  };
  const size_t variant = static_cast<size_t>(s.VariantIndex);
  const QString spins = FormatNumber(s.Spins[variant], QStringLiteral("###,##0"));
  return {figure(QT_TRANSLATE_NOOP("MachineFace", "Bell Pool: %1"),
                 SpokenAmount(s.BonusPool[variant]), {0, 35, 110, 40}),
          figure(QT_TRANSLATE_NOOP("MachineFace", "Coin Value: %1"), SpokenAmount(s.CoinValue),
                 {458, 35, 76, 40}),
          figure(QT_TRANSLATE_NOOP("MachineFace", "Wager: %1"), SpokenAmount(s.Wager),
                 {538, 35, 70, 40}),
          figure(QT_TRANSLATE_NOOP("MachineFace", "Credits: %1"), SpokenAmount(s.Credits),
                 {458, 85, 150, 40}),
          figure(QT_TRANSLATE_NOOP("MachineFace", "Spins: %1"), spins, {458, 150, 150, 25})};
}

void DrawLineCoins(ShownGame& game, Surface& face) {
  for (int k = 0; k < 8; ++k) {
    const int n = game.state.LineCoins[static_cast<size_t>(k)];
    // The coin sheet runs down in columns of five: 7 coins are at x 31, y 42. Zero has a cell too,
    // so a line without coins is still painted over its old marker.
    face.copyBlock(kMarkerPlaces[k].x, kMarkerPlaces[k].y, 31, 21, game.graphics.Coins,
                   31 * (n / 5), 21 * (n % 5));
  }
}

void DrawWinningLines(ShownGame& game, Surface& face) {
  for (int k = 0; k < 8; ++k) {
    if (game.state.LineWins[static_cast<size_t>(k)] > 0) DrawPayLine(face, k);
  }
  face.setPenWidth(1);
}

// Later steps paint over earlier ones, so the order matters. It also changes the state, as the
// wager is dealt to the lines again on the way.
void RepaintMachine(ShownGame& game, Surface& face) {
  GameState& s = game.state;
  DrawBevelBox(face, 124, 25, 441, 424);
  // Drawn ahead of the wheels, which therefore cover the lines wherever they meet.
  if (s.PayLinesOn == 1) {
    for (int k = 0; k < 8; ++k) DrawPayLine(face, k);
    face.setPenWidth(1);
    face.setFont(FontSpec{QStringLiteral("MS Sans Serif"), 24, true, false});
    for (const PayLineGeometry& g : kPayLineTable) {
      const QString number = QString::fromLatin1(g.number);
      // Half the width, rounded up, centres the number: 15 pixels give 8, so a centre of 148
      // starts at 140.
      const int half = (face.textWidth(number) + 1) / 2;
      PrintShadowText(face, g.labelCentreX - half, g.labelTop, kDarkGrey, kWhite, g.color, number);
    }
  }
  // The wheels show what the last spin showed, whatever strips the sequence has built since;
  // before the first spin, the rest frame of the strips.
  const Surface& shown = game.graphics.ShownWheels;
  for (int i = 0; i < kWheels; ++i) {
    const auto [x, y] = WheelPlaceOf(i);
    DrawBevelBox(face, x, y, x + 64, y + 96);
    // ShownWheels counts as filled only when it is wide enough for every wheel's 64 pixel picture
    // side by side.
    if (shown.width() >= 64 * kWheels) {
      face.copyBlock(s.SpinFrames[i][0][130], s.SpinFrames[i][1][130], 64, 96, shown, 64 * i, 0);
    } else {
      // Entries 0 and 1 of the frame are the place on the face; entry 2 is the row of the strip
      // where the 96 pixel window starts.
      face.copyBlock(s.SpinFrames[i][0][130], s.SpinFrames[i][1][130], 64, 96,
                     game.graphics.SlotWheel[static_cast<size_t>(StripColumnOf(i))], 0,
                     s.SpinFrames[i][2][130]);
    }
  }
  DrawSpinCounter(game, face);
  DrawStatusPanel(game, face);
  // Must come before DrawLineCoins, which reads the LineCoins counts.
  DealWagerToLines(s);
  DrawLineCoins(game, face);
  // Last, so that winning lines run over the wheels; with pay lines off, wins are not marked here.
  if (s.PayLinesOn == 1) DrawWinningLines(game, face);
}

}  // namespace velmora
