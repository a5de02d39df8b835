#pragma once
// Bounds tests of the action games, in content coordinates after every scale and move
// of the objects and their groups; edges count as inside.
#include "engine/display/object.h"

namespace game::Collision {

// False when either is missing.
bool hasCollided(const engine::DisplayObject* a, const engine::DisplayObject* b);
// False when the object is missing.
bool hasCoordsCollided(const engine::DisplayObject* object, double x, double y);

}  // namespace game::Collision
