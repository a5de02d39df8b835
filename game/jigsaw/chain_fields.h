#pragma once
// The fields the tween chains write on the object they move, kept as the object's own:
// `isShaking`, the busy flag (missing reads as false), and `ay`, the vertical anchor the
// object had before a chain anchored it at its bottom edge. They go with the object: once
// it is freed nothing of them is left, and an object made later starts without them.
#include <cstddef>
#include <optional>

#include "engine/display/object.h"

namespace game {

bool isShaking(const engine::DisplayObject& object);
void setShaking(engine::DisplayObject& object, bool busy);

std::optional<double> storedAnchorY(const engine::DisplayObject& object);  // `ay`
void storeAnchorY(engine::DisplayObject& object, double ay);

// How many objects still carry fields (those freed are no longer counted).
size_t objectsWithChainFields();

}  // namespace game
