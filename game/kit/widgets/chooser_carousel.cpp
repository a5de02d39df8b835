/*
 * Builds a Slider from ready-made pages, hangs it in the caller's view and may jump to an opening
 * page; when no slider results it returns null and leaves the view as it was.
 */
#include "game/kit/widgets/chooser_carousel.h"

namespace game {

std::shared_ptr<Slider> constructChooserCarousel(engine::Group& view, std::vector<engine::ObjectPtr> pages,
                                                 std::optional<int> page) {
  auto slider = Slider::construct({.images = std::move(pages),
                                   .slideTime = 500,
                                   .sensitivity = 40,
                                   .pagination_padding = 10,
                                   .pagination_top_padding = 20,
                                   .slideTopPadding = -20,
                                   .showNext = true});
  if (!slider) return nullptr;
  view.insert(slider);
  slider->y = -20;
  // A time of 0 shows the page without sliding through the earlier ones.
  if (page) slider->jumpToSlide(*page, 0);
  return slider;
}

}  // namespace game
