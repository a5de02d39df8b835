#pragma once
// A group whose children are drawn with one blend mode ("add" glows, "multiply" shades).
#include <memory>

#include "engine/display/object.h"
#include "engine/gfx/canvas.h"

namespace game {

class BlendGroup : public engine::Group {
 public:
  static std::shared_ptr<BlendGroup> construct(engine::Group* parent, engine::BlendMode mode);
  engine::BlendMode mode = engine::BlendMode::Normal;
  void draw(engine::Canvas& canvas, const engine::Affine& world, float parentAlpha) const override;
};

// "add", "multiply", "screen"; anything else blends normally.
engine::BlendMode blendModeNamed(std::string_view name);

}  // namespace game
