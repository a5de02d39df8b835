/*
 * Derives the platform flags from the model name's prefix and the shape flag from the pixel size.
 * The store flags build on one another, so their order matters.
 */
#include "game/services/device.h"

#include <algorithm>

#include "engine/platform/system_facts.h"

namespace game {

DeviceFacts deviceFactsFor(std::string_view model, int pixelWidth, int pixelHeight, bool simulator,
                           bool highPrecisionShaders) {
  DeviceFacts d;
  d.isSimulator = simulator;
  d.hasEffects = highPrecisionShaders;
  long long shortPx = std::min(pixelWidth, pixelHeight), longPx = std::max(pixelWidth, pixelHeight);
  // Whole numbers keep the comparison with 1.5 exact: 960 by 640 gives 1920 > 1920, not tall; 1136
  // by 640 gives 2272 > 1920, tall. A zero side is never tall.
  d.isTall = shortPx > 0 && 2 * longPx > 3 * shortPx;
  d.isApple = model.starts_with("iP");
  d.is_iPad = d.isApple && model.starts_with("iPad");
  d.isAndroid = !d.isApple;
  d.isKindleFire = d.isAndroid && (model == "Kindle Fire" || model == "WFJWI" || model.starts_with("KF"));
  d.isNook = d.isAndroid && (model.starts_with("Nook") || model.starts_with("BNRV"));
  // What remains after the two other Android families, so it must be set after both.
  d.isGoogle = d.isAndroid && !d.isKindleFire && !d.isNook;
  return d;
}

DeviceFacts deviceFactsFor(const engine::SystemFacts& facts) {
  return deviceFactsFor(facts.model(), facts.pixelWidth(), facts.pixelHeight(), facts.isSimulator(),
                        facts.highPrecisionShaders());
}

}  // namespace game
