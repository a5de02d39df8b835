/*
 * Lays six pictures out in a row, turns touches on them into one signal, and animates single
 * buttons on request. Whoever listens to onButtonSelection decides whether a press was right and
 * may hand the same button back to no for a shake, while pop draws attention to a button by food
 * name. Both animations start from restingX, worked out from the layout rather than from the
 * button's present place, so an interrupted movement cannot shift the row.
 */
#include "game/pony/feeding/feeding_buttons.h"

#include "engine/anim/sequence.h"
#include "engine/anim/tweens.h"
#include "engine/input/events.h"

namespace game::feeding {

using engine::Prop;

std::shared_ptr<FoodButtons> FoodButtons::construct(const KitSheet& sheet, engine::OwnerToken owner) {
  auto g = std::make_shared<FoodButtons>();
  g->name = "food buttons";
  g->owner_ = owner;
  double x = 0;
  for (int k = 1; k <= 6; ++k) {
    auto b = sheet.image(g.get(), "bf" + std::to_string(k));
    b->name = "bf" + std::to_string(k);
    b->anchorX = b->anchorY = 0;
    b->x = x, b->y = 0;
    x += b->width() + kGap;
    // The listener takes plain pointers: a shared one would let a button's own listener keep it,
    // or the whole group, alive for good.
    FoodButtons* self = g.get();
    engine::Image* button = b.get();
    b->addTouchListener(
        [self, button](engine::TouchEvent& t) {
          if (t.phase == engine::TouchPhase::Ended) self->onButtonSelection.emit(button->name, *button);
          return false;
        },
        owner);
    g->buttons_[size_t(k - 1)] = b;
  }
  return g;
}

// Food digits start at 1 and the array at 0, so "f3" gives index 2.
engine::Image* FoodButtons::buttonOf(const std::string& food) const {
  if (food.size() != 2 || food[0] != 'f' || food[1] < '1' || food[1] > '6') return nullptr;
  return buttons_[size_t(food[1] - '1')].get();
}

// Adds widths and gaps as construct did: with buttons 80 wide the third rests at 180. A button
// that is not in the row just gets its present x back.
double FoodButtons::restingX(const engine::Image& button) const {
  double x = 0;
  for (auto& b : buttons_) {
    if (b.get() == &button) return x;
    x += b->width() + kGap;
  }
  return button.x.get();
}

engine::Point FoodButtons::getCoordinatesOf(const std::string& food) const {
  engine::Image* b = buttonOf(food);
  if (!b) return {0, 0};
  return localToContent(restingX(*b), 0);
}

void FoodButtons::pop(const std::string& food) {
  engine::Image* b = buttonOf(food);
  if (!b) return;
  // The anchor is the top-left corner, so growth would run right and down. Moving back by half the
  // added size keeps the centre still: 80 wide at scale 1.25 gains 20, so dx is 10.
  const double x = restingX(*b), y = 0, dx = (kPopScale - 1) / 2 * b->width(), dy = (kPopScale - 1) / 2 * b->height();
  const engine::SequenceStep grow{.to = {{Prop::XScale, kPopScale},
                                         {Prop::YScale, kPopScale},
                                         {Prop::X, x - dx},
                                         {Prop::Y, y - dy}},
                                  .time = kPopMs,
                                  .transition = "outSine"};
  const engine::SequenceStep shrink{.to = {{Prop::XScale, 1}, {Prop::YScale, 1}, {Prop::X, x}, {Prop::Y, y}},
                                    .time = kPopMs,
                                    .transition = "outSine"};
  engine::playSequence(buttons_[size_t(food[1] - '1')], {.steps = {grow, shrink, grow, shrink}, .owner = owner_});
}

void FoodButtons::no(engine::Image& button) {
  for (auto& b : buttons_) {
    if (b.get() != &button) continue;
    // Cancelling comes before the resets below, or a running pulse would write its own scale and
    // place over them.
    engine::tweens().cancel(button);
    // A pulse cut short would leave it swollen: it shakes at its own size and height.
    button.xScale = button.yScale = 1;
    button.y = 0;
    const double ox = restingX(button);
    // Targets are absolute: a button resting at 100 goes to 90, 110 and back to 100, in 900 ms
    // altogether.
    auto step = [](double x) {
      return engine::SequenceStep{.to = {{Prop::X, x}}, .time = kShakeMs, .transition = "outExpo"};
    };
    engine::playSequence(b, {.steps = {step(ox - kShakeBy), step(ox + kShakeBy), step(ox)}, .owner = owner_});
  }
}

}  // namespace game::feeding
