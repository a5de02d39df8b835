#pragma once
// The carousel of the more-apps page and the info panel: the kit's Slider with the
// differences of the more-apps kit. Pages are w by h when w is given (else the full
// content area); every move carries the tag "SliderTransition"; the dots and arrows are
// plain pictures (the current page's dot shows "pg-inactive", the others "pg-active"),
// the arrows anchored at the middle of their left edge, moved by nextAndPrevRepos and
// enlarged 1.25 times about that point, and 50 units further in on wide iPhone screens;
// onMoved is never raised. hideControls() leaves only swipes and jumps.
#include <memory>

#include "game/kit/widgets/slider.h"

namespace game {

struct MoreAppsSlider {
  static constexpr const char* kTag = "SliderTransition";
  static constexpr double kDotWidth = 13, kDotHeight = 15, kArrowWidth = 42, kArrowHeight = 47.5, kIPhoneInset = 50;
  static constexpr const char* kArt = "common/Images/V2/MoreApps/";

  // The carousel's own options; `pictures`, `tweenTag` and `reportMoves` are set here.
  static std::shared_ptr<Slider> construct(SliderOptions options);
};

}  // namespace game
