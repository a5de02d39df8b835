#pragma once
// How a scene comes in and how the one before it goes, as a function of progress.
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/display/object.h"

namespace engine {

enum class SceneEffect {
  None,
  Fade,                                         // the old fades out, then the new fades in
  CrossFade,                                    // both at once
  SlideDown, SlideUp, SlideLeft, SlideRight,    // the new pushes the old out in that direction
  FromTop, FromBottom, FromLeft, FromRight,     // the new moves in over the old, which stays
};

std::optional<SceneEffect> sceneEffectFromName(const std::string& name);

// Places the incoming and outgoing views (either may be null) at progress t in 0..1
// over a visible area of width w and height h. Progress 1 leaves the incoming view at
// rest; the outgoing one may end off screen or transparent.
void placeForTransition(SceneEffect effect, double t, double w, double h, DisplayObject* incoming,
                        DisplayObject* outgoing);

// Back at rest: origin, opaque.
void resetPlacement(DisplayObject& view);

}  // namespace engine
