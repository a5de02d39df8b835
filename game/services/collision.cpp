/*
 * Compares content bounds, box with box or point with box. Missing, removed or empty objects
 * answer false before any coordinate is compared.
 */
#include "game/services/collision.h"

namespace game::Collision {
namespace {

// One box's lower edge lies within the other's range.
bool overlapOnAxis(double aMin, double aMax, double bMin, double bMax) {
  // Two ranges meet exactly when one starts within the other: 0..10 and 10..20 pass on the shared
  // edge, while 0..10 and 11..20 fail both halves.
  return (aMin <= bMin && bMin <= aMax) || (bMin <= aMin && aMin <= bMax);
}

}  // namespace

bool hasCollided(const engine::DisplayObject* a, const engine::DisplayObject* b) {
  if (!a || !b || a->removed() || b->removed()) return false;
  engine::Rect ra = a->contentBounds(), rb = b->contentBounds();
  if (ra.empty() || rb.empty()) return false;
  return overlapOnAxis(ra.xMin, ra.xMax, rb.xMin, rb.xMax) && overlapOnAxis(ra.yMin, ra.yMax, rb.yMin, rb.yMax);
}

bool hasCoordsCollided(const engine::DisplayObject* object, double x, double y) {
  if (!object || object->removed()) return false;
  engine::Rect r = object->contentBounds();
  if (r.empty()) return false;
  return r.xMin <= x && x <= r.xMax && r.yMin <= y && y <= r.yMax;
}

}  // namespace game::Collision
