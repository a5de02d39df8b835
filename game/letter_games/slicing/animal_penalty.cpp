/*
 * Plays the penalty as two overlapping animations, a flash over the view and a chain of shakes on
 * the layer. start() sets up both and returns; the chain's last step starts the flash's fade, and
 * the end of that fade calls finish(), which reports back through onEnd.
 */
#include "game/letter_games/slicing/animal_penalty.h"

#include <cmath>

#include "engine/anim/sequence.h"
#include "engine/anim/tweens.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"

namespace game::slicing {

using engine::Prop;

// The negative base flips the side at each step. On an area of 1000 by 600 the first shake goes to
// (100, -30), the second to (-90, 27).
engine::Point shakeOffset(int k, double W, double H) {
  const double f = std::pow(-0.9, k - 1);
  return {0.1 * W * f, -0.05 * H * f};
}

std::shared_ptr<AnimalPenalty> AnimalPenalty::start(engine::Group& view, engine::Group& layer, engine::Rect area,
                                                    std::function<void()> onEnd, engine::OwnerToken owner) {
  auto p = std::make_shared<AnimalPenalty>();
  p->onEnd_ = std::move(onEnd);

  auto flash = engine::RectShape::construct(&view, 0, 0, area.width(), area.height());
  flash->name = "penalty flash";
  flash->anchorX = flash->anchorY = 0;
  flash->fill = {1, 0.6f, 0, 1};
  flash->blendMode = engine::BlendMode::Add;
  flash->setAlpha(0);
  // The flash starts at alpha 0 and has to catch touches from the first moment, before it can be
  // seen.
  flash->isHitTestable = true;
  flash->addTouchListener([](engine::TouchEvent&) { return true; });
  flash->addTapListener([](engine::TapEvent&) { return true; });
  p->flash_ = flash;
  engine::tweens().to(flash, {.props = {{Prop::Alpha, kFlashAlpha}}, .time = kFlashMs, .transition = "outSine", .owner = owner});

  engine::SequenceTrack steps;
  for (int k = 1; k <= kShakes; ++k) {
    const engine::Point to = shakeOffset(k, area.width(), area.height());
    steps.push_back({.to = {{Prop::X, to.x}, {Prop::Y, to.y}}, .time = kShakeMs, .transition = "outSine"});
  }
  // The callbacks hold the penalty weakly, so the caller must keep the returned pointer to the
  // end; without it finish() does not run and onEnd is not called.
  std::weak_ptr<AnimalPenalty> self = p;
  engine::Handle<engine::DisplayObject> flashHandle(flash);
  // These are positions, not offsets from where the layer was, so its resting place has to be (0,
  // 0). This step begins after 14 * 200 = 2800 ms, and the 500 ms fade ends at 3300.
  steps.push_back({.to = {{Prop::X, 0}, {Prop::Y, 0}},
                   .time = kShakeMs,
                   .transition = "outSine",
                   // The flash fades as the layer comes home.
                   .onStart = [self, flashHandle, owner](engine::DisplayObject&) {
                     if (auto f = flashHandle.lock())
                       engine::tweens().to(f, {.props = {{Prop::Alpha, 0}},
                                               .time = kFlashMs,
                                               .transition = "outSine",
                                               .onComplete =
                                                   [self](engine::DisplayObject&) {
                                                     if (auto me = self.lock()) me->finish();
                                                   },
                                               .owner = owner});
                   }});
  engine::playSequence(layer.as<engine::DisplayObject>(), {.steps = std::move(steps), .owner = owner});
  return p;
}

// The flash is gone and running() is false before onEnd_ is called, so the callback finds the
// penalty over.
void AnimalPenalty::finish() {
  running_ = false;
  if (flash_) flash_->removeSelf();
  flash_.reset();
  if (onEnd_) onEnd_();
}

}  // namespace game::slicing
