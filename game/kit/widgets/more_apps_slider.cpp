/*
 * Sets the more-apps pictures, tag and reporting in the caller's options, builds an ordinary
 * Slider from them and moves its arrows inwards on certain phones.
 */
#include "game/kit/widgets/more_apps_slider.h"

#include <string>

#include "game/services/globals.h"

namespace game {

std::shared_ptr<Slider> MoreAppsSlider::construct(SliderOptions options) {
  const std::string art = kArt;
  // These fields are overwritten whatever the caller put in them; holdDragAfter below is filled
  // only when it was left unset.
  options.tweenTag = kTag;
  options.reportMoves = false;
  options.pictures = SliderOptions::Pictures{.currentDot = art + "pg-inactive.png",
                                             .otherDot = art + "pg-active.png",
                                             .prevArrow = art + "btn-prev.png",
                                             .nextArrow = art + "btn-next.png",
                                             .dotWidth = kDotWidth,
                                             .dotHeight = kDotHeight,
                                             .arrowWidth = kArrowWidth,
                                             .arrowHeight = kArrowHeight};
  // A drag that leaves a clipped page (the info panel's) still ends on the strip.
  if (!options.holdDragAfter) options.holdDragAfter = options.sensitivity;
  auto slider = Slider::construct(std::move(options));
  if (!slider) return nullptr;
  auto& g = globals();
  if (IsiPhone(g)) {
    // Possible only now that the slider has made its arrows; both go towards the middle, so a left
    // arrow at x 10 lands at 60.
    slider->leftArrow->x += kIPhoneInset;
    slider->rightArrow->x -= kIPhoneInset;
  }
  return slider;
}

}  // namespace game
