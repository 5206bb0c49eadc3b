// The real clock: it waits at least as long as asked, runs window events while it waits, and
// gives up at once when the application quits.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "platform/Clock.h"

namespace velmora {
namespace {

TEST(ClockTest, WaitLastsAtLeastUntilTheTickAndRunsEvents) {
  SystemClock clock;
  const uint32_t start = clock.tickCount();
  QElapsedTimer measured;
  measured.start();
  bool timerRan = false;
  QTimer::singleShot(5, [&] { timerRan = true; });
  EXPECT_TRUE(clock.waitUntil(start + 30));
  EXPECT_GE(measured.elapsed(), 29);  // the tick may have been one millisecond old at start
  EXPECT_GE(static_cast<int32_t>(clock.tickCount() - start), 30);
  EXPECT_TRUE(timerRan);

  // A tick already passed returns at once, without running anything.
  EXPECT_TRUE(clock.waitUntil(clock.tickCount() - 100));
  EXPECT_TRUE(clock.waitUntil(clock.tickCount()));
}

// A wait inside a handler another wait runs keeps its own due moment, and the outer wait
// still lasts to its own; repeated waits each last to their tick.
TEST(ClockTest, NestedAndRepeatedWaitsEachLastUntilTheirTick) {
  SystemClock clock;
  const uint32_t start = clock.tickCount();
  bool innerDone = false;
  uint32_t innerEnd = 0;
  QTimer::singleShot(5, [&] {
    const uint32_t innerStart = clock.tickCount();
    innerDone = clock.waitUntil(innerStart + 12);
    innerEnd = clock.tickCount();
    EXPECT_GE(static_cast<int32_t>(innerEnd - innerStart), 12);
  });
  EXPECT_TRUE(clock.waitUntil(start + 40));
  EXPECT_GE(static_cast<int32_t>(clock.tickCount() - start), 40);
  EXPECT_TRUE(innerDone);
  for (int i = 0; i < 20; ++i) {
    const uint32_t due = clock.tickCount() + 3;
    ASSERT_TRUE(clock.waitUntil(due));
    ASSERT_GE(static_cast<int32_t>(clock.tickCount() - due), 0) << i;
  }
}

// Quitting ends every event loop for good, so it runs in a child process of its own.
// The program's end cuts the waits short: one under way (a nested one too) returns false
// before its tick, and every later wait at once; another clock waits on.
TEST(ClockTest, EndWaitsEndsTheWaitsUnderWay) {
  SystemClock clock;
  const uint32_t start = clock.tickCount();
  bool innerResult = true;
  QTimer::singleShot(10, [&] {
    QTimer::singleShot(10, [&] { clock.endWaits(); });
    innerResult = clock.waitUntil(clock.tickCount() + 60000);
  });
  EXPECT_FALSE(clock.waitUntil(start + 60000));
  EXPECT_FALSE(innerResult);
  EXPECT_LT(static_cast<int32_t>(clock.tickCount() - start), 60000);
  EXPECT_FALSE(clock.waitUntil(clock.tickCount() + 5));
  SystemClock other;
  EXPECT_TRUE(other.waitUntil(other.tickCount() + 5));
}

TEST(ClockDeathTest, WaitReturnsFalseWhenTheApplicationQuits) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        SystemClock clock;
        QTimer::singleShot(20, [] { QCoreApplication::exit(0); });
        QElapsedTimer measured;
        measured.start();
        const bool carriedOn = clock.waitUntil(clock.tickCount() + 60000);
        const bool quick = measured.elapsed() < 30000;
        const bool laterWait = clock.waitUntil(clock.tickCount() + 60000);
        std::exit(!carriedOn && quick && !laterWait ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace velmora
