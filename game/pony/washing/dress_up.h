#pragma once
// The last washing stage: three accessories come one at a time on the corner panel and the
// child drags each onto its black silhouette on the unicorn, where it snaps as soon as its
// centre comes within 10 of the silhouette's. A miss says "wrong" and flies home; a
// touch the system cancels sends it home without a word. 1000 ms after the third is in
// place the stage raises onAccessoriesEnd.
#include <array>
#include <memory>
#include <string>

#include "engine/core/owner.h"
#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "game/kit/sheet_descriptor.h"

namespace engine {
struct TouchEvent;
}

namespace game::washing {

class DressUp : public engine::Group {
 public:
  static constexpr double kDesignWidth = 864, kDesignHeight = 486;
  static constexpr double kSnapDistance = 10, kNextMs = 1000, kPanelSize = 167.2;
  struct Item {
    const char* frame;
    double designX, designY;
    double homeDx, homeDy;  // beside the common waiting place
  };
  // In the order they come.
  static const std::array<Item, 3>& items();

  // Over a screen of w by h; the first accessory comes at once.
  static std::shared_ptr<DressUp> construct(const KitSheet& sheet, double w, double h, double globalScale,
                                                engine::OwnerToken owner);

  engine::Signal<> onAccessoriesEnd;

  struct Accessory {
    const Item* item = nullptr;
    std::shared_ptr<engine::Image> image, silhouette;
    engine::Point home;
    bool held = false, placed = false;
    int listener = 0;
  };
  const std::array<Accessory, 3>& accessories() const { return accessories_; }
  const std::shared_ptr<engine::Image>& panel() const { return panel_; }
  int broughtIn() const { return count_; }
  engine::Point panelHome() const { return {50, h_ - 50}; }
  engine::Point panelHidden() const { return {50 - 150, h_ - 50 + 150}; }

 private:
  void bringNext(double delayMs);
  void comeIn();
  bool onTouch(Accessory& a, engine::TouchEvent& e);
  void place(Accessory& a);
  void showPanel();
  void hidePanel();

  const KitSheet* sheet_ = nullptr;
  engine::OwnerToken owner_;
  double w_ = 0, h_ = 0;
  std::array<Accessory, 3> accessories_;
  std::shared_ptr<engine::Image> panel_;
  int count_ = 0;
};

}  // namespace game::washing
