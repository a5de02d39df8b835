#include "game/shell/home_button.h"

#include "engine/core/app.h"
#include "engine/input/events.h"
#include "game/shell/globals.h"
#include "game/shell/kit_standin.h"

namespace game {

engine::GroupPtr BackButton::construct(engine::Group& parent, const std::string& target, const SceneParams& params) {
  auto& g = globals();
  auto button = standin::sheetButton(&parent, params.name.value_or("button-home"), true);
  button->name = "home button";
  engine::Rect box = button->localBounds();
  button->x = 10 - box.xMin;
  button->y = g.app.config().contentHeight - box.height() - 5 - box.yMin;
  button->addTouchListener([target, params](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) globals().Director->animateTopTo(target, params);
    return false;
  });
  return button;
}

}  // namespace game
