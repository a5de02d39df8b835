/*
 * Draws the gradient as concentric rings of triangles, each ring in one flat opacity. `construct`
 * sets the size and a top-left anchor, and `draw` works out the centre and radii afresh from the
 * public fields, so changing those fields shows at the next draw.
 */
#include "game/kit/effects/vignette.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/gfx/canvas.h"

namespace game {
namespace {
constexpr int kRings = 12, kSegments = 64;
}

std::shared_ptr<Vignette> Vignette::construct(engine::Group* parent, double width, double height) {
  auto v = engine::makeIn<Vignette>(parent);
  v->w = width, v->h = height;
  v->anchorX = v->anchorY = 0;
  return v;
}

void Vignette::draw(engine::Canvas& canvas, const engine::Affine& world, float parentAlpha) const {
  const float a = parentAlpha * float(alpha());
  if (a <= 0) return;
  const engine::Rect box = localBounds();
  const double cx = (box.xMin + box.xMax) / 2, cy = (box.yMin + box.yMax) / 2;
  const double side = std::max(w, h), far = std::hypot(w, h);
  // The rings are circles that reach past the rectangle, so the clip gives the shape its straight
  // edges.
  canvas.pushClip(world, box);
  // Flat rings between the radii; the inner disc and the outer band are rings too.
  auto ring = [&](double r0, double r1, double opacity) {
    std::vector<engine::MeshVertex> v;
    std::vector<uint16_t> idx;
    // The last step repeats the first angle, giving 65 vertex pairs. The index loop can then read
    // the pair after segment 63 without wrapping.
    for (int s = 0; s <= kSegments; ++s) {
      const double t = 2 * std::numbers::pi * s / kSegments;
      const double c = std::cos(t), sn = std::sin(t);
      v.push_back({float(cx + r0 * c), float(cy + r0 * sn), 0, 0});
      v.push_back({float(cx + r1 * c), float(cy + r1 * sn), 0, 0});
    }
    for (int s = 0; s < kSegments; ++s) {
      const uint16_t i = uint16_t(2 * s);
      idx.insert(idx.end(), {i, uint16_t(i + 1), uint16_t(i + 2), uint16_t(i + 1), uint16_t(i + 3), uint16_t(i + 2)});
    }
    engine::Color c = color;
    c.a = float(opacity) * a * fill.a;
    canvas.drawTriangles(nullptr, world, v, idx, c);
  };
  const double r0 = innerRadius * side, r1 = outerRadius * side;
  ring(0, r0, innerAlpha);
  for (int k = 0; k < kRings; ++k) {
    // Each ring takes the opacity at its middle. With opacities 0.75 and 1, ring 0 gets about
    // 0.760 and ring 11 about 0.990.
    const double f = (k + 0.5) / kRings;
    ring(r0 + (r1 - r0) * k / kRings, r0 + (r1 - r0) * (k + 1) / kRings, innerAlpha + (outerAlpha - innerAlpha) * f);
  }
  // The full diagonal reaches beyond the corners from the centre; r1 + 1 keeps the band's outer
  // edge outside its inner one when r1 is larger still.
  ring(r1, std::max(far, r1 + 1), outerAlpha);
  canvas.popClip();
}

}  // namespace game
