// A window's colours come back as the same palette each time it opens, so the style's pixmap
// cache (keyed by the palette) does not grow with every results window.
#include <gtest/gtest.h>

#include <QApplication>

#include "windowkit/WindowPalette.h"

namespace velmora {
namespace {

TEST(WindowPalette, SameColoursGiveTheSamePaletteAndOthersDoNot) {
  const QPalette base = QApplication::palette();
  const QPalette grey = PaletteWith(base, {{QPalette::Window, QColor(192, 192, 192)}});
  EXPECT_EQ(grey.color(QPalette::Window), QColor(192, 192, 192));
  EXPECT_EQ(grey.color(QPalette::Text), base.color(QPalette::Text));

  EXPECT_EQ(PaletteWith(base, {{QPalette::Window, QColor(192, 192, 192)}}).cacheKey(),
            grey.cacheKey());
  EXPECT_NE(PaletteWith(base, {{QPalette::Window, QColor(0, 0, 128)}}).cacheKey(), grey.cacheKey());
  EXPECT_NE(PaletteWith(base, {{QPalette::Button, QColor(192, 192, 192)}}).cacheKey(),
            grey.cacheKey());
  // A label's palette built on the window's keeps the window's colours, and is one palette too.
  const QPalette blueOnGrey = PaletteWith(grey, {{QPalette::WindowText, Qt::blue}});
  EXPECT_EQ(blueOnGrey.color(QPalette::Window), QColor(192, 192, 192));
  EXPECT_EQ(PaletteWith(grey, {{QPalette::WindowText, Qt::blue}}).cacheKey(),
            blueOnGrey.cacheKey());
}

}  // namespace
}  // namespace velmora
