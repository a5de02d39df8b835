#pragma once
// A rectangle filled with one colour whose opacity grows from the centre outwards: a
// radial gradient, inner opacity up to `innerRadius`, outer opacity from `outerRadius`
// (radii as fractions of the longer side, on a circle). Hit-testable over its area.
#include <memory>

#include "engine/display/object.h"

namespace game {

class Vignette : public engine::DisplayObject {
 public:
  static std::shared_ptr<Vignette> construct(engine::Group* parent, double width, double height);
  double w = 0, h = 0;
  engine::Color color{0, 0, 0, 1};
  double innerAlpha = 0.75, outerAlpha = 1;
  double innerRadius = 0.5, outerRadius = 0.75;

  engine::Rect selfBounds() const override { return {0, 0, w, h}; }
  double width() const override { return w; }
  double height() const override { return h; }
  void draw(engine::Canvas& canvas, const engine::Affine& world, float parentAlpha) const override;
};

}  // namespace game
