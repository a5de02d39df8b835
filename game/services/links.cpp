/*
 * Opens the outside links through the native dialogs, each after checking that the settings hold
 * what it needs. The settings are fetched on each call, and the first call loads them.
 */
#include "game/services/links.h"

#include <string>

#include "engine/core/app.h"
#include "engine/platform/native_dialogs.h"
#include "game/services/app_settings.h"

namespace game {
namespace {

engine::NativeDialogs& dialogs() { return engine::App::current().service<engine::NativeDialogs>(); }
const LinkSettings& links() { return appSettings().links; }

}  // namespace

void writeToMaker() {
  if (links().contactMail.empty()) return;
  dialogs().showMailWindow(links().contactMail, "Hi!", "");
}

void openAppPage(std::string_view packageId) {
  // The link form is checked but not passed on: loading the settings, which links() ensures, has
  // already handed it to the dialogs.
  if (links().appPageLink.empty() || packageId.empty()) return;
  dialogs().showStoreWindow(packageId);
}

void openMakerApps() {
  if (links().makerSearchLink.empty()) return;
  dialogs().openUrl(links().makerSearchLink);
}

void openSocialPage() {
  const LinkSettings& l = links();
  // Whether the link opens stands in for whether the network's app is installed.
  if (!l.socialAppLink.empty() && dialogs().openUrl(l.socialAppLink)) return;
  // Reached when the app link is empty or did not open; with both links empty nothing happens.
  if (!l.socialWebLink.empty()) dialogs().openUrl(l.socialWebLink);
}

void openRatePopup() {
  const std::string& id = appSettings().rateStoreId;
  if (id.empty()) return;
  dialogs().showRatePopup(id);
}

}  // namespace game
