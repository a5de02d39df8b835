#pragma once
// The parents' page, "Scenes.scene-parents": four panels of artwork for grown-ups, one at
// a time, chosen by a bar of four tabs; invisible hot spots over the buttons the artwork
// draws write to the maker, open the rating page, the maker's apps and the social page;
// the consent button shows only where the advert library can offer the choice. The
// "Privacy policy" link shows the privacy page over it. Every visit starts on tab 1; the
// back button and the back key slide down home.
#include <array>
#include <memory>
#include <vector>

#include "engine/display/image.h"
#include "game/services/game_scene.h"

namespace game {

// A panel's artwork and how it is fitted: its content group is scaled so that its width
// is the screen's less the margin (the wide one above aspect ratio 1.8), its top edge's
// middle goes to (screen width / 2, top), or on "sq" screens it is centred and moved 20 down.
struct ParentsPanel {
  const char* tab;  // "info": images "info.png" and "info-on.png"
  const char* art;
  double w, h;
  double margin, wideMargin, top;
  double squareScale;  // a further scale on "sq" screens
};

inline constexpr std::array<ParentsPanel, 4> kParentsPanels{{
    {"info", "kids.png", 528, 239, 120, 270, 100, 1},
    {"heart", "review.png", 458, 179, 350, 450, 140, 1.25},
    {"plus", "store.png", 538, 199, 140, 310, 120, 1},
    {"more", "connect.png", 488, 175, 180, 300, 120, 1},
}};

class ParentsPage : public GameScene {
 public:
  static constexpr double kWideRatio = 1.8, kSquareDrop = 20;
  static constexpr double kBarWidth = 219, kBarHeight = 45, kBarBottom = 20, kTabSize = 33, kTabFirst = 25,
                          kTabStep = 56, kTabDrop = 22;
  static constexpr double kBackSize = 45, kLogoWidth = 184.5, kLogoHeight = 76.5, kLinkSize = 30, kLinkRight = 20;

  void create(engine::SceneEvent& e) override;
  int currentTab() const { return current_; }

 protected:
  void entered(engine::SceneEvent& e) override;
  // The back key: down to home (the stack pops the handler itself).
  void backPressed() override;

 private:
  struct Tab {
    std::shared_ptr<engine::Image> plain, on;
  };
  void buildPanels();
  engine::GroupPtr buildPanel(size_t index);
  void buildHotSpots(size_t index, engine::Group& content);
  void buildTabs();
  void buildBackButton();
  void buildPrivacyLink();
  void selectTab(int tab);
  void goHome();

  std::vector<engine::GroupPtr> panels_;
  std::vector<Tab> tabs_;
  int current_ = 1;
};

}  // namespace game
