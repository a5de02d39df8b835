/*
 * Turns a coverage image into white RGBA pixels with the coverage as alpha, and saves RGBA images
 * as PNG through stb.
 */
#include "tools/letters/image.h"

#include <cstdio>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace letters {

Rgba whiteFromCoverage(const Gray& coverage) {
  Rgba out(coverage.w, coverage.h);
  for (size_t i = 0; i < coverage.px.size(); ++i) {
    uint8_t a = coverage.px[i];
    uint8_t* p = &out.px[i * 4];
    // Transparent pixels stay fully zero so the files compare and compress cleanly.
    p[0] = p[1] = p[2] = a ? 255 : 0;
    p[3] = a;
  }
  return out;
}

bool writePng(const std::string& path, const Rgba& image) {
  // This is a global of stb, so it stays set for later writes.
  stbi_write_png_compression_level = 9;
  // Empty images are turned away before stb sees them; the last argument is the row stride in
  // bytes.
  if (image.w <= 0 || image.h <= 0 ||
      !stbi_write_png(path.c_str(), image.w, image.h, 4, image.px.data(), image.w * 4)) {
    std::fprintf(stderr, "letters: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace letters
