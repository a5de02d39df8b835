// The scenes around the pony games: the stand-ins under the names of the games still to
// come, the pause dialog on the back button and the back key, a second press straight
// home, Home always to the home scene and Replay to a fresh game, each through the advert
// break when one is ready, and the completed dialog of the game's end.
#include <gtest/gtest.h>

#include <map>

#include "engine/anim/tweens.h"
#include "engine/platform/system_facts.h"
#include "game/pony/pony_shell.h"
#include "game/pony/washing/washing_game.h"
#include "game/services/leave_game.h"
#include "support/game_app.h"
#include "support/pony_road.h"

namespace {

using game::PonyShellScene;
using testsupport::GameApp;

using testsupport::centreOf;

// Launches the whole app, travels to a pony scene and hands the tests the handles they need to
// press its keys, buttons and dialogs. The constructor waits for the arrival before it loads an
// advert, so a test starts with the scene up and, if asked for, an interstitial ready. Dialog
// buttons come up with a delay: letItShow goes before press. After leaving, the tests judge the
// outcome by the scene reached and by what is left of the old one.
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
  void press(const game::GameDialog& d, const std::string& section) { testsupport::pressDialogButton(app.h(), d, section); }
  // Waits for a dialog's buttons to come up.
  void letItShow() { app.h().advance(2500); }
  bool advertBreakShown() { return app.h().scenes().overlayName() == game::kAdvertBreakScene; }
};

TEST(PonyShell, AGameStillToComeStandsInWithABackdropAndWaysHome) {
  // Every pony game is built; a row without a game (the next one, while it is made) still
  // stands in with the backdrop and both ways home.
  static const game::PonyShellRow toCome{.scene = "Scenes.Games.scene-to-come"};
  // Both ways out get an app of their own, as the first one already leaves the scene. With no game
  // there is nothing to pause, so a single press goes home.
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey);
    GameApp app;
    auto& g = app.launch({});
    // The factory's lambda captures nothing. It can name toCome because that row is static, which
    // also keeps it alive whenever the scene manager builds the scene.
    app.h().scenes().registerScene(toCome.scene, engine::SceneManager::Factory([] {
                                     return std::make_unique<PonyShellScene>(toCome);
                                   }));
    g.Director->animateBottomTo(toCome.scene);
    ASSERT_TRUE(app.reach(toCome.scene));
    EXPECT_TRUE(app.h().find("background"));
    auto* shell = dynamic_cast<PonyShellScene*>(app.h().scenes().scene(toCome.scene));
    ASSERT_TRUE(shell);
    EXPECT_FALSE(shell->game());
    if (byKey)
      app.h().pressKey("back");
    else
      ASSERT_TRUE(app.h().tapOn("back button"));
    EXPECT_TRUE(app.reach("Scenes.landing"));
  }
}

TEST(PonyShell, TheBackKeyPausesAndASecondPressGoesHomeWithoutTheAdvertBreak) {
  Shell s(true);
  // Without an advert ready, the missing break further down would prove nothing.
  ASSERT_TRUE(s.g->ads->hasInterstitial() && s.g->ads->canShowInterstitial());
  auto* shell = s.scene();
  s.app.h().pressKey("back");
  ASSERT_TRUE(shell->pauseDialog());
  EXPECT_EQ(s.app.current(), game::kWashingScene);
  s.app.h().advance(600);  // past the key's rest
  s.app.h().pressKey("back");
  // Two frames are also what the Home and Replay test waits before it sees the break, so one that
  // was coming would be up by now.
  s.app.h().frames(2);
  EXPECT_FALSE(s.advertBreakShown());
  EXPECT_TRUE(s.app.reach("Scenes.landing"));
}

TEST(PonyShell, ResumeClosesThePauseDialogAndTheBackKeyStillPauses) {
  Shell s;
  auto* shell = s.scene();
  ASSERT_TRUE(s.app.h().tapOn("back button"));
  ASSERT_TRUE(shell->pauseDialog());
  s.letItShow();
  s.press(*shell->pauseDialog(), "Resume");
  EXPECT_FALSE(shell->pauseDialog());
  // The shell's pointer and the display tree are checked apart: a dialog could be forgotten by the
  // shell and still stand on the stage.
  EXPECT_EQ(s.app.h().find("pause dialog"), nullptr);
  s.app.h().advance(600);
  s.app.h().pressKey("back");  // exactly one handler stays on the stack
  // A press while paused goes home, so a new dialog here shows that Resume really ended the pause.
  EXPECT_TRUE(shell->pauseDialog());
  EXPECT_EQ(s.app.current(), game::kWashingScene);
}

TEST(PonyShell, HomeAndReplayGoThroughTheAdvertBreakOnlyWhenOneIsReady) {
  const struct {
    const char* button;
    bool ads;
    const char* lands;
  } cases[] = {{"Home", false, "Scenes.landing"},
               {"Home", true, "Scenes.landing"},
               {"Replay", false, game::kWashingScene},
               {"Replay", true, game::kWashingScene}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + (c.ads ? " with an advert" : " without"));
    Shell s(c.ads);
    // Holding on to the first game keeps it alive after its scene is left. Its cleaned flag can
    // then be read, and the replayed game cannot land on the same address, which the comparison of
    // the two pointers relies on.
    auto first = s.scene()->game();
    ASSERT_TRUE(first);
    ASSERT_TRUE(s.app.h().tapOn("back button"));
    s.letItShow();
    s.press(*s.scene()->pauseDialog(), c.button);
    s.app.h().frames(2);
    EXPECT_EQ(s.advertBreakShown(), c.ads);
    auto* old = static_cast<game::washing::WashingGame*>(first.get());
    // The longer limit leaves room for the advert break, which comes before the landing in two of
    // the four rows.
    ASSERT_TRUE(s.app.reach(c.lands, 15000));
    EXPECT_TRUE(old->cleaned());
    if (std::string(c.lands) == game::kWashingScene) {
      auto* again = static_cast<game::washing::WashingGame*>(s.scene()->game().get());
      ASSERT_TRUE(again);
      EXPECT_NE(again, old);
      // Stage 1 with 15 leaves left is the untouched start of the washing game.
      EXPECT_EQ(again->stage(), 1);
      EXPECT_EQ(again->unicorn()->left(game::washing::ItemKind::Leaves), 15);
    }
  }
}

TEST(PonyShell, TheGamesEndOpensTheCompletedDialogAndTheBackKeyPausesOverIt) {
  Shell s;
  auto* shell = s.scene();
  // The end is emitted by hand with three stars, which spares playing the game through.
  shell->game()->onGameEnd.emit(3);
  ASSERT_TRUE(shell->completedDialog());
  EXPECT_EQ(shell->completedDialog()->stars(), 3);
  s.letItShow();
  s.app.h().pressKey("back");
  ASSERT_TRUE(shell->pauseDialog());
  s.letItShow();
  s.press(*shell->pauseDialog(), "Resume");
  EXPECT_FALSE(shell->pauseDialog());
  ASSERT_TRUE(shell->completedDialog());
  // The pointer alone would not show that the dialog is still on display; having a parent does.
  // Resume must close the pause dialog and leave this one in place, with its Home button working.
  EXPECT_TRUE(shell->completedDialog()->parent());
  s.press(*shell->completedDialog(), "Home");
  EXPECT_TRUE(s.app.reach("Scenes.landing"));
}

TEST(PonyShell, LeavingStopsTheScenesWorkButNotTheMoveOut) {
  Shell s;
  auto* shell = s.scene();
  // The token is taken while the scene is up, so the count below is for this showing's tweens.
  const engine::OwnerToken show = shell->token();
  ASSERT_TRUE(s.app.h().tapOn("back button"));
  s.letItShow();
  s.press(*shell->pauseDialog(), "Home");
  s.app.h().frames(3);
  // Nothing owned by the showing may still run after three frames, yet the landing must be
  // reached. The move out therefore cannot hang on this token, or it would be stopped along with
  // the rest.
  EXPECT_EQ(engine::tweens().countOwnedBy(show), 0u);
  EXPECT_TRUE(s.app.reach("Scenes.landing"));
}

}  // namespace

namespace {

TEST(PonyShell, OnAWideIPhoneTheBackButtonAndTheFirstToolStandFurtherIn) {
  std::map<std::string, engine::Point> tools;
  for (const char* platform : {"iOS", "Linux"}) {
    SCOPED_TRACE(platform);
    GameApp app;
    auto& g = app.launch({.windowWidth = 1600, .windowHeight = 768});
    // The platform is set before the scene is opened, so that the scene is laid out under that
    // name.
    app.h().app().service<engine::SystemFacts>().setPlatform(platform, "1");
    g.Director->animateBottomTo(game::kWashingScene);
    ASSERT_TRUE(app.reach(game::kWashingScene));
    auto* shell = dynamic_cast<PonyShellScene*>(app.h().scenes().scene(game::kWashingScene));
    EXPECT_EQ(app.h().find("back button")->x.get(), std::string(platform) == "iOS" ? 30 : 10);
    const auto& tool = *shell->game()->findByName("blower");
    // The position is copied out because the app ends with this pass of the loop, while the two
    // platforms are compared after it. The expected tool stands at x 100 on Linux and 200 on iOS,
    // with a y smaller by 50 there.
    tools[platform] = {tool.x, tool.y};
  }
  EXPECT_EQ(tools["Linux"].x, 100);
  EXPECT_EQ(tools["iOS"].x - tools["Linux"].x, 100);
  EXPECT_EQ(tools["Linux"].y - tools["iOS"].y, 50);
}

}  // namespace
