#pragma once
// What stands on the road in one segment: a star to catch, an obstacle to dodge, or the
// finish line.
#include "engine/display/object.h"

namespace game::running {

enum class ElementKind { Star, Obstacle, Finish };

struct RoadElement {
  ElementKind kind;
  engine::ObjectPtr object;
  int lane = 2;
};

}  // namespace game::running
