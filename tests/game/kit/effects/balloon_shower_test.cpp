// The balloon shower of a won game: twenty balloons into a group on top of the display,
// above a timed wait's blocker so they pop at a touch; the emits end with their owner
// while the balloons made fall on, and the group goes with its last balloon.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/frame_listeners.h"
#include "engine/anim/timers.h"
#include "engine/physics/physics.h"
#include "game/kit/effects/balloon_shower.h"
#include "support/game_app.h"

namespace {

using testsupport::GameApp;

engine::Point centreOf(const engine::DisplayObject& o) {
  const engine::Rect b = o.contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

TEST(KitBalloonShower, TwentyBalloonsAboveTheBlockersThatPopAtATouchAndTheGroupGoesWithTheLast) {
  GameApp app({.bare = true});
  app.g().Overlay->overlayAndWait(20000);  // the screen is blocked
  engine::Owner show;
  auto& physics = app.h().app().service<engine::Physics>();
  physics.setGravity(0, 9.8);
  const size_t listeners = engine::frameListeners().count();
  auto group = game::releaseBalloonShower({.owner = show.token()});
  EXPECT_TRUE(physics.running());
  EXPECT_EQ(physics.gravity().y, 0);
  EXPECT_EQ(group->name, "balloons");
  EXPECT_EQ(group->parent(), &app.stage());
  EXPECT_EQ(app.stage().children().back(), group);
  app.h().advance(500);
  ASSERT_EQ(group->numChildren(), 20u);

  app.h().advance(1500);
  bool popped = false;
  for (size_t i = 0; i < group->numChildren() && !popped; ++i) {
    const engine::Point at = centreOf(*group->child(i));
    const auto names = app.h().namesAt(at.x, at.y);
    if (names.empty() || names.front() != "balloon" ||
        std::find(names.begin(), names.end(), "blocking layer") == names.end())
      continue;
    app.h().tap(at.x, at.y);
    EXPECT_EQ(group->numChildren(), 19u);
    popped = true;
  }
  EXPECT_TRUE(popped);
  app.h().advance(3500);  // their five seconds are over
  EXPECT_TRUE(group->removed());
  EXPECT_FALSE(app.h().find("balloons"));
  EXPECT_EQ(engine::frameListeners().count(), listeners);
}

TEST(KitBalloonShower, TheEmitsEndWithTheirOwnerWhileTheBalloonsMadeFallOn) {
  GameApp app({.bare = true});
  engine::Owner show;
  auto group = game::releaseBalloonShower({.owner = show.token()});
  app.h().advance(80);
  const size_t made = group->numChildren();
  ASSERT_GT(made, 0u);
  ASSERT_LT(made, 20u);
  show.endOwnership();
  app.h().advance(1000);
  EXPECT_EQ(group->numChildren(), made);
  EXPECT_FALSE(group->removed());
  app.h().advance(4500);
  EXPECT_TRUE(group->removed());

  // No balloons at all: the group goes at once.
  auto none = game::releaseBalloonShower({.count = 0});
  app.h().frames(2);
  EXPECT_TRUE(none->removed());
  EXPECT_EQ(engine::timers().countOwnedBy(show.token()), 0u);
}

}  // namespace
