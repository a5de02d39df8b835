/*
 * Loads the theme's colours and balloon pictures from its data unit and keeps them as an app
 * service. Each value is checked on its own, so one bad entry costs only itself, and missing ones
 * fall back to defaults. The colour sets are shuffled once at loading, and colorForPosition then
 * deals them out in that order for as long as the service lives.
 */
#include "game/services/theme_config.h"

#include "engine/core/app.h"
#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/store/data_units.h"
#include "engine/store/json_fields.h"
#include "game/services/settings.h"
#include "game/services/theme_paths.h"

namespace game {

namespace {

std::vector<LetterColorSet> builtInColors() {
  return {{"fbae24", "f3781e", "ca6419"}, {"7dcb21", "86c311", "71a310"}, {"f0545c", "e13662", "d92475"},
          {"b03cd3", "9c3cd3", "8826c0"}, {"f77129", "de3b20", "c82e15"}, {"13bed7", "139dd7", "1792c5"},
          {"ed20c9", "ed208a", "d71a7c"}};
}

// Sets of three colours "rrggbb"; a set that is not is left out with one line.
std::vector<LetterColorSet> readColors(const engine::JsonValue* list, std::string_view origin) {
  std::vector<LetterColorSet> sets;
  // A missing list gives no sets, which the loader answers with the built-in ones.
  if (!list) return sets;
  for (const auto& item : *list) {
    LetterColorSet set{engine::textField(item, "base", "", origin), engine::textField(item, "dark1", "", origin),
                       engine::textField(item, "dark2", "", origin)};
    // One unreadable colour drops the whole set. The log line dumps the item with the replace
    // handler, because the JSON library's default one throws on invalid UTF-8.
    if (item.is_object() && engine::colorFromHex(set.base) && engine::colorFromHex(set.dark1) &&
        engine::colorFromHex(set.dark2))
      sets.push_back(set);
    else
      engine::logLine("theme configuration " + std::string(origin) + ": a colour set " +
                      engine::clipped(item.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace)) +
                      " is not three colours; left out");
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
  // Positions count from 1. The test also keeps zero and negative numbers from becoming huge in
  // the cast below. The fallback is returned by reference, so it must outlive the use of the
  // result.
  if (LetterColors.empty() || position < 1) return fallback;
  // Wraps round: with 7 sets, position 7 gives index 6 and position 8 gives index 0 again.
  return LetterColors[size_t(position - 1) % LetterColors.size()];
}

ThemeConfig loadThemeConfig(engine::DataUnits& units, engine::Random& random, std::string_view themeWord) {
  ThemeConfig config;
  const std::string themeFolder = "Assets/" + std::string(themeWord);
  // The dotted name serves both as the unit to load and as the source named in log lines.
  const std::string origin = "Assets." + std::string(themeWord) + ".config";
  auto unit = units.load(origin);
  // A missing unit is silent and one that is not a table is logged; both go on with the defaults.
  if (unit && unit->is_object()) {
    config.apkID = engine::textField(*unit, "apkID", "", origin);
    if (auto themeConf = engine::tableField(*unit, "themeConf", origin)) config.themeConf = *themeConf;
    config.LetterColors = readColors(engine::listField(*unit, "LetterColors", origin), origin);
  } else if (unit) {
    engine::logLine("theme configuration of " + std::string(themeWord) + " is not a table; using built-in colours");
  }
  // Also covers a list whose sets were all refused, so the shuffle and colorForPosition have sets
  // to work with.
  if (config.LetterColors.empty()) config.LetterColors = builtInColors();
  // Uses the caller's generator, so the order depends on its state at this moment.
  random.shuffle(config.LetterColors);

  if (auto paths = engine::listField(config.themeConf, "baloons", origin))
    for (const auto& path : *paths) {
      // The folder has no final slash and none is added, so each path has to bring its own leading
      // one.
      if (path.is_string())
        config.baloons.push_back(themeFolder + path.get<std::string>());
      else
        engine::logLine("theme configuration " + origin + ": a balloon is " + path.type_name() + ", not a path; left out");
    }
  // The current value is passed as the default, so a missing width or height keeps it.
  config.baloonWidth = engine::numberField(config.themeConf, "baloon_width", config.baloonWidth, origin);
  config.baloonHeight = engine::numberField(config.themeConf, "baloon_height", config.baloonHeight, origin);
  return config;
}

// The first call for an app loads and shuffles; later ones return the same object, so colours keep
// their order across scenes.
const ThemeConfig& themeConfig(engine::App& app) { return app.service<ThemeService>().config; }

}  // namespace game
