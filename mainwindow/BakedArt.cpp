// The artwork's pieces from the baked sheets, or rendered from the SVG when one is missing.
#include "BakedArt.h"

#include <QHash>
#include <QPixmap>
#include <utility>

#include "art/Art.h"

namespace velmora {

namespace {

template <typename Render>
QImage BakedOr(const QByteArray& name, double ratio, Render render) {
  if (ratio == 1.0 || ratio == 2.0) {
    QImage baked = BakedSheet((ratio == 1.0 ? name : name + "@2x").constData());
    if (!baked.isNull()) return baked;
  }
  // A ratio seen once is seen again at every redraw of the machine: keep what was rendered.
  static QHash<std::pair<QByteArray, double>, QImage> rendered;
  const auto key = std::make_pair(name, ratio);
  auto found = rendered.find(key);
  if (found == rendered.end()) found = rendered.insert(key, render());
  return found.value();
}

}  // namespace

QImage SymbolSheetOf(int cellSize, double ratio) {
  return BakedOr("symbols" + QByteArray::number(cellSize), ratio,
                 [cellSize, ratio] { return art::SymbolSheet(cellSize, ratio); });
}

QImage DigitSheetOf(double ratio) {
  return BakedOr("digits", ratio, [ratio] { return art::DigitSheet(ratio); });
}

QImage CoinSheetOf(double ratio) {
  return BakedOr("coins", ratio, [ratio] { return art::CoinSheet(ratio); });
}

QImage ButtonFaceOf(int button, int face, double ratio) {
  return BakedOr("button" + QByteArray::number(button) + '-' + QByteArray::number(face), ratio,
                 [button, face, ratio] { return art::ButtonFace(button, face, ratio); });
}

QImage LogoOf(double ratio) {
  return BakedOr("logo", ratio, [ratio] { return art::Logo(ratio); });
}

QIcon AppIconOf() {
  QIcon icon;
  for (int size : {16, 32, 48, 64})
    icon.addPixmap(QPixmap::fromImage(BakedOr("icon" + QByteArray::number(size), 1.0,
                                              [size] { return art::AppIconImage(size); })));
  return icon;
}

}  // namespace velmora
