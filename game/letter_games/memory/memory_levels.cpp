/*
 * Holds the table of levels, brings a requested level into its range, and works out the scale and
 * corner that centre a grid on the screen.
 */
#include "game/letter_games/memory/memory_levels.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// Rows must stay in level order, because memoryLevel finds them by index, level - 1.
const std::array<MemoryLevel, kMemoryLevelCount> kLevels{{
    {.level = 1, .columns = 3, .rows = 2},
    {.level = 2, .columns = 4, .rows = 2, .finishAt = 6},  // one pair withheld
    {.level = 3, .columns = 4, .rows = 2},
    {.level = 4, .columns = 4, .rows = 3, .finishAt = 10},  // one pair withheld
    {.level = 5, .columns = 4, .rows = 3, .shuffleMode = true},
}};

}  // namespace

int currentMemoryLevel(std::optional<int> asked) { return std::clamp(asked.value_or(1), 1, kMemoryLevelCount); }

const MemoryLevel& memoryLevel(int level) { return kLevels[size_t(currentMemoryLevel(level) - 1)]; }

GridFit fitGrid(double gridWidth, double gridHeight, engine::Rect screen) {
  GridFit fit;
  const double w = screen.width(), h = screen.height();
  // A grid 381.8 by 310.8 on a 480 by 320 screen gets 224 / 310.8, about 0.72, and starts near x =
  // 102. A height of zero keeps scale 1.
  if (gridHeight > 0) fit.scale = 0.7 * h / gridHeight;
  if (gridWidth * fit.scale > 0.9 * w) fit.scale = 1;
  fit.x = screen.xMin + (w - gridWidth * fit.scale) / 2;
  fit.y = screen.yMin + (h - gridHeight * fit.scale) / 2;
  return fit;
}

}  // namespace game
