#pragma once
// Where the marks of a swipe go: the trail of stars behind the finger, the dark slice
// mark across a cut letter, and the angle of the cut that turns the halves' masks.
// Points are in the game layer's units; angles in degrees, clockwise.
#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace game::slicing {

// Trail stars from the new point `to` back towards the point last reached, one every 2
// units (i = 1, 3, 5 ... up to the distance rounded up), each centred 5 up and left of
// the line. Without a last point one star; at the same point none.
std::vector<engine::Point> trailStarCentres(std::optional<engine::Point> from, engine::Point to);
// A move of more than 30 units swishes.
bool trailSwishes(std::optional<engine::Point> from, engine::Point to);

struct MarkPlacement {
  engine::Point start;  // the middle of the mark's left edge
  double length = 0;    // 70 to 150; the mark is 0.123 of it tall
  double rotation = 0;  // atan(dy / dx), −90 to 90; 0 when the points coincide
};
// The mark of a cut from the entry point to the swipe point: as long as the cut, held
// between 70 and 150, along the line through both points, starting from the one it then
// runs towards the other from.
MarkPlacement placeSliceMark(engine::Point entry, engine::Point swipe);

// The direction from the swipe point back to the entry point, atan2 in degrees: the
// first half's mask turns by it, the second's by it plus 180.
double cutAngle(engine::Point entry, engine::Point swipe);

}  // namespace game::slicing
