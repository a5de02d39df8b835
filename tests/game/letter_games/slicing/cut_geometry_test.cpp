// Where the marks of a swipe go: the trail's stars, the slice mark across a cut, the
// angle that turns the halves' masks.
#include "game/letter_games/slicing/cut_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Point;
using namespace game::slicing;

TEST(SlicingTrail, StarsRunEveryTwoUnitsFromTheNewPointBackToTheOldOne) {
  // 10 units to the left: i = 1, 3, 5, 7, 9 along the step (1, 0) back towards the old point.
  auto stars = trailStarCentres(Point{110, 50}, Point{100, 50});
  ASSERT_EQ(stars.size(), 5u);
  for (size_t k = 0; k < stars.size(); ++k) {
    EXPECT_DOUBLE_EQ(stars[k].x, 100 - 5 + (1 + 2.0 * k));
    EXPECT_DOUBLE_EQ(stars[k].y, 50 - 5);
  }
  // A diagonal move of 5 units rounds up to 5 steps: three stars.
  EXPECT_EQ(trailStarCentres(Point{3, 4}, Point{0, 0}).size(), 3u);
  EXPECT_EQ(trailStarCentres(Point{0, 0}, Point{0.5, 0}).size(), 1u);
  // The finger came down here: nothing; no point before: one star at the new point.
  EXPECT_TRUE(trailStarCentres(Point{7, 7}, Point{7, 7}).empty());
  auto lone = trailStarCentres(std::nullopt, Point{40, 60});
  ASSERT_EQ(lone.size(), 1u);
  EXPECT_DOUBLE_EQ(lone[0].x, 35);
  EXPECT_DOUBLE_EQ(lone[0].y, 55);
}

TEST(SlicingTrail, OnlyAMoveOfMoreThanThirtyUnitsSwishes) {
  EXPECT_FALSE(trailSwishes(Point{0, 0}, Point{30, 0}));
  EXPECT_TRUE(trailSwishes(Point{0, 0}, Point{30.2, 0}));  // rounds up to 31
  EXPECT_TRUE(trailSwishes(Point{0, 0}, Point{-40, 10}));
  EXPECT_FALSE(trailSwishes(std::nullopt, Point{500, 500}));
}

TEST(SlicingMark, LengthRotationAndStartOverEveryKindOfCut) {
  struct Case {
    const char* what;
    Point entry, swipe;
    double length, rotation;
    bool fromEntry;
  };
  const Case cases[] = {
      {"a resting finger", {100, 100}, {100, 100}, 70, 0, true},
      {"short, rightwards", {100, 100}, {130, 100}, 70, 0, true},
      {"leftwards: from the swipe point", {200, 100}, {100, 100}, 100, 0, false},
      {"long, clamped", {0, 0}, {300, 0}, 150, 0, true},
      {"shallow down-right", {100, 100}, {200, 150}, std::hypot(100, 50), std::atan(0.5) * 180 / M_PI, true},
      {"shallow up-left", {200, 150}, {100, 100}, std::hypot(100, 50), std::atan(0.5) * 180 / M_PI, false},
      {"steep, down-right from the swipe point above", {120, 200}, {100, 100}, std::hypot(20, 100),
       std::atan(5.0) * 180 / M_PI, false},
      {"steep, down-right from the entry above", {100, 100}, {120, 200}, std::hypot(20, 100),
       std::atan(5.0) * 180 / M_PI, true},
      {"straight down from the swipe point above", {100, 200}, {100, 100}, 100, 90, false},
      // Rotation −90 runs the mark upwards, so it starts below: from the swipe point.
      {"straight up from the entry above", {100, 100}, {100, 200}, 100, -90, false},
      // A steep cut leaning left: the mark runs up and right from the lower, left point.
      {"steep, down-left", {200, 100}, {180, 200}, std::hypot(20, 100), std::atan(-5.0) * 180 / M_PI, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MarkPlacement m = placeSliceMark(c.entry, c.swipe);
    EXPECT_NEAR(m.length, std::clamp(c.length, 70.0, 150.0), 1e-9);
    EXPECT_NEAR(m.rotation, c.rotation, 1e-9);
    const Point start = c.fromEntry ? c.entry : c.swipe, other = c.fromEntry ? c.swipe : c.entry;
    EXPECT_EQ(m.start.x, start.x);
    EXPECT_EQ(m.start.y, start.y);
    // Whichever way the cut went, the mark lies along it, towards the other point.
    const double r = m.rotation * M_PI / 180;
    EXPECT_GE((other.x - start.x) * std::cos(r) + (other.y - start.y) * std::sin(r), 0);
  }
}

TEST(SlicingMark, TheCutAngleLooksFromTheSwipePointBackToTheEntry) {
  EXPECT_DOUBLE_EQ(cutAngle({100, 0}, {0, 0}), 0);
  EXPECT_DOUBLE_EQ(cutAngle({0, 0}, {100, 0}), 180);
  EXPECT_DOUBLE_EQ(cutAngle({0, 100}, {0, 0}), 90);
  EXPECT_DOUBLE_EQ(cutAngle({0, 0}, {0, 100}), -90);
  EXPECT_NEAR(cutAngle({10, 10}, {0, 0}), 45, 1e-12);
}

}  // namespace
