// The machine's artwork sheets as rendered at build time (tools/artbake), so that the game
// starts without rendering SVG.
#pragma once

#include <QImage>

namespace velmora {

// "symbols64", "symbols32", "digits", "coins", "logo", "button<b>-<f>" (b 0 Spin, 1 Bet 1,
// 2 Bet 8; f 0 up, 1 pressed, 2 dimmed); a null image for any other name.
QImage BakedSheet(const char* name);

}  // namespace velmora
