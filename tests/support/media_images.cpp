/*
 * Paints rectangles on an RGBA surface in memory and saves it as a PNG, making the parent folder
 * first.
 */
#include "support/media_images.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace testing_support {

bool writeBlocksPng(const std::string& path, int width, int height, Rgba background, const std::vector<Block>& blocks) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  auto paint = [&](SDL_Rect* r, Rgba c) {
    SDL_FillRect(s, r, SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), Uint8(c.a)));
  };
  paint(nullptr, background);
  for (const Block& b : blocks) {
    // The fill overwrites without blending, so a block of alpha 0 cuts a clear hole in what lies
    // under it.
    SDL_Rect r{b.x, b.y, b.w, b.h};
    paint(&r, b.colour);
  }
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace testing_support
