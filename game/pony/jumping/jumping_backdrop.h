#pragma once
// The night sky behind the stones in three layers that scroll at their own pace: the
// clouds slowest, two veils of tiled stars in front of them. The game scrolls it forward
// with each hop, never back.
#include <array>
#include <memory>

#include "engine/core/owner.h"
#include "engine/display/object.h"

namespace game::jumping {

class JumpingBackdrop : public engine::Group {
 public:
  struct Options {
    double length = 10000;  // width of the star layers
    double jumpTime = 650;  // ms of a scroll
  };
  static constexpr double kCloudsWidth = 2.5, kStarsAlpha = 0.25, kStars1X = -60;
  static constexpr std::array<double, 3> kFactors = {0.15, 0.65, 0.5};  // clouds, stars, stars1

  static std::shared_ptr<JumpingBackdrop> construct(double w, double h, Options options, engine::OwnerToken owner);

  // Adds to the scroll offset; every layer glides to minus its factor times the offset.
  void moveFor(double distance);
  double offset() const { return offset_; }
  const engine::ObjectPtr& layer(int i) const { return layers_[size_t(i)]; }

 private:
  Options options_;
  engine::OwnerToken owner_;
  std::array<engine::ObjectPtr, 3> layers_;
  double offset_ = 0;
};

}  // namespace game::jumping
