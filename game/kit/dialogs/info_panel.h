#pragma once
// The info panel (`InfoPage`): a modal panel for grown-ups with three slides (about the
// maker, like or review, contact), chosen by a row of three tabs or by swiping. The
// review picture opens the review app's store page, the mail picture the mail window to
// the maker, the social picture the maker's social page. The close button raises
// onClose; the panel never removes itself. Every new panel starts on slide 1.
#include <array>
#include <memory>

#include "engine/core/signal.h"
#include "engine/display/container.h"
#include "engine/display/image.h"
#include "engine/display/object.h"
#include "game/kit/widgets/slider.h"

namespace engine {
class RectShape;
}

namespace game {

class InfoPage : public engine::Group {
 public:
  static constexpr int kSlides = 3;
  static constexpr double kVeilOpacity = 0.6, kTabSize = 34, kTabGap = 20, kTapSlop = 10, kJumpMs = 500;
  static constexpr const char* kArt = "common/Images/V2/Parents/";
  static constexpr const char* kTabNames[kSlides] = {"info", "heart", "like"};

  // The panel, shown, not yet inside any group.
  static std::shared_ptr<InfoPage> construct();

  engine::Signal<> onClose;

  int litTab() const { return lit_; }

  std::shared_ptr<engine::RectShape> veil;
  engine::GroupPtr panel, tabRow;
  std::shared_ptr<engine::Image> panelImage, closeButton;
  std::shared_ptr<engine::Container> clip;
  std::shared_ptr<Slider> slider;
  std::array<engine::GroupPtr, kSlides> slides;
  std::shared_ptr<engine::Image> reviewButton, mailButton, socialButton;
  struct Tab {
    engine::GroupPtr group;
    std::shared_ptr<engine::Image> on, off;
  };
  std::array<Tab, kSlides> tabs;
  double restX = 0, restY = 0;

 private:
  void build();
  void buildSlides();
  void buildTabs();
  void light(int tab);

  int lit_ = 0;
};

}  // namespace game
