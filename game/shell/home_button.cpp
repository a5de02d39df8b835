/*
 * Builds a sheet button whose touch listener hands the stored target and params to the navigator.
 */
#include "game/shell/home_button.h"

#include "engine/core/app.h"
#include "engine/input/events.h"
#include "game/kit/button.h"
#include "game/shell/globals.h"

namespace game {

engine::GroupPtr BackButton::construct(engine::Group& parent, const std::string& target, const SceneParams& params) {
  auto& g = globals();
  std::string frame = params.name.value_or("button-home");
  auto button = Button::constructFromSheet({.off = frame, .on = frame, .parent = &parent, .sc = 1});
  button->name = "home button";
  button->x = 10;
  button->y = g.app.config().contentHeight - button->height() - 5;
  // Both are captured by copy, because the listener runs long after the caller's references may
  // have gone.
  button->addTouchListener([target, params](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) globals().Director->animateTopTo(target, params);
    return false;
  });
  return button;
}

}  // namespace game
