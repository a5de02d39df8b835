// Timed input blockers and the bounds tests.
#include <gtest/gtest.h>

#include "engine/anim/timers.h"
#include "engine/testing/harness.h"
#include "game/services/collision.h"
#include "game/services/overlay.h"
#include "support/test_box.h"

namespace {

using game::TimedWaits;

// Sets TimedWaits against a scene whose one box fills the 1024 x 768 screen and counts what
// reaches it. A blocking layer in front keeps touches and taps from the box, so the counters tell
// whether the screen was blocked, while calls tells which callbacks ran. The tests move the
// harness clock by hand and look before and after a wait is due. The collision test at the end
// needs no scene and compares bounds on a bare app.
class OverlayTest : public ::testing::Test {
 protected:
  OverlayTest() {
    h.scenes().registerScene("Scenes.a", engine::SceneHandlers{.create = [this](engine::Scene& s, engine::SceneEvent&) {
      auto box = testing_support::box(s.view(), "box", 0, 0, 1024, 768);
      // Counts only the Began phase, so one tap adds one touch however many phases it sends.
      box->addTouchListener([this](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) ++touches;
        return true;
      });
      box->addTapListener([this](engine::TapEvent&) { return ++taps, true; });
    }});
    h.scenes().registerScene("Scenes.b", engine::SceneHandlers{});
    h.start("Scenes.a");
  }
  engine::Harness h;
  // Takes the harness's app, so it must stay declared after h: it is then built later and
  // destroyed earlier.
  TimedWaits waits{h.app()};
  int touches = 0, taps = 0, calls = 0;
};

TEST_F(OverlayTest, AWaitSwallowsTouchesAndTapsUntilItsCallbackRan) {
  waits.overlayAndWait(1000, [this] { ++calls; });
  // Two taps near opposite corners, to show that the layer covers the whole screen.
  h.tap(10, 10);
  h.tap(1000, 700);
  h.advance(900);
  EXPECT_EQ(touches + taps, 0);
  EXPECT_EQ(calls, 0);
  // 900 + 150 ms passes the 1000 ms of the wait.
  h.advance(150);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(waits.global_overlays().empty());
  EXPECT_FALSE(h.find("blocking layer"));
  h.tap(500, 400);
  EXPECT_EQ(touches, 1);
  EXPECT_EQ(taps, 1);
}

TEST_F(OverlayTest, AHiddenWaitIsAPlainDelayedCall) {
  // The third argument asks for no blocking layer, so the tap below reaches the box while the wait
  // still runs.
  waits.overlayAndWait(500, [this] { ++calls; }, true);
  h.tap(500, 400);
  EXPECT_EQ(touches, 1);
  h.advance(520);
  EXPECT_EQ(calls, 1);
}

TEST_F(OverlayTest, CleaningCancelsTheCallbackAndFreesTheScreen) {
  auto wait = waits.overlayAndWait(1000, [this] { ++calls; });
  h.advance(200);
  wait->clean();
  wait->clean();  // the second time does nothing
  h.tap(500, 400);
  h.advance(1000);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(touches, 1);

  waits.overlayAndWait(800, [this] { ++calls; });
  waits.overlayAndWait(1200, [this] { ++calls; });
  EXPECT_EQ(waits.global_overlays().size(), 2u);
  waits.clean();
  EXPECT_TRUE(waits.global_overlays().empty());
  // Longer than both waits, 800 and 1200 ms, so either callback would have shown itself.
  h.advance(1500);
  EXPECT_EQ(calls, 0);
}

TEST_F(OverlayTest, StackedWaitsBlockUntilTheLongestEnds) {
  waits.overlayAndWait(300, [this] { ++calls; });
  waits.overlayAndWait(1000, [this] { ++calls; });
  // At 500 ms the 300 ms wait has run and taken its layer away, but the other one still blocks.
  h.advance(500);
  h.tap(500, 400);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(touches, 0);
  h.advance(600);
  h.tap(500, 400);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(touches, 1);
}

TEST_F(OverlayTest, AWaitOutlivesItsSceneUnlessTheSceneOwnsIt) {
  waits.overlayAndWait(1000, [this] { ++calls; });
  // Adds 10 where the ownerless wait adds 1, so the total names the callback that ran: 1 at the
  // end means only the ownerless one, 11 would mean both.
  waits.overlayAndWait(1000, [this] { calls += 10; }, false, h.scenes().scene("Scenes.a")->token());
  h.advance(200);
  h.scenes().gotoScene("Scenes.b");
  h.settle();
  // One more frame lets the sweep drop waits whose owner has ended.
  h.frames(1);
  EXPECT_EQ(waits.global_overlays().size(), 1u);  // the scene's own wait went with it
  h.advance(1000);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(h.find("blocking layer"));
}

TEST_F(OverlayTest, AnOwnerEndedJustBeforeTheWaitIsDueGetsNoCallback) {
  // As in the game, the timers come before the waits, so a due wait fires before the
  // frame's sweep of waits whose owner has ended.
  engine::Harness fresh;
  // Asking for the timers before building the waits fixes their order within a frame. The
  // fixture's own waits are already built, hence the separate app.
  fresh.app().service<engine::Timers>();
  TimedWaits late{fresh.app()};
  engine::Owner owner;
  late.overlayAndWait(100, [this] { ++calls; }, false, owner.token());
  // 95 of the 100 ms: the wait is still pending when its owner ends.
  fresh.advance(95);
  owner.endOwnership();  // between frames: no sweep has seen it yet
  fresh.frames(1);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(late.global_overlays().empty());
  EXPECT_FALSE(fresh.find("blocking layer"));
}

TEST_F(OverlayTest, CleaningAnOwnersWaitsLeavesTheOthers) {
  engine::Owner owner;
  waits.overlayAndWait(500, [this] { calls += 10; }, false, owner.token());
  waits.overlayAndWait(500, [this] { ++calls; });
  // Takes away only the waits made with this token; the one without an owner keeps its place and
  // its callback.
  waits.cleanOwnedBy(owner.token());
  EXPECT_EQ(waits.global_overlays().size(), 1u);
  h.advance(600);
  EXPECT_EQ(calls, 1);
}

TEST_F(OverlayTest, GetOverlayBlocksUntilCleanedAndStaysOnTheStage) {
  auto layer = waits.getOverlay();
  h.tap(500, 400);
  EXPECT_EQ(touches, 0);
  layer->clean();
  h.tap(500, 400);
  EXPECT_EQ(touches, 1);
  // Unlike a finished wait, whose layer is gone from the stage, this layer only stops blocking and
  // can still be found.
  EXPECT_TRUE(h.find("blocking layer"));
}

TEST(Collision, EdgesCountAndMissingObjectsNever) {
  engine::App app({.steppedClock = true});
  auto group = engine::Group::construct(&app.stage());
  group->x = 100;
  group->xScale = 2;  // screen bounds come after the groups' moves and scales
  auto a = testing_support::box(*group, "box", 0, 0, 10, 10);  // screen 100..120 x 0..10
  // Shares just the corner point (120, 10) with the scaled box: 100 + 2 * 10 = 120.
  auto touching = testing_support::box(app.stage(), "box", 120, 10, 10, 10);
  auto inside = testing_support::box(app.stage(), "box", 105, 2, 5, 2);
  // Starts at 121, one unit beyond the right edge.
  auto apart = testing_support::box(app.stage(), "box", 121, 0, 9, 10);
  using game::Collision::hasCollided;
  using game::Collision::hasCoordsCollided;
  EXPECT_TRUE(hasCollided(a.get(), touching.get()));
  EXPECT_TRUE(hasCollided(touching.get(), a.get()));
  EXPECT_TRUE(hasCollided(a.get(), inside.get()));
  EXPECT_TRUE(hasCollided(inside.get(), a.get()));
  EXPECT_FALSE(hasCollided(a.get(), apart.get()));
  EXPECT_FALSE(hasCollided(a.get(), nullptr));
  EXPECT_FALSE(hasCollided(nullptr, a.get()));
  EXPECT_TRUE(hasCoordsCollided(a.get(), 120, 10));  // the bottom right corner
  EXPECT_TRUE(hasCoordsCollided(a.get(), 100, 0));
  EXPECT_FALSE(hasCoordsCollided(a.get(), 120.01, 5));
  EXPECT_FALSE(hasCoordsCollided(nullptr, 0, 0));
  // The shared pointer keeps the object alive, so this tests one that has left the stage, which
  // counts as missing just like null.
  inside->removeSelf();
  EXPECT_FALSE(hasCollided(a.get(), inside.get()));
}

}  // namespace
