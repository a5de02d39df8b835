#pragma once
// The four layers of a glowing silhouette flattened into one premultiplied picture that
// draws exactly as the stack would over whatever lies below: a white glow added, a
// tinted trail multiplied at a fifth of its strength, then the body and the rim over them.
// Light that only adds keeps its colour at alpha 0, which premultiplied blending draws as
// added. (The trail darkens in grey: its faint olive tint is the one thing left out.)
#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace game {

// Each layer's coverage, 0 to 1, over one grid of pixels, rows from the top.
struct SilhouetteLayers {
  int width = 0, height = 0;
  std::vector<float> glow, trail, body, rim;
};

struct SilhouetteColours {
  engine::Color body, rim, trail;
};

inline constexpr double kTrailStrength = 0.2;

// Premultiplied RGBA rows from the top; the trail is taken `trailShift` pixels to the right
// (negative: left) of where its layer has it.
std::vector<uint8_t> compositeSilhouette(const SilhouetteLayers& layers, const SilhouetteColours& colours,
                                         int trailShift);

}  // namespace game
