#pragma once
// The shadow-matching slide chooser ("Scenes.Shadow.main-menu"): a carousel of one page
// per slide, each a green frame round a thumbnail of the slide with all its silhouettes,
// clipped to a rounded window. A tap on a page (the finger ends less than 20 across from
// where it began) opens that slide; a longer swipe turns the page instead. Coming back
// from a slide it shows that slide's page at once. The home button (bottom left, sliding
// up) and the back key (sliding down) lead home.
#include <memory>
#include <vector>

#include "engine/display/object.h"
#include "game/kit/widgets/slider.h"
#include "game/letter_games/shadow_matching/shadow_scene_names.h"
#include "game/services/game_scene.h"

namespace game {

class SlideChooserScene : public GameScene {
 public:
  static constexpr double kTapSlop = 20;  // less than this across is a tap
  static constexpr double kFrameW = 297, kFrameH = 223;
  static constexpr double kThumbX = 6, kThumbY = 5, kThumbW = 282.09366, kThumbH = 211.57025;
  static constexpr double kClipX = 148.5, kClipY = 111.5, kClipScale = 0.57;
  static constexpr const char* kFrameImage = "Assets/Interface/slider-big-green.png";
  static constexpr const char* kClipImage = "Assets/jigsaw/Common/thumb-clip.png";

  void create(engine::SceneEvent& e) override;

  const std::shared_ptr<Slider>& slider() const { return slider_; }
  const std::vector<engine::GroupPtr>& pages() const { return pages_; }

 protected:
  void leaving(engine::SceneEvent& e) override;
  void backPressed() override;  // slides down home, unlike the home button

 private:
  engine::GroupPtr buildPage(int number);
  void open(int number);

  std::shared_ptr<Slider> slider_;
  std::vector<engine::GroupPtr> pages_;
};

}  // namespace game
