// The banner picture and its scrolling.
#include "Banner.h"

#include <algorithm>

#include "drawing/ShownGame.h"
#include "platform/Palette.h"
#include "surface/Surface.h"

namespace velmora {

namespace {

// The strip's black blocks of 10 x 20 from block column `fromX` (a multiple of 10) on.
void BlankStripFrom(ShownGame& game, Surface& face, int fromX) {
  for (int x = fromX; x <= kBannerStripWidth; x += 10)
    face.copyBlock(x, 0, 10, 20, game.graphics.BlankSpace, 0, 0);
}

}  // namespace

void ScrollBanner(ShownGame& game, Surface& picture, int faceColor, int shadowColor,
                  const QString& text) {
  picture.setFontBold(true);
  picture.setFontSize(10);
  const int width = picture.textWidth(text) + picture.textWidth(QString(25, QLatin1Char(' ')));
  picture.setWidth(width < 1 ? 1 : width);
  if (game.state.BannerReady != 0) return;
  game.state.BannerReady = 1;
  for (int x = 0; x <= kBannerStripWidth; x += 10) {
    picture.copyBlock(x, 0, 10, picture.height(), game.graphics.BlankSpace, 0, 0);
  }
  picture.setTextColor(shadowColor);
  picture.setPrintPosition(13, 3);
  picture.print(text);
  picture.setTextColor(faceColor);
  picture.setPrintPosition(12, 2);
  picture.print(text);
}

int BannerTick(ShownGame& game, Surface& face) {
  GameState& s = game.state;
  Surface& picture = game.graphics.Banner;
  if (s.BannerReady == 0) ScrollBanner(game, picture, kCyan, kBlack, s.BannerText);
  const int w = picture.width();
  int offset = s.BannerOffset + 10;
  if (offset >= w) offset %= w;
  s.BannerOffset = static_cast<int16_t>(offset);
  if (w >= offset + kBannerStripWidth) {
    face.copyBlock(0, 0, kBannerStripWidth, 20, picture, offset, 0);
  } else {
    // The end of the picture, then its start; past that the strip shows the background, so the
    // blocks the two pieces will not cover are blanked first. A picture as wide as the strip
    // covers all of it, and nothing is blanked.
    const int first = w - offset;
    const int second = std::min(kBannerStripWidth - first, w);
    const int covered = picture.height() >= 20 ? first + second : 0;
    BlankStripFrom(game, face, covered / 10 * 10);
    face.copyBlock(0, 0, first, 20, picture, offset, 0);
    face.copyBlock(first, 0, kBannerStripWidth - first, 20, picture, 0, 0);
  }
  return kBannerInterval;
}

void BlankBannerStrip(ShownGame& game, Surface& face) { BlankStripFrom(game, face, 0); }

QString CustomBannerFromTyped(const QString& typed) {
  return typed.trimmed() + QString(20, QLatin1Char(' '));
}

}  // namespace velmora
