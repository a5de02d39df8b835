#pragma once
// The app's settings unit ("Assets.Quorvel.settings"): where the outside links go, the
// store ids, and the lists of the maker's other apps the side pages show. Loaded on first
// use and kept for the run; a missing or malformed unit, or a field of the wrong form,
// prints one console line and leaves that part empty (no banners, links that do nothing).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/json_value.h"

namespace engine {
class App;
}

namespace game {

struct LinkSettings {
  std::string contactMail;      // the maker's address for the mail window
  std::string appPageLink;      // the store's link form of one app's page, completed by a package id
  std::string makerSearchLink;  // the store's search for the maker's apps
  std::string socialAppLink;    // the maker's social page, for the network's own app
  std::string socialWebLink;    // the same page on the web
};

// A banner of one of the maker's apps: its picture and its package id.
struct AppBanner {
  std::string image, apk;
};

// An app of the more-apps kit: its icon name and its store id.
struct MoreAppsEntry {
  std::string name, id;
};

struct AppSettings {
  LinkSettings links;
  std::string reviewPackageId;  // the app the info scene's review page opens
  std::string reviewStoreId;    // the info panel's store id
  std::string rateStoreId;      // the footer's rate pop-up
  std::vector<AppBanner> moreAppsBanners, infoBanners;
  std::vector<MoreAppsEntry> MoreAppsConfig;
  std::map<std::string, std::string> titles;  // the games hub's title per language name
};

// Reads a parsed unit; `unit` null (already reported by the loader) gives empty settings.
AppSettings readAppSettings(const engine::JsonValue* unit);

// The running app's settings, loaded on first use; the store's link form goes to the
// native dialogs then, so every store page of the run is built from it.
const AppSettings& appSettings(engine::App& app);
const AppSettings& appSettings();

}  // namespace game
