#pragma once
// Plain 8-bit coverage and RGBA images used while the letters are made.
#include <cstdint>
#include <string>
#include <vector>

namespace letters {

struct Gray {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  Gray() = default;
  Gray(int width, int height) : w(width), h(height), px(size_t(width) * size_t(height), 0) {}
  uint8_t& at(int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; }
  uint8_t at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
};

struct Rgba {
  int w = 0, h = 0;
  std::vector<uint8_t> px;  // straight alpha, row-major
  Rgba() = default;
  Rgba(int width, int height) : w(width), h(height), px(size_t(width) * size_t(height) * 4, 0) {}
  uint8_t* at(int x, int y) { return &px[(size_t(y) * size_t(w) + size_t(x)) * 4]; }
};

// White letter pixels: the colour is plain white, only the alpha carries the shape.
Rgba whiteFromCoverage(const Gray& coverage);

// Writes a PNG; false (and one console line) when the file cannot be written.
bool writePng(const std::string& path, const Rgba& image);

}  // namespace letters
