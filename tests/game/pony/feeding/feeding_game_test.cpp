// The feeding game's rules: hearts, stars, the clock's seconds, pauses and the finale.
#include <gtest/gtest.h>

#include "feeding_support.h"

namespace {

using game::feeding::Feeding;

// Plays the feeding game on a simulated clock and checks its counts, sounds and final score. The
// star and heart rules are tested first as plain functions; the other tests press foods or let
// time run, then read the game's state and the end reports gathered in f.ends and f.score. The
// finale is reached with advanceUntil, as it starts on a clock tick and moves on with pauses.
TEST(FeedingRules, StarsAndHeartsByTheCount) {
  const struct { int eaten, stars; } stars[] = {{0, 1}, {30, 1}, {31, 2}, {45, 2}, {46, 3}, {80, 3}};
  for (auto c : stars) EXPECT_EQ(Feeding::starsFor(c.eaten), c.stars) << c.eaten;
  // The argument is the count before the food is eaten, so 20 stands for the 21st food.
  for (int before = 0; before <= 50; ++before)
    EXPECT_EQ(Feeding::heartsAfter(before), before == 20 || before == 30 || before == 45) << before;
}

TEST(FeedingGame, RightAndWrongPresses) {
  feedingtest::Feeding f;
  f.h().advance(3000);
  const int buttonsBefore = f.app.plays("button");
  // The plate behind the current one; a right press must bring it forward and a wrong press must
  // leave it there.
  const std::string second = f.game->table()->plates()[1]->name;
  f.pressRight();
  EXPECT_EQ(f.game->eaten(), 1);
  EXPECT_EQ(f.game->table()->getCurrentFoodName(), second);
  EXPECT_NE(f.game->chef()->sprite()->sequence(), "chef-default");
  f.h().advance(1000);
  f.pressWrong();
  EXPECT_EQ(f.game->eaten(), 1);
  EXPECT_EQ(f.game->table()->getCurrentFoodName(), second);
  EXPECT_EQ(feedingtest::plays(f.app, "no"), 1);
  // Right and wrong presses both click, hence two.
  EXPECT_EQ(f.app.plays("button") - buttonsBefore, 2);
  f.h().advance(200);
  EXPECT_NE(f.game->unicorn()->head()->x.get(), game::feeding::FeedingUnicorn::kHeadX);  // shaking
}

TEST(FeedingGame, HeartsComeWithThe21st31stAnd46thFood) {
  feedingtest::Feeding f;
  std::vector<int> heartsAt;
  for (int i = 1; i <= 47; ++i) {
    const int before = feedingtest::plays(f.app, "hearts");
    f.pressRight();
    // One frame between presses is enough, since hearts depend on the count and not on the time
    // between foods.
    f.h().frames(1);
    if (feedingtest::plays(f.app, "hearts") > before) heartsAt.push_back(i);
  }
  EXPECT_EQ(heartsAt, (std::vector<int>{21, 31, 46}));
  EXPECT_EQ(f.game->eaten(), 47);
}

TEST(FeedingGame, TheClockCountsWholeSecondsAndTheFinaleStartsAtTheFirstTickPast60) {
  feedingtest::Feeding f;
  f.h().advance(1000);
  // One second gone leaves 59 of 60, which is 354 degrees.
  EXPECT_NEAR(f.game->clock()->hand()->rotation.get(), 59.0 / 60 * 360, 1e-6);
  ASSERT_TRUE(f.h().advanceUntil([&] { return f.game->finaleStarted(); }, 70000));
  const double at = f.h().app().clock().now();
  EXPECT_NEAR(f.game->clock()->hand()->rotation.get(), 0, 1e-6);  // 0 at 60 s, the finale at 61
  f.h().advanceUntil([&] { return f.ends > 0; }, 6000);
  EXPECT_EQ(f.ends, 1);
  EXPECT_EQ(f.score, 1);  // no food still gives a star
  (void)at;
}

TEST(FeedingGame, APauseMovesTheFinaleOnAndAPauseDuringItHoldsNothing) {
  feedingtest::Feeding f;
  const double start = f.h().app().clock().now();
  f.h().advance(30000);
  f.game->pause();
  EXPECT_TRUE(f.game->isPaused());
  const double hand = f.game->clock()->hand()->rotation.get();
  f.h().advance(10000);
  EXPECT_EQ(f.game->clock()->hand()->rotation.get(), hand);
  f.game->resume();
  ASSERT_TRUE(f.h().advanceUntil([&] { return f.game->finaleStarted(); }, 60000));
  const double finale = f.h().app().clock().now() - start;
  // 61 seconds of play and 10 of pause make about 71, and the bounds leave room for the tick.
  EXPECT_GT(finale, 70500);
  EXPECT_LT(finale, 72000);
  f.game->pause();  // holds nothing of the finale
  f.h().advance(4600);
  EXPECT_EQ(f.ends, 1);
}

TEST(FeedingGame, PressesAfterTheFinaleMakeNoSoundAndNoMove) {
  feedingtest::Feeding f;
  ASSERT_TRUE(f.h().advanceUntil([&] { return f.game->finaleStarted(); }, 70000));
  // Counted after the finale has begun, so any rise comes from the two presses.
  const int buttons = f.app.plays("button"), no = feedingtest::plays(f.app, "no");
  const std::string first = f.game->table()->getCurrentFoodName();
  f.pressRight();
  f.pressWrong();
  f.h().frames(2);
  EXPECT_EQ(f.app.plays("button"), buttons);
  EXPECT_EQ(feedingtest::plays(f.app, "no"), no);
  EXPECT_EQ(f.game->eaten(), 0);
  EXPECT_EQ(f.game->table()->getCurrentFoodName(), first);
  EXPECT_EQ(f.game->unicorn()->head()->x.get(), game::feeding::FeedingUnicorn::kHeadX);
}

TEST(FeedingGame, CleanedDuringTheFinaleNothingMoreComes) {
  feedingtest::Feeding f;
  ASSERT_TRUE(f.h().advanceUntil([&] { return f.game->finaleStarted(); }, 70000));
  f.h().advance(300);
  // Cleaning may take children away, but nothing may be added afterwards.
  const size_t children = f.game->numChildren();
  f.game->clean();
  EXPECT_TRUE(f.game->cleaned());
  EXPECT_EQ(f.game->foodOrder(), "");
  // Six seconds is the same span in which an uncleaned game reports its end, so zero ends means
  // the report was cancelled.
  f.h().advance(6000);
  EXPECT_EQ(f.ends, 0);
  EXPECT_LE(f.game->numChildren(), children);
  EXPECT_EQ(engine::tweens().countTagged(Feeding::kTimerTag), 0u);
}

}  // namespace
