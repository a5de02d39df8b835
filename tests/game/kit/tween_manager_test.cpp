// The kit's tween manager: its timer use, onStart during the delay, pauses not counted,
// fractions, from, positions adding up as differences, the slower outElastic, objects
// removed mid-flight and owners ending.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/anim/easing.h"
#include "engine/display/shapes.h"
#include "game/kit/tween_manager.h"
#include "support/game_app.h"

namespace {

using game::KitTweenParams;

// Runs tweens of the kit's shared manager on small boxes, advances the app's clock by hand and
// checks positions, callback times and the number of live tweens. to() moves an object to the
// given values, from() puts it there at once and brings it back to where it was. Tweens advance
// with the app's frames, so callbacks come up to one frame, about 16.7 ms, after their nominal
// time. Members are initialised in the order declared, so app has to stay ahead of tw for the
// manager to be fetched from a launched app.
class KitTweenManagerTest : public ::testing::Test {
 protected:
  // Each box starts at x 100 and y 100, the base of the expected positions below.
  engine::ObjectPtr box() { return engine::RectShape::construct(&app.stage(), 100, 100, 20, 20); }
  double now() { return app.h().now(); }
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  game::TweenManager& tw = game::kitTweens();
};

TEST_F(KitTweenManagerTest, ATimerThatChangesNothing) {
  auto b = box();
  double doneAt = -1;
  const double t0 = now();
  tw.to(b, {.time = 7500, .onComplete = [&](engine::DisplayObject&) { doneAt = now() - t0; }});
  app.h().advance(7600);
  EXPECT_GE(doneAt, 7500);
  // Completion waits for the first frame at or after 7500 ms, hence the margin of one frame.
  EXPECT_LT(doneAt, 7500 + 17);
  EXPECT_EQ(b->x, 100);
  EXPECT_EQ(tw.count(), 0u);
}

TEST_F(KitTweenManagerTest, OnStartRunsOnTheFirstFrameWhileTheDelayRuns) {
  auto b = box();
  double startedAt = -1;
  const double t0 = now();
  tw.to(b, {.x = 200, .delay = 1000, .onStart = [&](engine::DisplayObject&) { startedAt = now() - t0; }});
  app.h().frames(1);
  EXPECT_NEAR(startedAt, 1000.0 / 60, 0.01);
  // 16.7 + 950 = 966.7 ms, still within the delay, so the box has not moved although onStart has
  // already run. The next 600 ms cover the rest of the delay and the default duration.
  app.h().advance(950);
  EXPECT_EQ(b->x, 100);
  app.h().advance(600);
  EXPECT_EQ(b->x, 200);
}

TEST_F(KitTweenManagerTest, ZeroTimeAndPauses) {
  auto b = box();
  int done = 0;
  tw.to(b, {.x = 300, .time = 0, .onComplete = [&](engine::DisplayObject&) { ++done; }});
  app.h().frames(1);
  EXPECT_EQ(b->x, 300);
  EXPECT_EQ(done, 1);

  const double t0 = now();
  double doneAt = -1;
  auto t = tw.to(b, {.x = 400, .time = 1000, .onComplete = [&](engine::DisplayObject&) { doneAt = now() - t0; }});
  app.h().advance(500);
  tw.pause(t);
  const double paused = b->x;
  app.h().advance(2000);
  EXPECT_EQ(b->x, paused);
  tw.resume(t);
  // 500 ms run, 2000 paused and 500 left to run put the end at 3000 ms. Were the pause counted,
  // the tween would end as soon as it resumed.
  app.h().advance(600);
  EXPECT_NEAR(doneAt, 3000, 20);
  tw.cancel(t);  // already ended: nothing happens
  tw.resume(t);
  EXPECT_EQ(tw.count(), 0u);
}

TEST_F(KitTweenManagerTest, FractionListeners) {
  struct Case {
    double fraction;
    double calledAtLeast;  // ms of the tween; < 0: never
  };
  // A fraction is a share of the duration: 0.5 of 1000 ms is 500. At 1 the listener still runs,
  // ahead of onComplete; 1.5 is never reached.
  for (const Case& c : {Case{0.5, 500}, Case{1, 1000}, Case{1.5, -1}}) {
    auto b = box();
    const double t0 = now();
    int calls = 0;
    double at = -1;
    bool beforeComplete = false;
    tw.to(b, {.x = 200, .time = 1000,
              .onComplete = [&](engine::DisplayObject&) { beforeComplete = calls > 0; },
              .onFrac = KitTweenParams::Frac{c.fraction, [&](engine::DisplayObject&) { ++calls, at = now() - t0; }}});
    // The callbacks hold references to this pass's locals, so the tween has to end within the
    // pass: 1100 ms outlast its 1000.
    app.h().advance(1100);
    if (c.calledAtLeast < 0) {
      EXPECT_EQ(calls, 0);
    } else {
      EXPECT_EQ(calls, 1) << c.fraction;
      EXPECT_GE(at, c.calledAtLeast);
      EXPECT_LT(at, c.calledAtLeast + 17);
      EXPECT_TRUE(beforeComplete);
    }
  }
}

TEST_F(KitTweenManagerTest, LinearUnlessNamedAndTheSlowerOutElastic) {
  for (const char* name : {"", "noSuchEase"}) {
    auto b = box();
    tw.to(b, {.x = 200, .transition = name, .time = 1000});
    app.h().advance(500);
    // Half the time gives half the way, 100 + 0.5 * 100 = 150, because a name that is no known
    // easing falls back to linear.
    EXPECT_NEAR(b->x, 150, 1.0) << name;
  }
  auto b = box();
  const double t0 = now();
  tw.to(b, {.x = 200, .transition = "outElastic", .time = 1000});
  // The kit's outElastic is the engine's curve with a period of 600. Comparing on each frame
  // matters, as the end value alone would be the same for other curves.
  engine::Easing slow("outElastic", {.period = 600});
  for (int i = 0; i < 30; ++i) {
    app.h().frames(1);
    EXPECT_NEAR(b->x, slow(now() - t0, 100, 100, 1000), 1e-6);
  }
  auto same = box();
  same->xScale = 1.5;
  // Start and target are equal here, so the elastic swing has nothing to scale and the value must
  // stay exactly 1.5 on every frame, without rounding drift.
  tw.to(same, {.xScale = 1.5, .transition = "outElastic", .time = 600});
  for (int i = 0; i < 40; ++i) {
    app.h().frames(1);
    EXPECT_EQ(same->xScale, 1.5);
  }
}

TEST_F(KitTweenManagerTest, FromWithDeltaAndPositionsAddingUp) {
  auto b = box();
  // With delta the value is an offset: the box jumps to 100 + 100 = 200 before any frame has run,
  // then returns to 100.
  tw.from(b, {.x = 100, .delta = true, .time = 400});
  EXPECT_EQ(b->x, 200);
  app.h().advance(500);
  EXPECT_NEAR(b->x, 100, 1e-9);

  auto c = box();
  tw.from(c, {.alpha = 0, .time = 400});
  EXPECT_EQ(c->alpha(), 0);
  app.h().advance(500);
  EXPECT_EQ(c->alpha(), 1);

  // Two tweens of x at once: each moves by its own difference.
  auto d = box();
  // Each tween adds its own 100, so 100 + 100 + 100 = 300. If they wrote absolute positions, the
  // later one would win and end at 200.
  tw.to(d, {.x = 100, .delta = true, .time = 300});
  tw.to(d, {.x = 100, .delta = true, .time = 600});
  app.h().advance(700);
  EXPECT_NEAR(d->x, 300, 1e-9);
}

TEST_F(KitTweenManagerTest, ARemovedObjectCancelsWithoutOnComplete) {
  auto b = box();
  int done = 0;
  tw.to(b, {.x = 200, .time = 500, .onComplete = [&](engine::DisplayObject&) { ++done; }});
  app.h().advance(100);
  // The tween is 100 ms into its 500 here. The manager finds the object gone while advancing, logs
  // one warning and drops the tween.
  b->removeSelf();
  app.h().advance(600);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(app.logged("Transition Warning: Object Missing. Cancelling transition."), 1);
  EXPECT_EQ(tw.count(), 0u);
  EXPECT_EQ(tw.to(b, {.x = 1}), nullptr);
}

TEST_F(KitTweenManagerTest, AnOwnedTweenEndsSilentlyWithItsOwner) {
  using End = std::function<void(game::TweenManager&, std::unique_ptr<engine::Owner>&)>;
  // Each case ends the ownership in another way. They take the unique_ptr by reference so that the
  // first can destroy the owner itself.
  const struct {
    const char* how;
    End end;
  } cases[] = {
      {"owner gone", [](game::TweenManager&, std::unique_ptr<engine::Owner>& owner) { owner.reset(); }},
      {"owner's show ends", [](game::TweenManager&, std::unique_ptr<engine::Owner>& owner) { owner->endOwnership(); }},
      {"cancelled by owner",
       [](game::TweenManager& tw, std::unique_ptr<engine::Owner>& owner) { tw.cancelOwnedBy(owner->token()); }},
  };
  int calls = 0;
  auto count = [&](engine::DisplayObject&) { ++calls; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    auto owner = std::make_unique<engine::Owner>();
    auto owned = box(), unowned = box();
    // The fraction falls at 800 ms and the ownership ends at 500, so neither callback may run. The
    // unowned tween is the control: it must reach 200 undisturbed.
    tw.to(owned, {.x = 200, .time = 1000, .onComplete = count, .onFrac = KitTweenParams::Frac{0.8, count},
                  .owner = owner->token()});
    tw.to(unowned, {.x = 200, .time = 1000});
    app.h().advance(500);
    EXPECT_EQ(tw.countOwnedBy(owner->token()), 1u);
    c.end(tw, owner);
    const double x = owned->x;
    app.h().advance(1000);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(owned->x, x);
    EXPECT_EQ(unowned->x, 200);
    EXPECT_EQ(tw.count(), 0u);
  }
  // An owner ended before starts nothing; one ended in the tween's own onStart stops it there.
  engine::Owner retired;
  retired.retireOwnership();
  EXPECT_EQ(tw.to(box(), {.x = 1, .owner = retired.token()}), nullptr);
  engine::Owner scene;
  auto b = box();
  // The owner ends inside the tween's own callback, so the manager has to check again after
  // onStart, before it moves the box or completes.
  tw.to(b, {.x = 300, .time = 100, .onStart = [&](engine::DisplayObject&) { scene.endOwnership(); },
            .onComplete = count, .owner = scene.token()});
  app.h().advance(300);
  EXPECT_EQ(b->x, 100);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(app.logged("Transition Warning"), 0);
}

TEST_F(KitTweenManagerTest, AllAtOnce) {
  auto a = box(), b = box();
  tw.to(a, {.x = 200, .time = 1000});
  tw.to(b, {.y = 200, .time = 1000});
  tw.pauseAll();
  app.h().advance(500);
  EXPECT_EQ(a->x, 100);
  tw.resumeAll();
  app.h().advance(200);
  EXPECT_GT(a->x, 100);
  // Cancelling takes effect without waiting for a frame and leaves objects where they are, not at
  // their targets.
  tw.cancelAll();
  EXPECT_EQ(tw.count(), 0u);
  const double x = a->x;
  app.h().advance(1000);
  EXPECT_EQ(a->x, x);
}

}  // namespace
