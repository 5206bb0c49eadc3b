// The view that shows the machine's surface: what it gathers for the next paint, and what a
// paint copies.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <algorithm>
#include <utility>
#include <vector>

#include "mainwindow/Slots.h"

namespace velmora {
namespace {

// Marks areas of a 611 by 441 surface as changed and checks how the view gathers them: near areas
// are joined into boxes, far ones stay apart, and anything outside the view is cut away. While
// updates are held, areas collect in a held list, which the frame's end or the end of the hold
// moves to the pending list. A paint then copies the pending boxes to the screen and empties the
// list. The wheel helper gives the nine 64 by 96 areas, row by row, that an animation frame draws.
QRect WheelArea(int j) { return QRect(170 + 80 * (j % 3), 67 + 112 * (j / 3), 64, 96); }

TEST(SurfaceView, AreasNearEachOtherShareABoxAndFarOnesKeepTheirOwn) {
  // The nine wheels joined: two steps of 80 plus a width of 64 give 224, and two steps of 112 plus
  // a height of 96 give 320.
  const QRect wheels(170, 67, 224, 320);
  const QRect banner(0, 0, 611, 20);
  std::vector<QRect> nineWheels;
  for (int j = 0; j < 9; ++j) nineWheels.push_back(WheelArea(j));
  std::vector<QRect> bannerAndWheels = nineWheels;
  // The banner arrives between the fourth and fifth wheels, so the wheels must still end in one
  // box when another area interrupts them.
  bannerAndWheels.insert(bannerAndWheels.begin() + 4, QRect(0, 0, 640, 20));  // past the edge
  struct Case {
    const char* name;
    std::vector<QRect> drawn;
    std::vector<QRect> boxes;
  };
  // In the bridging case the third area spans x 30 to 89, close to both squares, so one box from 0
  // to 109 remains. In the case of five far squares, the fifth makes them collapse into a single
  // box 405 wide.
  const Case cases[] = {
      {"a frame's nine wheels", nineWheels, {wheels}},
      {"a banner tick within a frame", bannerAndWheels, {wheels, banner}},
      {"an area that bridges two boxes joins them",
       {QRect(0, 0, 10, 10), QRect(100, 0, 10, 10), QRect(30, 0, 60, 5)},
       {QRect(0, 0, 110, 10)}},
      {"at most four boxes wait",
       {QRect(0, 0, 5, 5), QRect(100, 0, 5, 5), QRect(200, 0, 5, 5), QRect(300, 0, 5, 5),
        QRect(400, 0, 5, 5)},
       {QRect(0, 0, 405, 5)}},
      {"nothing outside the view", {QRect(700, 0, 10, 10), QRect(-20, -20, 10, 10)}, {}},
      {"an area partly outside is cut to the view",
       {QRect(600, 430, 50, 50)},
       {QRect(600, 430, 11, 11)}}};
  for (const Case& c : cases) {
    // A new surface and view for each case, so that no boxes carry over from the case before.
    Surface surface(611, 441);
    SurfaceView view(surface, nullptr);
    for (const QRect& area : c.drawn) view.surfaceChanged(area);
    // In any order.
    std::vector<QRect> boxes = view.pendingBoxes(), want = c.boxes;
    for (std::vector<QRect>* list : {&boxes, &want})
      std::sort(list->begin(), list->end(), [](const QRect& a, const QRect& b) {
        return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
      });
    EXPECT_EQ(boxes, want) << c.name;
  }
}

// During the animation's frames what is drawn waits for the frame's end: the wheels and a
// banner tick drawn meanwhile reach the same paint, and the hold's end lets everything through.
TEST(SurfaceView, HeldAreasReachThePaintAtTheFramesEnd) {
  Surface surface(611, 441);
  SurfaceView view(surface, nullptr);
  view.holdUpdates(true);
  view.surfaceChanged(QRect(0, 0, 640, 20));
  for (int j = 0; j < 9; ++j) view.surfaceChanged(WheelArea(j));
  EXPECT_TRUE(view.pendingBoxes().empty());
  EXPECT_EQ(view.heldBoxes().size(), 2u);
  view.showHeld();
  EXPECT_TRUE(view.heldBoxes().empty());
  ASSERT_EQ(view.pendingBoxes().size(), 2u);
  QRegion region;
  for (const QRect& box : view.pendingBoxes()) region += box;
  EXPECT_EQ(region, QRegion(QRect(0, 0, 611, 20)) + QRegion(QRect(170, 67, 224, 320)));

  // Still held after a frame's end; the hold's end shows what waits.
  view.surfaceChanged(QRect(600, 430, 5, 5));
  // Showing the held areas does not end the hold, so this later area waits in the held list again.
  EXPECT_EQ(view.heldBoxes().size(), 1u);
  view.holdUpdates(false);
  EXPECT_TRUE(view.heldBoxes().empty());
  EXPECT_EQ(view.pendingBoxes().size(), 3u);
  // With the hold over, an area goes straight to the pending list; it is far from the other three,
  // and four boxes still fit without joining.
  view.surfaceChanged(QRect(300, 430, 5, 5));
  EXPECT_TRUE(view.heldBoxes().empty());
  EXPECT_EQ(view.pendingBoxes().size(), 4u);
}

TEST(SurfaceView, APaintCopiesEachRectangleOfItsRegionAndNothingElse) {
  Surface surface(611, 441, qRgb(10, 20, 30));
  // The last two coordinates are the far corner itself: 610 is 611 - 1, and below 393 is 170 + 224
  // - 1.
  surface.fillRectRgb(0, 0, 610, 19, qRgb(200, 0, 0));
  surface.fillRectRgb(170, 67, 393, 386, qRgb(0, 200, 0));
  SurfaceView view(surface, nullptr);
  view.surfaceChanged(QRect(0, 0, 611, 20));
  view.surfaceChanged(QRect(170, 67, 224, 320));
  QRegion region;
  for (const QRect& box : view.pendingBoxes()) region += box;
  // With one joined box, the gap between banner and wheels would be copied too and the probes
  // there would prove nothing.
  ASSERT_EQ(region.rectCount(), 2);

  QImage shown(611, 441, QImage::Format_RGB32);
  // This colour differs from both fills and from the surface's background, so a background pixel
  // copied outside the region would show as well.
  const QRgb untouched = qRgb(1, 2, 3);
  shown.fill(untouched);
  view.render(&shown, QPoint(), region, QWidget::RenderFlags());
  EXPECT_TRUE(view.pendingBoxes().empty());
  struct Probe {
    QPoint at;
    QRgb want;
  };
  // The first four probes are corners inside the two boxes; the next four lie one pixel outside an
  // edge, and the last two lie inside the bounding rectangle of both boxes but in neither.
  const Probe probes[] = {{{0, 0}, qRgb(200, 0, 0)},    {{610, 19}, qRgb(200, 0, 0)},
                          {{170, 67}, qRgb(0, 200, 0)}, {{393, 386}, qRgb(0, 200, 0)},
                          {{0, 20}, untouched},         {{169, 67}, untouched},
                          {{394, 200}, untouched},      {{200, 387}, untouched},
                          {{300, 40}, untouched},       {{5, 300}, untouched}};
  for (const Probe& p : probes) EXPECT_EQ(shown.pixel(p.at), p.want) << p.at.x() << "," << p.at.y();
}

}  // namespace
}  // namespace velmora
