/*
 * Turns files of the resource tree into plain values for tests: a JSON descriptor becomes a list
 * of string fields, an image becomes packed RGBA bytes. The paths build on one another, from the
 * resource root to the puzzles folder to the descriptor's own folder. Both readers give nullopt on
 * failure.
 */
#include "support/letter_art.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/letters/letter_table.h"

namespace testing_support {

std::string resourceRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("QUORVEL_RESOURCES"); env && *env) return env;
  return QUORVEL_RESOURCES_DIR;
}

std::string puzzlesFolder() { return resourceRoot() + "/Assets/Quorvel/Puzzles"; }

std::optional<std::vector<DescriptorEntry>> readDescriptor(const std::string& id) {
  std::ifstream f(puzzlesFolder() + "/" + id + "/" + id + ".json");
  if (!f) return std::nullopt;
  // With exceptions turned off, malformed JSON comes back as a discarded value, which is no array,
  // so the next check rejects it too.
  auto doc = nlohmann::json::parse(f, nullptr, false);
  if (!doc.is_array()) return std::nullopt;
  std::vector<DescriptorEntry> out;
  for (const auto& item : doc) {
    if (!item.is_object()) return std::nullopt;
    DescriptorEntry e;
    for (const auto& [key, value] : item.items()) {
      if (!value.is_string()) {
        // The field stays empty, so xi() and its like would throw for this entry.
        e.allStrings = false;
        continue;
      }
      std::string v = value.get<std::string>();
      if (key == "name") e.name = v;
      else if (key == "x") e.x = v;
      else if (key == "y") e.y = v;
      else if (key == "w") e.w = v;
      else if (key == "h") e.h = v;
      else if (key == "sx") e.sx = v;
      else if (key == "sy") e.sy = v;
    }
    // Tests for the key alone, so a numeric or empty sx still counts as a start.
    e.hasStart = item.contains("sx") || item.contains("sy");
    out.push_back(e);
  }
  return out;
}

std::optional<Image> readImage(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Image img;
  img.w = rgba->w, img.h = rgba->h;
  img.rgba.resize(size_t(img.w) * size_t(img.h) * 4);
  SDL_LockSurface(rgba);
  // Copied row by row because the surface may pad its rows to a pitch wider than w * 4.
  for (int y = 0; y < img.h; ++y)
    std::memcpy(&img.rgba[size_t(y) * size_t(img.w) * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                size_t(img.w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return img;
}

}  // namespace testing_support
