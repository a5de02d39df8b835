// The next button of a won game pops in about its centre to the place asked for, with
// "bubble-pop", and its action runs once unless asked to run on every release.
#include <gtest/gtest.h>

#include "engine/core/owner.h"
#include "game/kit/widgets/button.h"
#include "game/kit/widgets/next_button.h"
#include "support/game_app.h"

namespace {

using testsupport::GameApp;

TEST(KitNextButton, PopsInFromHalfSizeAboutItsCentreToItsPlace) {
  GameApp app({.bare = true});
  engine::Owner show;
  double askedW = 0;
  auto next = game::popInNextButton({.parent = &app.stage(),
                                     .at = [&](double w, double) {
                                       askedW = w;
                                       return engine::Point{300, 200};
                                     },
                                     .owner = show.token()});
  ASSERT_TRUE(next);
  EXPECT_EQ(next->name, "next button");
  const double w = next->offImage->width() * next->offImage->xScale;
  EXPECT_NEAR(askedW, w, 1e-9);
  EXPECT_EQ(app.plays("bubble-pop"), 1);
  EXPECT_EQ(next->alpha(), 0);
  EXPECT_EQ(next->xScale, 0.5);
  EXPECT_NEAR(next->x, 300 + w / 4, 1e-9);
  app.h().advance(510);
  EXPECT_EQ(next->alpha(), 1);
  EXPECT_NE(next->xScale, 1);  // the growth takes a second, with outBack
  app.h().advance(500);
  EXPECT_EQ(next->xScale, 1);
  EXPECT_EQ(next->yScale, 1);
  EXPECT_EQ(next->x, 300);
  EXPECT_EQ(next->y, 200);

  // The show ends: the pop-in stops where it stands.
  auto other = game::popInNextButton({.parent = &app.stage(), .at = {}, .owner = show.token()});
  show.endOwnership();
  app.h().advance(1000);
  EXPECT_EQ(other->alpha(), 0);
  EXPECT_TRUE(app.h().log().lines().empty());
}

TEST(KitNextButton, ItsActionRunsOnceOrOnEveryReleaseAsAsked) {
  for (bool once : {true, false}) {
    SCOPED_TRACE(once);
    GameApp app({.bare = true});
    int runs = 0;
    auto next = game::popInNextButton({.parent = &app.stage(),
                                       .at = [](double, double) { return engine::Point{300, 200}; },
                                       .onRelease = [&] { ++runs; },
                                       .once = once});
    app.h().advance(1100);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(app.h().tapOn("next button"));
    EXPECT_EQ(runs, once ? 1 : 3);
  }
  GameApp app({.bare = true});
  EXPECT_FALSE(game::popInNextButton({}));
  EXPECT_EQ(app.logged("kit: a next button needs a parent"), 1);
}

}  // namespace
