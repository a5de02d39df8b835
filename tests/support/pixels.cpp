#include "support/pixels.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/gfx/screen.h"

namespace testing_support {

Rgba Pixels::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

Pixels screenshot(engine::Screen& screen, const std::string& name) {
  std::string path = std::string(QUORVEL_TEST_OUTPUT) + "/" + name + ".png";
  if (!screen.saveScreenshot(path)) return {};
  return loadPng(path);
}

Pixels loadPng(const std::string& path) {
  Pixels out;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return out;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) return out;
  out.width = s->w;
  out.height = s->h;
  out.rgba.resize(size_t(s->w) * s->h * 4);
  for (int y = 0; y < s->h; ++y)
    std::copy_n(static_cast<uint8_t*>(s->pixels) + y * s->pitch, size_t(s->w) * 4, &out.rgba[size_t(y) * s->w * 4]);
  SDL_FreeSurface(s);
  return out;
}

bool writeSolidPng(const std::string& path, int width, int height, Rgba c) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), Uint8(c.a)));
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

bool near(Rgba a, Rgba b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

std::string scratchDir(const std::string& name) {
  // Per test: ctest runs tests in parallel processes, and each empties its folder.
  std::string dir = std::string(QUORVEL_TEST_OUTPUT) + "/scratch/" + name;
  if (auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
    dir += std::string("/") + test->test_suite_name() + "." + test->name();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace testing_support
