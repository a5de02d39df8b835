// The effects scene with the shipped resources: every picture and rig loads (no console
// line), the mascot rises mid-clip, and the smiley show follows its celebration.
#include <gtest/gtest.h>

#include "game/dev/effects_showcase.h"
#include "game/kit/characters/mascot_celebration.h"
#include "support/game_app.h"

namespace {

TEST(EffectsShowcase, RunsEveryEffectWithShippedResourcesQuietly) {
  testsupport::GameApp app;
  auto& g = app.launch();
  g.Director->animateBottomTo(game::kEffectsShowcaseScene);
  ASSERT_TRUE(app.reach(game::kEffectsShowcaseScene));
  app.h().advance(2200);
  auto mascot = app.h().findAs<engine::Group>("WOBNIK");
  ASSERT_TRUE(mascot);
  EXPECT_TRUE(app.h().screenshot("kit2_effects_scene_mascot"));
  app.h().advance(6000);
  EXPECT_TRUE(app.h().screenshot("kit2_effects_scene_later"));
  app.h().advance(12000);
  EXPECT_EQ(app.h().log().lines(), std::vector<std::string>{});
}

}  // namespace
