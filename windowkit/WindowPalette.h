// Window colours that the style's pixmap cache can recognise.
#pragma once

#include <QColor>
#include <QPalette>
#include <initializer_list>
#include <utility>

namespace velmora {

// `base` with the given colours set. The same base and colours give back the same palette every
// time: the style caches the bevels it draws keyed by the palette, and a fresh palette for each
// results window would fill its cache with copies of the same buttons, win after win.
QPalette PaletteWith(const QPalette& base,
                     std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours);

}  // namespace velmora
