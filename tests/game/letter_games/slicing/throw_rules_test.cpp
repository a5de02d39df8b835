// The arithmetic of the throws: timings, the factor over the app's clock, the kind of
// each throw, the launch that is the same for every mass, and the stars at the end.
#include "game/letter_games/slicing/throw_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace game::slicing;

TEST(SlicingThrowRules, DelaysAreWholeSecondTenthsAndLaterOnesShrinkWithTheFactor) {
  EXPECT_DOUBLE_EQ(firstThrowDelayMs(10), 1000);
  EXPECT_DOUBLE_EQ(firstThrowDelayMs(23), 2300);
  EXPECT_DOUBLE_EQ(firstThrowDelayMs(30), 3000);
  struct Case {
    int roll;
    double factor, ms;
  };
  for (const Case& c : {Case{10, 1, 1000}, Case{50, 1, 5000}, Case{37, 1, 3700}, Case{50, 1.25, 4000},
                        Case{30, 1.5, 2000}, Case{35, 1.75, 2000}}) {
    SCOPED_TRACE(c.roll);
    EXPECT_NEAR(nextThrowDelayMs(c.roll, c.factor), c.ms, 1e-9);
  }
}

TEST(SlicingThrowRules, TheFactorFollowsTheAppClockInSixtiethsAndNeverFallsBack) {
  struct Case {
    double clockMs, before, after;
  };
  const Case cases[] = {
      {0, 1, 1},
      {50000, 1, 1},            // exactly 3000 sixtieths: not above
      {50000 + 17, 1, 1.25},    // 3001
      {99999, 1, 1.25},
      {100000, 1.25, 1.25},     // 6000
      {100017, 1, 1.5},
      {150000, 1.5, 1.5},       // 9000
      {150017, 1, 1.75},
      {10 * 60 * 1000, 1, 1.75},
      {1000, 1.5, 1.5},         // below 3000 the factor keeps what it had
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clockMs);
    EXPECT_DOUBLE_EQ(updatedThrowFactor(c.clockMs, c.before), c.after);
  }
}

TEST(SlicingThrowRules, AnAnimalFromTheFourthThrowOnHalfTheTimeAndAlwaysOnTheNinth) {
  struct Case {
    int since, roll;
    bool animal;
  };
  const Case cases[] = {
      {0, 1, false}, {2, 1, false}, {2, 5, false},  // too soon whatever the roll
      {3, 5, true},  {3, 6, false}, {7, 1, true},   {7, 10, false},
      {8, 10, true}, {8, 6, true},                  // the eighth since the last is one always
      {9, 6, false}, {9, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.since) + " " + std::to_string(c.roll));
    EXPECT_EQ(throwsAnimal(c.since, c.roll), c.animal);
  }
}

TEST(SlicingThrowRules, PowerAndLaunchSpeedDoNotDependOnTheMass) {
  EXPECT_DOUBLE_EQ(throwPower(10, 1), 1.1);
  EXPECT_DOUBLE_EQ(throwPower(100, 1), 2);
  EXPECT_DOUBLE_EQ(throwPower(100, 1.75), 3.5);
  for (double mass : {0.5, 3.0, 40.0}) {
    SCOPED_TRACE(mass);
    const engine::Point i = throwImpulse(mass, 10, -27, 2);
    EXPECT_NEAR(i.x / mass, 0.5 * 10 * (2 - 1), 1e-12);  // m/s
    EXPECT_NEAR(i.y / mass, 0.4 * -27 * 2, 1e-12);
    const engine::Point h = halfImpulse(mass, -6, -9);
    EXPECT_NEAR(h.x / mass, -1.5, 1e-12);
    EXPECT_NEAR(h.y / mass, -2.25, 1e-12);
  }
}

TEST(SlicingThrowRules, StarsComeAtTenAndTwentyCutLetters) {
  const std::pair<int, int> cases[] = {{0, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {75, 3}};
  for (auto [cut, stars] : cases) EXPECT_EQ(starsFor(cut), stars) << cut;
}

}  // namespace
