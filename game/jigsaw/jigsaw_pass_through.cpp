/*
 * Settles which picture is played next and leaves as soon as the scene is entered. Params holding
 * both index and picture are handed on unchanged; otherwise the list is searched by index, with 1
 * as the default, and an empty result leads to the menu.
 */
#include "game/jigsaw/jigsaw_pass_through.h"

#include "game/jigsaw/jigsaw_scene.h"
#include "game/jigsaw/picture_list.h"
#include "game/kit/widgets/backdrop.h"
#include "game/services/director.h"
#include "game/services/globals.h"

namespace game {

void JigsawPassThrough::create(engine::SceneEvent&) { view().insert(Background::construct()); }

void JigsawPassThrough::entered(engine::SceneEvent& e) {
  auto& g = globals();
  const auto* params = e.paramsAs<SceneParams>();
  SceneParams next;
  if (params && params->selected_object_index && params->selected_object_data) {
    next.selected_object_index = params->selected_object_index;
    next.selected_object_data = params->selected_object_data;
  } else {
    const auto pictures = jigsawPictures();
    const int index = params && params->selected_object_index ? *params->selected_object_index : 1;
    const JigsawPicture* picture = listedPicture(pictures, index);
    if (!picture) {
      g.Director->animateFadeTo(kJigsawMenuScene);
      return;
    }
    // Counted from the entry found, not the index asked for, so index and picture agree: the first
    // entry gives 0 + 1 = 1.
    next.selected_object_index = int(picture - pictures.data()) + 1;
    next.selected_object_data = *picture;
  }
  g.Director->animateFadeTo(kJigsawScene, next);
}

}  // namespace game
