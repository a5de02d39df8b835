// The effects scene with the shipped resources: every picture and rig loads (no console
// line), the mascot rises mid-clip, and the smiley show follows its celebration.
#include <gtest/gtest.h>

#include "game/kit/kit2_effects_scene.h"
#include "game/kit/mascot_celebration.h"
#include "support/shell_app.h"

namespace {

TEST(KitEffectsScene, RunsEveryEffectWithShippedResourcesQuietly) {
  testsupport::ShellApp app;
  auto& g = app.launch();
  g.Director->animateBottomTo(game::kKitEffectsScene);
  ASSERT_TRUE(app.reach(game::kKitEffectsScene));
  app.h->advance(2200);
  auto mascot = app.h->findAs<engine::Group>("WOBNIK");
  ASSERT_TRUE(mascot);
  EXPECT_TRUE(app.h->screenshot("kit2_effects_scene_mascot"));
  app.h->advance(6000);
  EXPECT_TRUE(app.h->screenshot("kit2_effects_scene_later"));
  app.h->advance(12000);
  EXPECT_EQ(app.h->log().lines(), std::vector<std::string>{});
}

}  // namespace
