#pragma once
// The pulse of a held tool: the image swells to its base scale plus a random few
// hundredths and back, 300 ms each way, again and again with a new size each time.
// `atTurns` runs as each swell starts, at its top and as it is back (the cloud's rain).
#include <functional>
#include <memory>

#include "engine/core/owner.h"
#include "engine/display/object.h"

namespace game::washing {

struct PulseRange {
  int minHundredths, maxHundredths;
};

void startPulse(const std::shared_ptr<engine::DisplayObject>& image, double baseScale, PulseRange range,
                engine::OwnerToken owner, std::function<void()> atTurns = {});
// Stops where the image stands.
void stopPulse(engine::DisplayObject& image);

}  // namespace game::washing
