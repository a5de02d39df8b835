/*
 * Checks when frame listeners run, both among themselves and against the other phases of a frame.
 * Each test makes its own App with a stepped clock, so time moves only through step() and the
 * expected times are exact. Callbacks add letters to a string or ticks to a list, and the order
 * recorded is compared at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/frame_listeners.h"
#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/core/app.h"

using namespace engine;

namespace {

TEST(FrameListeners, RunEachFrameUntilRemovedOrTheirOwnerEnds) {
  App app({.steppedClock = true});
  Owner scene;
  std::vector<FrameTick> ticks;
  int owned = 0;
  FrameListenerId id = frameListeners().add([&](const FrameTick& t) { ticks.push_back(t); });
  frameListeners().add([&](const FrameTick&) { ++owned; }, scene.token());
  app.step(10);
  app.step(20);
  EXPECT_EQ(frameListeners().countOwnedBy(scene.token()), 1u);
  // One listener is ended through its owner and the other by its id; both must be gone before the
  // third step.
  scene.endOwnership();
  frameListeners().remove(id);
  EXPECT_FALSE(frameListeners().has(id));
  EXPECT_EQ(frameListeners().count(), 0u);
  app.step(10);
  ASSERT_EQ(ticks.size(), 2u);
  // Time adds up over the steps, 10 + 20 = 30, while frameTime is the length of the last step
  // alone.
  EXPECT_EQ(ticks[1].time, 30);
  EXPECT_EQ(ticks[1].frameTime, 20);
  EXPECT_EQ(ticks[1].frame, 2u);
  EXPECT_EQ(owned, 2);
}

TEST(FrameListeners, AddingAndRemovingInsideAListenerTakesEffectSafely) {
  App app({.steppedClock = true});
  std::string events;
  FrameListenerId second = 0;
  frameListeners().add([&](const FrameTick& t) {
    events += "a";
    if (t.frame == 1) {
      frameListeners().remove(second);  // later in this frame: does not run any more
      frameListeners().add([&](const FrameTick&) { events += "n"; });  // from the next frame
    }
  });
  // The first listener captured this variable by reference, so it sees the id although it was
  // added earlier.
  second = frameListeners().add([&](const FrameTick&) { events += "b"; });
  app.step(10);
  app.step(10);
  // Frame 1 gives "a" alone, as b is removed before its turn and n waits; frame 2 gives "a" and
  // "n".
  EXPECT_EQ(events, "aan");
}

TEST(FramePhases, TimersThenTweensThenFrameListenersWithinOneFrame) {
  App app({.steppedClock = true});
  auto box = Group::construct(&app.stage());
  std::string order;
  double seenByListener = -1;
  // Registered in the reverse of the frame order, so only the phases can sort them.
  frameListeners().add([&](const FrameTick& t) {
    if (t.frame == 3) {
      order += "F";
      seenByListener = box->x;
    }
  });
  // With steps of 10, both this tween's end at 30 and the timer at 25 fall in frame 3, the frame
  // the other callbacks record.
  tweens().to(box, {.props = {{Prop::X, 100}}, .time = 30, .onComplete = [&](DisplayObject&) { order += "W"; }});
  later(25, [&] { order += "T"; });
  app.addPhaseHook(Phase::Input, [&] {
    if (app.clock().frameCount() == 3) order += "I";
  });
  app.addPhaseHook(Phase::Draw, [&] {
    if (app.clock().frameCount() == 3) order += "D";
  });
  // The fourth step would show any callback that wrongly ran a second time.
  for (int i = 0; i < 4; ++i) app.step(10);
  EXPECT_EQ(order, "ITWFD");
  EXPECT_EQ(seenByListener, 100);  // a listener sees the values the tweens set this frame
}

}  // namespace
