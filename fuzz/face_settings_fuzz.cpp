// Any bytes as stored face settings: every field read is within its range, every place
// finite, and the record written out reads back the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/kit/characters/face_config.h"

namespace {
bool placed(engine::Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto json = engine::parseUntrustedJson(std::string_view(reinterpret_cast<const char*>(data), size), 64);
  if (json.is_discarded()) return 0;
  game::FaceConfig c = game::faceConfigFromJson(json, "fuzz");
  if (c.eyeColor < 1 || c.eyeColor > 6 || c.eyeSize < 1 || c.eyeSize > 3 || c.mouth < 1 || c.mouth > 12 ||
      c.mustache < 0 || c.mustache > 2 || c.glasses < 0 || c.glasses > 1 || c.lbrow < 1 || c.lbrow > 4 ||
      c.rbrow < 1 || c.rbrow > 4 || c.lLidTop < 0 || c.lLidTop > 1 || c.rLidBottom < 0 || c.rLidBottom > 1)
    __builtin_trap();
  if (c.positions) {
    const auto& p = *c.positions;
    if (!placed(p.eyes) || !placed(p.mouth) || !placed(p.legs) || (p.glasses && !placed(*p.glasses))) __builtin_trap();
    for (double a : p.arms)
      if (!std::isfinite(a)) __builtin_trap();
  }
  game::FaceConfig again = game::faceConfigFromJson(game::toJson(c), "fuzz again");
  if (game::toJson(again) != game::toJson(c)) __builtin_trap();
  return 0;
}
