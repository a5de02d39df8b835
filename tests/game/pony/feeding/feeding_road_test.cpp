// The feeding game in the whole app through real touches: the hub's first card, 46 right
// foods and a wrong one, a pause through the back button, the finale and three stars,
// Replay with a new food order and Home; bad input still opens the scene; screenshots.
#include <gtest/gtest.h>

#include "feeding_support.h"
#include "game/pony/games_hub.h"
#include "game/pony/pony_shell.h"
#include "support/pony_road.h"

namespace {

using feedingtest::centreOf;
using game::feeding::Feeding;

// Drives the whole app with the feeding scene as its goal. The cast in feeding() is unchecked, so
// call it only while the shell holds a feeding game, and fetch the pointer again after Replay,
// which puts another game in the shell.
struct Road : testsupport::PonyRoad {
  Road() : PonyRoad(game::kFeedingScene) {}
  Feeding* feeding() { return static_cast<Feeding*>(shell()->game().get()); }
};

TEST(FeedingRoad, FromTheHubCard46FoodsAPauseThreeStarsReplayAndHome) {
  Road road;
  auto& app = road.app;
  app.launch();
  // The clock is read as soon as the scene is reached, so the finale's time below leaves out the
  // way there through the hub.
  const double opened = [&] {
    EXPECT_TRUE(road.reachScene());
    return app.h().app().clock().now();
  }();
  ASSERT_TRUE(road.shell() && road.feeding());
  Feeding& g = *road.feeding();
  const std::string firstOrder = g.foodOrder();
  std::vector<int> heartsAt;
  for (int i = 1; i <= 46; ++i) {
    // Comparing the count before and after each press ties a hearts sound to the food that caused
    // it. The 150 ms step leaves the sound time to start before the second count.
    const int hearts = feedingtest::plays(app, "hearts");
    feedingtest::pressFood(app.h(), g, g.table()->getCurrentFoodName());
    app.h().advance(150);
    if (feedingtest::plays(app, "hearts") > hearts) heartsAt.push_back(i);
  }
  feedingtest::pressFood(app.h(), g, feedingtest::wrongFood(g));
  // The wrong food plays its one "no" and leaves the count at 46.
  EXPECT_EQ(g.eaten(), 46);
  EXPECT_EQ(heartsAt, (std::vector<int>{21, 31, 46}));
  EXPECT_EQ(feedingtest::plays(app, "no"), 1);
  // A 10 s pause through the back button.
  ASSERT_TRUE(app.h().tapOn("back button"));
  ASSERT_TRUE(road.shell()->pauseDialog());
  EXPECT_TRUE(g.isPaused());
  app.h().advance(10000);
  road.press(*road.shell()->pauseDialog(), "Resume");
  EXPECT_FALSE(g.isPaused());
  ASSERT_TRUE(app.h().advanceUntil([&] { return g.finaleStarted(); }, 70000));
  // The span includes the 10 s spent under the pause dialog. A finale earlier than 70 s would mean
  // that the game's time had run on while it was paused.
  const double finale = app.h().app().clock().now() - opened;
  EXPECT_GT(finale, 70000);
  EXPECT_LT(finale, 73000);
  ASSERT_TRUE(app.h().advanceUntil([&] { return road.shell()->completedDialog() != nullptr; }, 6000));
  EXPECT_EQ(road.shell()->completedDialog()->stars(), 3);
  app.h().advance(3000);
  road.press(*road.shell()->completedDialog(), "Replay");
  ASSERT_TRUE(app.reach(game::kFeedingScene, 15000));
  // From here g serves only for its address, because the shell now holds the game that Replay
  // built.
  ASSERT_NE(road.feeding(), &g);
  EXPECT_EQ(road.feeding()->eaten(), 0);
  // Another game shuffles its own order; some games draw the same one by chance.
  std::string order = road.feeding()->foodOrder();
  // Up to eight more games are built, stopping at the first whose order differs. The test fails
  // only if all of them repeat the first order.
  for (int k = 0; k < 8 && order == firstOrder; ++k) {
    auto other = Feeding::construct(1024, 768);
    order = other->foodOrder();
    other->clean();
  }
  EXPECT_NE(order, firstOrder);
  app.h().advance(600);
  ASSERT_TRUE(app.h().tapOn("back button"));
  app.h().advance(2500);
  road.press(*road.shell()->pauseDialog(), "Home");
  EXPECT_TRUE(app.reach("Scenes.landing", 15000));
}

// Each case removes files, or replaces their content when one is given, and names the text that
// must turn up in the log exactly once. The background is taken away in all three of its picture
// files, so that none of them can stand in for the others.
TEST(FeedingRoad, BadInputSaysSoOnceAndTheClockStillRunsAndBackLeadsHome) {
  const std::string sheet = "Assets/Tuvenna/Games/Feeding/Feeding", folder = "Assets/Tuvenna/Games/Feeding/";
  const struct {
    std::vector<std::string> files;
    std::optional<std::string> content;
    const char* line;
  } cases[] = {{{sheet + ".json"}, std::nullopt, "Feeding"},
               {{sheet + ".json"}, "{ \"frames\": [", "Feeding"},
               {{folder + "mask.jpg"}, std::nullopt, "mask.jpg"},
               {{folder + "Background.png", folder + "Background-hd.png", folder + "Background-ipadhd.png"},
                std::nullopt,
                "Background"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.files.front() + (c.content ? " malformed" : " missing"));
    Road road;
    auto& app = road.app;
    road.launchWithChanged(c.files, c.content);
    app.g().Director->animateBottomTo(game::kFeedingScene);
    ASSERT_TRUE(app.reach(game::kFeedingScene));
    const double hand = road.feeding()->clock()->hand()->rotation.get();
    app.h().advance(3100);
    // The hand's rotation falls as time passes, so a smaller value after 3.1 s shows it moving.
    EXPECT_LT(road.feeding()->clock()->hand()->rotation.get(), hand);  // the clock runs
    // The whole log is gathered only when the check fails, since gtest evaluates a streamed
    // message on failure alone.
    EXPECT_EQ(app.logged(c.line), 1) << [&] {
      std::string all;
      for (const auto& l : app.h().log().lines()) all += l + "\n";
      return all;
    }();
    EXPECT_TRUE(road.backKeysHome());
  }
}

TEST(FeedingRoad, Screenshots) {
  for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}}) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    Road road;
    auto& app = road.app;
    app.launch({.windowWidth = w, .windowHeight = h});
    app.g().Director->animateBottomTo(game::kFeedingScene);
    ASSERT_TRUE(app.reach(game::kFeedingScene));
    Feeding& g = *road.feeding();
    app.h().advance(700);
    EXPECT_TRUE(app.h().screenshot("pony/feeding-hint-" + size));
    app.h().advance(2500);
    // Twenty foods go in here and the next press is the 21st, the first that brings hearts, so the
    // picture after it shows them.
    for (int i = 0; i < 20; ++i) {
      feedingtest::pressFood(app.h(), g, g.table()->getCurrentFoodName());
      app.h().advance(100);
    }
    feedingtest::pressFood(app.h(), g, g.table()->getCurrentFoodName());
    app.h().advance(700);
    EXPECT_TRUE(app.h().screenshot("pony/feeding-chew-hearts-" + size));
    app.h().advance(2000);
    feedingtest::pressFood(app.h(), g, feedingtest::wrongFood(g));
    app.h().advance(200);
    EXPECT_TRUE(app.h().screenshot("pony/feeding-shake-" + size));
    // One frame is run after each setting so that the new progress is drawn before the picture is
    // taken. The names carry 100, 25 and 0.
    for (double p : {1.0, 0.25, 0.0}) {
      g.clock()->setTimeProgress(p);
      app.h().frames(1);
      EXPECT_TRUE(app.h().screenshot("pony/feeding-clock-" + std::to_string(int(p * 100)) + "-" + size));
    }
    ASSERT_TRUE(app.h().advanceUntil([&] { return road.shell()->completedDialog() != nullptr; }, 70000));
    app.h().advance(3000);
    EXPECT_TRUE(app.h().screenshot("pony/feeding-completed-" + size));
  }
}

}  // namespace
