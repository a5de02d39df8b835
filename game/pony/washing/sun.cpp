/*
 * Layers the sun from a glow ring and a disc, the ring added first so that it lies behind. Only
 * the ring pulses, which leaves the disc, also the hit area, at a constant size.
 */
#include "game/pony/washing/sun.h"

#include "game/pony/washing/pulse.h"

namespace game::washing {

std::shared_ptr<Sun> Sun::construct(const KitSheet& sheet, double globalScale, engine::OwnerToken owner) {
  auto t = std::make_shared<Sun>();
  t->name = "sun";
  t->setUp(sheet, {.loop = "sun", .throttleMs = 500, .wholeGroup = true, .burstTint = kBurstTint}, globalScale, owner);
  t->ring_ = t->addImage("sun-lumiska");
  t->image_ = t->addImage("sun");
  t->sensor_ = t->image_;
  return t;
}

void Sun::animate() { startPulse(ring_, baseScale_, {7, 15}, owner_); }
void Sun::stopAnimate() { stopPulse(*ring_); }

}  // namespace game::washing
