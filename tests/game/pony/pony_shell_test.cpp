// The scenes around the pony games: the stand-ins under the names of the games still to
// come, the pause dialog on the back button and the back key, a second press straight
// home, Home always to the home scene and Replay to a fresh game, each through the advert
// break when one is ready, and the completed dialog of the game's end.
#include <gtest/gtest.h>

#include "engine/anim/tweens.h"
#include "game/pony/pony_shell.h"
#include "game/services/leave_game.h"
#include "support/game_app.h"

namespace {

using game::PonyShellScene;
using testsupport::GameApp;

engine::Point centreOf(const engine::DisplayObject& o) {
  const engine::Rect b = o.contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

struct Shell {
  GameApp app;
  game::Globals* g = nullptr;
  explicit Shell(bool fakeAds = false, const char* scene = game::kWashingScene) {
    g = &app.launch({.fakeAds = fakeAds});
    g->Director->animateBottomTo(scene);
    EXPECT_TRUE(app.reach(scene));
    if (fakeAds) {
      g->ads->loadInterstitial();
      app.h().advance(100);
    }
  }
  PonyShellScene* scene(const char* name = game::kWashingScene) {
    return dynamic_cast<PonyShellScene*>(app.h().scenes().scene(name));
  }
  void press(const game::GameDialog& d, const std::string& section) {
    for (const auto& b : d.buttons)
      if (b.section == section) {
        const engine::Point c = centreOf(*b.image);
        app.h().tap(c.x, c.y);
        return;
      }
    ADD_FAILURE() << "no button " << section;
  }
  // Waits for a dialog's buttons to come up.
  void letItShow() { app.h().advance(2500); }
  bool advertBreakShown() { return app.h().scenes().overlayName() == game::kAdvertBreakScene; }
};

TEST(PonyShell, AGameStillToComeStandsInWithABackdropAndWaysHome) {
  for (const char* name : {game::kFeedingScene, game::kRunningScene, game::kJumpingScene, game::kWashingScene,
                           game::kRacingScene}) {
    SCOPED_TRACE(name);
    for (bool byKey : {false, true}) {
      Shell s(false, name);
      EXPECT_TRUE(s.app.h().find("background"));
      EXPECT_FALSE(s.scene(name)->game());
      if (byKey)
        s.app.h().pressKey("back");
      else
        ASSERT_TRUE(s.app.h().tapOn("back button"));
      EXPECT_TRUE(s.app.reach("Scenes.landing"));
    }
  }
}

}  // namespace
