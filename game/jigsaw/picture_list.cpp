/*
 * Turns the theme's "jigsaw" list into pictures and does the index arithmetic on it. Malformed
 * entries are dropped while reading, so indexes count only the pictures kept.
 */
#include "game/jigsaw/picture_list.h"

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "game/services/theme_config.h"

namespace game {
namespace {

// Numbers become their JSON text, so 12 and "12" read alike; a missing key or another type gives
// nothing.
std::optional<std::string> text(const engine::JsonValue& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number()) return it->dump();
  return std::nullopt;
}

}  // namespace

std::vector<JigsawPicture> readJigsawPictures(const engine::JsonValue& themeConf) {
  std::vector<JigsawPicture> pictures;
  const auto list = themeConf.is_object() ? themeConf.find("jigsaw") : themeConf.end();
  if (themeConf.is_object() && list != themeConf.end() && list->is_array())
    for (const auto& entry : *list) {
      if (!entry.is_object()) continue;
      auto name = text(entry, "name");
      if (!name || name->empty()) continue;
      pictures.push_back({.name = *name,
                          .x = text(entry, "x").value_or("0"),
                          .y = text(entry, "y").value_or("0"),
                          .topx = text(entry, "topx"),
                          .topy = text(entry, "topy")});
    }
  return pictures;
}

std::vector<JigsawPicture> jigsawPictures() {
  auto pictures = readJigsawPictures(themeConfig(engine::App::current()).themeConf);
  if (pictures.empty()) engine::logLine("jigsaw: the theme lists no pictures");
  return pictures;
}

// With 5 pictures, 4 gives 5 and 5 gives 1.
int nextPictureIndex(int index, int count) { return index + 1 > count ? 1 : index + 1; }

// The result points into the caller's vector and is valid only while that vector lives unchanged.
const JigsawPicture* listedPicture(const std::vector<JigsawPicture>& pictures, int index) {
  if (pictures.empty()) return nullptr;
  if (index < 1 || index > int(pictures.size())) index = 1;
  return &pictures[size_t(index - 1)];
}

}  // namespace game
