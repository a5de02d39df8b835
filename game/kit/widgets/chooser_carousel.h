#pragma once
// The carousel of a game's picture chooser: a page a picture, its neighbours peeking in,
// dots below, 20 above the middle of the view.
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/object.h"
#include "game/kit/widgets/slider.h"

namespace game {

// Into `view`, showing `page` (from 1) at once when one is given; nothing without pages
// (the slider says why).
std::shared_ptr<Slider> constructChooserCarousel(engine::Group& view, std::vector<engine::ObjectPtr> pages,
                                                 std::optional<int> page);

}  // namespace game
