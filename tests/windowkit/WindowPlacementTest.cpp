// The shared window geometry: the two twips roundings, the frame, and centring before the
// first show.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include "windowkit/WindowPlacement.h"

namespace velmora {
namespace {

TEST(Twips, DroppingAndNearestRoundingOnBothSidesOfZero) {
  const struct {
    int twips, dropped, nearest;
  } cases[] = {
      {0, 0, 0},   {7, 0, 0},     {8, 0, 1},        {14, 0, 1},       {15, 1, 1},
      {22, 1, 1},  {23, 1, 2},    {4680, 312, 312}, {4095, 273, 273}, {-7, 0, 0},
      {-8, 0, -1}, {-22, -1, -1}, {-23, -1, -2},    {-45, -3, -3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TwipsToPixels(c.twips), c.dropped) << c.twips;
    EXPECT_EQ(TwipsToNearestPixels(c.twips), c.nearest) << c.twips;
  }
  // The nearest rounding is the one a saved window place was always read back with.
  for (int twips = -3000; twips <= 3000; ++twips)
    ASSERT_EQ(TwipsToNearestPixels(twips), qRound(twips / double(kTwipsPerPixel))) << twips;
  EXPECT_EQ(PixelsToTwips(150), 2250);
  EXPECT_EQ(TwipsRectToPixels(2160, 120, 2415, 285), QRect(144, 8, 161, 19));
  EXPECT_EQ(TwipsRectToNearestPixels(2160, 120, 2415, 285), QRect(144, 8, 161, 19));
  EXPECT_EQ(TwipsRectToNearestPixels(120, 5280, 3855, 615), QRect(8, 352, 257, 41));
}

TEST(WindowFrame, OuterAndClientSizesAreInverse) {
  EXPECT_EQ(ClientOfOuter(327, 367), QSize(321, 342));
  EXPECT_EQ(OuterSizeOf(QSize(321, 342)), QSize(327, 367));
  EXPECT_EQ(OuterSizeOf(ClientOfOuter(491, 150)), QSize(491, 150));
}

TEST(CentreOnScreen, CountsTheFrameBeforeTheFirstShow) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QDialog parent;
  for (QWidget* owner : {static_cast<QWidget*>(nullptr), static_cast<QWidget*>(&parent)}) {
    QDialog window(owner);
    window.setFixedSize(321, 342);
    CentreOnScreen(&window);
    EXPECT_EQ(window.pos(), QPoint(screen.x() + (screen.width() - 327) / 2,
                                   screen.y() + (screen.height() - 367) / 2));
  }
}

}  // namespace
}  // namespace velmora
