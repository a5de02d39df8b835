#pragma once
// How far along the track the pony is: the fill shows from the left inside a window the
// width of the fraction, the finish flag at the right end and the unicorn's badge riding
// on the fill's end. It moves at once.
#include <memory>

#include "engine/display/container.h"
#include "engine/display/image.h"
#include "game/kit/sheet_descriptor.h"

namespace game::jumping {

class JumpingBar : public engine::Group {
 public:
  static constexpr double kFillX = 1.5, kFillY = 1, kMarkerTop = -14;
  static std::shared_ptr<JumpingBar> construct(const KitSheet& sheet);

  // f from 0 to 1; anything outside is held to it.
  void setPC(double f);

  double baseWidth() const { return base_->width(); }
  const std::shared_ptr<engine::Container>& window() const { return window_; }
  const std::shared_ptr<engine::Image>& marker() const { return marker_; }

 private:
  std::shared_ptr<engine::Image> base_, fill_, target_, marker_;
  std::shared_ptr<engine::Container> window_;
};

}  // namespace game::jumping
