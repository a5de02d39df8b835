/*
 * Shows a fraction of time as a hand's angle and a pie slice of the same size, both set by
 * setTimeProgress.
 */
#include "game/pony/feeding/feeding_clock.h"

#include <algorithm>

#include "game/pony/feeding/feeding_assets.h"
#include "game/pony/feeding/pie_chart.h"
#include "game/pony/pony_sheets.h"

namespace game::feeding {

std::shared_ptr<FeedingClock> FeedingClock::construct(const KitSheet& sheet) {
  auto c = std::make_shared<FeedingClock>();
  c->name = "clock";
  c->face_ = centredImage(sheet, c.get(), "clock-base");
  c->face_->name = "clock face";
  c->hand_ = sheet.image(c.get(), "clock-arrow");
  c->hand_->name = "clock hand";
  c->hand_->anchorX = 0.5, c->hand_->anchorY = 0.9;
  // Comes last because setTimeProgress uses the hand.
  c->setTimeProgress(1);
  return c;
}

void FeedingClock::setTimeProgress(double p) {
  // At p = 0.25 the hand stands at 90 degrees and the slice is 25 of 100. Only the slice is capped
  // at 100.
  hand_->rotation = p * 360;
  if (pie_) pie_->removeSelf();
  bool masked = false;
  pie_ = createPieChart({.radius = kPieRadius, .values = {{std::min(100 * p, 100.0), 1, 0, 0}}},
                        maskMissing_ ? nullptr : kPieMask, &masked);
  // One failed mask settles it: from then on none is asked for.
  if (!masked) maskMissing_ = true;
  insert(pie_);
  pie_->xScale = pie_->yScale = kPieScale;
  pie_->setAlpha(kPieAlpha);
  // The new pie was inserted above the hand, so the hand is raised again each time.
  toFront(hand_.get());
}

}  // namespace game::feeding
