// The transition scenes: the pass-through scene builds its target anew with the params
// handed on, the advert break runs end to end over the fake advert library, a system
// event cuts the break short, and a back press during either does nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "game/shell/transition_helper.h"
#include "support/game_app.h"
#include "support/plain_game_scene.h"

namespace {

using testsupport::GameApp;

// A target that counts its builds and keeps the level it was shown with.
struct Target {
  int creates = 0;
  std::optional<int> level;
  void registerIn(engine::SceneManager& scenes) {
    scenes.registerScene("Scenes.test-target",
                         engine::SceneHandlers{.create = [this](engine::Scene&, engine::SceneEvent&) { ++creates; },
                                               .show = [this](engine::Scene&, engine::SceneEvent& e) {
                                                 if (auto* p = e.paramsAs<game::SceneParams>()) level = p->level;
                                               }});
  }
};

int shows(engine::FakeAdsLibrary& fake) {
  return int(std::count(fake.calls().begin(), fake.calls().end(), "showInterstitial"));
}

TEST(HomeTransition, ThePassThroughSceneBuildsItsTargetAnewWithTheParamsHandedOn) {
  GameApp app;
  auto& g = app.launch();
  Target target;
  target.registerIn(app.h().scenes());
  g.Director->animateBottomTo("Scenes.test-target", game::SceneParams{.level = 1});
  app.h().settle();
  ASSERT_EQ(target.creates, 1);
  g.Director->animateFadeTo(game::kTransitionScene, game::SceneParams{.next_scene = "Scenes.test-target", .level = 2});
  app.h().settle();
  EXPECT_EQ(app.current(), "Scenes.test-target");
  EXPECT_EQ(target.creates, 2);
  EXPECT_EQ(target.level, 2);
  EXPECT_EQ(g.Director->previousScene, game::kTransitionScene);
}

TEST(HomeTransition, WithoutATargetBothTransitionScenesGoHome) {
  for (bool advertBreak : {false, true}) {
    SCOPED_TRACE(advertBreak);
    GameApp app;
    auto& g = app.launch();
    g.Director->animateBottomTo("Scenes.Soup.Soup");
    app.h().settle();
    if (advertBreak)
      g.Director->showOverlay(game::kAdvertBreakScene);
    else
      g.Director->animateFadeTo(game::kTransitionScene);
    EXPECT_TRUE(app.reach("Scenes.landing"));
    EXPECT_TRUE(app.h().log().lines().empty()) << app.h().log().lines().front();
  }
}

TEST(HomeTransition, TheAdvertBreakWipesShowsTheAdvertTurnsTheLoaderAndGoesOnToItsTarget) {
  GameApp app;
  auto& g = app.launch({.fakeAds = true});
  auto& fake = *app.fakeAds();
  testsupport::registerPlainGame(app.h().scenes());
  g.Director->animateBottomTo(testsupport::kPlainGameScene);  // asks for an interstitial when made
  app.h().settle();
  ASSERT_TRUE(g.ads->hasInterstitial());
  ASSERT_TRUE(app.h().tapOn("home button"));  // leaves through the break, an interstitial being ready
  const double start = app.h().now();
  app.h().frames(3);
  ASSERT_EQ(app.h().scenes().overlayName(), game::kAdvertBreakScene);
  size_t stack = g.backbutton->size();

  // Neither a tap on the home button beneath nor the back key reach anything.
  app.h().advance(200);
  EXPECT_TRUE(app.h().screenshot("home_advert_break_wipe"));
  ASSERT_TRUE(app.h().tapOn("home button"));
  app.h().advance(100);
  EXPECT_EQ(shows(fake), 0);
  app.h().pressKey("back");
  EXPECT_EQ(g.backbutton->size(), stack);
  EXPECT_EQ(app.h().scenes().overlayName(), game::kAdvertBreakScene);

  ASSERT_TRUE(app.h().advanceUntil([&] { return shows(fake) == 1; }, 1000));
  EXPECT_NEAR(app.h().now() - start, 500, 50);
  auto loader = app.h().find("advert break loader");
  ASSERT_TRUE(loader);
  ASSERT_TRUE(app.reach("Scenes.landing", 5000));
  // 500 ms wipe, 2000 ms turn, 400 ms cross-fade.
  EXPECT_NEAR(app.h().now() - start, 2900, 100);
  EXPECT_GE(loader->rotation, 720);
  EXPECT_LE(loader->rotation, 1024);
  EXPECT_EQ(g.Director->previousScene, game::kTransitionScene);
  EXPECT_EQ(engine::tweens().count(), 0u);
  // The pass-through scene's swallowing handler stays on top: back does nothing at home.
  app.h().pressKey("back");
  app.h().advance(500);
  EXPECT_FALSE(app.h().app().quitRequested());
  EXPECT_EQ(app.current(), "Scenes.landing");

  // The next leave within a minute goes straight home; a suspend long after moves nowhere.
  g.Director->animateBottomTo(testsupport::kPlainGameScene);
  app.h().settle();
  ASSERT_TRUE(app.h().tapOn("home button"));
  app.h().frames(3);
  EXPECT_TRUE(app.h().scenes().overlayName().empty());
  ASSERT_TRUE(app.reach("Scenes.landing"));
  app.h().advance(60000);
  app.h().suspend();
  app.h().resume();
  app.h().settle();
  EXPECT_EQ(app.current(), "Scenes.landing");
  EXPECT_EQ(shows(fake), 1);
  EXPECT_TRUE(app.h().log().lines().empty()) << app.h().log().lines().front();
}

TEST(HomeTransition, ASystemEventAfterTheWipeEndsTheBreakAtOnce) {
  GameApp app;
  auto& g = app.launch({.fakeAds = true});
  auto& fake = *app.fakeAds();
  g.Director->animateBottomTo("Scenes.Soup.Soup");
  app.h().settle();
  // Before the wipe ends, nobody listens.
  g.Director->showOverlay(game::kAdvertBreakScene, game::SceneParams{.next_scene = "Scenes.Memory.memory"});
  app.h().advance(200);
  app.h().suspend();
  app.h().frames(2);
  EXPECT_EQ(app.h().scenes().overlayName(), game::kAdvertBreakScene);
  ASSERT_TRUE(app.h().advanceUntil([&] { return shows(fake) == 1; }, 1000));
  const double wiped = app.h().now();
  app.h().resume();
  ASSERT_TRUE(app.reach("Scenes.Memory.memory", 5000));
  EXPECT_LT(app.h().now() - wiped, 600);  // the pass-through's cross-fade, not the loader's turn
  EXPECT_EQ(engine::tweens().count(), 0u);
  EXPECT_EQ(engine::timers().count(), 0u);
}

}  // namespace
