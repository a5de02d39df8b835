#pragma once
// The bar of the foods eaten: a fill growing from the left through a clipping window,
// the end cap, star markers along it and the rider icon on the end of the fill, which
// pulses once when the fill reaches the end.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tweens.h"
#include "engine/core/owner.h"
#include "engine/display/container.h"
#include "engine/display/image.h"
#include "game/kit/sheet_descriptor.h"

namespace game::feeding {

class FeedingBar : public engine::Group {
 public:
  static constexpr double kWindowX = 1.5, kWindowY = 1, kStartWidth = 100, kMoveMs = 100, kHideMs = 600;
  static constexpr double kMarkerScale = 0.6, kTroughGrey = 0.75;
  // Its origin is the trough's top-left corner; no icon, no markers.
  static std::shared_ptr<FeedingBar> construct(const KitSheet& sheet, engine::OwnerToken owner);

  void setIcon(const std::string& frame);
  // A marker at the fraction f of the trough, the icon kept in front. Before any icon it
  // stands as if the icon had no height.
  void setAdditionalMarker(const std::string& frame, double f);
  // Fill and icon run to f in 100 ms, replacing only their earlier runs; exactly 1 pulses
  // the icon once per icon, and no later call cuts the pulse short.
  void setPC(double f);
  void hide();

  double troughWidth() const { return base_->width(); }
  const std::shared_ptr<engine::Container>& window() const { return window_; }
  const std::shared_ptr<engine::Image>& icon() const { return icon_; }
  const std::vector<std::shared_ptr<engine::Image>>& markers() const { return markers_; }
  bool pulsed() const { return pulsed_; }

 private:
  KitSheet sheet_;
  engine::OwnerToken owner_;
  std::shared_ptr<engine::Image> base_, fill_, target_, icon_;
  std::shared_ptr<engine::Container> window_;
  std::vector<std::shared_ptr<engine::Image>> markers_;
  engine::TweenId widthTween_ = 0, moveTween_ = 0;
  bool pulsed_ = false;
};

}  // namespace game::feeding
