// The sixteen-colour palette every hand-drawn window and picture names its colours by.
#pragma once

#include <QColor>
#include <array>

namespace velmora {

// The palette numbers by name: surfaces take their colours as these numbers. A QRgb colour
// that shares a name with one of them carries an Rgb suffix (kWhiteRgb), so each name means
// one thing.
enum PaletteNumber : int {
  kBlack = 0,
  kDarkBlue = 1,
  kDarkGreen = 2,
  kDarkCyan = 3,
  kDarkRed = 4,
  kDarkMagenta = 5,
  kDarkYellow = 6,
  kLightGrey = 7,
  kDarkGrey = 8,
  kBlue = 9,
  kGreen = 10,
  kCyan = 11,
  kRed = 12,
  kMagenta = 13,
  kYellow = 14,
  kWhite = 15,
};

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
