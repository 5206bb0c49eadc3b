// One palette object for each set of window colours.
#include "WindowPalette.h"

#include <map>
#include <tuple>
#include <vector>

namespace velmora {

QPalette PaletteWith(const QPalette& base,
                     std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours) {
  using Key = std::pair<qint64, std::vector<std::pair<int, QRgb>>>;
  static std::map<Key, QPalette> made;
  // The colours are kept in the order given, so the same ones listed in another order get an entry
  // of their own.
  Key key{base.cacheKey(), {}};
  for (const auto& [role, colour] : colours) key.second.emplace_back(int(role), colour.rgba());
  auto found = made.find(key);
  if (found == made.end()) {
    QPalette palette = base;
    for (const auto& [role, colour] : colours) palette.setColor(role, colour);
    found = made.emplace(std::move(key), palette).first;
  }
  // Copies of a QPalette share its data until one is changed, and with it the cacheKey.
  return found->second;
}

}  // namespace velmora
