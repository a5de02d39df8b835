// The kit's developer scene: it opens, shows its components, and survives a monkey.
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "game/dev/kit_showcase.h"
#include "support/game_app.h"

namespace {

TEST(KitShowcaseTest, OpensAndSurvivesAMonkey) {
  testsupport::GameApp app;
  app.launch();
  app.h().start(game::kKitShowcaseScene);
  EXPECT_TRUE(app.h().find("slider"));
  EXPECT_TRUE(app.h().find("footer"));
  EXPECT_TRUE(app.h().find("face"));
  EXPECT_TRUE(app.h().tapOn("showcase button-home"));  // balloons
  app.h().advance(400);
  EXPECT_TRUE(app.h().find("balloon"));
  EXPECT_TRUE(app.h().screenshot("kit_showcase"));
  app.h().monkey({.actions = 150, .seed = 3, .backKey = false});
  app.h().advance(6000);
  EXPECT_EQ(app.h().scenes().currentSceneName(), game::kKitShowcaseScene);
}

}  // namespace
