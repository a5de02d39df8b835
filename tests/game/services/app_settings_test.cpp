// The app's settings unit and the outside links built from it: what ships, bad input
// (one console line per fault, the rest kept), and links that go through the native
// dialogs, or do nothing without settings.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/native_dialogs.h"
#include "engine/store/data_units.h"
#include "game/kit/widgets/footer.h"
#include "game/services/app_settings.h"
#include "game/services/links.h"
#include "game/services/theme_paths.h"
#include "support/game_app.h"
#include "support/recorded_links.h"
#include "support/resource_mirror.h"

namespace {

namespace fs = std::filesystem;
using testsupport::GameApp;

// Checks how the settings are read and how the outside links are built from them. Some tests
// launch the app on its shipped resources, one feeds small JSON texts straight to the reader, and
// one launches on a mirrored resource folder whose settings unit is missing or cut short. The link
// tests put a recorder in place after the launch and compare the addresses it collects. The helper
// here tells whether a path exists below the resource folder.
bool shipped(const std::string& path) { return fs::exists(fs::path(QUORVEL_RESOURCES_DIR) / path); }

TEST(AppSettings, TheShippedSettingsHoldEveryLinkAndBannerThePagesNeed) {
  GameApp app;
  app.launch();
  const game::AppSettings& s = game::appSettings();
  for (const auto* link : {&s.links.contactMail, &s.links.appPageLink, &s.links.makerSearchLink,
                           &s.links.socialAppLink, &s.links.socialWebLink, &s.reviewPackageId, &s.rateStoreId})
    EXPECT_FALSE(link->empty());
  EXPECT_EQ(s.moreAppsBanners.size(), 2u);
  EXPECT_EQ(s.infoBanners.size(), 7u);
  EXPECT_EQ(s.MoreAppsConfig.size(), 6u);
  for (const auto* list : {&s.moreAppsBanners, &s.infoBanners})
    for (const auto& row : *list) {
      // A banner names its image by path from the resource folder, while the icons further down
      // are found by the app's name, so renaming either the app or its icon file breaks that
      // check.
      EXPECT_TRUE(shipped(row.image)) << row.image;
      // A search that starts at position 0 can only match there, so this is a prefix test.
      EXPECT_EQ(row.apk.rfind("org.example.", 0), 0u) << row.apk;  // fictional apps only
    }
  for (const auto& app : s.MoreAppsConfig) EXPECT_TRUE(shipped("common/Images/V2/icons/" + app.name + ".png"));
  EXPECT_EQ(s.titles.at("English"), "Pony Games");
  // The store's link form is the settings' own.
  EXPECT_EQ(app.h().app().service<engine::NativeDialogs>().storePageLink(), s.links.appPageLink);
  // The message is evaluated only when the expectation fails, so front() is not reached on an
  // empty log.
  EXPECT_TRUE(app.h().log().lines().empty()) << app.h().log().lines().front();
}

TEST(AppSettings, EachBadPartIsLeftEmptyWithOneLineAndTheRestKept) {
  // In the fourth case the first row lacks its apk, the second is no object, the third climbs out
  // of the resource folder and the fourth is an absolute path: four lines, and only the fifth row
  // is kept. A part of the wrong type costs one line as a whole, as with the text given for
  // LinkSettings, and does not stop the parts beside it from being read.
  struct Case {
    const char* json;
    int lines;
    size_t banners;
    const char* mail;
  } cases[] = {
      {R"([1, 2])", 1, 0, ""},
      {R"({"LinkSettings": "mail me", "moreAppsBanners": [{"image": "a.png", "apk": "org.example.a"}]})", 1, 1, ""},
      {R"({"LinkSettings": {"contactMail": 7}, "moreAppsBanners": {"image": "a.png"}})", 2, 0, ""},
      {R"({"LinkSettings": {"contactMail": "a@example.org"},
           "moreAppsBanners": [{"image": "a.png"}, 3, {"image": "../../etc/x.png", "apk": "org.example.b"},
                               {"image": "/abs.png", "apk": "org.example.c"}, {"image": "b.png", "apk": "org.example.d"}]})",
       4, 1, "a@example.org"},
      {R"({"MoreAppsConfig": [{"name": "../app1", "id": "1"}, {"name": "app2", "id": "2"}], "titles": ["x"]})", 2, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // Made anew for each case and before the parse, so the count starts at zero and takes in both
    // parsing and reading.
    engine::LogCapture log;
    auto unit = engine::parseDataUnit(c.json, "test");
    // Each case is well-formed JSON, even the one with an array at the top, so there must be a
    // unit; the next line dereferences it.
    ASSERT_TRUE(unit);
    game::AppSettings s = game::readAppSettings(&*unit);
    EXPECT_EQ(int(log.lines().size()), c.lines);
    EXPECT_EQ(s.moreAppsBanners.size(), c.banners);
    EXPECT_EQ(s.links.contactMail, c.mail);
  }
}

TEST(AppSettings, AMissingOrMalformedUnitGivesEmptySettingsWithOneLine) {
  for (const char* content : {"", "{\"LinkSettings\": {"}) {
    SCOPED_TRACE(content);
    GameApp app;
    // nullopt stands for the missing unit; a non-empty content replaces it with that text.
    testsupport::ResourceChanges changes{{"Assets/Quorvel/settings.json", std::nullopt}};
    if (*content) changes["Assets/Quorvel/settings.json"] = content;
    auto& g = app.launch({.resourceDir = testsupport::mirrorResources(app.dir() / "resources", changes)});
    auto& links = testsupport::recordLinks(g.app);
    // Counted after the launch, so the one new line below belongs to the first appSettings() call
    // and not to the start-up.
    const int before = int(app.h().log().lines().size());
    EXPECT_TRUE(game::appSettings().moreAppsBanners.empty());
    EXPECT_EQ(int(app.h().log().lines().size()) - before, 1);
    game::writeToMaker();
    game::openAppPage("org.example.a");
    game::openMakerApps();
    game::openSocialPage();
    game::openRatePopup();
    EXPECT_TRUE(links.opened.empty());
    // The five link calls add no line of their own: the fault is reported once, however often the
    // settings are asked for.
    EXPECT_EQ(int(app.h().log().lines().size()) - before, 1);
  }
}

TEST(AppLinks, EachLinkGoesThroughTheNativeDialogs) {
  GameApp app;
  auto& g = app.launch();
  // Has to follow the launch, since it needs the running app; from here each address asked for is
  // added to `opened` in order.
  auto& links = testsupport::recordLinks(g.app);
  const auto& s = game::appSettings().links;
  game::writeToMaker();
  // The subject is percent-encoded, so "Hi!" becomes Hi%21, and the body is present but empty.
  EXPECT_EQ(links.opened.back(), "mailto:hello@quorvel.example?subject=Hi%21&body=");
  game::openAppPage("org.example.other");
  // An app page is the link prefix from the settings with the package id put straight after it;
  // the rate popup below uses the same prefix with rateStoreId.
  EXPECT_EQ(links.opened.back(), s.appPageLink + "org.example.other");
  game::openMakerApps();
  EXPECT_EQ(links.opened.back(), s.makerSearchLink);
  game::openRatePopup();
  EXPECT_EQ(links.opened.back(), s.appPageLink + game::appSettings().rateStoreId);
  // The social page: in the network's app when that opens, else on the web.
  links.opened.clear();
  game::openSocialPage();
  EXPECT_EQ(links.opened, std::vector<std::string>{s.socialAppLink});
  links.opened.clear();
  // Makes the recorder refuse the network's app and accept anything else. The refused address is
  // still recorded, so the list shows both attempts in order.
  links.answer = [&](const std::string& url) { return url != s.socialAppLink; };
  game::openSocialPage();
  EXPECT_EQ(links.opened, (std::vector<std::string>{s.socialAppLink, s.socialWebLink}));
  // The refusal is logged even though the web page then opened.
  EXPECT_EQ(app.logged("links: could not open " + s.socialAppLink), 1);
}

TEST(AppLinks, TheFootersRateButtonOpensTheRatePopupForTheSettingsStoreId) {
  GameApp app;
  auto& g = app.launch();
  auto& links = testsupport::recordLinks(g.app);
  ASSERT_TRUE(app.h().tapOn("button-like"));
  // Must stop the test on failure, because the next line indexes the first entry.
  ASSERT_EQ(links.opened.size(), 1u);
  EXPECT_EQ(links.opened[0], game::appSettings().links.appPageLink + game::appSettings().rateStoreId);
}

}  // namespace
