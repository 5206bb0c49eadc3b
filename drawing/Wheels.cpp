// The strip pictures of the reel modes and the wheels drawn from them.
#include "Wheels.h"

#include "Graphics.h"
#include "engine/GameState.h"
#include "engine/Procedures.h"
#include "surface/Surface.h"

namespace velmora {

namespace {

constexpr int kSymbolSize = 64;
constexpr int kHalfSymbol = 32;
constexpr int kPositionPitch = 66;  // 64 picture rows and two white rows
constexpr int kFirstPositionRow = 34;
constexpr int kRepeatRow = kFirstPositionRow + kPositionPitch * kStripPositions;  // 1354
constexpr int kTailRow = kRepeatRow + kPositionPitch;                             // 1420
constexpr int kWheelWidth = 64;  // the window each wheel shows of its strip
constexpr int kWheelHeight = 96;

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
Surface PaintStrip(const GameState& state, int column, const Surface& sheet, int width,
                   int height) {
  const auto code = [&](int position) { return state.ReelStrips[position][column]; };
  Surface strip(width, height, qRgb(255, 255, 255), sheet.scale());
  DrawSymbolRows(strip, 0, sheet, code(kStripPositions - 1), kHalfSymbol, kHalfSymbol);
  for (int j = 0; j < kStripPositions; ++j)
    DrawSymbolRows(strip, kFirstPositionRow + kPositionPitch * j, sheet, code(j), 0, kSymbolSize);
  DrawSymbolRows(strip, kRepeatRow, sheet, code(0), 0, kSymbolSize);
  DrawSymbolRows(strip, kTailRow, sheet, code(1), 0, kHalfSymbol);
  return strip;
}

const Surface& StripOfWheel(const Graphics& graphics, int wheel) {
  return graphics.SlotWheel[static_cast<size_t>(StripColumnOf(wheel))];
}

}  // namespace

void PaintReelStrips(Graphics& graphics, const GameState& state) {
  const qint64 art = graphics.Picture2.image().cacheKey();
  for (int i = 0; i < 3; ++i) {
    Surface& wheel = graphics.SlotWheel[static_cast<size_t>(i)];
    Graphics::PaintedStrip& painted =
        graphics.PaintedStrips[static_cast<size_t>(StripKindOf(state.ReelMode, i))];
    if (!painted.painted || painted.art != art || painted.picture.width() != wheel.width() ||
        painted.picture.height() != wheel.height()) {
      painted.picture = PaintStrip(state, i, graphics.Picture2, wheel.width(), wheel.height());
      painted.painted = true;
      painted.art = art;
    }
    // The wheel's picture shares the painted one's pixels until someone draws on it.
    wheel.setBackground(qRgb(255, 255, 255));
    wheel.setPicture(painted.picture);
  }
}

void DrawWheelFrame(const Graphics& graphics, const GameState& state, int frame, Surface& face) {
  for (int j = 0; j < kWheels; ++j) {
    face.copyBlock(state.SpinFrames[j][0][frame], state.SpinFrames[j][1][frame], kWheelWidth,
                   kWheelHeight, StripOfWheel(graphics, j), 0, state.SpinFrames[j][2][frame]);
  }
}

void KeepShownWheels(Graphics& graphics, const GameState& state, int frame) {
  Surface& shown = graphics.ShownWheels;
  const double scale = graphics.SlotWheel[0].scale();
  if (shown.width() != kWheelWidth * kWheels || shown.scale() != scale)
    shown = Surface(kWheelWidth * kWheels, kWheelHeight, qRgb(255, 255, 255), scale);
  for (int j = 0; j < kWheels; ++j) {
    shown.copyBlock(kWheelWidth * j, 0, kWheelWidth, kWheelHeight, StripOfWheel(graphics, j), 0,
                    state.SpinFrames[j][2][frame]);
  }
}

}  // namespace velmora
