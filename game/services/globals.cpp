/*
 * Gives access to the running app's globals and keeps the values that depend on the language in
 * step. Changing the language touches the names, speech path, letter table, saved preferences and
 * alphabet together.
 */
#include "game/services/globals.h"

#include <cmath>

#include "engine/core/app.h"
#include "engine/platform/ads_library.h"
#include "engine/platform/system_facts.h"
#include "engine/store/preferences.h"
#include "game/services/theme_paths.h"

namespace game {

Globals::Globals(engine::App& app) : app(app), selected_size(possibleSizes().front()) {}
Globals::~Globals() = default;  // here, where the services the header only names are known

Globals& globals() { return engine::App::current().service<Globals>(); }

void setLanguage(Globals& g, const LanguageEntry& entry, SaveChoice save) {
  g.language = entry.name;
  g.language_name = entry.value;
  // An empty path is filled in either case, so a script whose cheers do not follow the language
  // keeps the first one set.
  if (g.script.cheersFollowLanguage || g.lang_path.empty()) g.lang_path = speechPathFor(entry.name);
  g.letters_to_code = selectLetterTable(entry.name);
  if (save == SaveChoice::Save && g.preference)
    g.preference->save({{"language", entry.name}, {"language_name", entry.value}});
  // Both services are optional here, so a language can be set before they are made.
  if (g.localization) g.localization->construct(entry.name);
}

bool IsiPhone(const Globals& g) {
  BuildSettings settings;
  // Rounded to the nearest tenth, as a cut could lose one: 1.3 gives 13, 1.78 gives 18.
  settings.aspectTenths = int(std::lround(g.aspectRatio * 10));
  return IsiPhone(g.app.service<engine::SystemFacts>().platformName(), settings);
}

std::optional<std::vector<std::string>> get_random_cheer() {
  Globals& g = globals();
  if (g.script.cheersFollowLanguage) g.lang_path = speechPathFor(g.language);
  return readCheerNames(g.lang_dir, g.lang_path);
}

}  // namespace game
