/*
 * Keeps the fill and the icon in step by giving both the same target and the same duration on each
 * change of progress. The fill picture itself is not resized; only the width of its clipping
 * container is. setIcon begins a new stage and makes the pulse available again, and setPC does the
 * moving.
 */
#include "game/pony/washing/progress_bar.h"

#include "engine/anim/sequence.h"
#include "engine/anim/tweens.h"
#include "game/pony/pony_sheets.h"

namespace game::washing {

using engine::Prop;

std::shared_ptr<WashingBar> WashingBar::construct(const KitSheet& sheet, engine::OwnerToken owner) {
  auto bar = std::make_shared<WashingBar>();
  bar->name = "washing bar";
  bar->sheet_ = &sheet;
  bar->owner_ = owner;
  bar->base_ = sheet.image(bar.get(), "bar-base");
  bar->base_->name = "bar base";
  // The container shows as much of the fill as its width, from the left.
  auto probe = sheet.image(nullptr, "bar-progress");
  bar->container_ = engine::Container::construct(bar.get(), kStartWidth, probe->height());
  bar->container_->name = "bar fill";
  // With the anchor at the left, a growing width extends to the right only.
  bar->container_->anchorX = bar->container_->anchorY = 0;
  bar->container_->x = kFillX, bar->container_->y = kFillY;
  bar->fill_ = sheet.image(bar->container_.get(), "bar-progress");
  bar->target_ = sheet.image(bar.get(), "bar-target");
  bar->target_->name = "bar target";
  bar->target_->anchorX = 0.5, bar->target_->anchorY = 0;
  bar->target_->x = bar->base_->width();
  return bar;
}

void WashingBar::setIcon(const std::string& frame) {
  if (icon_) icon_->removeSelf();
  pulsed_ = false;
  icon_ = centredImage(*sheet_, this, frame);
  icon_->name = "bar icon";
  // The icon's right edge touches the end of the fill: a 40 wide icon on a 100 wide fill gets x
  // 80. The next setPC moves its centre onto the end instead.
  icon_->x = container_->width() - icon_->width() / 2;
  icon_->y = -10 + icon_->height() / 2;
}

void WashingBar::setPC(double f) {
  const double w = base_->width() * f;
  // An earlier run may still be going; cancelling it leaves one tween to drive the width, from
  // wherever it stands now.
  engine::tweens().cancel(*container_);
  engine::tweens().to(container_, {.props = {{Prop::Width, w}}, .time = kMoveMs, .owner = owner_});
  if (!icon_) return;
  engine::tweens().cancel(*icon_);
  engine::tweens().to(icon_, {.props = {{Prop::X, w}}, .time = kMoveMs, .owner = owner_});
  // The flag is set before the sequence starts, so a repeated setPC(1) does not add a second
  // pulse.
  if (f == 1 && !pulsed_) {
    pulsed_ = true;
    // The 200 ms delay lets the 100 ms run to the end finish before the icon swells.
    engine::playSequence(icon_, {.steps = {{.to = {{Prop::XScale, 2}, {Prop::YScale, 2}}, .time = 400, .delay = 200,
                                            .transition = "outExpo"},
                                           {.to = {{Prop::XScale, 1}, {Prop::YScale, 1}}, .time = 400,
                                            .transition = "outExpo"}},
                                 .owner = owner_});
  }
}

void WashingBar::hide() {
  engine::tweens().to(*this, {.props = {{Prop::Alpha, 0}}, .time = kHideMs, .owner = owner_});
}

}  // namespace game::washing
