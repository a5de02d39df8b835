/*
 * Draws a group's children in a chosen blend mode by setting it on the canvas around the ordinary
 * group drawing.
 */
#include "game/kit/effects/blend_group.h"

namespace game {

std::shared_ptr<BlendGroup> BlendGroup::construct(engine::Group* parent, engine::BlendMode mode) {
  auto g = engine::makeIn<BlendGroup>(parent);
  g->mode = mode;
  return g;
}

void BlendGroup::draw(engine::Canvas& canvas, const engine::Affine& world, float parentAlpha) const {
  const engine::BlendMode before = canvas.blendMode();
  canvas.setBlendMode(mode);
  Group::draw(canvas, world, parentAlpha);
  // Restores the mode found on entry, so whatever is drawn next, including the rest of an
  // enclosing BlendGroup, keeps its own.
  canvas.setBlendMode(before);
}

// Matching is exact and case-sensitive; any other name, even an empty one, gives Normal.
engine::BlendMode blendModeNamed(std::string_view name) {
  if (name == "add") return engine::BlendMode::Add;
  if (name == "multiply") return engine::BlendMode::Multiply;
  if (name == "screen") return engine::BlendMode::Screen;
  return engine::BlendMode::Normal;
}

}  // namespace game
