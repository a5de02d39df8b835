#include "engine/gfx/image_header.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

uint32_t bigEndian(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

std::optional<ImageSize> sized(uint32_t w, uint32_t h) {
  if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
  return ImageSize{int(w), int(h)};
}

std::optional<ImageSize> pngSize(std::ifstream& in) {
  // Signature, then the first chunk, which must be IHDR: length, type, width, height.
  unsigned char head[24];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
  if (std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
  return sized(bigEndian(head + 16, 4), bigEndian(head + 20, 4));
}

std::optional<ImageSize> jpegSize(std::ifstream& in) {
  // Markers after the start of image: each but the stand-alone ones carries its length.
  // The size is in the first start of frame (C0..CF but C4, C8 and CC).
  in.seekg(2);
  for (int markers = 0; markers < 1000; ++markers) {
    unsigned char m[4];
    if (!in.read(reinterpret_cast<char*>(m), 2) || m[0] != 0xff) return std::nullopt;
    if (m[1] == 0xff) {  // fill byte
      in.seekg(-1, std::ios::cur);
      continue;
    }
    if (m[1] == 0x01 || (m[1] >= 0xd0 && m[1] <= 0xd7)) continue;
    if (!in.read(reinterpret_cast<char*>(m + 2), 2)) return std::nullopt;
    uint32_t length = bigEndian(m + 2, 2);
    if (length < 2) return std::nullopt;
    bool frame = m[1] >= 0xc0 && m[1] <= 0xcf && m[1] != 0xc4 && m[1] != 0xc8 && m[1] != 0xcc;
    if (frame) {
      unsigned char f[5];  // precision, height, width
      if (length < 7 || !in.read(reinterpret_cast<char*>(f), sizeof f)) return std::nullopt;
      return sized(bigEndian(f + 3, 2), bigEndian(f + 1, 2));
    }
    in.seekg(length - 2, std::ios::cur);
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageSize> imageSizeFromHeader(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char magic[8];
  if (!in.read(reinterpret_cast<char*>(magic), sizeof magic)) return std::nullopt;
  in.seekg(0);
  if (std::memcmp(magic, "\x89PNG\r\n\x1a\n", 8) == 0) return pngSize(in);
  if (magic[0] == 0xff && magic[1] == 0xd8) return jpegSize(in);
  return std::nullopt;
}

}  // namespace engine
