/*
 * Turns a blend mode's name into its enum value by exact, case-sensitive comparison, so "add" is
 * found and "Add" gives nothing.
 */
#include "engine/gfx/blend_mode.h"

namespace engine {

std::optional<BlendMode> blendModeNamed(std::string_view name) {
  if (name == "normal") return BlendMode::Normal;
  if (name == "add") return BlendMode::Add;
  if (name == "multiply") return BlendMode::Multiply;
  if (name == "screen") return BlendMode::Screen;
  if (name == "srcIn") return BlendMode::SrcIn;
  if (name == "dstAtop") return BlendMode::DstAtop;
  return std::nullopt;
}

}  // namespace engine
