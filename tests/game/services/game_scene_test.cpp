// The steps every game scene takes on entering and leaving: the device back key goes
// straight home (the memory game's slides down), the on-screen home button goes through
// the advert break when an interstitial is ready, and neither adds a move while one is
// under way.
#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "game/services/leave_game.h"
#include "game/shell/placeholder_games.h"
#include "support/game_app.h"

namespace {

using testsupport::GameApp;

// Where home's view stands a little into the move: above the screen when it comes down
// from the top (a slide down), below it when it comes up.
double homeViewYDuringMove(GameApp& app) {
  app.h().advance(150);
  auto* home = app.h().scenes().scene("Scenes.landing");
  return home ? home->view().y.get() : 0;
}

TEST(GameScene, TheBackKeyGoesStraightHomeAndTheHomeButtonThroughTheBreak) {
  for (const char* game : game::kPlaceholderGames) {
    SCOPED_TRACE(game);
    GameApp app;
    auto& g = app.launch({.fakeAds = true});
    g.Director->animateBottomTo(game);
    app.h().settle();
    ASSERT_TRUE(g.ads->hasInterstitial() && g.ads->canShowInterstitial());

    app.h().pressKey("back");
    app.h().frames(2);
    EXPECT_TRUE(app.h().scenes().overlayName().empty());
    const bool slidesDown = std::string(game) == "Scenes.Memory.memory";
    if (slidesDown)
      EXPECT_LT(homeViewYDuringMove(app), 0);
    else
      EXPECT_GT(homeViewYDuringMove(app), 0);
    ASSERT_TRUE(app.reach("Scenes.landing"));

    g.Director->animateBottomTo(game);
    app.h().settle();
    ASSERT_TRUE(app.h().tapOn("home button"));
    app.h().frames(2);
    EXPECT_EQ(app.h().scenes().overlayName(), game::kAdvertBreakScene);
    ASSERT_TRUE(app.reach("Scenes.landing"));
    EXPECT_TRUE(app.h().log().lines().empty()) << app.h().log().lines().front();
  }
}

TEST(GameScene, ABackPressWhileAButtonsMoveIsUnderWayAddsNothing) {
  for (const char* scene : {"Scenes.Puzzle.main-menu", "Scenes.Soup.Soup", "Scenes.scene-languages"}) {
    SCOPED_TRACE(scene);
    GameApp app;
    auto& g = app.launch();
    g.Director->animateBottomTo(scene);
    app.h().settle();
    const bool hasHomeButton = app.h().find("home button") != nullptr;
    if (hasHomeButton)
      ASSERT_TRUE(app.h().tapOn("home button"));
    else
      ASSERT_TRUE(app.h().tapOn("close"));
    app.h().pressKey("back");
    ASSERT_TRUE(app.reach(hasHomeButton ? "Scenes.landing" : g.Director->currentScene));
    app.h().advance(1000);
    EXPECT_TRUE(app.h().log().lines().empty()) << app.h().log().lines().front();
  }
}

}  // namespace
