#pragma once
// The jigsaw's picture chooser ("Scenes.Jigsaw.main-menu"): the theme's pictures one to a
// page in the carousel, each in a pink frame; a tap on one slides down to its board. The
// home button and the back key lead home; the gear opens the jigsaw's options. Coming
// back from the board, the params' index names the page shown first.
#include <memory>
#include <vector>

#include "engine/display/object.h"
#include "game/services/game_scene.h"
#include "game/services/scene_params.h"

namespace game {

class Slider;

class PictureChooser : public GameScene {
 public:
  // A touch that moved this far sideways is a swipe, not a choice.
  static constexpr double kTapSlack = 20;

  void create(engine::SceneEvent& e) override;
  const std::shared_ptr<Slider>& slider() const { return slider_; }

 protected:
  void entered(engine::SceneEvent& e) override;
  void leaving(engine::SceneEvent& e) override;
  void backPressed() override;

 private:
  engine::GroupPtr thumbnail(const JigsawPicture& picture, int index);
  void choose(const JigsawPicture& picture, int index);
  void openOptions();

  std::shared_ptr<Slider> slider_;
  engine::ObjectPtr options_;
  bool leaving_ = false;
};

}  // namespace game
