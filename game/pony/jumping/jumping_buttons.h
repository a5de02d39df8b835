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

class HopButtons : public engine::Group {
 public:
  static constexpr double kEdge = 10, kBottom = 5, kIPhoneShift = 20, kIPhoneLift = 10;
  static constexpr double kAreaWidth = 1.5, kAreaHeight = 2;

  struct Button {
    std::shared_ptr<engine::Group> group;
    std::shared_ptr<engine::Image> image;
    std::shared_ptr<engine::RectShape> area;
  };

  // `press` hears 1 or 2; it answers whether it took the touch (a dead game does not).
  static std::shared_ptr<HopButtons> construct(const KitSheet& sheet, double w, double h,
                                               std::function<bool(int hops)> press, engine::OwnerToken owner);

  const Button& shortHop() const { return short_; }
  const Button& longHop() const { return long_; }

 private:
  Button short_, long_;
};

}  // namespace game::jumping
