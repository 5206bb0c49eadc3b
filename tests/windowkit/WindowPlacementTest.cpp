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

// A saved place that leaves the title bar or most of the window off every screen is brought
// onto the nearest one; a reachable place is kept as it is.
TEST(ReachablePlace, KeptWhenReachableElseBroughtOntoTheNearestScreen) {
  const QSize machine(617, 485);
  const QList<QRect> one = {QRect(0, 0, 1024, 768)};
  const QList<QRect> two = {QRect(0, 0, 1024, 768), QRect(1024, 0, 1280, 1024)};
  const QList<QRect> panel = {QRect(0, 30, 1024, 738)};  // a panel along the top
  const struct {
    const char* what;
    QPoint at;
    QSize size;
    const QList<QRect>* screens;
    QPoint placed;
  } cases[] = {
      {"well inside", {100, 100}, machine, &one, {100, 100}},
      {"left by a Wayland session", {-3, -30}, machine, &one, {0, 0}},
      {"a little past the left edge", {-30, 100}, machine, &one, {-30, 100}},
      {"just over half on the right", {700, 100}, machine, &one, {700, 100}},
      {"mostly past the right edge", {900, 100}, machine, &one, {407, 100}},
      {"title bar on, most below", {100, 700}, machine, &one, {100, 283}},
      {"title bar under the top panel", {100, 10}, machine, &panel, {100, 30}},
      {"past every screen", {3000, 1500}, machine, &two, {1687, 539}},
      {"across two screens", {700, 100}, machine, &two, {700, 100}},
      {"on the second screen only", {1500, 200}, machine, &two, {1500, 200}},
      {"larger than the screen", {-500, -500}, QSize(1200, 900), &one, {0, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReachablePlace(QRect(c.at, c.size), *c.screens), c.placed) << c.what;
  // No screen known: nothing to go by.
  EXPECT_EQ(ReachablePlace(QRect(QPoint(-3, -30), machine), {}), QPoint(-3, -30));
}

// What a window must leave of a screen's available height for its frame and the desktop's
// panels: X11 reports the panels and its window manager draws about the game's frame; Wayland
// reports the whole screen and Qt draws the title bar.
TEST(FrameAndPanelsHeight, RoomForQtsTitleBarAndAPanelOnWayland) {
  EXPECT_EQ(FrameAndPanelsHeight(QStringLiteral("xcb")), kFrameHeight);
  EXPECT_EQ(FrameAndPanelsHeight(QStringLiteral("offscreen")), kFrameHeight);
  EXPECT_EQ(FrameAndPanelsHeight(QStringLiteral("wayland")), 33 + 44);
  EXPECT_EQ(FrameAndPanelsHeight(QStringLiteral("wayland-egl")), 33 + 44);
}

}  // namespace
}  // namespace velmora
