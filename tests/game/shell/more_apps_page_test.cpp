// The more-apps page: the first banner on every visit, a tap on a banner opens its store
// page and logs it, a swipe across one steps on and opens nothing, the back button plays
// at the release and both ways back slide down to where the page was opened from; bad
// input (no banners, a missing picture).
#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "game/services/app_settings.h"
#include "game/shell/more_apps_page.h"
#include "game/shell/slide_view.h"
#include "support/game_app.h"
#include "support/recorded_links.h"
#include "support/resource_mirror.h"

namespace {

using testsupport::GameApp;

// Opens the more-apps page from home or from a game, drags and taps its banners, and checks the
// slide shown, the links asked for, the sounds played and the events logged. Links go to a
// recorder attached after launch, so a test can read which addresses would have been opened. The
// page object is looked up in the scene manager when needed rather than kept from visit to visit.
// The last test starts the game on a changed copy of its resources and expects the page to open
// all the same.
engine::Point centreOf(const engine::ObjectPtr& o) {
  engine::Rect b = o->contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

class MoreAppsPageTest : public ::testing::Test {
 protected:
  game::Globals& launch(GameApp::Launch options = {.fakeAds = true}) {
    auto& g = app.launch(options);
    // The recorder is attached to the app that this launch returned, so it has to be set up again
    // after another launch.
    links = &testsupport::recordLinks(g.app);
    return g;
  }
  void openFromHome() {
    ASSERT_TRUE(app.h().tapOn("button-more-apps"));
    ASSERT_TRUE(app.reach(game::kMoreAppsScene));
  }
  game::MoreAppsScene* page() {
    // The cast gives null if the scene under this name is of another type, so callers rely on the
    // page having been reached first.
    return dynamic_cast<game::MoreAppsScene*>(app.h().scenes().scene(game::kMoreAppsScene));
  }

  GameApp app;
  engine::RecordingLinkOpener* links = nullptr;
};

TEST_F(MoreAppsPageTest, EveryVisitStartsOnTheFirstBannerAndIsLogged) {
  launch();
  for (int visit = 0; visit < 2; ++visit) {
    openFromHome();
    auto slides = page()->slides();
    ASSERT_TRUE(slides);
    EXPECT_EQ(slides->currentSlide(), 1);
    // Slides count from 1 but the dots are indexed from 0, so slide 1 belongs to dot 0.
    EXPECT_TRUE(slides->activeDots[0]->isVisible);
    EXPECT_FALSE(slides->prevArrow->isVisible);
    // The first visit leaves the page on slide 2, so the second one shows that the place is not
    // remembered.
    if (visit == 0) {
      ASSERT_TRUE(app.h().tapOn("slide next"));
      app.h().advance(500);
      EXPECT_EQ(slides->currentSlide(), 2);
    }
    app.h().pressKey("back");
    ASSERT_TRUE(app.reach("Scenes.landing"));
    app.h().advance(600);
  }
  auto shows = app.events("scene_enter");
  // The visits to home log scene_enter as well, so the page's own entry is counted by name.
  EXPECT_EQ(std::count(shows.begin(), shows.end(), "More Apps Show"), 2);
}

TEST_F(MoreAppsPageTest, ABannerOpensItsStorePageOnlyOnAReleaseLessThanTenAcross) {
  launch();
  openFromHome();
  const auto& banners = game::appSettings().moreAppsBanners;
  const std::string first = banners[0].apk;
  struct Case {
    double dx, dy;
    bool opens;
  } cases[] = {{9, 0, true}, {-9, 0, true}, {10, 0, false}, {-10, 0, false}, {0, 60, true}};
  // The limit is on the distance across, in both directions: 9 opens and 10 does not, while 60
  // down still opens. The list of links is cleared before each drag so that a case sees only its
  // own.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    links->opened.clear();
    engine::Point p = centreOf(app.h().find("banner " + first));
    app.h().drag(p, {p.x + c.dx, p.y + c.dy}, 3);
    app.h().advance(500);
    // The moves of 10 do neither thing: they are too long for a tap, yet the page stays on slide
    // 1.
    EXPECT_EQ(page()->slides()->currentSlide(), 1);  // a tap settles back in place
    EXPECT_EQ(links->opened, c.opens ? std::vector<std::string>{game::appSettings().links.appPageLink + first}
                                     : std::vector<std::string>{});
    if (c.opens) {
      EXPECT_EQ(app.events("scene_enter").back(), "App Link Open " + first);
    }
  }
  // A swipe across a banner steps to the next one and opens nothing.
  links->opened.clear();
  const int swipes = app.plays("swipe");
  engine::Point p = centreOf(app.h().find("banner " + first));
  // A move of 41 to the left is enough to turn to slide 2. The sound count taken before it shows
  // that the swipe plays exactly once.
  app.h().drag(p, {p.x - 41, p.y}, 4);
  app.h().advance(500);
  EXPECT_EQ(page()->slides()->currentSlide(), 2);
  EXPECT_EQ(app.plays("swipe"), swipes + 1);
  EXPECT_TRUE(links->opened.empty());
}

TEST_F(MoreAppsPageTest, BothWaysBackSlideDownToTheSceneItWasOpenedFrom) {
  auto& g = launch();
  for (bool key : {false, true}) {
    SCOPED_TRACE(key);
    // Starting from a game rather than from home tells a true return apart from a page that simply
    // goes home.
    g.Director->animateBottomTo("Scenes.Soup.Soup");
    ASSERT_TRUE(app.reach("Scenes.Soup.Soup"));
    g.Director->animateBottomTo(game::kMoreAppsScene);
    ASSERT_TRUE(app.reach(game::kMoreAppsScene));
    app.h().advance(600);
    if (key) {
      app.h().pressKey("back");
    } else {
      const int clicks = app.plays("button");
      engine::Point p = centreOf(app.h().find("back button"));
      app.h().touchBegan(p.x, p.y);
      // Press and release are sent separately so the sound can be counted between them, which a
      // single tap would not allow.
      EXPECT_EQ(app.plays("button"), clicks);  // it clicks at the release
      app.h().touchEnded(p.x, p.y);
      EXPECT_EQ(app.plays("button"), clicks + 1);
    }
    app.h().frames(2);
    // After two frames the navigator already names the target as current. The scene itself is
    // waited for on the next line.
    EXPECT_EQ(g.Director->currentScene, "Scenes.Soup.Soup");
    ASSERT_TRUE(app.reach("Scenes.Soup.Soup"));
    // The page itself is now the previous scene, so this way back goes through the navigator and
    // is recorded like any other move.
    EXPECT_EQ(g.Director->previousScene, game::kMoreAppsScene);
  }
}

TEST_F(MoreAppsPageTest, BadInputStillOpensThePage) {
  // A change pairs a resource path with new contents, or with nullopt to take the file away. The
  // picture case removes both the plain and the -hd file, so neither size can be found.
  struct Case {
    testsupport::ResourceChanges changes;
    const char* line;
    bool slides;
  } cases[] = {
      {{{"Assets/Quorvel/settings.json", R"({"moreAppsBanners": []})"}}, "the settings list no banners", false},
      {{{"common/Images/moreapps/banner1.png", std::nullopt}, {"common/Images/moreapps/banner1-hd.png", std::nullopt}},
       "image not found: common/Images/moreapps/banner1.png",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The changed copy lies in the app's own directory, so the real resources stay as they are for
    // other tests.
    auto& g = app.launch({.resourceDir = testsupport::mirrorResources(app.dir() / "resources", c.changes)});
    testsupport::recordLinks(g.app);
    g.Director->animateBottomTo(game::kMoreAppsScene);
    ASSERT_TRUE(app.reach(game::kMoreAppsScene));
    // An empty list leaves the page without a slide view, so slides() is null and must be tested
    // before use. A missing picture still gives one.
    EXPECT_EQ(bool(page()->slides()), c.slides);
    EXPECT_EQ(app.logged(c.line), 1);
    // Together with the count above, this means the expected line is the whole log: the fault is
    // reported once and causes no further messages.
    EXPECT_EQ(app.h().log().lines().size(), 1u);
    app.h().pressKey("back");
    EXPECT_TRUE(app.reach("Scenes.landing"));
  }
}

}  // namespace
