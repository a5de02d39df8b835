#pragma once
// An image file's size in pixels as its header gives it, read before any decoding, so a
// file that claims a size no texture can take (a small file "of" 20000 x 20000 pixels)
// is refused without unpacking it.
#include <filesystem>
#include <optional>

namespace engine {

struct ImageSize {
  int width = 0, height = 0;
};

// PNG (the IHDR chunk) and JPEG (the first start-of-frame marker); nothing for another
// format or a header cut short.
std::optional<ImageSize> imageSizeFromHeader(const std::filesystem::path& file);

}  // namespace engine
