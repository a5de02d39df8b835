#pragma once
// The memory game's five levels, and how a grid is fitted to the screen.
#include <optional>

#include "engine/core/geometry.h"

namespace game {

struct MemoryLevel {
  int level = 1;
  int columns = 3, rows = 2;
  bool shuffleMode = false;       // matched pairs vanish and other boxes trade places
  std::optional<int> finishAt;    // matched boxes that end the level; none: every box
};

inline constexpr int kMemoryLevelCount = 5;

// The level a visit plays: 1 when none is asked (or one below 1), 5 for any above 5.
int currentMemoryLevel(std::optional<int> asked);
// The row of the level table for a current level (1 to 5).
const MemoryLevel& memoryLevel(int level);

struct GridFit {
  double scale = 1;
  double x = 0, y = 0;  // the grid's top-left corner, centring it
};

// Drawn 0.7 of the screen high with the same scale across; a grid that would then be
// wider than 0.9 of the screen is drawn at its own size. Centred either way.
GridFit fitGrid(double gridWidth, double gridHeight, engine::Rect screen);

}  // namespace game
