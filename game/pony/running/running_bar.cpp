/*
 * Shows a fraction by the width of a window over a full-size fill picture, with an icon moved
 * along beside it. setPC measures both as a share of the grey base's width. setIcon swaps the icon
 * and rearms the pulse, which setPC plays once.
 */
#include "game/pony/running/running_bar.h"

#include "engine/anim/sequence.h"
#include "game/pony/pony_sheets.h"

namespace game::running {

using engine::Prop;

std::shared_ptr<RunningBar> RunningBar::construct(const KitSheet& sheet, engine::OwnerToken owner) {
  auto bar = std::make_shared<RunningBar>();
  bar->name = "running bar";
  bar->sheet_ = &sheet;
  bar->owner_ = owner;
  bar->base_ = sheet.image(bar.get(), "progress-bg");
  bar->base_->fill = engine::Color{float(kBaseGrey), float(kBaseGrey), float(kBaseGrey), 1};
  // Built without a parent only to measure the picture, because the window must have its size
  // before the fill goes inside.
  auto probe = sheet.image(nullptr, "progress-fg");
  bar->window_ = engine::Container::construct(bar.get(), probe->width(), probe->height());
  bar->window_->name = "bar fill";
  bar->window_->anchorX = bar->window_->anchorY = 0;
  bar->window_->x = kFillX, bar->window_->y = kFillY;
  bar->fill_ = sheet.image(bar->window_.get(), "progress-fg");
  bar->end_ = sheet.image(bar.get(), "progress-end");
  bar->end_->anchorX = 0.5, bar->end_->anchorY = 0;
  bar->end_->x = bar->base_->width();
  return bar;
}

void RunningBar::setIcon(const std::string& frame) {
  if (icon_) icon_->removeSelf();
  pulsed_ = false;
  icon_ = centredImage(*sheet_, this, frame);
  icon_->name = "bar icon";
  icon_->xScale = icon_->yScale = kIconScale;
  icon_->x = window_->width() - icon_->width() * 0.5;
  icon_->y = kIconTop + icon_->height() * 0.5;
}

void RunningBar::setPC(double f) {
  const double w = base_->width() * f;
  // At a base of 400, f = 0.25 gives a window of 100 and f = 1.1 one of 440; a negative f closes
  // the window while the icon still moves left of the bar's start.
  window_->setWidth(std::max(w, 0.0));
  if (!icon_) return;
  icon_->x = w;
  if (f == 1 && !pulsed_) {
    pulsed_ = true;
    engine::playSequence(icon_, {.steps = {{.to = {{Prop::XScale, 2}, {Prop::YScale, 2}}, .time = 400, .delay = 200,
                                            .transition = "outExpo"},
                                           {.to = {{Prop::XScale, 1}, {Prop::YScale, 1}}, .time = 400,
                                            .transition = "outExpo"}},
                                 .owner = owner_});
  }
}

}  // namespace game::running
