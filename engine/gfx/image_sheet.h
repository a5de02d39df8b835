#pragma once
// An image sheet: one packed texture holding many frames, numbered from 1.
//
// Frame rectangles are pixels of the base-resolution sheet. When a "-hd" or "-ipadhd"
// file is loaded instead, the rectangles are scaled by the loaded size over
// sheetContentWidth/Height, so every size stays in base units whichever file is in use.
// A trimmed frame measures sourceWidth x sourceHeight and draws its stored pixels at
// (sourceX, sourceY) inside that box.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/gfx/texture.h"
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

// Reads the descriptor form {"sheetContentWidth", "sheetContentHeight", "frames": [{"x", "y",
// "width", "height", and optionally all four of "sourceX", "sourceY", "sourceWidth",
// "sourceHeight"}]}. A frame with missing or non-numeric fields logs one line naming
// `origin` and becomes an empty frame, so later frames keep their numbers.
SheetLayout sheetLayoutFromJson(const JsonValue& descriptor, std::string_view origin);

// What drawing one frame needs: its measured size and where its stored pixels go.
struct FrameView {
  double width = 0, height = 0;  // base units (the untrimmed size for a trimmed frame)
  Rect uv;                       // stored pixels in 0..1 texture units
  Rect placement{0, 0, 1, 1};    // where they lie within the measured box, in fractions of it
};

class ImageSheet {
 public:
  // Loads the image through the texture cache (in the variant the screen asks for).
  // A missing image logs one line (by the cache) and gives a sheet whose frames draw nothing.
  static std::shared_ptr<ImageSheet> load(const std::string& imagePath, SheetLayout layout);
  ImageSheet(TexturePtr texture, SheetLayout layout, std::string label);

  const TexturePtr& texture() const { return texture_; }
  const std::string& label() const { return label_; }
  size_t frameCount() const { return layout_.frames.size(); }
  bool hasFrame(int number) const { return number >= 1 && size_t(number) <= layout_.frames.size(); }
  const SheetFrame* frame(int number) const { return hasFrame(number) ? &layout_.frames[size_t(number) - 1] : nullptr; }
  // Loaded image pixels per base-sheet pixel (1, 2 or 4 with the usual variants).
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  // Nothing for a number outside 1..frameCount().
  std::optional<FrameView> view(int number) const;

 private:
  TexturePtr texture_;
  SheetLayout layout_;
  std::string label_;
  double scaleX_ = 1, scaleY_ = 1;
  std::vector<FrameView> views_;
};

using ImageSheetPtr = std::shared_ptr<ImageSheet>;

}  // namespace engine
