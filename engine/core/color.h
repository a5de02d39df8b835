#pragma once
// Colours written as six hex digits ("ff8000", no "#"), as the game's data writes them.
#include <optional>
#include <string_view>

#include "engine/core/geometry.h"

namespace engine {

// The opaque colour of "rrggbb" (either case), or nothing for any other text.
std::optional<Color> colorFromHex(std::string_view hex);

}  // namespace engine
