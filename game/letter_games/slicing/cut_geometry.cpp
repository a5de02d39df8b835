#include "game/letter_games/slicing/cut_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::slicing {
namespace {

constexpr double kDegrees = 180 / std::numbers::pi;
constexpr double kStarOffset = 5;

// The rounded-up distance and the step from `to` back to `from` (none: one still step).
int steps(std::optional<engine::Point> from, engine::Point to, engine::Point& step) {
  if (!from) {
    step = {0, 0};
    return 1;
  }
  const double dx = from->x - to.x, dy = from->y - to.y;
  const int n = int(std::ceil(std::hypot(dx, dy)));
  step = n > 0 ? engine::Point{dx / n, dy / n} : engine::Point{0, 0};
  return n;
}

}  // namespace

std::vector<engine::Point> trailStarCentres(std::optional<engine::Point> from, engine::Point to) {
  engine::Point s;
  const int n = steps(from, to, s);
  std::vector<engine::Point> out;
  for (int i = 1; i <= n; i += 2) out.push_back({to.x - kStarOffset + i * s.x, to.y - kStarOffset + i * s.y});
  return out;
}

bool trailSwishes(std::optional<engine::Point> from, engine::Point to) {
  engine::Point s;
  return steps(from, to, s) > 30;
}

MarkPlacement placeSliceMark(engine::Point entry, engine::Point swipe) {
  const double dx = entry.x - swipe.x, dy = entry.y - swipe.y;
  MarkPlacement m;
  m.length = std::clamp(std::hypot(dx, dy), 70.0, 150.0);
  if (dx == 0 && dy == 0) {
    m.start = entry;
    return m;
  }
  m.rotation = dx == 0 ? (dy > 0 ? 90 : -90) : std::atan(dy / dx) * kDegrees;
  // The mark runs along its rotation (rightwards, or straight down or up), so it starts
  // from the point whose partner lies that way: the left one, or for an upright cut the
  // one the rotation points away from.
  const double ux = std::cos(m.rotation / kDegrees), uy = std::sin(m.rotation / kDegrees);
  const bool fromEntry = (swipe.x - entry.x) * ux + (swipe.y - entry.y) * uy >= 0;
  m.start = fromEntry ? entry : swipe;
  return m;
}

double cutAngle(engine::Point entry, engine::Point swipe) {
  return std::atan2(entry.y - swipe.y, entry.x - swipe.x) * kDegrees;
}

}  // namespace game::slicing
