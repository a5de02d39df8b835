#pragma once
// One leaf on the unicorn's coat, and its flight when the blower takes it: it bobs up and
// down while it drifts 300 to the right, shrinks, fades and turns, then goes.
#include <memory>

#include "engine/core/owner.h"
#include "engine/display/image.h"
#include "game/kit/sheet_descriptor.h"

namespace game::washing {

struct Leaf {
  static constexpr double kDrift = 300, kBob = 10;
  // A random leaf frame, turned up to 90 degrees either way, scaled 0.7; not in a group.
  static std::shared_ptr<engine::Image> construct(const KitSheet& sheet);
  // Plays "leaf-detach" and starts the flight of 3 to 5 s; the leaf removes itself.
  static void fly(const std::shared_ptr<engine::Image>& leaf, engine::OwnerToken owner);
};

}  // namespace game::washing
