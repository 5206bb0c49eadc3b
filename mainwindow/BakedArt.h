// The machine's artwork as rendered at build time (tools/artbake), so that the game starts
// without rendering SVG; each piece is rendered now instead should its baked copy be missing.
#pragma once

#include <QIcon>
#include <QImage>

namespace velmora {

// "symbols64", "symbols32", "digits", "coins", "logo", "button<b>-<f>" (b 0 Spin, 1 Bet 1,
// 2 Bet 8; f 0 up, 1 pressed, 2 dimmed), "icon<size>" (16, 32, 48, 64); a null image for any
// other name. Defined in the source the build generates.
QImage BakedSheet(const char* name);

QImage SymbolSheetOf(int cellSize);  // 64 or 32
QImage DigitSheetOf();
QImage CoinSheetOf();
QImage ButtonFaceOf(int button, int face);
QImage LogoOf();
QIcon AppIconOf();

}  // namespace velmora
