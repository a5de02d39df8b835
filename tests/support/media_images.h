#pragma once
// PNG fixtures made of coloured blocks, for sheets, masks and effects.
#include <string>
#include <vector>

#include "support/pixels.h"

namespace testing_support {

struct Block {
  int x, y, w, h;
  Rgba colour;
};

// A width x height PNG of `background` with the blocks painted over it in order.
bool writeBlocksPng(const std::string& path, int width, int height, Rgba background, const std::vector<Block>& blocks);

}  // namespace testing_support
