#pragma once
// The meadow behind the unicorn: the sky stretched over the screen, the hills scaled to
// its width and standing 50 below its bottom edge, and flowers and shrubs that keep their
// size in the bottom corners.
#include "engine/display/object.h"

namespace game::washing {

struct WashingBackdrop {
  static constexpr double kHillsWidth = 1705, kHillsHeight = 884;
  static constexpr double kDistantWidth = 641, kDistantHeight = 336;
  static constexpr double kDistantX = 250, kDistantY = -634;  // in the hills' own units
  // A new group for a screen of w by h.
  static engine::GroupPtr construct(double w, double h);
};

}  // namespace game::washing
