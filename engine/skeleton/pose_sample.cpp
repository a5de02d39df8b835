/*
 * Evaluates an animation at one time without touching a skeleton. sampleAnimation sizes the result
 * for the whole rig and asks valueAt for channels that blend and heldAt for those that switch.
 * What the animation does not key stays unset, so a caller can tell it from a key of zero. Both
 * lookups need keys sorted by time.
 */
#include "engine/skeleton/pose_sample.h"

#include <algorithm>

namespace engine {
namespace {

double lerp(double a, double b, double f) { return a + (b - a) * f; }
Point lerp(Point a, Point b, double f) { return {lerp(a.x, b.x, f), lerp(a.y, b.y, f)}; }

// The key in force at `time`: the last one not after it, eased towards the next.
template <class V>
std::optional<V> valueAt(const std::vector<Keyframe<V>>& keys, double time) {
  if (keys.empty()) return std::nullopt;
  if (time <= keys.front().time) return keys.front().value;
  // The early returns leave a time after the first key, so next - 1 exists.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](double t, auto& k) { return t < k.time; });
  if (next == keys.end()) return keys.back().value;
  auto& key = *(next - 1);
  double span = next->time - key.time;
  // Keys of 10 at 1 s and 20 at 3 s give fraction 0.25 at 1.5 s, so 12.5 on a linear curve.
  return lerp(key.value, next->value, key.curve.apply(span > 0 ? (time - key.time) / span : 1));
}

// Held values (attachments, draw orders) switch at their key's time.
template <class V>
const V* heldAt(const std::vector<Keyframe<V>>& keys, double time) {
  // Unlike valueAt, nothing applies before the first key: the setup or a lower track shows until
  // then.
  if (keys.empty() || time < keys.front().time) return nullptr;
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](double t, auto& k) { return t < k.time; });
  return &(next - 1)->value;
}

}  // namespace

PoseSample sampleAnimation(const Animation& animation, const SkeletonData& data, double time) {
  PoseSample s;
  s.bones.resize(data.bones.size());
  s.attachments.resize(data.slots.size());
  for (auto& tl : animation.bones) {
    BoneSample& b = s.bones[tl.bone];
    if (auto v = valueAt(tl.translate, time)) b.translate = v;
    if (auto v = valueAt(tl.rotate, time)) b.rotate = v;
    if (auto v = valueAt(tl.scale, time)) b.scale = v;
  }
  for (auto& tl : animation.slots)
    if (auto* name = heldAt(tl.attachment, time)) s.attachments[tl.slot] = *name;
  if (auto* order = heldAt(animation.drawOrder, time)) s.drawOrder = *order;
  return s;
}

}  // namespace engine
