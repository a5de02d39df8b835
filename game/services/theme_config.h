#pragma once
// The theme configuration ("Assets.<theme>.config"): the content lists of the theme, the
// two letter tables and the seven letter colour sets, shuffled once per run.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/json_value.h"
#include "game/services/scene_params.h"

namespace engine {
class App;
class DataUnits;
class Random;
}  // namespace engine

namespace game {

inline bool operator==(const LetterColorSet& a, const LetterColorSet& b) {
  return a.base == b.base && a.dark1 == b.dark1 && a.dark2 == b.dark2;
}

// The fallback set of a screen whose position has no set: the first set of the table.
inline const LetterColorSet kDefaultLetterColor{"fbae24", "f3781e", "ca6419"};

struct ThemeConfig {
  std::string apkID;
  engine::JsonValue themeConf = engine::JsonValue::object();
  std::vector<std::string> baloons;  // full resource paths
  double baloonWidth = 85, baloonHeight = 112.5;
  std::vector<LetterColorSet> LetterColors;  // in this run's order

  // The set at alphabet position `position` (1-based): ((position − 1) mod count) + 1;
  // `fallback` when the table is empty.
  const LetterColorSet& colorForPosition(int position,
                                         const LetterColorSet& fallback = kDefaultLetterColor) const;
};

// Loads the unit of `themeWord` and shuffles the colour sets with `random`. A missing or
// malformed unit logs one line and gives a configuration with the built-in colour sets.
ThemeConfig loadThemeConfig(engine::DataUnits& units, engine::Random& random, std::string_view themeWord);

// The running app's configuration, loaded on first use and kept until the app ends.
const ThemeConfig& themeConfig(engine::App& app);

}  // namespace game
