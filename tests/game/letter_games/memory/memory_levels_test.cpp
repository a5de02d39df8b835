// The five levels, the level a visit plays, and how a grid is fitted to the screen.
#include <gtest/gtest.h>

#include <optional>

#include "game/letter_games/memory/memory_levels.h"

namespace {

TEST(MemoryLevels, TheTableOfFiveLevels) {
  const struct {
    int level, columns, rows;
    bool shuffle;
    std::optional<int> finishAt;
  } rows[] = {{1, 3, 2, false, {}}, {2, 4, 2, false, 6}, {3, 4, 2, false, {}}, {4, 4, 3, false, 10}, {5, 4, 3, true, {}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.level);
    const auto& l = game::memoryLevel(r.level);
    EXPECT_EQ(l.level, r.level);
    EXPECT_EQ(l.columns, r.columns);
    EXPECT_EQ(l.rows, r.rows);
    EXPECT_EQ(l.shuffleMode, r.shuffle);
    EXPECT_EQ(l.finishAt, r.finishAt);
  }
}

TEST(MemoryLevels, NoneOrOneBelowOnePlaysLevelOneAndAnyAboveFivePlaysFive) {
  const struct {
    std::optional<int> asked;
    int plays;
  } cases[] = {{{}, 1}, {1, 1}, {0, 1}, {-3, 1}, {3, 3}, {5, 5}, {6, 5}, {7, 5}, {1000, 5}};
  for (const auto& c : cases) EXPECT_EQ(game::currentMemoryLevel(c.asked), c.plays) << c.asked.value_or(-99);
}

TEST(MemoryLevels, AGridIsDrawnSevenTenthsOfTheScreenHighAndCentred) {
  // 4 by 3 boxes of 120.6 by 150.4, 10 apart, on an 800 by 480 screen: 336 high.
  const double w = 4 * 130.6 - 10, h = 3 * 160.4 - 10;
  const auto fit = game::fitGrid(w, h, {0, 0, 800, 480});
  EXPECT_NEAR(h * fit.scale, 336, 1e-9);
  EXPECT_NEAR(fit.x, (800 - w * fit.scale) / 2, 1e-9);
  EXPECT_NEAR(fit.y, 72, 1e-9);

  // One that would then be drawn wider than 0.9 of the screen keeps its own size.
  const auto wide = game::fitGrid(1100, h, {0, 0, 800, 480});
  EXPECT_EQ(wide.scale, 1);
  EXPECT_NEAR(wide.x, -150, 1e-9);
  EXPECT_NEAR(wide.y, (480 - h) / 2, 1e-9);
  // Just inside 0.9 of the width it is still scaled.
  EXPECT_NE(game::fitGrid(720 / (0.7 * 480 / h), h, {0, 0, 800, 480}).scale, 1);
}

}  // namespace
