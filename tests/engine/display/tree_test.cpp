/*
 * Checks the life and geometry of objects in the display tree: what removal ends, how anchors and
 * group scale map to content coordinates, and in what order an app runs its phase hooks. Each test
 * builds its own app and hangs boxes of a known size under the stage or a group.
 */
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/signal.h"
#include "engine/display/object.h"

using namespace engine;

namespace {

struct Box : DisplayObject {
  double w = 10, h = 20;
  Rect selfBounds() const override { return {0, 0, w, h}; }
};

TEST(DisplayTree, RemovalInsideOwnCallbackIsSafeAndRepeatable) {
  App app({.steppedClock = true});
  auto g = Group::construct(&app.stage());
  auto box = makeIn<Box>(g.get());
  Handle<Box> weak(box);
  int hooks = 0;
  box->addRemoveHook([&] { ++hooks; });
  Signal<> ping;
  int calls = 0;
  // Captures a raw pointer because `box` is reset before the signal fires, and a shared one would
  // keep the box alive through its own connection.
  ping.connect(*box, [&, raw = box.get()] {
    ++calls;
    raw->removeSelf();
    raw->removeSelf();
    g->removeSelf();
  });
  box.reset();
  ping.emit();
  ping.emit();  // the owner is gone: nothing runs
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(hooks, 1);
  EXPECT_FALSE(weak.alive());
  EXPECT_EQ(app.stage().numChildren(), 0u);
  app.step(16);
}

TEST(DisplayTree, RemovingAGroupEndsWhatItsChildrenOwn) {
  App app({.steppedClock = true});
  auto g = Group::construct(&app.stage());
  auto box = makeIn<Box>(g.get());
  OwnerToken t = box->token();
  g->removeSelf();
  // The test still holds `box`, so its token ends through the removal of its parent, not through
  // destruction.
  EXPECT_FALSE(t.alive());
  EXPECT_TRUE(box->removed());
}

TEST(DisplayTree, AnchorsAndGroupWidthRescale) {
  App app({.steppedClock = true});
  auto g = Group::construct(&app.stage());
  auto box = makeIn<Box>(g.get());
  box->x = 100;
  box->y = 50;
  Rect b = box->contentBounds();  // centred by the default anchor
  EXPECT_DOUBLE_EQ(b.xMin, 95);
  EXPECT_DOUBLE_EQ(b.yMax, 60);
  g->setWidth(30);
  EXPECT_DOUBLE_EQ(g->xScale, 3);
  EXPECT_DOUBLE_EQ(g->width(), 30);
  // The group is 10 wide, so a width of 30 scales it by 3; content x 300 is then 100 inside the
  // group, where the box has its anchor.
  Point p = box->contentToLocal(300, 50);
  EXPECT_NEAR(p.x, 0, 1e-9);
}

TEST(DisplayTree, NewObjectsTakeTheRunningAppsDefaultAnchorAndTheNextAppStartsCentred) {
  {
    App app({.steppedClock = true});
    app.setDefaultAnchor(0, 1);
    auto box = makeIn<Box>(&app.stage());
    EXPECT_EQ(box->anchorX, 0);
    EXPECT_EQ(box->anchorY, 1);
  }
  App next({.steppedClock = true});
  auto box = makeIn<Box>(&next.stage());
  EXPECT_EQ(box->anchorX, 0.5);
  EXPECT_EQ(box->anchorY, 0.5);
}

TEST(DisplayTree, PhaseHooksRunInFrameOrderWhileOwned) {
  App app({.steppedClock = true});
  std::string order;
  Owner owner;
  // Added out of frame order on purpose, so registration order would give "DTI". The second step
  // lacks the T, whose owner has ended.
  app.addPhaseHook(Phase::Draw, [&] { order += "D"; });
  app.addPhaseHook(Phase::Timers, [&] { order += "T"; }, owner.token());
  app.addPhaseHook(Phase::Input, [&] { order += "I"; });
  app.step(16);
  owner.endOwnership();
  app.step(16);
  EXPECT_EQ(order, "ITDID");
}

}  // namespace
