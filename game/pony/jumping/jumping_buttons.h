#pragma once
// The two hop buttons at the bottom corners: one hop on the left, two on the right. Each
// also answers on an unseen area reaching up above it and towards the middle of the
// screen, so a small hand need not aim. A touch counts as it ends or is cancelled over
// the button, wherever it began.
#include <functional>
#include <memory>

#include "engine/core/owner.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "game/kit/sheet_descriptor.h"

namespace game::jumping {

// The frames and names of the left and right buttons.
struct HopButtonLooks {
  const char* leftFrame = "one_jump";
  const char* rightFrame = "two_jumps";
  const char* leftName = "one hop button";
  const char* rightName = "two hops button";
};

class HopButtons : public engine::Group {
 public:
  static constexpr double kEdge = 10, kBottom = 5, kIPhoneShift = 20, kIPhoneLift = 10;
  static constexpr double kAreaWidth = 1.5, kAreaHeight = 2;

  struct Button {
    std::shared_ptr<engine::Group> group;
    std::shared_ptr<engine::Image> image;
    std::shared_ptr<engine::RectShape> area;
  };

  // `press` hears 1 (left) or 2 (right); it answers whether it took the touch (a dead
  // game does not).
  static std::shared_ptr<HopButtons> construct(const KitSheet& sheet, double w, double h,
                                               std::function<bool(int hops)> press, engine::OwnerToken owner,
                                               const HopButtonLooks& looks = {});

  const Button& shortHop() const { return short_; }
  const Button& longHop() const { return long_; }

 private:
  Button short_, long_;
};

}  // namespace game::jumping
