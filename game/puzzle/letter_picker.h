#pragma once
// The letter picker ("Scenes.Puzzle.main-menu"): the current alphabet as coloured
// silhouettes, five to a page; a tap opens the letter's puzzle, a swipe pages. It reopens
// on the page of the letter last tapped, for the rest of the run.
#include <optional>
#include <vector>

#include "engine/scene/scene.h"
#include "game/puzzle/picker_pages.h"

namespace game {

class LetterPicker : public engine::Scene {
 public:
  static constexpr double kSwipe = 40;      // units a swipe must travel to page
  static constexpr double kSlideMs = 500;

  void create(engine::SceneEvent& e) override;
  void show(engine::SceneEvent& e) override;

  int page() const { return page_; }
  // The page of the letter last tapped in the picker, for the run; unset at start.
  static std::optional<int>& rememberedPage();

 private:
  void buildPage(int page, const std::vector<PickerLetter>& letters);
  void goToPage(int page, double ms);
  void squeeze(int page, bool towardsNextPage);
  void open(const PickerLetter& letter);
  bool onSwipe(const engine::TouchEvent& e);

  engine::GroupPtr strip_;                // the pages side by side
  std::vector<engine::GroupPtr> pages_;
  std::vector<std::vector<std::pair<engine::ObjectPtr, int>>> silhouettes_;  // per page: image, column
  int page_ = 1;
  bool leaving_ = false;
};

}  // namespace game
