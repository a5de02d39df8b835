/*
 * Steps an app's clock by hand and checks what tweens write to an object's properties and when
 * their callbacks run. A request passed to tweens().to() waits out its delay, takes its start
 * values, calls onStart, moves on each frame and calls onComplete after the exact targets are
 * written. Tweens can be paused or cancelled by id, object or tag, and also end with their owner
 * or object. Ending one early calls nothing, and callbacks may themselves remove objects or cancel
 * and add tweens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

constexpr double kFrame = 1000.0 / 60;

struct Box : DisplayObject {
  Rect selfBounds() const override { return {0, 0, 10, 10}; }
};

struct TweensTest : ::testing::Test {
  App app{{.steppedClock = true}};
  std::shared_ptr<Box> box = makeIn<Box>(&app.stage());
  // Frames until `done` turns true (the frame it turns true on included), at most `limit`.
  template <class F>
  int framesUntil(F done, int limit = 1000) {
    // Counts from 1 and asks after each step, so a tween that ends in the very next frame gives 1.
    for (int i = 1; i <= limit; ++i) {
      app.step(kFrame);
      if (done()) return i;
    }
    // No expected count is -1, so a tween that never ends fails its test instead of hanging it.
    return -1;
  }
  void frames(int n, double ms = kFrame) {
    for (int i = 0; i < n; ++i) app.step(ms);
  }
};

TEST_F(TweensTest, EndsOnTheFrameItsTimeRunsOutAtTheExactTargets) {
  struct Case {
    const char* easing;
    double time;
    int frames;  // at 60 frames a second
  };
  // The count is the time divided by 16.67 ms, rounded up: 250 gives 15, 100 gives 6 and 10 gives
  // 1. A time of 0 still needs one frame.
  const Case cases[] = {{"linear", 1000, 60}, {"outBack", 250, 15}, {"outElastic", 1000, 60},
                        {"inOutBounce", 100, 6}, {"", 0, 1}, {"inQuad", 10, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.easing) + " " + std::to_string(c.time));
    // The cases reuse one box, which the case before left at the targets.
    box->x = 3;
    box->setAlpha(1);
    int completed = 0;
    double xSeenOnComplete = 0;
    TweenId id = tweens().to(box, {.props = {{Prop::X, 120.5}, {Prop::Alpha, 0.25}},
                                   .time = c.time, .transition = c.easing,
                                   .onComplete = [&](DisplayObject& o) {
                                     ++completed;
                                     xSeenOnComplete = o.x;
                                   }});
    EXPECT_EQ(framesUntil([&] { return completed > 0; }), c.frames);
    // Compared exactly: the last frame writes the target itself, whatever the easing curve gives,
    // and does so before onComplete runs.
    EXPECT_EQ(xSeenOnComplete, 120.5);
    EXPECT_EQ(box->alpha(), 0.25);
    EXPECT_FALSE(tweens().isRunning(id));
    frames(3);
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(TweensTest, DefaultsToHalfASecondLinear) {
  bool done = false;
  tweens().to(box, {.props = {{Prop::Y, 300}}, .onComplete = [&](DisplayObject&) { done = true; }});
  // 15 frames are 250 ms, half of the default 500.
  frames(15);
  EXPECT_NEAR(box->y, 150, 1e-9);
  EXPECT_EQ(framesUntil([&] { return done; }), 15);
}

TEST_F(TweensTest, MidValuesFollowTheEasing) {
  box->x = 100;
  tweens().to(box, {.props = {{Prop::X, 200}, {Prop::Rotation, -90}}, .time = 400, .transition = "outQuad"});
  frames(4, 50);
  // outQuad at half time gives 1 - 0.5 * 0.5 = 0.75, so x is 100 + 75 and the rotation -90 * 0.75.
  EXPECT_NEAR(box->x, 175, 1e-9);  // half the time, three quarters of the way
  EXPECT_NEAR(box->rotation, -67.5, 1e-9);
}

TEST_F(TweensTest, DelayedTweenTakesItsStartValuesWhenTheDelayRunsOut) {
  box->x = 0;
  std::vector<double> startSeen;
  tweens().to(box, {.props = {{Prop::X, 100}}, .time = 200, .delay = 300,
                    .onStart = [&](DisplayObject& o) { startSeen.push_back(o.x); }});
  frames(2, 100);
  box->x = 40;  // moved by someone else while the tween waits
  frames(1, 100);
  EXPECT_EQ(startSeen, std::vector<double>{40});
  // The third frame ends exactly at the 300 ms delay, so the tween has started but used none of
  // its 200 ms.
  EXPECT_EQ(box->x, 40);
  frames(1, 100);
  EXPECT_NEAR(box->x, 70, 1e-9);  // halfway from 40, not from 0
}

TEST_F(TweensTest, DeltaTargetsAreOffsetsFromTheStart) {
  box->x = 10;
  box->xScale = 2;
  tweens().to(box, {.props = {{Prop::X, 30}, {Prop::XScale, -1}}, .time = 100, .delay = 50, .delta = true});
  box->x = 20;
  // The start is read when the 50 ms delay ends, after x was changed to 20. That gives 20 + 30 for
  // x and 2 - 1 for the scale.
  frames(10, 20);
  EXPECT_EQ(box->x, 50);
  EXPECT_EQ(box->xScale, 1);
}

TEST_F(TweensTest, PausedTagKeepsItsValuesAndDoesNotCountPausedTime) {
  auto other = makeIn<Box>(&app.stage());
  int doneA = 0, doneB = 0;
  tweens().to(box, {.props = {{Prop::X, 100}}, .time = 1000, .tag = "a", .onComplete = [&](DisplayObject&) { ++doneA; }});
  tweens().to(other, {.props = {{Prop::X, 100}}, .time = 1000, .tag = "b", .onComplete = [&](DisplayObject&) { ++doneB; }});
  // A delayed tween paused during its delay waits longer too.
  tweens().to(other, {.props = {{Prop::Y, 10}}, .time = 0, .delay = 600, .tag = "a"});
  frames(5, 100);
  tweens().pauseTag("a");
  tweens().pauseTag("a");  // twice changes nothing
  frames(10, 100);
  EXPECT_NEAR(box->x, 50, 1e-9);
  EXPECT_EQ(other->y, 0);
  EXPECT_EQ(doneB, 1);
  // Paused tweens still count: the one on box and the delayed one on other.
  EXPECT_EQ(tweens().countTagged("a"), 2u);
  tweens().resumeTag("a");
  frames(1, 100);
  EXPECT_NEAR(box->x, 60, 1e-9);
  EXPECT_EQ(other->y, 10);  // 500 + 100 ms of delay counted, the paused 1000 ms not
  // Brings the counted time to 900 of 1000 ms, so one more frame is needed.
  frames(3, 100);
  EXPECT_EQ(doneA, 0);
  frames(1, 100);
  EXPECT_EQ(doneA, 1);
}

TEST_F(TweensTest, PauseAndResumeOneTweenOrAnObject) {
  TweenId id = tweens().to(box, {.props = {{Prop::X, 100}}, .time = 1000});
  frames(2, 100);
  tweens().pause(id);
  frames(3, 100);
  tweens().resume(id);
  tweens().pause(*box);
  frames(3, 100);
  tweens().resume(*box);
  frames(1, 100);
  // Only 200 ms before the pauses and 100 after them count: 300 of 1000. Both pauses, by id and by
  // object, hold the same tween.
  EXPECT_NEAR(box->x, 30, 1e-9);
  EXPECT_TRUE(tweens().isRunning(id));
}

TEST_F(TweensTest, CancellingStopsWhereTheValuesStandWithoutCallbacks) {
  auto other = makeIn<Box>(&app.stage());
  int callbacks = 0;
  auto count = [&](DisplayObject&) { ++callbacks; };
  TweenId one = tweens().to(box, {.props = {{Prop::X, 100}}, .time = 1000, .onComplete = count});
  tweens().to(box, {.props = {{Prop::Y, 100}}, .time = 1000, .onComplete = count});
  tweens().to(other, {.props = {{Prop::X, 100}}, .time = 1000, .tag = "t", .onComplete = count});
  tweens().to(other, {.props = {{Prop::Y, 100}}, .time = 1000, .delay = 2000, .onStart = count});
  frames(1, 500);
  tweens().cancel(one);
  EXPECT_EQ(tweens().count(), 3u);
  tweens().cancelTag("t");
  EXPECT_EQ(tweens().countOn(*other), 1u);
  tweens().cancel(*box);
  EXPECT_EQ(tweens().countOn(*box), 0u);
  tweens().cancelAll();
  EXPECT_EQ(tweens().count(), 0u);
  // 5000 ms would cover even the tween with 2000 ms of delay and 1000 of movement, had it
  // survived.
  frames(10, 500);
  EXPECT_EQ(callbacks, 0);
  EXPECT_NEAR(box->x, 50, 1e-9);
  EXPECT_NEAR(other->x, 50, 1e-9);
  EXPECT_EQ(other->y, 0);
  tweens().cancel(one);  // already gone: harmless
}

TEST_F(TweensTest, OwnerEndingOrObjectRemovalStopsSilently) {
  Owner scene;
  auto other = makeIn<Box>(&app.stage());
  int callbacks = 0;
  auto count = [&](DisplayObject&) { ++callbacks; };
  tweens().to(box, {.props = {{Prop::X, 100}}, .time = 1000, .onComplete = count, .owner = scene.token()});
  tweens().to(other, {.props = {{Prop::X, 100}}, .time = 1000, .onComplete = count, .owner = scene.token()});
  tweens().to(box, {.props = {{Prop::Y, 100}}, .time = 1000, .onComplete = count});
  EXPECT_EQ(tweens().countOwnedBy(scene.token()), 2u);
  // The Y tween was given no owner, so it counts as owned by the object it moves.
  EXPECT_EQ(tweens().countOwnedBy(box->token()), 1u);
  frames(1, 500);
  other->removeSelf();  // a tween ends with its object whoever owns it
  EXPECT_EQ(tweens().countOwnedBy(scene.token()), 1u);
  scene.endOwnership();
  EXPECT_EQ(tweens().countOwnedBy(scene.token()), 0u);
  EXPECT_EQ(tweens().count(), 1u);
  box->removeSelf();
  EXPECT_EQ(tweens().count(), 0u);
  frames(4, 500);
  EXPECT_EQ(callbacks, 0);
  EXPECT_NEAR(box->x, 50, 1e-9);
  // An object freed without ever being removed also ends its tweens.
  auto loose = std::make_shared<Box>();
  // A tween does not keep its object alive, so the reset below frees it. The 40 frames after that
  // outlast the default half second.
  tweens().to(loose, {.props = {{Prop::X, 100}}, .onComplete = count});
  loose.reset();
  frames(40);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(tweens().to(box, {.props = {{Prop::X, 1}}}), 0u);  // a removed object takes no tween
}

// Frames of 50 ms bring the end of box's delay and the end of both of second's tweens to the
// second frame. They run in the order they were made, giving S and then c.
TEST_F(TweensTest, RemovalInsideCallbacks) {
  auto second = makeIn<Box>(&app.stage());
  std::string events;
  // onStart removes the object: nothing is moved, nothing else is called.
  tweens().to(box, {.props = {{Prop::X, 100}}, .time = 0, .delay = 100,
                    .onStart = [&](DisplayObject& o) { events += "S"; o.removeSelf(); },
                    .onComplete = [&](DisplayObject&) { events += "C"; }});
  tweens().to(box, {.props = {{Prop::Y, 100}}, .time = 1000, .onComplete = [&](DisplayObject&) { events += "Y"; }});
  // onComplete removes its own object, whose later tween (same frame) then never runs.
  tweens().to(second, {.props = {{Prop::X, 5}}, .time = 100,
                       .onComplete = [&](DisplayObject& o) { events += "c"; o.removeSelf(); }});
  tweens().to(second, {.props = {{Prop::Y, 5}}, .time = 100, .onComplete = [&](DisplayObject&) { events += "y"; }});
  frames(3, 50);
  EXPECT_EQ(events, "Sc");
  EXPECT_EQ(box->x, 0);
  EXPECT_EQ(second->x, 5);
  // The first frame moved y to 2.5. The last value is never written, since the object went just
  // before this tween's turn.
  EXPECT_NE(second->y, 5);
  EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweensTest, CallbacksMayCancelAndChainTweens) {
  auto other = makeIn<Box>(&app.stage());
  TweenId later = 0;
  TweenId chained = 0;
  int laterDone = 0;
  // later is still 0 here, but it is captured by reference and assigned before the first frame, so
  // the callback cancels the right tween.
  tweens().to(box, {.props = {{Prop::X, 100}}, .time = 100, .onComplete = [&](DisplayObject& o) {
                      tweens().cancel(later);  // due in this very frame, after this tween
                      chained = tweens().to(o, {.props = {{Prop::X, 0}}, .time = 1000});
                    }});
  later = tweens().to(other, {.props = {{Prop::X, 100}}, .time = 100, .onComplete = [&](DisplayObject&) { ++laterDone; }});
  frames(2, 50);
  EXPECT_EQ(laterDone, 0);
  EXPECT_EQ(box->x, 100);  // the chained tween starts on the next frame, from the end value
  frames(1, 50);
  EXPECT_NEAR(box->x, 95, 1e-9);  // without losing that frame's time
  // cancelAll from inside a callback ends the rest of the frame's tweens too.
  tweens().to(other, {.props = {{Prop::Y, 1}}, .time = 0, .onStart = [](DisplayObject&) { tweens().cancelAll(); }});
  // Comes after the tween above in the same frame, so that one's onStart cancels it before it has
  // moved.
  tweens().to(box, {.props = {{Prop::Y, 1}}, .time = 0});
  frames(1, 50);
  EXPECT_EQ(other->y, 0);
  EXPECT_EQ(box->y, 0);
  EXPECT_FALSE(tweens().isRunning(chained));
}

TEST_F(TweensTest, BadRequestsSayWhatIsWrongAndCarryOn) {
  LogCapture log;
  box->name = "pebble";
  TweenId id = tweens().to(box, {.props = {{Prop::Corner1X, 5}, {Prop::X, 8}}, .time = 0});
  EXPECT_TRUE(log.contains("pebble"));
  frames(1);
  EXPECT_EQ(box->x, 8);
  EXPECT_EQ(tweens().to(ObjectPtr(), {}), 0u);
  // Lives on the stack with no shared pointer holding it, so the service can't keep track of its
  // life and refuses it with 0.
  Box unheld;
  EXPECT_EQ(tweens().to(unheld, {}), 0u);
  // One line each for the property box lacks, the empty pointer and the unheld object. Only the
  // last two are refused; the first drops the bad property and still moves x.
  EXPECT_EQ(log.lines().size(), 3u);
  // Negative or undefined times act as zero.
  tweens().to(box, {.props = {{Prop::X, 9}}, .time = -5, .delay = std::nan("")});
  frames(1);
  EXPECT_EQ(box->x, 9);
  EXPECT_NE(id, 0u);
}

}  // namespace
