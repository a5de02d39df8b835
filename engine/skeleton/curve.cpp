#include "engine/skeleton/curve.h"

#include <algorithm>

namespace engine {
namespace {

double bezier(double t, double p1, double p2) {
  double u = 1 - t;
  return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

}  // namespace

double Curve::apply(double f) const {
  f = std::clamp(f, 0.0, 1.0);
  switch (kind) {
    case Kind::Linear: return f;
    case Kind::Stepped: return f >= 1 ? 1 : 0;
    case Kind::Bezier: break;
  }
  // x(t) rises monotonically for control x in 0..1: bisection finds t for the time.
  double lo = 0, hi = 1, t = f;
  for (int i = 0; i < 40; ++i) {
    t = (lo + hi) / 2;
    (bezier(t, cx1, cx2) < f ? lo : hi) = t;
  }
  return bezier(t, cy1, cy2);
}

}  // namespace engine
