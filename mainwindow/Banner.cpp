// The banner picture and its scrolling.
#include "Banner.h"

#include "engine/Game.h"
#include "platform/Palette.h"
#include "platform/Surface.h"

namespace velmora {

void ScrollBanner(Game& game, Surface& picture, int faceColor, int shadowColor,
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

int BannerTick(Game& game, Surface& face) {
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
    // Past the picture's end the strip shows the background, so blank it before the two pieces.
    BlankBannerStrip(game, face);
    const int first = w - offset;
    face.copyBlock(0, 0, first, 20, picture, offset, 0);
    face.copyBlock(first, 0, kBannerStripWidth - first, 20, picture, 0, 0);
  }
  return kBannerInterval;
}

void BlankBannerStrip(Game& game, Surface& face) {
  for (int x = 0; x <= kBannerStripWidth; x += 10)
    face.copyBlock(x, 0, 10, 20, game.graphics.BlankSpace, 0, 0);
}

QString CustomBannerFromTyped(const QString& typed) {
  return typed.trimmed() + QString(20, QLatin1Char(' '));
}

}  // namespace velmora
