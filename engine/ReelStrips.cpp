// The reel strips of the three reel modes, the wheel-to-strip assignment, the tall strip
// pictures the wheel animation scrolls through, and the pay tables.
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <iterator>

#include "Procedures.h"

namespace velmora {

namespace {

// Each strip is written as 40 digits, two per position, position 0 first, in the pieces the
// machine's strip sheet lists them. The three normal strips come first, then the one strip the
// Cherry Rolls put on every wheel and the one of the Bar Rolls.
constexpr int kStripKinds = 5;
const QString kStripTexts[kStripKinds] = {
    QStringLiteral("07020409010603") + QStringLiteral("0700050704060304") +
        QStringLiteral("0109030506"),
    QStringLiteral("07020409010603") + QStringLiteral("0700050702060905") +
        QStringLiteral("0403090206"),
    QStringLiteral("07020409010603") + QStringLiteral("0700050704050607") +
        QStringLiteral("0911050406"),
    QStringLiteral("1209120912") + QStringLiteral("0912091210") + QStringLiteral("1209120912") +
        QStringLiteral("0912091209"),
    QStringLiteral("1203120112") + QStringLiteral("0212031210") + QStringLiteral("1203120112") +
        QStringLiteral("0212031203"),
};

int StripKindOf(int reelMode, int column) {
  switch (reelMode) {
    case kCherryRollReels:
      return 3;
    case kBarRollReels:
      return 4;
    default:
      return column >= 0 && column < 3 ? column : 0;
  }
}

constexpr int16_t kLinePays[12] = {300, 150, 100, 50, 20, 15, 14, 12, 10, 10, 5, 2};
constexpr int16_t kScreenBonusPays[10] = {7, 10, 2, 5, 10, 25, 50, 100, 200, 20};
constexpr int16_t kCherryRollPays[4] = {50, 20, 10, 5};
constexpr int16_t kBarRollPays[5] = {50, 40, 20, 10, 5};

constexpr int kSymbolSize = 64;
constexpr int kHalfSymbol = 32;
constexpr int kPositionPitch = 66;  // 64 picture rows and two white rows
constexpr int kFirstPositionRow = 34;
constexpr int kRepeatRow = kFirstPositionRow + kPositionPitch * kStripPositions;  // 1354
constexpr int kTailRow = kRepeatRow + kPositionPitch;                             // 1420

using StripCodes = std::array<int16_t, kStripPositions>;

// The symbol codes of every strip, decoded from its text once.
const std::array<StripCodes, kStripKinds>& DecodedStrips() {
  static const std::array<StripCodes, kStripKinds> decoded = [] {
    std::array<StripCodes, kStripKinds> codes{};
    for (int kind = 0; kind < kStripKinds; ++kind) {
      for (int p = 0; p < kStripPositions; ++p) {
        codes[static_cast<size_t>(kind)][static_cast<size_t>(p)] =
            static_cast<int16_t>(kStripTexts[kind].mid(2 * p, 2).toInt());
      }
    }
    return codes;
  }();
  return decoded;
}

// Copies rows [firstRow, firstRow + rows) of a symbol's 64-pixel picture to row y of a strip.
// A Blank (or any code without a picture) leaves the strip white.
void DrawSymbolRows(Surface& strip, int y, const Surface& sheet, int code, int firstRow, int rows) {
  if (code < 0 || code >= Blank) return;
  strip.copyBlock(0, y, kSymbolSize, rows, sheet, kSymbolSize * (code % 4),
                  kSymbolSize * (code / 4) + firstRow);
}

// A strip's picture at the size of the wheel pictures: white, each position's symbol at its
// rows. The ends carry copies so that any 96-row window starting at rows 0..1319 shows a
// seamless piece of the endless strip.
Surface PaintStrip(const StripCodes& codes, const Surface& sheet, int width, int height) {
  Surface strip(width, height, qRgb(255, 255, 255), sheet.scale());
  DrawSymbolRows(strip, 0, sheet, codes[kStripPositions - 1], kHalfSymbol, kHalfSymbol);
  for (int j = 0; j < kStripPositions; ++j) {
    DrawSymbolRows(strip, kFirstPositionRow + kPositionPitch * j, sheet,
                   codes[static_cast<size_t>(j)], 0, kSymbolSize);
  }
  DrawSymbolRows(strip, kRepeatRow, sheet, codes[0], 0, kSymbolSize);
  DrawSymbolRows(strip, kTailRow, sheet, codes[1], 0, kHalfSymbol);
  return strip;
}

}  // namespace

QString StripText(int reelMode, int column) { return kStripTexts[StripKindOf(reelMode, column)]; }

QString SymbolName(int code) {
  static const char* const kNames[] = {
      QT_TRANSLATE_NOOP("Symbols", "Seven"),        QT_TRANSLATE_NOOP("Symbols", "Triple Bar"),
      QT_TRANSLATE_NOOP("Symbols", "Double Bar"),   QT_TRANSLATE_NOOP("Symbols", "Single Bar"),
      QT_TRANSLATE_NOOP("Symbols", "Watermelon"),   QT_TRANSLATE_NOOP("Symbols", "Bell"),
      QT_TRANSLATE_NOOP("Symbols", "Plum"),         QT_TRANSLATE_NOOP("Symbols", "Grapes"),
      QT_TRANSLATE_NOOP("Symbols", "Any Bar"),      QT_TRANSLATE_NOOP("Symbols", "Cherry"),
      QT_TRANSLATE_NOOP("Symbols", "Triple Seven"), QT_TRANSLATE_NOOP("Symbols", "Lemon"),
      QT_TRANSLATE_NOOP("Symbols", "Blank")};
  if (code < 0 || code >= static_cast<int>(std::size(kNames))) return QString();
  return QCoreApplication::translate("Symbols", kNames[code]);
}

void BuildReelStrips(Game& game) {
  GameState& s = game.state;
  Graphics& g = game.graphics;
  const qint64 art = g.Picture2.image().cacheKey();
  for (int i = 0; i < 3; ++i) {
    const int kind = StripKindOf(s.ReelMode, i);
    const StripCodes& codes = DecodedStrips()[static_cast<size_t>(kind)];
    for (int p = 0; p < kStripPositions; ++p) s.ReelStrips[p][i] = codes[static_cast<size_t>(p)];

    Surface& wheel = g.SlotWheel[static_cast<size_t>(i)];
    Graphics::PaintedStrip& painted = g.PaintedStrips[static_cast<size_t>(kind)];
    if (!painted.painted || painted.art != art || painted.picture.width() != wheel.width() ||
        painted.picture.height() != wheel.height()) {
      painted.picture = PaintStrip(codes, g.Picture2, wheel.width(), wheel.height());
      painted.painted = true;
      painted.art = art;
    }
    // The wheel's picture shares the painted one's pixels until someone draws on it.
    wheel.setBackground(qRgb(255, 255, 255));
    wheel.setPicture(painted.picture);
  }

  std::copy(std::begin(kLinePays), std::end(kLinePays), s.LinePays.begin());
  std::copy(std::begin(kScreenBonusPays), std::end(kScreenBonusPays), s.ScreenBonusPays.begin());
  std::copy(std::begin(kCherryRollPays), std::end(kCherryRollPays), s.CherryRollPays.begin());
  std::copy(std::begin(kBarRollPays), std::end(kBarRollPays), s.BarRollPays.begin());
}

}  // namespace velmora
