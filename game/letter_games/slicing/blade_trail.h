#pragma once
// The glowing trail a swipe leaves: small additive stars from the finger's new point back
// to the one it last reached, each fading, shrinking and turning away over 300 ms. A long
// fast move swishes.
#include <optional>

#include "engine/core/geometry.h"
#include "engine/display/object.h"

namespace game::slicing {

inline constexpr const char* kTrailStar = "common/Images/star.png";
inline constexpr double kTrailStarSize = 10, kTrailMs = 300;

// Draws the trail from `from` (none: the finger just came down) to `to`, both in the
// layer's units, into `layer`; plays "blade4" once at a time on a move of more than 30.
void drawBladeTrail(engine::Group& layer, std::optional<engine::Point> from, engine::Point to);

}  // namespace game::slicing
