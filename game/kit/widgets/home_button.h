#pragma once
// The home button of the menu screens: a sheet button at the bottom left that slides up
// to its target on the end of any touch on it, however far the finger moved.
#include <functional>
#include <string>

#include "engine/display/object.h"
#include "game/services/scene_params.h"

namespace game {

struct BackButton {
  // Inserted into `parent`, its top-left corner at x 10, 5 units above the bottom edge.
  // The frame is params.name; the params travel on to the target. Callers pass `home` of
  // Director and params holding only name "button-home".
  static engine::GroupPtr construct(engine::Group& parent, const std::string& target, const SceneParams& params);
  // The same button doing `action` instead (a game's home button, which may go through
  // the advert break).
  static engine::GroupPtr construct(engine::Group& parent, std::function<void()> action,
                                    const std::string& frame = "button-home");
};

}  // namespace game
