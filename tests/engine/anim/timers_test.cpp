/*
 * Steps an app's clock by hand and checks on which frame, and how often, timer callbacks fire.
 * later() makes a timer that fires once and every() a repeating one. Both return an id for asking,
 * pausing and cancelling, and take an owner token through which a group of timers is handled or
 * ended. Callbacks run inside app.step, so nothing fires between frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/timers.h"
#include "engine/core/app.h"

using namespace engine;

namespace {

constexpr double kFrame = 1000.0 / 60;

struct TimersTest : ::testing::Test {
  App app{{.steppedClock = true}};
  void frames(int n, double ms = kFrame) {
    for (int i = 0; i < n; ++i) app.step(ms);
  }
};

TEST_F(TimersTest, DelayedCallFiresOnTheFirstFrameAtOrPastItsDelay) {
  struct Case {
    double delay;
    int frame;
  };
  // A frame is about 16.67 ms, so 16 fits in the first and 50 takes three. Three such frames may
  // add up to a hair under 50, and the timer must still fire on the third. Zero and negative
  // delays wait for the next frame.
  for (Case c : {Case{0, 1}, Case{16, 1}, Case{50, 3}, Case{1000, 60}, Case{-20, 1}}) {
    SCOPED_TRACE(c.delay);
    int firedOn = 0, frame = 0;
    TimerId id = later(c.delay, [&] { firedOn = frame; });
    // The callback holds references to this round's locals. A hundred frames outlast the longest
    // delay, so it has fired before they go.
    while (frame < 100) {
      ++frame;
      app.step(kFrame);
    }
    EXPECT_EQ(firedOn, c.frame);
    EXPECT_FALSE(timers().isPending(id));
  }
}

TEST_F(TimersTest, RepeatingTimerFiresItsCountThenStops) {
  std::vector<std::pair<int, double>> ticks;
  TimerId id = timers().every(100, 3, [&](const TimerTick& t) { ticks.push_back({t.count, app.clock().now()}); });
  frames(10, 50);
  EXPECT_EQ(ticks, (std::vector<std::pair<int, double>>{{1, 100}, {2, 200}, {3, 300}}));
  EXPECT_FALSE(timers().isPending(id));
}

TEST_F(TimersTest, EndlessTimerRunsUntilCancelledFromItsOwnCallback) {
  int fired = 0;
  TimerId id = 0;
  // The callback reads id by reference. It first runs in a later frame, when the assignment has
  // long been made.
  id = timers().every(0, 0, [&](const TimerTick& t) {
    ++fired;
    if (t.count == 5) timers().cancel(id);
  });
  frames(20);
  EXPECT_EQ(fired, 5);  // an interval of 0 fires once a frame
  // A late frame does not push the later firings back: the 10 ms grid is kept.
  std::vector<double> at;
  timers().every(10, 4, [&](const TimerTick&) { at.push_back(app.clock().now()); });
  double start = app.clock().now();
  // The frames end at 25, 27, 38, 40 and 70 ms, the firings are due at 10, 20, 30 and 40. At 25
  // two are due but one fires, the other follows at 27. At 70 the count of 4 is used up.
  for (double ms : {25.0, 2.0, 11.0, 2.0, 30.0}) app.step(ms);
  const double expected[] = {25, 27, 38, 40};
  ASSERT_EQ(at.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(at[i] - start, expected[i], 1e-9);
}

TEST_F(TimersTest, PausedTimeIsNotCounted) {
  int fired = 0;
  TimerId id = later(100, [&] { ++fired; });
  frames(4, 10);
  // pause returns the time left: 100 - 40. It returns 0 for a timer already paused or gone, so 0
  // does not tell which.
  EXPECT_DOUBLE_EQ(timers().pause(id), 60);
  EXPECT_EQ(timers().pause(id), 0);  // already paused
  frames(50, 10);
  EXPECT_TRUE(timers().resume(id));
  EXPECT_FALSE(timers().resume(id));
  // 50 of the remaining 60 ms, so the timer must hold until one more frame.
  frames(5, 10);
  EXPECT_EQ(fired, 0);
  frames(1, 10);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(timers().pause(id), 0);  // gone
}

TEST_F(TimersTest, OwnerEndingCancelsAndGroupOperationsActOnItsTimersOnly) {
  Owner scene, other;
  auto object = Group::construct(&app.stage());
  int sceneFired = 0, otherFired = 0, objectFired = 0;
  for (int i = 0; i < 3; ++i) timers().every(10, 0, [&](const TimerTick&) { ++sceneFired; }, scene.token());
  timers().every(10, 0, [&](const TimerTick&) { ++otherFired; }, other.token());
  later(10, [&] { ++objectFired; }, object->token());
  EXPECT_EQ(timers().countOwnedBy(scene.token()), 3u);
  timers().pauseOwnedBy(scene.token());
  frames(3, 10);
  EXPECT_EQ(sceneFired, 0);
  EXPECT_EQ(otherFired, 3);
  timers().resumeOwnedBy(scene.token());
  frames(1, 10);
  // Three timers fired once each: the 30 ms spent paused were not made up with extra firings.
  EXPECT_EQ(sceneFired, 3);
  object->removeSelf();
  EXPECT_EQ(objectFired, 1);
  later(10, [&] { ++objectFired; }, object->token());  // a removed object's token is dead already
  timers().cancelOwnedBy(other.token());
  scene.endOwnership();
  EXPECT_EQ(timers().count(), 0u);
  frames(5, 10);
  EXPECT_EQ(sceneFired, 3);
  EXPECT_EQ(otherFired, 4);
  EXPECT_EQ(objectFired, 1);
}

TEST_F(TimersTest, CallbacksMayAddAndCancelTimers) {
  std::string events;
  TimerId second = 0;
  later(10, [&] {
    events += "a";
    timers().cancel(second);                 // due in the same frame, after this one
    later(0, [&] { events += "n"; });        // waits for the next frame's timers
  });
  // Made second, so it comes after the first timer in the frame they share, which lets that one
  // cancel it in time.
  second = later(10, [&] { events += "b"; });
  frames(1, 10);
  EXPECT_EQ(events, "a");
  frames(1, 10);
  EXPECT_EQ(events, "an");
}

}  // namespace
