// The sixteen-colour palette every hand-drawn window and picture names its colours by.
#pragma once

#include <array>
#include <cstdint>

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

// A colour as the surfaces hold it (Qt's QRgb, 0xAARRGGBB), opaque; written out here so that
// the game's state can name its colours without the drawing library.
constexpr uint32_t OpaqueRgb(int red, int green, int blue) {
  return 0xff000000u | (static_cast<uint32_t>(red & 0xff) << 16) |
         (static_cast<uint32_t>(green & 0xff) << 8) | static_cast<uint32_t>(blue & 0xff);
}

inline constexpr std::array<uint32_t, 16> kPalette = {
    OpaqueRgb(0, 0, 0),       OpaqueRgb(0, 0, 128),     OpaqueRgb(0, 128, 0),
    OpaqueRgb(0, 128, 128),   OpaqueRgb(128, 0, 0),     OpaqueRgb(128, 0, 128),
    OpaqueRgb(128, 128, 0),   OpaqueRgb(192, 192, 192), OpaqueRgb(128, 128, 128),
    OpaqueRgb(0, 0, 255),     OpaqueRgb(0, 255, 0),     OpaqueRgb(0, 255, 255),
    OpaqueRgb(255, 0, 0),     OpaqueRgb(255, 0, 255),   OpaqueRgb(255, 255, 0),
    OpaqueRgb(255, 255, 255),
};

// Palette number (0..15) to colour; numbers outside the range read as black.
inline uint32_t PaletteColor(int number) {
  return number >= 0 && number < 16 ? kPalette[static_cast<size_t>(number)] : kPalette[0];
}

}  // namespace velmora
