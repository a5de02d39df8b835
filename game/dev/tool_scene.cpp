/*
 * Stacks the backdrop, then whatever the given maker builds, then the home button, and runs the
 * tool's own leave callback, if it has one, as the scene goes.
 */
#include "game/dev/tool_scene.h"

#include "game/kit/widgets/backdrop.h"
#include "game/kit/widgets/home_button.h"

namespace game {

void ToolScene::create(engine::SceneEvent&) {
  view().insert(Background::construct());
  if (make_) tool_ = make_(view(), token());
  BackButton::construct(view(), [this] { homePressed(); });
}

void ToolScene::leaving(engine::SceneEvent&) {
  if (tool_.leave) tool_.leave();
}

}  // namespace game
