/*
 * Lays the backdrop first, then lets the supplied builder, if set, add its components.
 */
#include "game/dev/jigsaw_settings.h"

#include "game/kit/screen_area.h"
#include "game/kit/widgets/backdrop.h"

namespace game {

void JigsawSettingsScene::create(engine::SceneEvent&) {
  view().insert(Background::construct());
  if (bench_.build) bench_.build(view(), actualContent());
}

}  // namespace game
