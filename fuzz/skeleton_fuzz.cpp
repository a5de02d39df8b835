// Any bytes as a rig's skeleton file, over a small atlas: a file that reads either fails
// with a reason or gives a rig whose numbers are all finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/skeleton/skeleton_data.h"

namespace {
const engine::Atlas& atlas() {
  static const engine::Atlas a = *engine::parseAtlas(
      "page puppet.png 64 32\nregion body 0 0 32 32\nregion hand 32 0 16 16\nregion hand-red 48 0 16 16\n"
      "region hand-open 32 16 16 16\n",
      nullptr);
  return a;
}
bool ok(double v) { return std::isfinite(v); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  for (double scale : {0.75, 2.0}) {
    auto rig = engine::parseSkeletonJson(std::string_view(reinterpret_cast<const char*>(data), size), atlas(), scale,
                                         &error);
    if (!rig) {
      if (error.empty()) __builtin_trap();
      continue;
    }
    for (const auto& b : rig->bones)
      if (!ok(b.x) || !ok(b.y) || !ok(b.rotation) || !ok(b.scaleX) || !ok(b.length)) __builtin_trap();
    for (const auto& a : rig->animations)
      if (!ok(a.duration) || a.duration < 0) __builtin_trap();
  }
  return 0;
}
