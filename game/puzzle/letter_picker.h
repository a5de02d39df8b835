#pragma once
// The letter picker ("Scenes.Puzzle.main-menu"): the current alphabet as coloured
// silhouettes, five to a page of the kit's carousel (dots, arrows, swipes); a tap opens
// the letter's puzzle. It reopens on the page of the letter last tapped, for the rest of
// the run.
#include <vector>

#include "game/services/game_scene.h"
#include "game/kit/widgets/slider.h"
#include "game/puzzle/picker_pages.h"

namespace game {

class LetterPicker : public GameScene {
 public:
  static constexpr double kSwipe = 40;      // units a swipe must travel to page
  static constexpr double kSlideMs = 500;

  void create(engine::SceneEvent& e) override;

  int page() const { return slider_ ? slider_->currentPage() : 1; }
  const std::shared_ptr<Slider>& slider() const { return slider_; }

 protected:
  void leaving(engine::SceneEvent& e) override;
  void backPressed() override;  // slides down to home

 private:
  engine::GroupPtr buildPage(int page, const std::vector<PickerLetter>& letters);
  void squeeze(int page, bool towardsNextPage);
  void open(const PickerLetter& letter);

  std::shared_ptr<Slider> slider_;
  std::vector<engine::GroupPtr> pages_;
  std::vector<std::vector<std::pair<engine::ObjectPtr, int>>> silhouettes_;  // per page: image, column
  bool leaving_ = false;
};

}  // namespace game
