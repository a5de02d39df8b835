#pragma once
// The outside links of the pages for grown-ups, built from the app's settings and opened
// through the native dialogs (on the desktop: the mail window is a mailto: link, a store
// page the store's link form followed by the id). A link the settings lack does nothing
// (loading the settings said so once); a link that cannot open prints one console line.
#include <string_view>

namespace game {

// The mail window to the maker's address, subject "Hi!", empty body.
void writeToMaker();
// The store page of an app by its package id.
void openAppPage(std::string_view packageId);
// The store's search for the maker's apps.
void openMakerApps();
// The maker's social page in the network's app; on the web when that does not open.
void openSocialPage();
// The store's rate-this-app pop-up for this app (the footer's rate button).
void openRatePopup();

}  // namespace game
