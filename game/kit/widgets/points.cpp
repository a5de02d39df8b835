/*
 * Builds a row of three slots, each stacking an empty and a filled mark, and counts misses by
 * lighting the slots from left to right. addPoint picks the slot from a running number, starts its
 * pop-in and plays a sound; its answer tells the caller whether the game goes on.
 */
#include "game/kit/widgets/points.h"

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "game/kit/kit_sound.h"

namespace game {

std::shared_ptr<PointSlot> PointSlot::construct(engine::Group* parent) {
  auto s = std::make_shared<PointSlot>();
  s->empty = engine::Image::construct(s.get(), "Assets/Images/emptyX.png", kSize, kSize);
  s->empty->anchorX = s->empty->anchorY = 0;
  s->filled = engine::Image::construct(s.get(), "Assets/Images/X.png", kSize, kSize);
  s->filled->anchorX = s->filled->anchorY = 0.5;
  // The filled mark is anchored at its middle and set at 15, 15, so it covers the empty one and
  // its pop-in grows from the centre.
  s->filled->x = s->filled->y = kSize / 2;
  s->filled->isVisible = false;
  if (parent) parent->insert(s);
  return s;
}

void PointSlot::on() {
  filled->isVisible = true;
  filled->setAlpha(0);
  filled->xScale = filled->yScale = 0.2;
  engine::tweens().to(filled, {.props = {{engine::Prop::XScale, 1}, {engine::Prop::YScale, 1}, {engine::Prop::Alpha, 1}},
                               .time = 1000,
                               .transition = "outElastic"});
  empty->isVisible = false;
}

std::shared_ptr<Points> Points::construct() {
  auto p = std::make_shared<Points>();
  p->name = "points";
  for (int i = 0; i < kSlots; ++i) {
    auto slot = getSlot(p.get());
    slot->x = (PointSlot::kSize + kGap) * i;
    p->slots.push_back(slot);
  }
  return p;
}

bool Points::addPoint() {
  // next_ counts from 1, so 4 means the row is full; this check keeps the index below within
  // slots.
  if (next_ > kSlots) {
    engine::logLine("kit: a miss after the third is not counted");
    return false;
  }
  slots[size_t(next_ - 1)]->on();
  ++next_;
  if (next_ > kSlots) {
    playKitEffect("end");
    return false;
  }
  playKitEffect("miss1");
  return true;
}

}  // namespace game
