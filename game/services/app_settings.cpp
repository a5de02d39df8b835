/*
 * Reads the app's settings from a JSON unit into plain strings and lists, and keeps them as a
 * service of the app. readAppSettings tolerates bad input: a missing or malformed part stays
 * empty, usually with one console line, and the rest is still read. Texts that end up in file
 * paths are checked before they are accepted, so later code gets only rows that passed.
 */
#include "game/services/app_settings.h"

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/platform/native_dialogs.h"
#include "engine/store/data_units.h"
#include "engine/store/folders.h"
#include "game/services/localization.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {

using engine::JsonValue;

void complain(const std::string& what) { engine::logLine("settings: " + what); }

// A text field; absent is quietly empty, another form says so once.
std::string textField(const JsonValue& table, const char* key, const std::string& where) {
  auto it = table.find(key);
  if (it == table.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  complain(where + key + " is not a text; left empty");
  return {};
}

// The first text of a row becomes part of a file path.
enum class PathPart { ResourcePath, PlainName };

// The joined path is thrown away; only whether safeJoin accepts the text counts. A resource path
// may name folders, a plain name may not.
bool usableInPath(const std::string& text, PathPart kind, const char* key) {
  if (kind == PathPart::ResourcePath) return engine::safeJoin("", text).has_value();  // safeJoin says why
  if (isPlainFileName(text)) return true;
  complain(std::string("a row of ") + key + " names \"" + text + "\", no plain file name; left out");
  return false;
}

// Rows of two texts; a row of another form, or whose first text cannot be part of a path,
// is left out with one line.
template <class Row>
std::vector<Row> rows(const JsonValue& unit, const char* key, const char* first, const char* second,
                      PathPart firstIs) {
  std::vector<Row> out;
  auto it = unit.find(key);
  if (it == unit.end()) return out;
  if (!it->is_array()) {
    complain(std::string(key) + " is not a list; none shown");
    return out;
  }
  for (const auto& item : *it) {
    // For an item that is no object both iterators are the end. The test below checks for that
    // before it looks at the values, so an end iterator is never read.
    auto a = item.is_object() ? item.find(first) : item.end();
    auto b = item.is_object() ? item.find(second) : item.end();
    if (!item.is_object() || a == item.end() || b == item.end() || !a->is_string() || !b->is_string()) {
      complain(std::string("a row of ") + key + " is not {" + first + ", " + second + "}; left out");
      continue;
    }
    if (!usableInPath(a->get<std::string>(), firstIs, key)) continue;
    // Fills the row by position, so Row must begin with the two texts in the order first, second.
    out.push_back({a->get<std::string>(), b->get<std::string>()});
  }
  return out;
}

// Built from the app's settings unit. The values are copied out of the JSON, so the unit is not
// needed afterwards, and the dialogs get a store page link only when the settings name one.
struct SettingsService {
  explicit SettingsService(engine::App& app) {
    auto unit = app.service<engine::DataUnits>().load(appSettingsUnitName());
    settings = readAppSettings(unit.get());
    if (!settings.links.appPageLink.empty())
      app.service<engine::NativeDialogs>().setStorePageLink(settings.links.appPageLink);
  }
  AppSettings settings;
};

}  // namespace

AppSettings readAppSettings(const JsonValue* unit) {
  AppSettings s;
  // No unit at all is not reported: everything simply stays empty.
  if (!unit) return s;
  if (!unit->is_object()) {
    complain("the settings unit is not a table; no links and no banners");
    return s;
  }
  if (auto it = unit->find("LinkSettings"); it != unit->end()) {
    if (it->is_object()) {
      const std::string where = "LinkSettings.";
      // Filled by position: the order must follow the fields of links. All are texts, so a swapped
      // pair would still compile.
      s.links = {textField(*it, "contactMail", where), textField(*it, "appPageLink", where),
                 textField(*it, "makerSearchLink", where), textField(*it, "socialAppLink", where),
                 textField(*it, "socialWebLink", where)};
    } else {
      complain("LinkSettings is not a table; the links do nothing");
    }
  }
  s.reviewPackageId = textField(*unit, "reviewPackageId", "");
  s.reviewStoreId = textField(*unit, "reviewStoreId", "");
  s.rateStoreId = textField(*unit, "rateStoreId", "");
  // Banner images are resource paths, while the names in MoreAppsConfig must be plain file names,
  // hence the different checks.
  s.moreAppsBanners = rows<AppBanner>(*unit, "moreAppsBanners", "image", "apk", PathPart::ResourcePath);
  s.infoBanners = rows<AppBanner>(*unit, "infoBanners", "image", "apk", PathPart::ResourcePath);
  s.MoreAppsConfig = rows<MoreAppsEntry>(*unit, "MoreAppsConfig", "name", "id", PathPart::PlainName);
  if (auto it = unit->find("titles"); it != unit->end()) {
    // A title that is not a text is skipped without a line, and the other languages are still
    // read.
    if (it->is_object()) {
      for (const auto& [language, title] : it->items())
        if (title.is_string()) s.titles[language] = title.get<std::string>();
    } else {
      complain("titles is not a table; the English title shows");
    }
  }
  return s;
}

// The reference leads into the service the app keeps, so it must not be held beyond the app.
const AppSettings& appSettings(engine::App& app) { return app.service<SettingsService>().settings; }
const AppSettings& appSettings() { return appSettings(engine::App::current()); }

}  // namespace game
