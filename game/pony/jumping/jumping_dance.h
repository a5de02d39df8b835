#pragma once
// The happy dance of the pony and of the unicorn at the finish: four hops of 25 units,
// each leaning to a tilt drawn once (5 times a whole number from -3 to 3 degrees, 0 may
// come) and back upright, the lean changing sides every hop.
#include "engine/core/owner.h"
#include "engine/display/object.h"

namespace game::jumping {

struct Dance {
  static constexpr int kHops = 4;
  static constexpr double kRise = 25, kHalfHopMs = 300;
  // Starts the dance on `dancer`, whose resting y is `restY`, after `leadMs`.
  static void start(const engine::ObjectPtr& dancer, double restY, double leadMs, engine::OwnerToken owner);
};

}  // namespace game::jumping
