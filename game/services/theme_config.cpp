#include "game/services/theme_config.h"

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/store/data_units.h"
#include "game/services/settings.h"
#include "game/services/theme_paths.h"

namespace game {

namespace {

std::vector<LetterColorSet> builtInColors() {
  return {{"fbae24", "f3781e", "ca6419"}, {"7dcb21", "86c311", "71a310"}, {"f0545c", "e13662", "d92475"},
          {"b03cd3", "9c3cd3", "8826c0"}, {"f77129", "de3b20", "c82e15"}, {"13bed7", "139dd7", "1792c5"},
          {"ed20c9", "ed208a", "d71a7c"}};
}

std::vector<LetterColorSet> readColors(const engine::JsonValue& list) {
  std::vector<LetterColorSet> sets;
  if (!list.is_array()) return sets;
  for (const auto& item : list) {
    if (!item.is_object()) continue;
    sets.push_back({item.value("base", ""), item.value("dark1", ""), item.value("dark2", "")});
  }
  return sets;
}

// Holds the configuration as an app service, so a fresh app loads it afresh.
struct ThemeService {
  explicit ThemeService(engine::App& app) {
    config = loadThemeConfig(app.service<engine::DataUnits>(), engine::rng(), kThemeWord);
  }
  ThemeConfig config;
};

}  // namespace

const LetterColorSet& ThemeConfig::colorForPosition(int position, const LetterColorSet& fallback) const {
  if (LetterColors.empty() || position < 1) return fallback;
  return LetterColors[size_t(position - 1) % LetterColors.size()];
}

ThemeConfig loadThemeConfig(engine::DataUnits& units, engine::Random& random, std::string_view themeWord) {
  ThemeConfig config;
  const std::string themeFolder = "Assets/" + std::string(themeWord);
  auto unit = units.load("Assets." + std::string(themeWord) + ".config");
  if (unit && unit->is_object()) {
    config.apkID = unit->value("apkID", "");
    if (unit->contains("themeConf") && (*unit)["themeConf"].is_object()) config.themeConf = (*unit)["themeConf"];
    config.LetterColors = readColors(unit->value("LetterColors", engine::JsonValue::array()));
  } else if (unit) {
    engine::logLine("theme configuration of " + std::string(themeWord) + " is not a table; using built-in colours");
  }
  if (config.LetterColors.empty()) config.LetterColors = builtInColors();
  random.shuffle(config.LetterColors);

  if (auto it = config.themeConf.find("baloons"); it != config.themeConf.end() && it->is_array())
    for (const auto& path : *it)
      if (path.is_string()) config.baloons.push_back(themeFolder + path.get<std::string>());
  if (auto it = config.themeConf.find("baloon_width"); it != config.themeConf.end() && it->is_number())
    config.baloonWidth = it->get<double>();
  if (auto it = config.themeConf.find("baloon_height"); it != config.themeConf.end() && it->is_number())
    config.baloonHeight = it->get<double>();
  return config;
}

const ThemeConfig& themeConfig(engine::App& app) { return app.service<ThemeService>().config; }

}  // namespace game
