// Loads the machine's hidden pictures from the rendered artwork when the game starts.
#include <QImage>

#include "Art.h"
#include "Graphics.h"

namespace velmora::art {

void LoadMachineArt(Graphics& graphics) {
  graphics.Picture2.setImage(SymbolSheet(64));
  graphics.Picture3.setImage(SymbolSheet(32));
  graphics.Digits.setImage(DigitSheet());
  graphics.Coins.setImage(CoinSheet());
  QImage eraser(32, 32, QImage::Format_RGB32);
  eraser.fill(qRgb(0, 0, 0));
  graphics.BlankSpace.setImage(eraser);
  for (int face = 0; face < 3; ++face) {
    const auto f = static_cast<size_t>(face);
    graphics.spin[f].setImage(ButtonFace(0, face));
    graphics.Bet1[f].setImage(ButtonFace(1, face));
    graphics.Bet8[f].setImage(ButtonFace(2, face));
  }
  graphics.Logo.setImage(Logo());
}

}  // namespace velmora::art
