/*
 * Builds a still sky with a tiled strip of hills over it; after construction only the strip
 * changes, in height or in x.
 */
#include "game/pony/running/running_backdrop.h"

#include "engine/anim/tweens.h"
#include "engine/display/image.h"
#include "game/pony/running/running_assets.h"
#include "game/pony/running/running_fill.h"

namespace game::running {

std::shared_ptr<RunningBackdrop> RunningBackdrop::construct(double w, double h, double length,
                                                            engine::OwnerToken owner) {
  auto sky = std::make_shared<RunningBackdrop>();
  sky->name = "running backdrop";
  sky->owner_ = owner;
  sky->length_ = length;
  auto gradient = engine::Image::construct(sky.get(), kSkyImage, w, h);
  gradient->anchorX = gradient->anchorY = 0;
  gradient->x = gradient->y = 0;
  sky->strip_ = tiledRect(*sky, kHillsImage, length, kStripHeight, kTileWidth, kStripHeight);
  sky->strip_->name = "hills";
  return sky;
}

// The tiles grow with the strip: at height 300 it is 600 tall and one tile fills all 600, so the
// hills stretch instead of repeating downwards.
void RunningBackdrop::setHillHeight(double height) {
  strip_->setHeight(2 * height);
  if (auto& fill = strip_->fillImage.get()) {
    // The new settings go into a copy that is then assigned, leaving the fill in use unchanged.
    auto f = std::make_shared<engine::ImageFill>(*fill);
    f->scaleY = 1, f->offsetY = 0;  // the tiles stretch to the strip's height
    strip_->fillImage = f;
  }
}

void RunningBackdrop::moveTo(double x) { strip_->x = x; }

void RunningBackdrop::animatedMoveTo(double x) {
  engine::tweens().to(strip_, {.props = {{engine::Prop::X, x}}, .time = kGlideMs, .owner = owner_});
}

}  // namespace game::running
