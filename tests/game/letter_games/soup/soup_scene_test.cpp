// The letter soup's scene: its back button leaves once, through the advert break when
// one is ready, the back key goes straight home, and leaving at any moment ends every
// wait, bubble and move the game started.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/frame_listeners.h"
#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "game/services/leave_game.h"
#include "soup_run.h"

namespace {

using soup_test::SoupRun;

// Each case plays the soup scene on a simulated clock, leaves it at a chosen moment and compares
// counts taken before with what stands afterwards. SoupRun holds the app and the lists of asked
// and eaten letters that the checks read. The helpers tell the ways out apart: count tallies one
// call name in the advert fake's record, and homeViewYDuringMove catches home while it is still
// sliding up. Order matters: the opening wait has to pass before a tap counts, and the counts have
// to be taken before the key is pressed.
int count(const std::vector<std::string>& calls, const std::string& what) {
  return int(std::count(calls.begin(), calls.end(), what));
}

// Where home's view stands a little into the move: below the screen when it comes up.
double homeViewYDuringMove(SoupRun& run) {
  // 150 ms lands inside the move. Without a home scene the result is 0, so the callers' check for
  // more than 0 fails instead of crashing.
  run.app.h().advance(150);
  auto* home = run.app.h().scenes().scene("Scenes.landing");
  return home ? home->view().y.get() : 0.0;
}

TEST(SoupScene, TheBackButtonLeavesOnceThroughTheAdvertBreakWhenOneIsReadyElseSlidingUp) {
  for (bool ready : {true, false}) {
    SCOPED_TRACE(ready);
    SoupRun run;
    auto& g = run.open({.fakeAds = ready});
    if (ready) {
      EXPECT_EQ(count(run.app.fakeAds()->calls(), "loadInterstitial"), 1);  // the scene asked for one
    }
    run.run(2100);  // past the first wait, which swallows touches
    ASSERT_EQ(g.ads->hasInterstitial(), ready);
    ASSERT_TRUE(run.app.h().tapOn("back button"));
    // The second tap still hits the button, but must not start a second leave; the single
    // showInterstitial counted below depends on that.
    ASSERT_TRUE(run.app.h().tapOn("back button"));
    if (ready) {
      run.app.h().frames(2);
      EXPECT_EQ(run.app.h().scenes().overlayName(), game::kAdvertBreakScene);
    } else {
      EXPECT_GT(homeViewYDuringMove(run), 0);
    }
    ASSERT_TRUE(run.app.reach("Scenes.landing"));
    // Three more seconds give a second leave, or a late question, time to show itself.
    run.app.h().advance(3000);
    EXPECT_EQ(run.app.current(), "Scenes.landing");
    if (ready) {
      EXPECT_EQ(count(run.app.fakeAds()->calls(), "showInterstitial"), 1);
    }
    EXPECT_EQ(run.asked.size(), 1u);
    EXPECT_TRUE(run.app.h().log().lines().empty()) << run.app.h().log().lines().front();
  }
}

TEST(SoupScene, TheBackKeyGoesStraightHomeEvenWithAnAdvertReady) {
  SoupRun run;
  auto& g = run.open({.fakeAds = true});
  run.run(2100);
  ASSERT_TRUE(g.ads->hasInterstitial());
  run.app.h().pressKey("back");
  run.app.h().frames(2);
  EXPECT_TRUE(run.app.h().scenes().overlayName().empty());
  EXPECT_GT(homeViewYDuringMove(run), 0);
  ASSERT_TRUE(run.app.reach("Scenes.landing"));
  EXPECT_EQ(count(run.app.fakeAds()->calls(), "showInterstitial"), 0);
}

TEST(SoupScene, LeavingAtAnyMomentEndsEveryWaitBubbleAndMoveOfTheGame) {
  struct Case {
    const char* when;
    double ms;        // after the scene was built
    bool eating;      // the asked letter tapped first
  } cases[] = {{"before the book", 500, false},   {"before the first question", 1500, false},
               {"as the first question is due", 1800, false},
               {"in a question", 2500, false},     {"as the spoon eats", 2600, true},
               {"in the cheer's wait", 7300, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    SoupRun run;
    auto& g = run.open();
    // Token and handle are taken while the scene lives, because afterwards they are asked whether
    // it has ended.
    const engine::OwnerToken show = run.scene()->token();
    engine::Handle<game::SoupGame> game(run.scene()->game());
    if (c.eating) {
      run.run(2100);
      // Another letter may cover the asked one and take its tap, so time runs on in 50 ms steps
      // until it is frontmost.
      auto target = run.letter(*run.game().asked());
      while (!soup_test::frontmost(run.app.h(), *target)) run.run(50);
      run.tap(*target);
    }
    // c.ms counts from the build, so time already spent comes off: a tap at 2100 in the 2600 case
    // leaves 500 ms to run.
    run.run(c.ms - (run.now() - run.builtAt));
    // Something must be in flight here, or the zero counts after leaving would prove nothing.
    EXPECT_GT(engine::tweens().countOwnedBy(show), 0u);
    const size_t asked = run.asked.size(), eaten = run.eaten.size();
    const int pops = run.app.plays("bubble-pop"), shows = run.app.plays("Show");
    run.app.h().pressKey("back");
    ASSERT_TRUE(run.app.reach("Scenes.landing"));
    run.app.h().frames(1);
    EXPECT_EQ(run.app.plays("bubble-pop"), pops);  // no question opened on the way out
    EXPECT_EQ(run.app.plays("Show"), shows);
    EXPECT_FALSE(show.alive());
    EXPECT_EQ(engine::tweens().countOwnedBy(show), 0u);
    EXPECT_EQ(engine::timers().countOwnedBy(show), 0u);
    EXPECT_EQ(engine::frameListeners().countOwnedBy(show), 0u);
    EXPECT_TRUE(g.Overlay->global_overlays().empty());
    // A wait that outlived the scene would fire within these eight seconds and add to asked or
    // eaten.
    run.app.h().advance(8000);
    EXPECT_FALSE(game.alive());
    EXPECT_EQ(run.asked.size(), asked);
    EXPECT_EQ(run.eaten.size(), eaten);
    // This counts the tweens of the whole app, not just those owned by the show.
    EXPECT_EQ(engine::tweens().count(), 0u);
    EXPECT_EQ(run.app.current(), "Scenes.landing");
    // Home takes touches: nothing of the soup blocks them.
    EXPECT_TRUE(run.app.h().tapOn("card Scenes.Soup.Soup"));
    ASSERT_TRUE(run.app.reach(game::kSoupScene));
    EXPECT_TRUE(run.app.h().log().lines().empty()) << run.app.h().log().lines().front();
  }
}

TEST(SoupScene, EachVisitBuildsANewBowlWithANewOrderOfSpots) {
  SoupRun run;
  run.open();
  run.app.h().settle();
  // Read before leaving, since after the second visit run.bowl() gives the new bowl.
  const auto first = run.bowl().spots();
  run.app.h().pressKey("back");
  ASSERT_TRUE(run.app.reach("Scenes.landing"));
  run.app.g().Director->animateBottomTo(game::kSoupScene);
  ASSERT_TRUE(run.app.reach(game::kSoupScene));
  const auto second = run.bowl().spots();
  ASSERT_EQ(first.size(), second.size());
  bool differ = false;
  // One changed coordinate is enough. The sizes were asserted equal first, which keeps the index
  // valid for both lists.
  for (size_t i = 0; i < first.size(); ++i) differ |= first[i].x != second[i].x || first[i].y != second[i].y;
  EXPECT_TRUE(differ);
}

}  // namespace
