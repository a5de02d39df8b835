#pragma once
// The theme's shadow-matching slides as its configuration lists them: slides named
// "slide" and their number from 1, each a table of entries by name: "Background", the
// picture, and the items whose silhouettes stand on it. Places and sizes are numbers held
// as text ("550"), read as numbers whatever the locale.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/json_value.h"

namespace game {

struct ShadowSlideItem {
  std::string key;   // the entry's name in the slide ("1")
  std::string name;  // its picture in the slide's folder ("1.png")
  double x = 0, y = 0;  // top-left corner, slide units (a 1104 by 768 design space)
  double w = 0, h = 0;  // drawn size
  double layer = 0;     // items are offered lowest layer first
  double centreX() const { return x + w / 2; }
  double centreY() const { return y + h / 2; }
};

struct ShadowSlideConfig {
  std::string slideName;                 // "slide1"
  std::optional<std::string> background; // the picture's file, when the entry is usable
  std::vector<ShadowSlideItem> items;    // the table's order, "Background" never among them
  const ShadowSlideItem* find(std::string_view key) const;
};

inline constexpr const char* kBackgroundEntry = "Background";

std::string shadowSlideName(int number);  // "slide" + number
// The number a slide's name carries ("slide12": 12), or nothing for another name.
std::optional<int> shadowSlideNumber(std::string_view slideName);
// How many slides the configuration's "shadow_slides" lists (entries named by number).
int shadowSlideCount(const engine::JsonValue& themeConf);
// Slide `number`, or nothing when none carries it. An item with a field that is not a
// number (or a picture name that cannot name a file) logs one line and is left out.
std::optional<ShadowSlideConfig> readShadowSlide(const engine::JsonValue& themeConf, int number);

}  // namespace game
