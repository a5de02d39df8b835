/*
 * Builds the whole dance up front as one sequence of eight steps, a rise and a fall for each hop,
 * and hands it to the engine under the caller's owner.
 */
#include "game/pony/jumping/jumping_dance.h"

#include "engine/anim/sequence.h"
#include "engine/core/random.h"
#include "game/pony/jumping/jumping_assets.h"

namespace game::jumping {

using engine::Prop;

void Dance::start(const engine::ObjectPtr& dancer, double restY, double leadMs, engine::OwnerToken owner) {
  double tilt = 5.0 * engine::rng().randint(-3, 3);
  engine::SequenceTrack steps;
  for (int hop = 0; hop < kHops; ++hop) {
    // Just the first step waits, so the dance takes leadMs plus 8 times 300 ms.
    steps.push_back({.to = {{Prop::Y, restY - kRise}, {Prop::Rotation, tilt}}, .time = kHalfHopMs,
                     .delay = hop == 0 ? leadMs : 0, .transition = "outExpo"});
    steps.push_back({.to = {{Prop::Y, restY}, {Prop::Rotation, 0}}, .time = kHalfHopMs, .transition = "outExpo"});
    tilt = -tilt;
  }
  engine::playSequence(dancer, {.steps = std::move(steps), .tag = kTag, .owner = owner});
}

}  // namespace game::jumping
