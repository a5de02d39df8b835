#pragma once
// How a keyframe moves on to the next one: straight, held until the next key, or along
// a cubic Bezier from (0, 0) to (1, 1) through two control points.
namespace engine {

struct Curve {
  enum class Kind { Linear, Stepped, Bezier } kind = Kind::Linear;
  double cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

  // The eased fraction for a fraction of the time between two keys (both 0..1).
  double apply(double fraction) const;
};

}  // namespace engine
