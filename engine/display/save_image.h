#pragma once
// Saves what a display object draws (with its children) as a PNG: its content bounds at the
// screen's pixel density, transparent where it draws nothing. An existing file is replaced
// whole: readers find the old picture or the new one, never a part.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/folders.h"

namespace engine {

class DisplayObject;

// Straight-alpha RGBA rows from the top.
struct RenderedPixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// What saveImage writes, kept in memory; nothing (with one console line naming `label`)
// when nothing could be drawn. `pixelScale` scales the screen's density (0.5: half the
// pixels each way, for a picture kept at a lighter size than the screen draws).
std::optional<RenderedPixels> renderPixels(const DisplayObject& object, const std::string& label,
                                           double pixelScale = 1);

// `fileName` inside the base folder (the temporary directory unless told otherwise);
// false, with one console line, when nothing could be drawn or written.
bool saveImage(const DisplayObject& object, const std::string& fileName, BaseDir base = BaseDir::Temporary,
               double pixelScale = 1);

}  // namespace engine
