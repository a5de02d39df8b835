/*
 * Draws progress by changing the width of a clipping window over a fill picture that itself never
 * moves or scales. construct lays out the trough, window and end cap; setIcon and
 * setAdditionalMarker then hang pictures on the bar, and setPC slides the window edge and the icon
 * together. Positions along the bar are fractions of the trough's width, so fill, icon and markers
 * agree. The icon comes before the markers, because their height is reckoned from it.
 */
#include "game/pony/feeding/feeding_bar.h"

#include "engine/anim/sequence.h"
#include "game/pony/pony_sheets.h"

namespace game::feeding {

using engine::Prop;

std::shared_ptr<FeedingBar> FeedingBar::construct(const KitSheet& sheet, engine::OwnerToken owner) {
  auto bar = std::make_shared<FeedingBar>();
  bar->name = "feeding bar";
  bar->sheet_ = sheet;
  bar->owner_ = owner;
  bar->base_ = sheet.image(bar.get(), "bar-base");
  bar->base_->name = "bar trough";
  bar->base_->anchorX = bar->base_->anchorY = 0;
  bar->base_->fill = {float(kTroughGrey), float(kTroughGrey), float(kTroughGrey), 1};
  // This parentless copy is made only to read the fill's height for the window, which has to exist
  // before the real fill can be put inside it.
  auto probe = sheet.image(nullptr, "bar-progress");
  bar->window_ = engine::Container::construct(bar.get(), kStartWidth, probe->height());
  bar->window_->name = "bar window";
  bar->window_->anchorX = bar->window_->anchorY = 0;
  bar->window_->x = kWindowX, bar->window_->y = kWindowY;
  bar->fill_ = sheet.image(bar->window_.get(), "bar-progress");
  bar->fill_->name = "bar fill";
  bar->fill_->anchorX = bar->fill_->anchorY = 0;
  bar->target_ = sheet.image(bar.get(), "bar-target");
  bar->target_->name = "bar end";
  bar->target_->anchorX = 0.5, bar->target_->anchorY = 0;
  bar->target_->x = bar->base_->width();
  return bar;
}

// Clearing pulsed_ lets the new icon pulse even if its predecessor already has.
void FeedingBar::setIcon(const std::string& frame) {
  if (icon_) icon_->removeSelf();
  pulsed_ = false;
  icon_ = centredImage(sheet_, this, frame);
  icon_->name = "bar icon";
  icon_->x = window_->width() - icon_->width() / 2;
  icon_->y = -15 + icon_->height() / 2;
}

void FeedingBar::setAdditionalMarker(const std::string& frame, double f) {
  auto m = centredImage(sheet_, this, frame);
  m->name = "bar marker";
  m->xScale = m->yScale = kMarkerScale;
  // On a trough 450 wide, f = 20/45 puts the marker's centre at 200.
  m->x = troughWidth() * f;
  m->y = (icon_ ? icon_->height() : 0) / 2 - 20;
  markers_.push_back(m);
  if (icon_) toFront(icon_.get());
}

void FeedingBar::setPC(double f) {
  const double w = troughWidth() * f;
  auto& tw = engine::tweens();
  // Cancelling by stored id, not by object, spares the pulse, which runs on the same icon.
  tw.cancel(widthTween_);
  widthTween_ = tw.to(window_, {.props = {{Prop::Width, w}}, .time = kMoveMs, .owner = owner_});
  if (!icon_) return;
  tw.cancel(moveTween_);
  moveTween_ = tw.to(icon_, {.props = {{Prop::X, w}}, .time = kMoveMs, .owner = owner_});
  // The comparison is exact: 45/45 gives 1 and pulses, 44/45 does not.
  if (f == 1 && !pulsed_) {
    pulsed_ = true;
    engine::playSequence(icon_, {.steps = {{.to = {{Prop::XScale, 2}, {Prop::YScale, 2}},
                                            .time = 400,
                                            .delay = 200,
                                            .transition = "outExpo"},
                                           {.to = {{Prop::XScale, 1}, {Prop::YScale, 1}},
                                            .time = 400,
                                            .transition = "outExpo"}},
                                 .owner = owner_});
  }
}

void FeedingBar::hide() { engine::tweens().to(*this, {.props = {{Prop::Alpha, 0}}, .time = kHideMs, .owner = owner_}); }

}  // namespace game::feeding
