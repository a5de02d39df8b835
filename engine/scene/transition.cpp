/*
 * Works out where two views stand at one moment of a scene change, from the effect, the progress
 * and the area's size. It keeps no state between calls: both views are reset and then placed anew,
 * so progress may also run backwards. Fades change only alpha; slides combine a direction with an
 * eased distance.
 */
#include "engine/scene/transition.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

// Starts fast and slows down: 0.5 gives 0.75, while 0 and 1 stay as they are.
double easeOutQuad(double t) { return t * (2 - t); }

struct Offset {
  double dx, dy;  // unit direction the incoming view travels
};

Offset travel(SceneEffect e) {
  switch (e) {
    case SceneEffect::SlideDown: case SceneEffect::FromTop: return {0, 1};
    case SceneEffect::SlideUp: case SceneEffect::FromBottom: return {0, -1};
    case SceneEffect::SlideLeft: case SceneEffect::FromRight: return {-1, 0};
    case SceneEffect::SlideRight: case SceneEffect::FromLeft: return {1, 0};
    default: return {0, 0};
  }
}

// For the other directional effects the old view stays put and the new one covers it.
bool pushesOld(SceneEffect e) {
  return e == SceneEffect::SlideDown || e == SceneEffect::SlideUp || e == SceneEffect::SlideLeft ||
         e == SceneEffect::SlideRight;
}

}  // namespace

std::optional<SceneEffect> sceneEffectFromName(const std::string& name) {
  static const std::map<std::string, SceneEffect> names = {
      {"none", SceneEffect::None},           {"fade", SceneEffect::Fade},
      {"crossFade", SceneEffect::CrossFade}, {"slideDown", SceneEffect::SlideDown},
      {"slideUp", SceneEffect::SlideUp},     {"slideLeft", SceneEffect::SlideLeft},
      {"slideRight", SceneEffect::SlideRight}, {"fromTop", SceneEffect::FromTop},
      {"fromBottom", SceneEffect::FromBottom}, {"fromLeft", SceneEffect::FromLeft},
      {"fromRight", SceneEffect::FromRight},
  };
  // Matches the exact spelling, case included.
  auto it = names.find(name);
  if (it == names.end()) return std::nullopt;
  return it->second;
}

void resetPlacement(DisplayObject& view) {
  view.x = 0;
  view.y = 0;
  view.setAlpha(1);
}

void placeForTransition(SceneEffect effect, double t, double w, double h, DisplayObject* incoming,
                        DisplayObject* outgoing) {
  t = std::clamp(t, 0.0, 1.0);
  if (incoming) resetPlacement(*incoming);
  if (outgoing) resetPlacement(*outgoing);
  switch (effect) {
    case SceneEffect::None:
      if (outgoing && t >= 1) outgoing->setAlpha(0);
      return;
    case SceneEffect::CrossFade:
      if (incoming) incoming->setAlpha(t);
      if (outgoing) outgoing->setAlpha(1 - t);
      return;
    case SceneEffect::Fade:
      // The old view fades out in the first half and the new one in during the second: at t = 0.5
      // both are at 0, at 0.75 the new one is at 0.5.
      if (incoming) incoming->setAlpha(std::max(0.0, 2 * t - 1));
      if (outgoing) outgoing->setAlpha(std::max(0.0, 1 - 2 * t));
      return;
    default: break;
  }
  Offset d = travel(effect);
  double e = easeOutQuad(t);
  // The incoming view starts one screen against its direction of travel.
  if (incoming) {
    // SlideLeft with w = 320 at t = 0.5: e is 0.75, so the new view is at 80 and the old one at
    // -240, still edge to edge.
    incoming->x = -d.dx * w * (1 - e);
    incoming->y = -d.dy * h * (1 - e);
  }
  if (outgoing && pushesOld(effect)) {
    outgoing->x = d.dx * w * e;
    outgoing->y = d.dy * h * e;
  }
}

}  // namespace engine
