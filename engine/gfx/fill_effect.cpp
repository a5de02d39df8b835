/*
 * Describes fill effects as a kind, six numbers and two colours, and packs them for the shaders.
 * The factory functions fix which slot holds which parameter, get() and set() reach the same slots
 * through Prop values, and effectUniforms() reads them back by kind. A change of slot order
 * therefore has to be made in both places, and a change of packing also in the shader text.
 */
#include "engine/gfx/fill_effect.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

FillEffect make(EffectKind kind, std::array<double, 6> params) {
  FillEffect e;
  e.kind = kind;
  e.params = params;
  return e;
}

// Relies on the six effect properties being consecutive in Prop, starting at Effect0. For other
// properties get() returns 0 and set() does nothing.
int slot(Prop p) {
  int i = int(p) - int(Prop::Effect0);
  return i >= 0 && i < 6 ? i : -1;
}

}  // namespace

FillEffect FillEffect::linearWipe(double dx, double dy, double smoothness, double progress) {
  return make(EffectKind::LinearWipe, {progress, smoothness, dx, dy, 0, 0});
}
FillEffect FillEffect::gaussianBlur(double sizeX, double sigmaX, double sizeY, double sigmaY) {
  return make(EffectKind::GaussianBlur, {sizeX, sigmaX, sizeY, sigmaY, 0, 0});
}
FillEffect FillEffect::horizontalBlur(double size, double sigma) {
  return make(EffectKind::HorizontalBlur, {size, sigma, 0, 0, 0, 0});
}
FillEffect FillEffect::verticalBlur(double size, double sigma) {
  return make(EffectKind::VerticalBlur, {size, sigma, 0, 0, 0, 0});
}
FillEffect FillEffect::radialGradient(Color inner, Color outer, double cx, double cy, double r0, double r1,
                                      double aspect) {
  FillEffect e = make(EffectKind::RadialGradient, {cx, cy, r0, r1, aspect, 0});
  e.color1 = inner;
  e.color2 = outer;
  return e;
}
FillEffect FillEffect::vignetteMask(double inner, double outer, double cx, double cy) {
  return make(EffectKind::VignetteMask, {inner, outer, cx, cy, 0, 0});
}

double FillEffect::get(Prop p) const {
  int i = slot(p);
  return i < 0 ? 0 : params[size_t(i)];
}

void FillEffect::set(Prop p, double v) {
  int i = slot(p);
  if (i >= 0) params[size_t(i)] = v;
}

EffectUniforms effectUniforms(const FillEffect& e, const Affine& world, const Rect& box) {
  EffectUniforms u;
  u.kind = e.kind;
  const auto& p = e.params;
  auto& v = u.values;
  double w = std::max(box.width(), 1e-9), h = std::max(box.height(), 1e-9);
  // Builds the map from the unit square to content and inverts it. A box from x = 10 to 30 under
  // an identity world puts content x = 15 at 0.25. The minimum size above keeps an empty box from
  // making the scale zero.
  u.contentToBox = (world * Affine::translate(box.xMin, box.yMin) * Affine::scale(w, h)).inverted();
  auto f = [](double d) { return float(d); };
  switch (e.kind) {
    case EffectKind::LinearWipe: {
      // Where each point lies along the direction, 0 at the first corner it meets and 1 at the last.
      double len = std::hypot(p[2], p[3]);
      // A zero direction falls back to left to right.
      double dx = len > 0 ? p[2] / len : 1, dy = len > 0 ? p[3] / len : 0;
      // The extremes of the unit square's corners along the direction. For (1, 1) they are 0 and
      // about 1.414, so the centre, at 0.707, lies at 0.5.
      double lo = std::min(0.0, dx) + std::min(0.0, dy), hi = std::max(0.0, dx) + std::max(0.0, dy);
      v[0] = {f(dx), f(dy), f(lo), f(std::max(hi - lo, 1e-6))};
      v[1] = {f(std::max(p[1], 0.0)), f(std::clamp(p[0], 0.0, 1.0)), 0, 0};
      break;
    }
    case EffectKind::GaussianBlur:
    case EffectKind::HorizontalBlur:
    case EffectKind::VerticalBlur: {
      bool across = e.kind != EffectKind::VerticalBlur, down = e.kind != EffectKind::HorizontalBlur;
      double sizeX = across ? p[0] : 0, sigmaX = across ? p[1] : 1;
      double sizeY = e.kind == EffectKind::GaussianBlur ? p[2] : down ? p[0] : 0;
      double sigmaY = e.kind == EffectKind::GaussianBlur ? p[3] : down ? p[1] : 1;
      // An axis without blur gets size 0, hence a single tap. Vertical blur of size 6 and sigma 2
      // packs as {0, 1, 6, 2}. The lower limit on sigma avoids a division by zero in the shader.
      v[0] = {f(std::max(sizeX, 0.0)), f(std::max(sigmaX, 1e-3)), f(std::max(sizeY, 0.0)), f(std::max(sigmaY, 1e-3))};
      break;
    }
    case EffectKind::RadialGradient:
      v[0] = {e.color1.r, e.color1.g, e.color1.b, e.color1.a};
      v[1] = {e.color2.r, e.color2.g, e.color2.b, e.color2.a};
      v[2] = {f(p[0]), f(p[1]), f(p[2]), f(p[3])};
      // An aspect of 0 or less counts as 1, which leaves x unscaled.
      v[3] = {f(p[4] > 0 ? p[4] : 1), 0, 0, 0};
      break;
    case EffectKind::VignetteMask:
      v[0] = {f(p[0]), f(p[1]), f(p[2]), f(p[3])};
      break;
  }
  return u;
}

}  // namespace engine
