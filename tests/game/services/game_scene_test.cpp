// The steps every game scene takes on entering and leaving: the device back key goes
// straight home (the memory game's slides down), the on-screen home button goes through
// the advert break when an interstitial is ready, and neither adds a move while one is
// under way.
#include <gtest/gtest.h>

#include "engine/anim/timers.h"
#include "engine/scene/scene_manager.h"
#include "game/services/leave_game.h"
#include "support/game_app.h"
#include "support/plain_game_scene.h"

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
  struct Game {
    std::string scene, homeButton;
    bool keySlidesDown;
  };
  std::vector<Game> games;
  games.push_back({"Scenes.MovingShadows.MovingShadows", "back button", false});
  games.push_back({"Scenes.Memory.memory", "back button", true});  // the memory game's key slides down
  games.push_back({"Scenes.Soup.Soup", "back button", false});
  for (const auto& game : games) {
    SCOPED_TRACE(game.scene);
    GameApp app;
    auto& g = app.launch({.fakeAds = true});
    g.Director->animateBottomTo(game.scene);
    app.h().settle();
    ASSERT_TRUE(g.ads->hasInterstitial() && g.ads->canShowInterstitial());

    app.h().pressKey("back");
    app.h().frames(2);
    EXPECT_TRUE(app.h().scenes().overlayName().empty());
    if (game.keySlidesDown)
      EXPECT_LT(homeViewYDuringMove(app), 0);
    else
      EXPECT_GT(homeViewYDuringMove(app), 0);
    ASSERT_TRUE(app.reach("Scenes.landing"));

    g.Director->animateBottomTo(game.scene);
    app.h().settle();
    app.h().advance(3000);  // past a game's opening, which may hold the touches
    ASSERT_TRUE(app.h().tapOn(game.homeButton));
    app.h().frames(2);
    EXPECT_EQ(app.h().scenes().overlayName(), game::kAdvertBreakScene);
    ASSERT_TRUE(app.reach("Scenes.landing"));
    EXPECT_TRUE(app.h().log().lines().empty()) << app.h().log().lines().front();
  }
}

TEST(GameScene, ABackPressWhileAButtonsMoveIsUnderWayAddsNothing) {
  for (const char* scene : {"Scenes.Puzzle.main-menu", testsupport::kPlainGameScene, "Scenes.scene-languages"}) {
    SCOPED_TRACE(scene);
    GameApp app;
    auto& g = app.launch();
    testsupport::registerPlainGame(app.h().scenes());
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

// A scene that schedules a timer and a timed wait due while it slides out.
class LeavingScene : public game::GameScene {
 public:
  explicit LeavingScene(int* fired) : fired_(fired) {}

 protected:
  void entered(engine::SceneEvent&) override {
    engine::timers().after(600, [this] { ++*fired_; }, token());
    game::globals().Overlay->overlayAndWait(600, [this] { ++*fired_; }, false, token());
  }

 private:
  int* fired_;
};

TEST(GameScene, NothingTheShowScheduledFiresWhileItSlidesOut) {
  GameApp app;
  auto& g = app.launch();
  int fired = 0;
  app.h().scenes().registerScene("Scenes.test-leaving", [&fired] { return std::make_unique<LeavingScene>(&fired); });
  g.Director->animateBottomTo("Scenes.test-leaving");
  app.h().settle();
  app.h().advance(300);
  g.Director->animateTopTo(g.Director->home);  // 400 ms: both are due half-way
  app.h().frames(2);
  EXPECT_FALSE(app.h().find("blocking layer"));
  ASSERT_TRUE(app.reach("Scenes.landing"));
  app.h().advance(1000);
  EXPECT_EQ(fired, 0);
}

}  // namespace
