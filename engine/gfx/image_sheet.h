#pragma once
// An image sheet: one packed texture holding many frames, numbered from 1.
//
// Frame rectangles are pixels of the base-resolution sheet (gfx/sheet_layout.h). When a
// "-hd" or "-ipadhd" file is loaded instead, the rectangles are scaled by the loaded size
// over sheetContentWidth/Height, so every size stays in base units whichever file is in use.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/sheet_layout.h"
#include "engine/gfx/texture.h"

namespace engine {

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
