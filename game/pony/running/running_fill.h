#pragma once
// A rectangle of w by h at (0, 0) of `parent`, top-left anchored, tiled with a picture in
// tiles of tileW by tileH from its top-left corner. Without the picture (its loader has
// said so once) the rectangle stays, unfilled and hidden.
#include <memory>

#include "engine/display/shapes.h"

namespace game::running {

std::shared_ptr<engine::RectShape> tiledRect(engine::Group& parent, const char* image, double w, double h,
                                             double tileW, double tileH);

}  // namespace game::running
