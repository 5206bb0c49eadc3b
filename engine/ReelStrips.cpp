// The reel strips of the three reel modes, the wheel-to-strip assignment, the tall strip
// pictures the wheel animation scrolls through, and the pay tables.
#include <algorithm>
#include <iterator>

#include "Procedures.h"

namespace velmora {

namespace {

// Each strip is written as 40 digits, two per position, position 0 first, in the pieces the
// machine's strip sheet lists them.
const QString kNormalStrips[3] = {
    QStringLiteral("07020409010603") + QStringLiteral("0700050704060304") +
        QStringLiteral("0109030506"),
    QStringLiteral("07020409010603") + QStringLiteral("0700050702060905") +
        QStringLiteral("0403090206"),
    QStringLiteral("07020409010603") + QStringLiteral("0700050704050607") +
        QStringLiteral("0911050406"),
};
const QString kCherryRollStrip = QStringLiteral("1209120912") + QStringLiteral("0912091210") +
                                 QStringLiteral("1209120912") + QStringLiteral("0912091209");
const QString kBarRollStrip = QStringLiteral("1203120112") + QStringLiteral("0212031210") +
                              QStringLiteral("1203120112") + QStringLiteral("0212031203");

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

int PositionCode(const QString& text, int position) { return text.mid(2 * position, 2).toInt(); }

// Copies rows [firstRow, firstRow + rows) of a symbol's 64-pixel picture to row y of a strip.
// A Blank (or any code without a picture) leaves the strip white.
void DrawSymbolRows(Surface& strip, int y, const Surface& sheet, int code, int firstRow, int rows) {
  if (code < 0 || code >= Blank) return;
  strip.copyBlock(0, y, kSymbolSize, rows, sheet, kSymbolSize * (code % 4),
                  kSymbolSize * (code / 4) + firstRow);
}

}  // namespace

int16_t StripColumnOf(int wheel) { return static_cast<int16_t>((wheel / 3 + wheel % 3) % 3); }

int16_t SymbolOnWheel(const GameState& state, int wheel) {
  return state.ReelStrips[state.StopIndex[static_cast<size_t>(wheel)]][StripColumnOf(wheel)];
}

QString StripText(int reelMode, int column) {
  switch (reelMode) {
    case 1:
      return kCherryRollStrip;
    case 2:
      return kBarRollStrip;
    default:
      return kNormalStrips[column >= 0 && column < 3 ? column : 0];
  }
}

void BuildReelStrips(Game& game) {
  GameState& s = game.state;
  Graphics& g = game.graphics;
  for (int i = 0; i < 3; ++i) {
    Surface& strip = g.SlotWheel[static_cast<size_t>(i)];
    strip.setBackground(qRgb(255, 255, 255));
    strip.clear();
    const QString text = StripText(s.ReelMode, i);

    // The ends carry copies so that any 96-row window starting at rows 0..1319 shows a
    // seamless piece of the endless strip.
    DrawSymbolRows(strip, 0, g.Picture2, PositionCode(text, kStripPositions - 1), kHalfSymbol,
                   kHalfSymbol);
    for (int j = 0; j < kStripPositions; ++j) {
      const int code = PositionCode(text, j);
      s.ReelStrips[j][i] = static_cast<int16_t>(code);
      DrawSymbolRows(strip, kFirstPositionRow + kPositionPitch * j, g.Picture2, code, 0,
                     kSymbolSize);
    }
    DrawSymbolRows(strip, kRepeatRow, g.Picture2, PositionCode(text, 0), 0, kSymbolSize);
    DrawSymbolRows(strip, kTailRow, g.Picture2, PositionCode(text, 1), 0, kHalfSymbol);
  }

  std::copy(std::begin(kLinePays), std::end(kLinePays), s.LinePays.begin());
  std::copy(std::begin(kScreenBonusPays), std::end(kScreenBonusPays), s.ScreenBonusPays.begin());
  std::copy(std::begin(kCherryRollPays), std::end(kCherryRollPays), s.CherryRollPays.begin());
  std::copy(std::begin(kBarRollPays), std::end(kBarRollPays), s.BarRollPays.begin());
}

}  // namespace velmora
