// The scrolling banner across the top of the machine: the text picture and the timer's step.
#pragma once

#include <QString>

namespace velmora {

struct ShownGame;
class Surface;

inline constexpr int kBannerStripWidth = 640;
inline constexpr int kBannerFirstInterval = 1500;
inline constexpr int kBannerInterval = 80;

// Builds the banner picture from `text` when BannerReady is 0 (its width is set every time).
void ScrollBanner(ShownGame& game, Surface& picture, int faceColor, int shadowColor,
                  const QString& text);
// One tick of the banner timer: builds the picture if needed, moves 10 pixels and copies the
// 640-pixel window (in two pieces at the wrap) onto the strip. Returns the timer interval to use
// from now on.
int BannerTick(ShownGame& game, Surface& face);
// Blanks the strip (65 black blocks of 10 x 20); leaves BannerOffset alone.
void BlankBannerStrip(ShownGame& game, Surface& face);
// The text typed in the Banner Text dialog as it is stored: trimmed, then 20 blanks.
QString CustomBannerFromTyped(const QString& typed);

}  // namespace velmora
