// The machine's artwork as rendered at build time (tools/artbake), so that the game starts
// without rendering SVG; each piece is rendered now instead should its baked copy be missing.
#pragma once

#include <QIcon>
#include <QImage>

namespace velmora {

// "symbols64", "symbols32", "digits", "coins", "logo", "button<b>-<f>" (b 0 Spin, 1 Bet 1,
// 2 Bet 8; f 0 up, 1 pressed, 2 dimmed), each also at a device pixel ratio of 2 as
// "<name>@2x", and "icon<size>" (16, 32, 48, 64); a null image for any other name. Defined in
// the source the build generates.
QImage BakedSheet(const char* name);

// The pieces at a device pixel ratio: baked at 1 and 2, rendered at first use at any other and
// kept for the rest of the run.
QImage SymbolSheetOf(int cellSize, double ratio = 1.0);  // 64 or 32
QImage DigitSheetOf(double ratio = 1.0);
QImage CoinSheetOf(double ratio = 1.0);
QImage ButtonFaceOf(int button, int face, double ratio = 1.0);
QImage LogoOf(double ratio = 1.0);
QIcon AppIconOf();

}  // namespace velmora
