// The sixteen-colour palette every hand-drawn window and picture names its colours by.
#pragma once

#include <QColor>
#include <array>

namespace velmora {

inline constexpr std::array<QRgb, 16> kPalette = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
};

// Palette number (0..15) to colour; numbers outside the range read as black.
inline QRgb PaletteColor(int number) {
  return number >= 0 && number < 16 ? kPalette[static_cast<size_t>(number)] : kPalette[0];
}

}  // namespace velmora
