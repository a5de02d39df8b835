// The running game and the race stand-in end to end in the whole app: the hub's second
// card, the pause dialog holding the race, a race run through real touches to its stars,
// Replay and Home; the race no card opens ends with no dialog; leaving in the finale; a
// missing sheet or tile still opens the scene; screenshots.
#include <gtest/gtest.h>

#include "game/pony/games_hub.h"
#include "game/pony/pony_shell.h"
#include "game/pony/running/racing.h"
#include "running_support.h"
#include "support/pony_road.h"

namespace {

using runningtest::centreOf;

// Drives whole-app races through one fixture that opens the scene, finds the live race and hands
// it to a driver that taps the lane buttons. A test launches the app first, then opens the scene,
// and only then may use the driver, whose harness and game pointers are filled on the way. The
// checks read the road, the race time and the shell's dialogs directly. Waits are milliseconds on
// the harness's clock, chosen to fall before or after a known moment of the race or its finale.
struct Road : testsupport::PonyRoad {
  runningtest::Driver driver;
  Road() : PonyRoad(game::kRunningScene) {}
  game::running::Running* game() {
    // Looked up afresh on each call, so after Replay this gives the new race, while driver.game
    // still holds the one open() found.
    auto* g = shell()->game().get();
    // Racing holds its race inside, so it is tried first and unwrapped. A game of some other type
    // gives null from the cast below, and open() then fails.
    if (auto* racing = dynamic_cast<game::running::Racing*>(g)) return racing->race().get();
    return dynamic_cast<game::running::Running*>(g);
  }
  bool open(bool viaHub = true) {
    driver.harness = &app.h();
    if (!reachScene(viaHub)) return false;
    driver.game = game();
    return driver.game != nullptr;
  }
};

TEST(RunningRoad, FromTheHubARaceToItsStarsWithAPauseThenReplayAndHome) {
  Road road;
  auto& app = road.app;
  app.launch();
  engine::rng().seed(11);
  ASSERT_TRUE(road.open());
  app.h().advance(2000);
  // The pause dialog holds the race; Resume lets it run on.
  ASSERT_TRUE(app.h().tapOn("back button"));
  EXPECT_TRUE(road.game()->isPaused());
  // Compared exactly below: a single step of the road during the pause would already change it.
  const double distance = road.game()->road()->distance();
  app.h().advance(20000);
  EXPECT_EQ(road.game()->road()->distance(), distance);
  road.press(*road.shell()->pauseDialog(), "Resume");
  EXPECT_FALSE(road.game()->isPaused());
  ASSERT_TRUE(road.driver.raceToFinish());
  ASSERT_TRUE(app.h().advanceUntil([&] { return road.shell()->completedDialog() != nullptr; }, 10000));
  const int stars = road.shell()->completedDialog()->stars();
  // The expected stars come from the measured race time, not from a fixed count: 54499 ms earns 3
  // and 54500 ms earns 2.
  EXPECT_EQ(stars, game::running::starsForRace(road.game()->raceMs()));
  EXPECT_LT(road.game()->raceMs(), 80000) << "the 20 s pause left out";
  app.h().advance(3000);
  // Kept only to compare addresses after Replay; nothing reads through it again.
  auto* first = road.game();
  road.press(*road.shell()->completedDialog(), "Replay");
  ASSERT_TRUE(app.reach(game::kRunningScene, 15000));
  ASSERT_TRUE(road.game());
  EXPECT_NE(road.game(), first);
  EXPECT_LT(road.game()->road()->distance(), 200);
  ASSERT_TRUE(app.h().tapOn("back button"));
  app.h().advance(2500);
  road.press(*road.shell()->pauseDialog(), "Home");
  EXPECT_TRUE(app.reach("Scenes.landing", 15000));
}

TEST(RunningRoad, TheRaceNoCardOpensEndsWithNoDialogAndLeadsHome) {
  Road road;
  // Swapped before open(), because the constructor has already chosen the other scene.
  road.scene = game::kRacingScene;
  auto& app = road.app;
  app.launch();
  ASSERT_TRUE(road.open(false));
  ASSERT_TRUE(road.driver.raceToFinish());
  // Longer than the 10000 ms the first test allows for the dialog, so its absence here is not mere
  // lateness.
  app.h().advance(12000);
  EXPECT_GE(road.game()->raceMs(), 0);
  EXPECT_FALSE(road.shell()->completedDialog());
  app.h().pressKey("back");
  app.h().advance(600);
  app.h().pressKey("back");
  EXPECT_TRUE(app.reach("Scenes.landing", 15000));
}

TEST(RunningRoad, LeavingDuringTheFinaleFiresNothingAfterwards) {
  Road road;
  auto& app = road.app;
  app.launch();
  ASSERT_TRUE(road.open(false));
  ASSERT_TRUE(road.driver.raceToFinish());
  app.h().advance(1800 + 2600);  // the fireworks have begun
  // Counted before leaving, so applause from a timer that outlived the scene would show as a
  // difference after the 8000 ms below.
  const int applause = app.plays("aplause");
  app.h().pressKey("back");
  app.h().advance(600);
  app.h().pressKey("back");
  ASSERT_TRUE(app.reach("Scenes.landing", 15000));
  app.h().advance(8000);
  EXPECT_EQ(app.current(), "Scenes.landing");
  EXPECT_EQ(app.plays("aplause"), applause);
  EXPECT_FALSE(app.h().find("running game"));
}

TEST(RunningRoad, AMissingSheetOrTileSaysSoOnceAndTheSceneStillLeadsHome) {
  const std::string folder = "Assets/Tuvenna/Games/Running/";
  // Without content the files are left out; with it they hold that text instead, here JSON cut off
  // inside its frames list. A picture's plain and -hd variants are listed together so that neither
  // can stand in for the other.
  const struct {
    std::vector<std::string> files;
    std::optional<std::string> content;
    const char* line;
  } cases[] = {{{folder + "Running.json"}, std::nullopt, "Running"},
               {{folder + "Running.json"}, "{ \"frames\": [", "Running"},
               {{folder + "road-node.png", folder + "road-node-hd.png"}, std::nullopt, "road-node"},
               {{folder + "background-pattern.png", folder + "background-pattern-hd.png"}, std::nullopt,
                "background-pattern"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.files.front() + (c.content ? " malformed" : " missing"));
    Road road;
    auto& app = road.app;
    road.launchWithChanged(c.files, c.content);
    ASSERT_TRUE(road.open(false));
    // A hop and two seconds of play make the scene draw what it lacks many times over, yet the log
    // must name it exactly once.
    road.driver.press(true);
    app.h().advance(2000);
    EXPECT_EQ(app.logged(c.line), 1) << app.h().log().lines().size() << " lines";
    EXPECT_TRUE(road.backKeysHome());
  }
}

TEST(RunningRoad, Screenshots) {
  for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}}) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    Road road;
    auto& app = road.app;
    app.launch({.windowWidth = w, .windowHeight = h});
    engine::rng().seed(5);
    ASSERT_TRUE(road.open());
    auto& d = road.driver;
    app.h().advance(4000);
    EXPECT_TRUE(app.h().screenshot("pony/running-at-speed-" + size));
    // Steering to the stars is what brings on the burst, so both flags are on here.
    ASSERT_TRUE(d.raceUntil([&] { return d.game->pony()->inBurst(); }, true, true, 40000));
    app.h().advance(600);
    EXPECT_TRUE(app.h().screenshot("pony/running-burst-" + size));
    // With both flags off the driver never changes lane, so the pony runs into whatever obstacle
    // lies in its way and is left unable to move.
    ASSERT_TRUE(d.raceUntil([&] { return !d.game->pony()->canMove(); }, false, false, 40000));
    app.h().advance(300);
    EXPECT_TRUE(app.h().screenshot("pony/running-dizzy-" + size));
    ASSERT_TRUE(d.raceToFinish());
    app.h().advance(1900);
    EXPECT_TRUE(app.h().screenshot("pony/running-finish-" + size));
    // 1900 + 3000 = 4900 ms after the finish, past the 4400 ms at which the finale test finds the
    // fireworks begun.
    app.h().advance(3000);
    EXPECT_TRUE(app.h().screenshot("pony/running-fireworks-" + size));
  }
}

}  // namespace
