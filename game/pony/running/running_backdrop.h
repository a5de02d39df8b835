#pragma once
// The sky behind the road, standing still, and a strip of hills over it that the road
// drags along at a quarter of its own pace.
#include <memory>

#include "engine/core/owner.h"
#include "engine/display/shapes.h"

namespace game::running {

class RunningBackdrop : public engine::Group {
 public:
  static constexpr double kTileWidth = 512, kStripHeight = 512, kGlideMs = 300;
  static std::shared_ptr<RunningBackdrop> construct(double w, double h, double length, engine::OwnerToken owner);

  // The strip becomes twice as tall as `height`.
  void setHillHeight(double height);
  void moveTo(double x);
  void animatedMoveTo(double x);
  const std::shared_ptr<engine::RectShape>& strip() const { return strip_; }

 private:
  engine::OwnerToken owner_;
  double length_ = 0;
  std::shared_ptr<engine::RectShape> strip_;
};

}  // namespace game::running
