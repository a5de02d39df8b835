// Reading the generated resource tree in the art tests: where it is, PNG sizes, descriptors.
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace art_test {

// The build writes the resource tree beside the test output folder.
inline std::filesystem::path resourceRoot() {
  return std::filesystem::path(QUORVEL_TEST_OUTPUT).parent_path() / "resources";
}

struct Size {
  int w = 0, h = 0;
  bool operator==(const Size&) const = default;
};

// Width and height from a PNG's header, or nothing when the file is missing or no PNG.
inline std::optional<Size> pngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char b[24] = {};
  if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return std::nullopt;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(sig, sig + 8, b) || std::string(reinterpret_cast<char*>(b + 12), 4) != "IHDR") return std::nullopt;
  auto be = [&](int i) { return int(uint32_t(b[i]) << 24 | uint32_t(b[i + 1]) << 16 | uint32_t(b[i + 2]) << 8 | b[i + 3]); };
  return Size{be(16), be(20)};
}

inline std::optional<nlohmann::json> readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  auto j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

// "dir/name.png" with a variant suffix before the extension.
inline std::filesystem::path variant(const std::string& path, const std::string& suffix) {
  std::filesystem::path p(path);
  return p.parent_path() / (p.stem().string() + suffix + p.extension().string());
}

// Decoded pixels, bytes R, G, B, A, rows top to bottom; empty when unreadable.
struct Pixels {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * w + x) * 4]; }
};

// Decoded with the same image loader the engine uses.
inline Pixels loadPixels(const std::filesystem::path& file) {
  Pixels p;
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (!raw) return p;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return p;
  p.w = s->w, p.h = s->h;
  p.rgba.resize(size_t(p.w) * p.h * 4);
  for (int y = 0; y < p.h; ++y)
    std::memcpy(&p.rgba[size_t(y) * p.w * 4], static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch, size_t(p.w) * 4);
  SDL_FreeSurface(s);
  return p;
}

}  // namespace art_test
