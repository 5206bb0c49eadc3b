// The artwork's pieces from the baked sheets, or rendered from the SVG when one is missing.
#include "BakedArt.h"

#include <QPixmap>

#include "art/Art.h"

namespace velmora {

namespace {

template <typename Render>
QImage BakedOr(const QByteArray& name, Render render) {
  QImage baked = BakedSheet(name.constData());
  return baked.isNull() ? render() : baked;
}

}  // namespace

QImage SymbolSheetOf(int cellSize) {
  return BakedOr("symbols" + QByteArray::number(cellSize),
                 [cellSize] { return art::SymbolSheet(cellSize); });
}

QImage DigitSheetOf() { return BakedOr("digits", art::DigitSheet); }

QImage CoinSheetOf() { return BakedOr("coins", art::CoinSheet); }

QImage ButtonFaceOf(int button, int face) {
  return BakedOr("button" + QByteArray::number(button) + '-' + QByteArray::number(face),
                 [button, face] { return art::ButtonFace(button, face); });
}

QImage LogoOf() { return BakedOr("logo", art::Logo); }

QIcon AppIconOf() {
  QIcon icon;
  for (int size : {16, 32, 48, 64})
    icon.addPixmap(QPixmap::fromImage(
        BakedOr("icon" + QByteArray::number(size), [size] { return art::AppIconImage(size); })));
  return icon;
}

}  // namespace velmora
