// Any bytes as a rig's atlas: what parses has every region inside its page and page
// files that are bare names.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/skeleton/atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto atlas = engine::parseAtlas(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (!atlas) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  for (const auto& page : atlas->pages)
    if (page.file.find('/') != std::string::npos || page.file == "..") __builtin_trap();
  for (const auto& region : atlas->regions) {
    engine::Rect uv = atlas->uv(region);
    if (uv.xMin < 0 || uv.yMin < 0 || uv.xMax > 1 || uv.yMax > 1) __builtin_trap();
  }
  return 0;
}
