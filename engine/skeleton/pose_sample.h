#pragma once
// What an animation says about the pose at one time: per bone the channels it keys,
// per slot the attachment it keys, and the draw order if it keys one.
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace engine {

struct BoneSample {
  std::optional<Point> translate;   // offset from setup
  std::optional<double> rotate;     // offset from setup, degrees
  std::optional<Point> scale;       // factor of setup
};

struct PoseSample {
  std::vector<BoneSample> bones;                        // per bone of the rig
  std::vector<std::optional<std::string>> attachments;  // per slot
  std::optional<std::vector<int>> drawOrder;
};

// The animation at `time` seconds (held at its ends).
PoseSample sampleAnimation(const Animation& animation, const SkeletonData& data, double time);

}  // namespace engine
