// Any bytes as a sheet descriptor: the frames read must lie within range, and every
// frame's pixels, placed in a loaded image of the descriptor's size at 1, 2 and 4 pixels
// per unit, must land inside that image.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/gfx/sheet_layout.h"

namespace {
bool inUnit(double v) { return v >= 0 && v <= 1; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto json = engine::parseUntrustedJson(std::string_view(reinterpret_cast<const char*>(data), size), 64);
  if (json.is_discarded()) return 0;
  engine::SheetLayout layout = engine::sheetLayoutFromJson(json, "fuzz");
  for (double scale : {1.0, 2.0, 4.0}) {
    engine::SheetPixels pixels{scale, scale, layout.sheetContentWidth * scale, layout.sheetContentHeight * scale};
    for (const auto& frame : layout.frames) {
      if (frame.width < 0 || frame.height < 0 || std::abs(frame.x) > engine::kMaxSheetPixels) __builtin_trap();
      bool clamped = false;
      engine::FrameView v = engine::frameView(frame, pixels, clamped);
      if (pixels.width > 0 && pixels.height > 0 &&
          !(inUnit(v.uv.xMin) && inUnit(v.uv.xMax) && inUnit(v.uv.yMin) && inUnit(v.uv.yMax) && v.uv.xMin <= v.uv.xMax))
        __builtin_trap();
      if (!std::isfinite(v.placement.xMin) || !std::isfinite(v.placement.yMax)) __builtin_trap();
    }
  }
  return 0;
}
