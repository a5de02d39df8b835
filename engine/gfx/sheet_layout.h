#pragma once
// Where the frames of an image sheet lie: the descriptor's rectangles in pixels of the
// base-resolution sheet, and where each one's pixels land in the loaded image. Plain
// data and arithmetic, no textures, so the descriptor reader runs anywhere (fuzzing too).
//
// A trimmed frame measures sourceWidth x sourceHeight and draws its stored pixels at
// (sourceX, sourceY) inside that box.
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/store/json_value.h"

namespace engine {

struct SheetFrame {
  int x = 0, y = 0, width = 0, height = 0;
  bool trimmed = false;
  int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
};

struct SheetLayout {
  std::vector<SheetFrame> frames;  // frame n is frames[n - 1]
  int sheetContentWidth = 0, sheetContentHeight = 0;  // 0: the loaded image's base size
};

// Every number of a descriptor lies within ±kMaxSheetPixels (sizes from 0): far beyond
// any texture, and small enough that no sum of two overflows.
inline constexpr int kMaxSheetPixels = 1 << 20;

// Reads the descriptor form {"sheetContentWidth", "sheetContentHeight", "frames": [{"x", "y",
// "width", "height", and optionally all four of "sourceX", "sourceY", "sourceWidth",
// "sourceHeight"}]}. A frame with missing, non-numeric or out-of-range fields logs one
// line naming `origin` and becomes an empty frame, so later frames keep their numbers.
SheetLayout sheetLayoutFromJson(const JsonValue& descriptor, std::string_view origin);

// What drawing one frame needs: its measured size and where its stored pixels go.
struct FrameView {
  double width = 0, height = 0;  // base units (the untrimmed size for a trimmed frame)
  Rect uv;                       // stored pixels in 0..1 texture units
  Rect placement{0, 0, 1, 1};    // where they lie within the measured box, in fractions of it
};

// The loaded image: its pixels per base-sheet pixel and its size in pixels (0 when unknown).
struct SheetPixels {
  double scaleX = 1, scaleY = 1;
  double width = 0, height = 0;
};

// The frame's stored rectangle in the loaded image, kept inside it; `clamped` says whether
// it had to be.
FrameView frameView(const SheetFrame& frame, const SheetPixels& pixels, bool& clamped);

}  // namespace engine
