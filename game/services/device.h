#pragma once
// Facts about the device and platform, fixed once at start.
#include <string_view>

namespace engine {
class SystemFacts;
}

namespace game {

struct DeviceFacts {
  bool isApple = false, is_iPad = false, isAndroid = false, isGoogle = false, isKindleFire = false, isNook = false;
  bool isTall = false, isSimulator = false, hasEffects = true;
};

// From the model name and the screen; isTall compares the exact ratio of the long side
// to the short one with 1.5.
DeviceFacts deviceFactsFor(std::string_view model, int pixelWidth, int pixelHeight, bool simulator,
                           bool highPrecisionShaders);
DeviceFacts deviceFactsFor(const engine::SystemFacts& facts);

}  // namespace game
