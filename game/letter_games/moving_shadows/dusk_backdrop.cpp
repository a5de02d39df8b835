/*
 * Builds a group with a single picture enlarged to cover the screen, using the shared backdrop's
 * picture when its own does not load.
 */
#include "game/letter_games/moving_shadows/dusk_backdrop.h"

#include <algorithm>

#include "engine/display/image.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/backdrop.h"
#include "game/services/theme_paths.h"

namespace game {

engine::GroupPtr DuskBackdrop::construct() {
  auto group = engine::Group::construct();
  group->name = "dusk backdrop";
  const engine::Rect area = actualContent();
  // The larger ratio wins, so neither side falls short, and 1.0 prevents shrinking: an area 1405
  // by 576 gives 1.25, a picture of 1405 by 720.
  const double scale = std::max({1.0, area.width() / kWidth, area.height() / kHeight});
  auto image = engine::Image::construct(group.get(), movingShadowsImage("bg.png"), kWidth * scale, kHeight * scale);
  if (!image->loaded()) {
    // The shared backdrop will do (the loader has logged the missing file).
    image->removeSelf();
    image = engine::Image::construct(group.get(), Background::kImage, kWidth * scale, kHeight * scale);
  }
  // Set after the fallback, so whichever picture was kept is anchored at its top left.
  image->anchorX = image->anchorY = 0;
  return group;
}

}  // namespace game
