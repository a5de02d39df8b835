// The jumping game end to end in the whole app, through real touches on seeded tracks:
// the hub's third card, to the finish with no fall, one fall and its rescue, and three
// falls, the completed dialog's stars, Replay and Home; leaving in the finale; a missing
// sheet or sky picture still opens the scene; screenshots.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/pony/games_hub.h"
#include "game/pony/pony_shell.h"
#include "jumping_support.h"
#include "support/pony_road.h"

namespace {

using jumpingtest::centreOf;

// Joins the app's road with a player that taps the game's buttons. The player holds a plain
// pointer to the game, which open() sets and which must be set again after Replay.
struct Road : testsupport::PonyRoad {
  jumpingtest::Player player;
  Road() : PonyRoad(game::kJumpingScene) {}
  game::jumping::Jumping* game() { return static_cast<game::jumping::Jumping*>(shell()->game().get()); }
  // Returns false if the scene is not reached or holds no game. Pass false to go to the scene
  // without the hub.
  bool open(bool viaHub = true) {
    player.harness = &app.h();
    if (!reachScene(viaHub)) return false;
    player.game = game();
    return player.game != nullptr;
  }
  // The gaps of the track, in order.
  std::vector<int> gaps() {
    std::vector<int> out;
    const auto& p = game()->stage()->pattern();
    // A zero in the pattern is a gap. Fields are counted from 1, so index 2 is field 3, the same
    // numbering as currentField() and playToFinish() use.
    for (size_t i = 0; i < p.size(); ++i)
      if (p[i] == 0) out.push_back(int(i) + 1);
    return out;
  }
};

TEST(JumpingRoad, FromTheHubToTheFinishWithNoneOneOrThreeFallsThenReplayAndHome) {
  const struct {
    int falls;
    int stars;
  } cases[] = {{0, 3}, {1, 2}, {3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.falls);
    Road road;
    auto& app = road.app;
    app.launch();
    // The seed is set after launch and before the game is built, so each case draws the same track
    // on every run.
    engine::rng().seed(26 + uint32_t(c.falls));
    ASSERT_TRUE(road.open());
    const auto gaps = road.gaps();
    ASSERT_EQ(gaps.size(), 29u);
    // The pony is sent into the first gaps of the track, as many as the case has falls. With three
    // it never reaches the finish, so playToFinish returns false.
    std::vector<int> fallInto(gaps.begin(), gaps.begin() + c.falls);
    const bool reached = road.player.playToFinish(fallInto);
    EXPECT_EQ(reached, c.falls < 3);
    ASSERT_TRUE(app.h().advanceUntil([&] { return road.shell()->completedDialog() != nullptr; }, 8000));
    EXPECT_EQ(road.shell()->completedDialog()->stars(), c.stars);
    app.h().advance(3000);
    auto* first = road.game();
    road.press(*road.shell()->completedDialog(), "Replay");
    ASSERT_TRUE(app.reach(game::kJumpingScene, 15000));
    ASSERT_TRUE(road.game());
    EXPECT_NE(road.game(), first);
    EXPECT_EQ(road.game()->stage()->currentField(), 1);
    EXPECT_EQ(road.game()->lives()->getLivesCount(), 3);
    // The player still points at the old game and must be given the new one before it hops.
    road.player.game = road.game();
    // The fresh track is random, so the hop is chosen to avoid a fall: short if field 2 is a
    // stone, long to pass over it if it is a gap.
    road.player.hop(road.game()->stage()->stoneAt(2) ? 1 : 2);
    EXPECT_GT(road.game()->stage()->currentField(), 1) << "the fresh game takes hops";
    ASSERT_TRUE(app.h().tapOn("back button"));
    app.h().advance(2500);
    road.press(*road.shell()->pauseDialog(), "Home");
    EXPECT_TRUE(app.reach("Scenes.landing", 15000));
  }
}

// The hop sets the track scrolling just before the dialog opens. The stage must keep moving under
// it, as this game does not pause, unlike the feeding game.
TEST(JumpingRoad, TheGameGoesOnUnderThePauseDialog) {
  Road road;
  road.app.launch();
  ASSERT_TRUE(road.open(false));
  road.player.tapButton(road.game()->stage()->stoneAt(2) ? 1 : 2);
  ASSERT_TRUE(road.app.h().tapOn("back button"));
  const double x = road.game()->stage()->x.get();
  road.app.h().advance(600);
  EXPECT_NE(road.game()->stage()->x.get(), x) << "the track scrolls on";
  EXPECT_FALSE(road.game()->isPaused());
}

// The way out is tried both with two presses of the back key and with Home in the pause dialog.
TEST(JumpingRoad, LeavingDuringTheFinaleFiresNothingAfterwards) {
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey);
    Road road;
    auto& app = road.app;
    app.launch();
    engine::rng().seed(7);
    ASSERT_TRUE(road.open(false));
    ASSERT_TRUE(road.player.playToFinish());
    app.h().advance(2600);  // the fireworks have begun
    // The applause is counted once the fireworks have begun, so any later start would raise the
    // number.
    const int applause = app.plays("aplause");
    if (byKey) {
      app.h().pressKey("back");
      app.h().advance(600);
      app.h().pressKey("back");
    } else {
      ASSERT_TRUE(app.h().tapOn("back button"));
      app.h().advance(2500);
      road.press(*road.shell()->pauseDialog(), "Home");
    }
    ASSERT_TRUE(app.reach("Scenes.landing", 15000));
    // The finale would end about 6.5 s after the landing, so 8 s more is enough for a leftover
    // timer to fire and open the completed dialog.
    app.h().advance(8000);
    EXPECT_EQ(app.current(), "Scenes.landing");
    EXPECT_EQ(app.plays("aplause"), applause);
    EXPECT_FALSE(app.h().find("jumping game"));
    EXPECT_FALSE(app.h().find("completed dialog"));
  }
}

// Each case names the files to remove or spoil and the text that must be logged exactly once.
// Pictures are removed in each listed size so that no other size replaces them.
TEST(JumpingRoad, AMissingSheetOrSkyPictureSaysSoOnceAndTheSceneStillLeadsHome) {
  const std::string folder = "Assets/Tuvenna/Games/Jumping/";
  const struct {
    std::vector<std::string> files;
    std::optional<std::string> content;
    const char* line;
  } cases[] = {{{folder + "Jumping.json"}, std::nullopt, "Jumping"},
               {{folder + "Jumping.json"}, "{ \"frames\": [", "Jumping"},
               {{folder + "Jumping.png", folder + "Jumping-hd.png", folder + "Jumping-ipadhd.png"}, std::nullopt,
                "Jumping"},
               {{folder + "stars-pattern.png", folder + "stars-pattern-hd.png"}, std::nullopt, "stars-pattern"},
               {{folder + "background.png"}, std::nullopt, "background"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.files.front() + (c.content ? " malformed" : " missing"));
    Road road;
    auto& app = road.app;
    road.launchWithChanged(c.files, c.content);
    ASSERT_TRUE(road.open(false));
    // A hop is played before the log is counted, so a complaint repeated during play would be
    // noticed too.
    road.player.tapButton(1);
    app.h().advance(500);
    EXPECT_EQ(app.logged(c.line), 1) << app.h().log().lines().size() << " lines";
    EXPECT_TRUE(road.backKeysHome());
  }
}

TEST(JumpingRoad, Screenshots) {
  for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}}) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    Road road;
    auto& app = road.app;
    app.launch({.windowWidth = w, .windowHeight = h});
    // A fixed seed gives the same track, and so the same pictures, on each run.
    engine::rng().seed(3);
    ASSERT_TRUE(road.open());
    auto& p = road.player;
    app.h().advance(300);
    EXPECT_TRUE(app.h().screenshot("pony/jumping-start-" + size));
    p.tapButton(2);
    // The top of a long hop comes at 325 ms, so at 300 ms the pony is almost at its highest.
    app.h().advance(300);
    EXPECT_TRUE(app.h().screenshot("pony/jumping-mid-hop-" + size));
    app.h().advance(400);
    // Into the next gap, and the balloons on their way up.
    while (road.game()->stage()->stoneAt(road.game()->stage()->currentField() + 1)) p.hop(1);
    p.tapButton(1);
    app.h().advance(1000);
    EXPECT_TRUE(app.h().screenshot("pony/jumping-rescue-" + size));
    // The rescue is over less than 2 s after the fall is judged, so the buttons work again when
    // playToFinish starts.
    app.h().advance(1200);
    ASSERT_TRUE(p.playToFinish());
    // The dance begins about 1 s after the landing and the fireworks about 2 s after it, so the
    // pictures at 1.5 and 3 s catch one each.
    app.h().advance(1500);
    EXPECT_TRUE(app.h().screenshot("pony/jumping-dance-" + size));
    app.h().advance(1500);
    EXPECT_TRUE(app.h().screenshot("pony/jumping-fireworks-" + size));
  }
}

}  // namespace
