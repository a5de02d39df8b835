#pragma once
// The more-apps page, "Scenes.scene-more-apps": banners of the maker's other apps in the
// slide view with arrows and dots, one at a time, starting on the first; a tap on a banner
// opens that app's store page, a swipe steps on. The back button and the back key slide
// down to the scene the page was opened from. An empty banner list shows the page
// without a slide view.
#include <memory>

#include "game/services/game_scene.h"

namespace game {

class SlideView;

inline constexpr const char* kMoreAppsScene = "Scenes.scene-more-apps";

class MoreAppsScene : public GameScene {
 public:
  static constexpr double kBannerWidth = 614.4, kBannerHeight = 300, kBottomMargin = 70, kTapSlop = 10;
  static constexpr double kLogoWidth = 123, kLogoHeight = 51, kBackSize = 45;

  void create(engine::SceneEvent& e) override;
  const std::shared_ptr<SlideView>& slides() const { return slides_; }

 protected:
  void entered(engine::SceneEvent& e) override;
  void backPressed() override;

 private:
  void buildBannerSlides();
  void buildBackButton();
  void goBack();

  std::shared_ptr<SlideView> slides_;
};

}  // namespace game
