#pragma once
// The theme's jigsaw pictures, in the order the chooser shows them and the next-picture
// button walks them. Indexes are from 1.
#include <vector>

#include "engine/store/json_value.h"
#include "game/services/scene_params.h"

namespace game {

// The "jigsaw" list of a theme configuration; entries without a name are skipped, and a
// missing list gives no pictures.
std::vector<JigsawPicture> readJigsawPictures(const engine::JsonValue& themeConf);
// The running app's list; an empty one logs one console line.
std::vector<JigsawPicture> jigsawPictures();
// The picture after `index`, wrapping to 1 past the end (1 for an empty list).
int nextPictureIndex(int index, int count);
// The picture at `index`, or the first when out of range; nothing for an empty list.
const JigsawPicture* listedPicture(const std::vector<JigsawPicture>& pictures, int index);

}  // namespace game
