/*
 * Sets off the bursts and the end of a won game as independent timers that all start counting at
 * launch. The bursts are inserted into the game group, while the end is a wait held by the overlay
 * service.
 */
#include "game/pony/fireworks.h"

#include <vector>

#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "game/pony/pony_bursts.h"
#include "game/services/globals.h"

namespace game {

std::array<engine::Point, Fireworks::kBursts> Fireworks::points(double w, double h) {
  return {{{0.15 * w, 0.15 * h}, {0.3 * w, 0.15 * h}, {0.6 * w, 0.15 * h}, {0.85 * w, 0.15 * h}, {0.15 * w, 0.6 * h},
           {0.85 * w, 0.6 * h}, {0.15 * w, 0.8 * h}, {0.3 * w, 0.8 * h}, {0.6 * w, 0.8 * h}, {0.85 * w, 0.8 * h}}};
}

std::shared_ptr<TimedWait> Fireworks::launch(engine::Group& game, double w, double h, std::function<void()> onEnd,
                                             engine::OwnerToken owner) {
  const auto listed = points(w, h);
  std::vector<engine::Point> order(listed.begin(), listed.end());
  engine::rng().shuffle(order);
  for (int k = 1; k <= kBursts; ++k) {
    const engine::Point at = order[size_t(k - 1)];
    // With no properties to change, the tween serves as a timer: burst 1 comes after about 200 ms
    // and burst 10 after about 2000, which leaves some 2500 ms before the end. The point is
    // captured by value because `order` is gone by then.
    engine::tweens().to(game, {.time = 1,
                               .delay = kStepMs * k,
                               .onComplete = [at](engine::DisplayObject& o) {
                                 if (auto* g = dynamic_cast<engine::Group*>(&o))
                                   g->insert(PonyBursts::emitSmallCirclesFromPoint(at.x, at.y));
                               },
                               .owner = owner});
  }
  return globals().Overlay->overlayAndWait(kEndMs, std::move(onEnd), true, owner);
}

}  // namespace game
