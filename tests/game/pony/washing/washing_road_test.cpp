// The washing game end to end in the whole app, through real touches: the hub's fourth
// card, each tool dragged over the unicorn to its stage's end and let go, the three
// accessories, the finale, the completed dialog's three stars, Replay and Home, with and
// without an advert ready; a missing sheet or picture still opens the scene; screenshots.
#include <gtest/gtest.h>

#include "game/kit/screen_area.h"
#include "game/pony/games_hub.h"
#include "game/pony/pony_shell.h"
#include "game/services/leave_game.h"
#include "washing_support.h"
#include "support/pixels.h"
#include "support/pony_road.h"

namespace {

using washingtest::centreOf;
using washingtest::loopsPlaying;

// Takes the washing game through the whole app, from opening the scene to landing again, with a
// player that grabs, drags and releases the tools. The fixture reaches the scene and points the
// player at the shell's current game; tests that open the scene by another way fill the player in
// themselves. The stages must be played in order, because each brings in the next tool and the
// dress-up comes only after the fourth. Sound loops are checked wherever a tool is put down or the
// scene is left. Further tests compare pixels, change asset files or take screenshots along the
// same path.
struct Road : testsupport::PonyRoad {
  washingtest::Player player;
  Road() : PonyRoad(game::kWashingScene) {}
  bool open() {
    player.harness = &app.h();
    if (!reachScene()) return false;
    // The scene reached is the washing scene, so the unchecked cast fits; a null game passes
    // through it and is caught by the return below.
    player.game = static_cast<game::washing::WashingGame*>(shell()->game().get());
    return player.game != nullptr;
  }
};

TEST(WashingRoad, FromTheHubThroughEveryStageToTheStarsThenReplayAndHome) {
  for (bool ads : {false, true}) {
    SCOPED_TRACE(ads ? "an advert ready" : "no advert");
    Road road;
    auto& app = road.app;
    auto& g = app.launch({.fakeAds = ads});
    ASSERT_TRUE(road.open());
    auto& p = road.player;
    const char* tools[] = {"blower", "sponge", "rain cloud", "sun"};
    for (int stage = 1; stage <= 4; ++stage) {
      // Checked before playing, so a stage that failed to advance is reported here and not as a
      // failure of the next tool.
      ASSERT_EQ(p.game->stage(), stage);
      EXPECT_EQ(p.tool().name, tools[stage - 1]);
      ASSERT_TRUE(p.playStage()) << "stage " << stage;
      // Each tool's loop must have stopped by the time its stage is over, or it would sound on
      // under the next tool.
      EXPECT_TRUE(loopsPlaying(*app.audio()).empty());
    }
    ASSERT_EQ(p.game->stage(), 5);
    EXPECT_EQ(p.game->unicorn()->left(game::washing::ItemKind::Drops), 0);
    ASSERT_TRUE(p.dressUp());
    ASSERT_TRUE(app.h().advanceUntil([&] { return road.shell()->completedDialog() != nullptr; }, 8000));
    EXPECT_EQ(road.shell()->completedDialog()->stars(), 3);
    app.h().advance(3000);
    if (ads) {
      // Loaded just before Replay, so that an advert is ready at the moment the button is pressed.
      g.ads->loadInterstitial();
      app.h().advance(100);
    }
    // Replay: a fresh game.
    auto* first = p.game;
    road.press(*road.shell()->completedDialog(), "Replay");
    app.h().frames(2);
    // Checks both directions: the advert break must cover the scene when an advert is ready and
    // must not appear otherwise. It is read after two frames, while the break is still up.
    EXPECT_EQ(app.h().scenes().overlayName() == game::kAdvertBreakScene, ads && g.ads->hasInterstitial());
    ASSERT_TRUE(app.reach(game::kWashingScene, 15000));
    // Fetched from the shell again, because the player's pointer still refers to the game before
    // Replay.
    auto* again = static_cast<game::washing::WashingGame*>(road.shell()->game().get());
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->stage(), 1);
    // Home from the pause dialog.
    app.h().advance(600);
    ASSERT_TRUE(app.h().tapOn("back button"));
    app.h().advance(2500);
    road.press(*road.shell()->pauseDialog(), "Home");
    ASSERT_TRUE(app.reach("Scenes.landing", 15000));
    EXPECT_TRUE(loopsPlaying(*app.audio()).empty());
  }
}

TEST(WashingRoad, LeavingWithAToolHeldLeavesNoToolSoundBehind) {
  Road road;
  auto& app = road.app;
  app.launch();
  ASSERT_TRUE(road.open());
  app.h().advance(500);
  road.player.grab();
  road.player.moveTo({500, 300});
  app.h().frames(1);
  // Proves that a loop is running before the scene is left; without it the empty list at the end
  // would show nothing.
  ASSERT_EQ(loopsPlaying(*app.audio()).size(), 1u);
  app.h().pressKey("back");  // the pause dialog takes the screen, the finger stays down
  app.h().advance(600);
  app.h().pressKey("back");
  ASSERT_TRUE(app.reach("Scenes.landing"));
  EXPECT_TRUE(loopsPlaying(*app.audio()).empty());
}

TEST(WashingRoad, AMissingSheetOrPictureSaysSoOnceAndTheSceneStillLeadsHome) {
  const std::string sheet = "Assets/Tuvenna/Games/Cleaning/Cleaning";
  const struct {
    std::vector<std::string> files;      // every variant of the file
    std::optional<std::string> content;  // none: left out
    const char* line;                    // what the console names
    bool sound = false;
  } cases[] = {{{sheet + ".json"}, std::nullopt, "Cleaning"},
               {{sheet + ".json"}, "{ \"frames\": [", "Cleaning"},
               {{sheet + ".png", sheet + "-hd.png", sheet + "-ipadhd.png"}, std::nullopt, "Cleaning"},
               {{"Assets/Tuvenna/Games/Fx/FX.json"}, std::nullopt, "FX"},
               {{"Assets/Tuvenna/Games/Cleaning/Background/hills-front.png",
                 "Assets/Tuvenna/Games/Cleaning/Background/hills-front-hd.png",
                 "Assets/Tuvenna/Games/Cleaning/Background/hills-front-ipadhd.png"},
                std::nullopt,
                "hills-front"},
               {{"Assets/Tuvenna/Games/Cleaning/Sounds/wind.wav"}, std::nullopt, "wind", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.files.front() + (c.content ? " malformed" : " missing"));
    // Each fault is tried with both ways home, the back key twice and the dialog's Home button,
    // each time in a fresh app so that the log count starts anew.
    for (bool byKey : {false, true}) {
      Road road;
      auto& app = road.app;
      if (c.sound) {
        app.launch();
        // The sound file stays on disk and the audio backend is told to treat it as missing. That
        // needs a launched app, both for the backend and for the resource folder that makes up the
        // path.
        app.audio()->missing.insert(app.h().app().config().resourceDir + "/" + c.files.front());
      } else {
        road.launchWithChanged(c.files, c.content);
      }
      app.g().Director->animateBottomTo(game::kWashingScene);
      ASSERT_TRUE(app.reach(game::kWashingScene));
      app.h().advance(500);
      if (c.sound) {
        road.player = {&app.h(), static_cast<game::washing::WashingGame*>(road.shell()->game().get())};
        road.player.grab();  // the loop is asked for when the blower is held
        app.h().frames(2);
        road.player.letGo();
      }
      // Exactly one line, although the scene has been running for half a second: a fault logged on
      // each use would give more.
      EXPECT_EQ(app.logged(c.line), 1) << app.h().log().lines().size() << " lines";
      if (byKey) {
        app.h().pressKey("back");
        app.h().advance(600);
        app.h().pressKey("back");
      } else {
        ASSERT_TRUE(app.h().tapOn("back button"));
        app.h().advance(2500);
        road.press(*road.shell()->pauseDialog(), "Home");
      }
      EXPECT_TRUE(app.reach("Scenes.landing", 15000));
    }
  }
}

// The silhouettes stand at fixed shares of the screen, the unicorn at its middle at the
// interface scale: on both shapes of screen each silhouette's centre lies on her picture.
TEST(WashingRoad, EverySilhouetteLandsOnTheUnicorn) {
  for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Road road;
    auto& app = road.app;
    app.launch({.windowWidth = w, .windowHeight = h});
    app.g().Director->animateBottomTo(game::kWashingScene);
    ASSERT_TRUE(app.reach(game::kWashingScene));
    auto* washing = static_cast<game::washing::WashingGame*>(road.shell()->game().get());
    app.h().advance(600);
    // The tool is hidden because it could lie over her and change the pixels compared.
    washing->tool()->isVisible = false;
    // Only her own picture stays visible among the children, so dirt or drops can't pass for her.
    for (auto& item : washing->unicorn()->children()) item->isVisible = item == washing->unicorn()->unicornImage;
    const auto with = testing_support::shoot(app.h(), "pony/silhouettes-with");
    // The second shot differs from the first only by her picture, so a point where the two
    // disagree lies on it.
    washing->unicorn()->isVisible = false;
    const auto without = testing_support::shoot(app.h(), "pony/silhouettes-without");
    ASSERT_FALSE(with.empty() || without.empty());
    const engine::Rect screen = game::actualContent();
    for (const auto& item : game::washing::DressUp::items()) {
      // A design position is turned into a share of the screen: a designX of half kDesignWidth
      // lands at half the screen's width, whatever its shape.
      const engine::Point c =
          washing->localToContent(item.designX / game::washing::DressUp::kDesignWidth * screen.width(),
                                  item.designY / game::washing::DressUp::kDesignHeight * screen.height());
      // Colours within 10 of each other count as equal, which means she is not at that point.
      EXPECT_FALSE(testing_support::near(with.at(c), without.at(c), 10)) << item.frame << " misses her";
    }
  }
}

TEST(WashingRoad, Screenshots) {
  for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}}) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    Road road;
    auto& app = road.app;
    app.launch({.windowWidth = w, .windowHeight = h});
    app.g().Director->animateBottomTo(game::kGamesHubScene);
    ASSERT_TRUE(app.reach(game::kGamesHubScene));
    app.h().advance(500);
    EXPECT_TRUE(app.h().screenshot("pony/hub-" + size));
    ASSERT_TRUE(app.h().tapOn(std::string("card ") + game::kWashingScene));
    ASSERT_TRUE(app.reach(game::kWashingScene));
    auto& p = road.player;
    // Filled by hand, since this test goes through the hub itself and not through open().
    p = {&app.h(), static_cast<game::washing::WashingGame*>(road.shell()->game().get())};
    for (int stage = 1; stage <= 4; ++stage) {
      app.h().advance(500);
      p.grab();
      const auto kind = game::washing::WashingGame::stageInfo(stage).kind;
      for (int i = 0; i < 4; ++i) {
        const auto& items = p.game->unicorn()->items(kind);
        // Items vanish as they are treated, so the front one is a new target on each pass; once
        // none is left the tool is held over the unicorn instead.
        p.moveTo(p.toolFor(items.empty() ? p.unicornAt() : centreOf(*items.front())));
        app.h().advance(300);
      }
      // Taken before the stage is finished and with the tool still held, so the picture shows work
      // in progress.
      EXPECT_TRUE(app.h().screenshot("pony/washing-stage" + std::to_string(stage) + "-" + size));
      ASSERT_TRUE(p.scrubToEnd(800));
      p.letGo();
      // The next tool comes 700 ms after the release, so 720 is just past it.
      app.h().advance(720);
    }
    app.h().advance(1100);
    EXPECT_TRUE(app.h().screenshot("pony/washing-dress-up-" + size));
    ASSERT_TRUE(p.dressUp());
    // Counted from the third accessory: 1000 ms to the end of the dress-up, 2000 ms of lead-in,
    // then 900 ms into the finale.
    app.h().advance(1000 + 2000 + 900);
    EXPECT_TRUE(app.h().screenshot("pony/washing-finale-" + size));
    // The finale lasts 4500 ms, so 3600 of these finish it and the other 2400 leave time for the
    // completed dialog.
    app.h().advance(6000);
    EXPECT_TRUE(app.h().screenshot("pony/washing-completed-" + size));
  }
}

}  // namespace
