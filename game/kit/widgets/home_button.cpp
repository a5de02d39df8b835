/*
 * Places a sheet button by the bottom left corner and runs a stored action when a touch on it
 * ends; the overload taking a scene wraps the Director call in such an action and passes it to the
 * other.
 */
#include "game/kit/widgets/home_button.h"

#include "engine/core/app.h"
#include "engine/input/events.h"
#include "game/kit/widgets/button.h"
#include "game/services/globals.h"

namespace game {

engine::GroupPtr BackButton::construct(engine::Group& parent, const std::string& target, const SceneParams& params) {
  return construct(
      parent, [target, params] { globals().Director->animateTopTo(target, params); }, params.name.value_or("button-home"));
}

engine::GroupPtr BackButton::construct(engine::Group& parent, std::function<void()> action, const std::string& frame) {
  auto& g = globals();
  auto button = Button::constructFromSheet({.off = frame, .on = frame, .parent = &parent, .sc = 1});
  button->name = "home button";
  button->x = 10;
  // With a content height of 320 and a button 40 high, y is 275.
  button->y = g.app.config().contentHeight - button->height() - 5;
  button->addTouchListener([action = std::move(action)](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) action();
    return false;
  });
  return button;
}

}  // namespace game
