// Which letter starts gliding, on which lane and from which side.
#include <gtest/gtest.h>

#include <set>

#include "game/letter_games/moving_shadows/glide_rules.h"

namespace {

TEST(GlideRules, TakesTheLowestFreeLane) {
  using Taken = std::array<bool, 3>;
  // Lanes are numbered from 1 while the array counts from 0, so a free slot 0 answers lane 1.
  EXPECT_EQ(game::lowestFreeLane(Taken{false, false, false}), 1);
  EXPECT_EQ(game::lowestFreeLane(Taken{true, false, false}), 2);
  // Lane 1 wins although it is the only free one, whereas a full set answers no lane at all rather
  // than a number out of range.
  EXPECT_EQ(game::lowestFreeLane(Taken{false, true, true}), 1);
  EXPECT_EQ(game::lowestFreeLane(Taken{true, true, false}), 3);
  EXPECT_EQ(game::lowestFreeLane(Taken{true, true, true}), std::nullopt);
}

TEST(GlideRules, DrawsALetterAtMostThreeTimesAndNeverOneAlreadyGliding) {
  struct Case {
    std::vector<std::string> candidates;
    std::set<std::string> gliding;
    // Each draw is a 1-based place in `candidates`: with A gliding, 1 hits A and is refused, then
    // 3 gives C, so two draws are made.
    std::vector<int> draws;  // what the generator answers, in turn
    std::optional<std::string> picked;
    int drawsMade;
  };
  const Case cases[] = {
      {{"A", "B", "C"}, {}, {2}, "B", 1},
      {{"A", "B", "C"}, {"A"}, {1, 3}, "C", 2},
      {{"A", "B", "C"}, {"A", "B"}, {1, 2, 3}, "C", 3},
      {{"A", "B", "C"}, {"A", "B"}, {1, 2, 1, 3}, std::nullopt, 3},  // three misses: nothing, though C is free
      {{"A", "B"}, {"A", "B"}, {1, 2, 1}, std::nullopt, 3},          // both left are gliding
      {{}, {}, {}, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    size_t next = 0;
    std::vector<std::pair<int, int>> ranges;
    const auto picked = game::pickShadowLetter(
        c.candidates, [&](const std::string& id) { return c.gliding.count(id) > 0; },
        [&](int a, int b) {
          ranges.emplace_back(a, b);
          // `at` throws once the listed draws run out, so a picker that draws too often fails here
          // instead of reading past the end.
          return c.draws.at(next++);
        });
    EXPECT_EQ(picked, c.picked) << c.candidates.size() << " candidates, " << c.gliding.size() << " gliding";
    EXPECT_EQ(int(ranges.size()), c.drawsMade);
    // A miss doesn't narrow the range: each draw spans the full list, both ends included. With no
    // candidates nothing may be drawn, so this loop has nothing to check.
    for (auto [a, b] : ranges) EXPECT_EQ(std::make_pair(a, b), std::make_pair(1, int(c.candidates.size())));
  }
}

TEST(GlideRules, FourRollsInTenGlideFromTheLeft) {
  int fromLeft = 0;
  for (int roll = 1; roll <= 10; ++roll) {
    // On a width of 800 the ends lie 100 left of the screen and 150 right of it, and both
    // directions share them.
    const game::GlidePath p = game::glidePath(roll, 800);
    if (roll < 5) {
      ++fromLeft;
      EXPECT_EQ(p.from, -100);
      EXPECT_EQ(p.to, 950);
      EXPECT_EQ(p.direction, -1);  // the trail on its left, behind it
    } else {
      EXPECT_EQ(p.from, 950);
      EXPECT_EQ(p.to, -100);
      EXPECT_EQ(p.direction, 1);
    }
  }
  EXPECT_EQ(fromLeft, 4);
}

}  // namespace
