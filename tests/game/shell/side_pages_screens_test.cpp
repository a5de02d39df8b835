// Pictures of the pages for grown-ups at a 4:3 and a 16:9 window, to look at.
#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "game/shell/info_scene.h"
#include "game/shell/language_chooser.h"
#include "game/shell/parents_page.h"
#include "game/shell/privacy_page.h"
#include "support/game_app.h"
#include "support/recorded_links.h"

namespace {

using testsupport::GameApp;

// The label goes into the picture names and the failure trace, so it should differ for each
// window.
struct Window {
  int w, h;
  const char* label;
};
const Window kWindows[] = {{1024, 768, "1024x768"}, {1280, 720, "1280x720"}};

TEST(SidePagesScreens, EveryPageAndThePrivacyOverlay) {
  for (const auto& win : kWindows) {
    SCOPED_TRACE(win.label);
    // A new app for each window, so the second set of pictures starts from a fresh launch.
    GameApp app;
    auto& g = app.launch({.fakeAds = true, .windowWidth = win.w, .windowHeight = win.h});
    testsupport::recordLinks(app.h().app());
    // Gives names such as side_parents_1_1024x768, which keeps one window's pictures from
    // overwriting the other's.
    const std::string suffix = std::string("_") + win.label;
    g.Director->animateBottomTo("Scenes.scene-parents");
    app.h().settle();
    EXPECT_TRUE(app.h().screenshot("side_parents_1" + suffix));
    // Tab 1 is already pictured, being the one the page opens on. A failed tap stops the test,
    // since later pictures would show the wrong page, while a failed picture does not.
    for (int tab : {2, 3, 4}) {
      ASSERT_TRUE(app.h().tapOn(std::string("tab ") + game::kParentsPanels[size_t(tab - 1)].tab));
      app.h().frames(2);
      EXPECT_TRUE(app.h().screenshot("side_parents_" + std::to_string(tab) + suffix));
    }
    ASSERT_TRUE(app.h().tapOn("privacy link"));
    app.h().settle();
    app.h().frames(2);
    EXPECT_TRUE(app.h().screenshot("side_privacy" + suffix));
    // Closes the overlay first; otherwise it could still lie over the next page's picture.
    app.h().pressKey("back");
    app.h().settle();
    app.h().advance(600);
    g.Director->animateBottomTo("Scenes.scene-more-apps");
    app.h().settle();
    EXPECT_TRUE(app.h().screenshot("side_more_apps" + suffix));
    app.h().scenes().gotoScene(game::kInfoScene);
    app.h().settle();
    EXPECT_TRUE(app.h().screenshot("side_info_1" + suffix));
    for (int page = 2; page <= 4; ++page) {
      ASSERT_TRUE(app.h().tapOn("info tab " + std::to_string(page)));
      // Lets the jump to the page settle before the picture is taken.
      app.h().advance(600);
      EXPECT_TRUE(app.h().screenshot("side_info_" + std::to_string(page) + suffix));
    }
    app.h().scenes().gotoScene(game::kLanguageChooserScene);
    app.h().settle();
    EXPECT_TRUE(app.h().screenshot("side_chooser" + suffix));
    EXPECT_TRUE(app.h().log().lines().empty()) << app.h().log().lines().front();
  }
}

}  // namespace
