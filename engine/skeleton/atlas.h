#pragma once
// A texture atlas in our own line format (see FORMAT.md): pages with their pixel size
// and named regions in pixels. Parsing needs no textures, so rigs load headless too.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/gfx/texture.h"

namespace engine {

struct AtlasPage {
  std::string file;
  int width = 0, height = 0;
  TexturePtr texture;  // null until loaded (or when the image is missing)
};

struct AtlasRegion {
  std::string name;
  int page = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

struct Atlas {
  std::vector<AtlasPage> pages;
  std::vector<AtlasRegion> regions;

  const AtlasRegion* find(std::string_view name) const;
  // The region in 0..1 units of its page.
  Rect uv(const AtlasRegion& region) const;
};

// Reads the atlas text; on a malformed line answers nothing and says why in `error`.
std::optional<Atlas> parseAtlas(std::string_view text, std::string* error);

}  // namespace engine
