/*
 * Keeps a self-renewing chain of bubble batches going. Each batch blows a few bubbles, then sets a
 * timer-only tween whose end calls the next batch. The chain holds the layer and the clock weakly
 * and stops by itself once either is gone, or when the owner's tweens are ended.
 */
#include "game/letter_games/soup/soup_bubbles.h"

#include <cmath>
#include <numbers>

#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "engine/display/image.h"

namespace game {
namespace {
using engine::Prop;

void batch(engine::Handle<engine::Group> layer, engine::Handle<engine::DisplayObject> clock, SoupArtPtr art,
           engine::OwnerToken owner) {
  auto into = layer.lock();
  auto timer = clock.lock();
  if (!into || !timer) return;
  auto& r = engine::rng();
  for (int n = r.randint(SoupBubbles::kBatchMin, SoupBubbles::kBatchMax); n > 0; --n)
    SoupBubbles::blow(*into, *art, owner);
  // With gaps of 300 ms or more and bubbles living 2000 ms, at most about seven batches, or 21
  // bubbles, are in the layer together.
  engine::tweens().to(timer, {.time = double(r.randint(SoupBubbles::kGapMinMs, SoupBubbles::kGapMaxMs)),
                              .onComplete = [layer, clock, art, owner](engine::DisplayObject&) {
                                batch(layer, clock, art, owner);
                              },
                              .owner = owner});
}

}  // namespace

// The first batch is blown during this call, without waiting for a gap. The shared pointers turn
// into weak handles on the way into batch(), so the chain does not keep the bowl alive.
void SoupBubbles::start(const engine::GroupPtr& layer, const engine::ObjectPtr& clock, SoupArtPtr art,
                        engine::OwnerToken owner) {
  batch(layer, clock, std::move(art), std::move(owner));
}

// The place is drawn as distance and angle: 100 at 90 degrees lands at (0, 100). The size factor
// is 0.5 to 0.8 in tenths, so the widest bubble is 17.4.
void SoupBubbles::blow(engine::Group& layer, const SoupArt& art, const engine::OwnerToken& owner) {
  auto& r = engine::rng();
  const double distance = r.randint(kNearest, kFarthest);
  const double angle = r.randint(-360, 360) * std::numbers::pi / 180;
  const double k = r.randint(5, 8) / 10.0;
  auto bubble = engine::Image::construct(&layer, art.bubble, SoupArt::kBubbleW * k, SoupArt::kBubbleH * k);
  bubble->name = "soup bubble";
  bubble->anchorX = bubble->anchorY = 0.5;
  bubble->x = distance * std::cos(angle);
  bubble->y = distance * std::sin(angle);
  bubble->xScale = bubble->yScale = 0.01;
  auto& tweens = engine::tweens();
  tweens.to(bubble, {.props = {{Prop::XScale, 1}, {Prop::YScale, 1}}, .time = kGrowMs, .transition = "outQuart",
                     .owner = owner});
  // The fade runs from 1800 to 2000 ms and ends together with the growth. It also removes the
  // bubble, so a longer kGrowMs would be cut off unless the fade moves too.
  tweens.to(bubble, {.props = {{Prop::Alpha, 0}},
                     .time = kFadeMs,
                     .delay = kFadeAfterMs,
                     .transition = "outQuart",
                     .onComplete = [](engine::DisplayObject& b) { b.removeSelf(); },
                     .owner = owner});
}

}  // namespace game
