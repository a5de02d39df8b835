#pragma once
// The info scene, "common.scene-info" (reached with --scene only): the maker's other apps,
// a review page, an about page and a contact page in the slide view, paged by a bar of four
// tabs, two arrows and swipes; a tab or an arrow lights only when the slide view takes its
// jump. The home button and the back key slide left to the home scene through the scene
// manager (the navigator's records stay as they are).
#include <array>
#include <memory>

#include "engine/anim/frame_listeners.h"
#include "engine/display/image.h"
#include "game/services/game_scene.h"
#include "game/shell/info_pages.h"

namespace game {

class SlideView;

inline constexpr const char* kInfoScene = "common.scene-info";

class InfoScene : public GameScene {
 public:
  static constexpr int kPages = 4;
  static constexpr double kTabSize = 25, kTabStep = 35, kBarTop = 35, kArrowWidth = 15, kArrowHeight = 23,
                          kArrowGap = 8, kTapSlop = 15, kMoveMs = 400;
  static constexpr engine::Color kTabOnColor{1, 44 / 255.f, 0, 1};

  void create(engine::SceneEvent& e) override;
  void destroy(engine::SceneEvent& e) override;

  int currentPage() const { return current_; }
  const std::shared_ptr<SlideView>& slides() const { return slides_; }
  const InfoPages& pages() const { return pages_; }

 protected:
  void leaving(engine::SceneEvent& e) override;
  void left(engine::SceneEvent& e) override;
  void backPressed() override;

 private:
  struct Tab {
    engine::GroupPtr group;
    std::shared_ptr<engine::Image> back, icon;
  };
  void buildTabBar();
  void buildHomeButton();
  void turnOn(int page);
  void askFor(int page);
  void showSlide(int page);
  void goHome();

  InfoPages pages_;
  std::shared_ptr<SlideView> slides_;
  std::array<Tab, kPages> tabs_;
  std::shared_ptr<engine::Image> prev_, next_;
  engine::FrameListenerId barUpdate_ = 0;
  int current_ = 1, lit_ = 0;
};

}  // namespace game
