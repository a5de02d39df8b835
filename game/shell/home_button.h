#pragma once
// The home button of the menu screens: a sheet button at the bottom left that slides up
// to its target on the end of any touch on it, however far the finger moved.
#include <string>

#include "engine/display/object.h"
#include "game/shell/scene_params.h"

namespace game {

struct BackButton {
  // Inserted into `parent`, its top-left corner at x 10, 5 units above the bottom edge.
  // The frame is params.name; the params travel on to the target. Callers pass `home` of
  // Director and params holding only name "button-home".
  static engine::GroupPtr construct(engine::Group& parent, const std::string& target, const SceneParams& params);
};

}  // namespace game
