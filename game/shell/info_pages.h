#pragma once
// The four pages of the info scene, in slide order: the maker's other apps as a scrolling
// column of banners with a grey bar that follows the scroll, a review page, an about page
// and a contact page, each picture with its touch areas. A touch area acts on a release
// less than 10 units across from its press; it hands every phase on to the slide view,
// so a swipe that starts on it still turns the page.
#include <memory>
#include <vector>

#include "engine/display/object.h"

namespace engine {
class RoundedRect;
class ScrollView;
}  // namespace engine

namespace game {

class SlideView;

inline constexpr const char* kInfoArt = "common/Images/scene-info/";

struct InfoPages {
  static constexpr double kBannerWidth = 204.8, kBannerHeight = 100, kBannerGap = 5, kColumnWidth = 206,
                          kColumnHeight = 350, kColumnTop = 75, kBarTravel = 620, kTapSlop = 10, kHandOff = 10;

  std::vector<engine::GroupPtr> pages;
  std::shared_ptr<engine::ScrollView> column;
  std::shared_ptr<engine::RoundedRect> bar;
  double bannersHeight = 0;  // the banner column's own height

  // Puts the bar's top at the column's top plus the scrolled distance times 620 over the
  // column's height.
  void placeBar() const;
};

// The pages' areas hand their touches to the slide view behind `slides` once it exists;
// their listeners belong to `owner`.
InfoPages buildInfoPages(std::shared_ptr<engine::Handle<SlideView>> slides, engine::OwnerToken owner);

}  // namespace game
