#pragma once
// How an object's colours combine with what lies under it. "add", "multiply" and "screen"
// brighten or darken; "srcIn" keeps the source only where the target already has pixels,
// "dstAtop" keeps the target only where the source has pixels (both for render targets).
// Like any draw, a mode changes only the pixels its source covers.
#include <optional>
#include <string_view>

namespace engine {

enum class BlendMode { Normal, Add, Multiply, Screen, SrcIn, DstAtop };

// "normal", "add", "multiply", "screen", "srcIn", "dstAtop"; nothing for another name.
std::optional<BlendMode> blendModeNamed(std::string_view name);

}  // namespace engine
