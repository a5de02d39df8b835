/*
 * Shows progress by narrowing a window over a full-length fill picture, so the fill is cut off
 * rather than squeezed. The badge is moved along with the window's edge. Until the first setPC the
 * bar stands full.
 */
#include "game/pony/jumping/jumping_bar.h"

#include <algorithm>

namespace game::jumping {

std::shared_ptr<JumpingBar> JumpingBar::construct(const KitSheet& sheet) {
  auto bar = std::make_shared<JumpingBar>();
  bar->name = "jumping bar";
  bar->base_ = sheet.image(bar.get(), "bar-base");
  bar->base_->name = "bar base";
  // Made without a parent, only to measure the fill, since the window needs its size before the
  // real fill can go inside.
  auto probe = sheet.image(nullptr, "bar-progress");
  bar->window_ = engine::Container::construct(bar.get(), probe->width(), probe->height());
  bar->window_->name = "bar fill";
  bar->window_->anchorX = bar->window_->anchorY = 0;
  bar->window_->x = kFillX, bar->window_->y = kFillY;
  bar->fill_ = sheet.image(bar->window_.get(), "bar-progress");
  bar->target_ = sheet.image(bar.get(), "bar-target");
  bar->target_->name = "bar target";
  bar->target_->anchorX = 0.5, bar->target_->anchorY = 0;
  bar->target_->x = bar->base_->width();
  bar->marker_ = sheet.image(bar.get(), "bar-unicorn");
  bar->marker_->name = "bar unicorn";
  bar->marker_->anchorX = 0.5, bar->marker_->anchorY = 0;
  bar->marker_->y = kMarkerTop;
  bar->marker_->x = bar->window_->width();
  return bar;
}

// On a base 200 wide, 0.25 gives a width of 50, and 1.3 is held to 200.
void JumpingBar::setPC(double f) {
  const double w = base_->width() * std::clamp(f, 0.0, 1.0);
  window_->setWidth(w);
  marker_->x = w;
}

}  // namespace game::jumping
