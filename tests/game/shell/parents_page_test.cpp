// The parents' page and its privacy overlay: the footer opens it on tab 1; tabs switch
// panels on a tap; every hot spot lies over its button and opens its link; the consent
// button only with the advert library; the panels' fitting; the back button and key; the
// privacy overlay's close, back key and bad input.
#include <gtest/gtest.h>

#include "engine/display/image.h"
#include "engine/platform/native_dialogs.h"
#include "engine/scene/scene_manager.h"
#include "engine/widget/scroll_view.h"
#include "game/services/app_settings.h"
#include "game/shell/parents_page.h"
#include "game/shell/privacy_page.h"
#include "support/game_app.h"
#include "support/recorded_links.h"
#include "support/resource_mirror.h"

namespace {

using testsupport::GameApp;

constexpr const char* kParents = "Scenes.scene-parents";

// Midpoint of the object's content bounds, so the point holds whatever its anchor or scale. The
// object is dereferenced unchecked: pass only one that has been found.
engine::Point centreOf(const engine::ObjectPtr& o) {
  engine::Rect b = o->contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// A test calls launch() first and open() next. The page and its panels are looked up again at each
// call rather than kept, because some tests launch more than once.
class ParentsPageTest : public ::testing::Test {
 protected:
  // Options passed by a test replace the whole default, so a call that names only a window size
  // does not ask for the fake adverts. The link recorder belongs to the launched app and is
  // therefore set up again here at each launch.
  game::Globals& launch(GameApp::Launch options = {.fakeAds = true}) {
    auto& g = app.launch(options);
    links = &testsupport::recordLinks(g.app);
    return g;
  }
  // From the home footer's info button.
  void open() {
    // A failed ASSERT in a helper returns from the helper only; the test that called it runs on.
    ASSERT_TRUE(app.h().tapOn("button-info"));
    ASSERT_TRUE(app.reach(kParents));
  }
  game::ParentsPage* page() { return dynamic_cast<game::ParentsPage*>(app.h().scenes().scene(kParents)); }
  engine::ObjectPtr panel(int i) { return app.h().find("parents panel " + std::to_string(i)); }
  void tapTab(const std::string& tab) {
    ASSERT_TRUE(app.h().tapOn("tab " + tab));
    app.h().frames(1);
  }
  // Checks the four panels, not just the wanted one, so a panel left visible under the new one is
  // caught too.
  void expectShown(int tab) {
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(panel(i)->isVisible, i == tab) << i;
    EXPECT_EQ(page()->currentTab(), tab);
  }

  GameApp app;
  // Not owned, and null until launch() has run; the tests that call app.launch() directly must not
  // use it.
  engine::RecordingLinkOpener* links = nullptr;
};

TEST_F(ParentsPageTest, TheFooterOpensItOnTabOneEveryVisitAndItLogsTheVisit) {
  launch();
  // The first visit leaves the page on tab 4, so the second shows that the tab is not remembered.
  for (int visit = 0; visit < 2; ++visit) {
    open();
    expectShown(1);
    tapTab("more");
    expectShown(4);
    app.h().pressKey("back");
    ASSERT_TRUE(app.reach("Scenes.landing"));
    app.h().advance(600);
  }
  auto shows = app.events("scene_enter");
  EXPECT_EQ(std::count(shows.begin(), shows.end(), "Parents Show"), 2);
}

TEST_F(ParentsPageTest, ATabSwitchesOnATapAndTheCurrentTabOnlyPlaysSwipe) {
  launch();
  open();
  const char* tabs[] = {"info", "heart", "plus", "more"};
  // Starting from tab 1, this order makes each tap a real change and ends on tab 1 again, which
  // the swipe check below needs as the current tab.
  for (int i : {2, 3, 4, 1}) {
    tapTab(tabs[i - 1]);
    expectShown(i);
  }
  const int swipes = app.plays("swipe");
  tapTab("info");
  expectShown(1);
  EXPECT_EQ(app.plays("swipe"), swipes + 1);
  // A release 15 or more across from the press switches nothing.
  struct Case {
    double dx;
    int shown;
  } cases[] = {{15, 1}, {-15, 1}, {14, 2}};
  // The order matters: the two refused releases run while tab 1 is still shown. After the 14 case
  // the heart tab is current, and a refused tap on it could no longer be told from an accepted
  // one.
  for (const auto& c : cases) {
    auto tab = app.h().find("tab heart");
    engine::Point p = centreOf(tab);
    app.h().drag(p, {p.x + c.dx, p.y}, 3);
    expectShown(c.shown);
  }
}

TEST_F(ParentsPageTest, EveryHotSpotLiesOverItsArtworkAndOpensItsLinkOnATap) {
  launch();
  open();
  const auto& s = game::appSettings().links;
  const std::string mail = "mailto:hello@quorvel.example?subject=Hi%21&body=";
  // The recorder refuses the social app link alone. The page must then try the web link, and since
  // refused links are recorded too, the last case expects both, in that order.
  links->answer = [&](const std::string& url) { return url != s.socialAppLink; };
  struct Case {
    const char* tab;
    int panel;
    const char* spot;
    std::vector<std::string> opened;
    const char* event;
  } cases[] = {
      {"info", 1, "mail spot", {mail}, "Parents Mail Open"},
      {"heart", 2, "rate spot", {s.appPageLink + "org.example.quorvel"}, "Parents Rate Open"},
      {"plus", 3, "store spot", {s.makerSearchLink}, "Parents Store Page Open"},
      {"more", 4, "mail spot", {mail}, "Parents Mail Open"},
      {"more", 4, "social spot", {s.socialAppLink, s.socialWebLink}, "Parents Facebook Page Open"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spot);
    tapTab(c.tab);
    // The panel's second child holds the artwork and the spots. The search stays inside this panel
    // because a "mail spot" exists in panel 1 and in panel 4, and a search of the whole stage
    // could return the hidden one.
    auto content = panel(c.panel)->as<engine::Group>()->child(1)->as<engine::Group>();
    auto spot = content->findByName(c.spot);
    ASSERT_TRUE(spot);
    // Over the artwork, which draws the button there.
    engine::Rect art = content->child(0)->contentBounds(), b = spot->contentBounds();
    engine::Point mid = centreOf(spot);
    // Only the middle of the spot has to lie on the artwork; its edges are not checked.
    EXPECT_TRUE(art.contains(mid.x, mid.y));
    EXPECT_GT(b.width(), 30);
    // A drag of 11 is no tap and opens nothing; a tap opens.
    links->opened.clear();
    app.h().drag(mid, {mid.x + 11, mid.y}, 3);
    EXPECT_TRUE(links->opened.empty());
    app.h().tap(mid.x, mid.y);
    EXPECT_EQ(links->opened, c.opened);
    EXPECT_EQ(app.events("scene_enter").back(), c.event);
  }
  EXPECT_EQ(app.current(), kParents);
}

TEST_F(ParentsPageTest, TheConsentButtonShowsOnlyWhenTheLibraryCanOfferTheChoice) {
  // Launches twice within one test, with the library and without it, so the same page code is seen
  // to build the button and to leave it out.
  for (bool fake : {true, false}) {
    SCOPED_TRACE(fake);
    launch({.fakeAds = fake});
    open();
    auto consent = app.h().find("consent button");
    EXPECT_EQ(bool(consent), fake);
    // Without the button there is nothing to touch, and no fake library was asked for whose calls
    // could be read.
    if (!consent) continue;
    engine::Point p = centreOf(consent);
    app.h().drag(p, {p.x + 60, p.y}, 3);  // any ended touch over it, however far it moved
    auto calls = app.fakeAds()->calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "doResetConsent"), 1);
  }
}

TEST_F(ParentsPageTest, PanelsAreFittedByTheTableWithWideMarginsOnlyAboveRatioOnePointEight) {
  // The ratios are 1.33, 1.78, 1.8 and 1.9. The third sits exactly on the limit and must still get
  // the ordinary margin; only 1900x1000 gets the wide one.
  struct Case {
    int w, h;
  } cases[] = {{1024, 768}, {1280, 720}, {1800, 1000}, {1900, 1000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    auto& g = launch({.windowWidth = c.w, .windowHeight = c.h});
    g.Director->animateBottomTo(kParents);
    app.h().settle();
    // The fitting is worked out in the units of the visible area, not in window pixels.
    const engine::Rect screen = app.h().visibleArea();
    const bool square = g.aspect == "sq";
    for (int i = 1; i <= 4; ++i) {
      const auto& p = game::kParentsPanels[size_t(i - 1)];
      auto content = panel(i)->as<engine::Group>()->child(1);
      double margin = c.w == 1900 ? p.wideMargin : p.margin;
      // The artwork fills the screen's width less the margin. For example, a screen 1000 wide, a
      // margin of 100 and artwork 600 wide give 900 / 600 = 1.5; panel 2 on a square screen is a
      // quarter larger, 1.875.
      double scale = (screen.width() - margin) / p.w * (square && i == 2 ? 1.25 : 1);
      EXPECT_NEAR(content->xScale, scale, 1e-9) << i;
      EXPECT_NEAR(content->x, screen.width() / 2, 1e-9) << i;
      // On a square screen the scaled height is centred and then lowered by 20: 768 high with
      // artwork 400 high gives 184 + 20 = 204. Other screens take the top straight from the table,
      // whatever the scale.
      EXPECT_NEAR(content->y, square ? (screen.height() - p.h * scale) / 2 + 20 : p.top, 1e-9) << i;
    }
  }
}

TEST_F(ParentsPageTest, TheBackButtonClicksAtThePressAndSlidesDownHome) {
  auto& g = launch();
  open();
  // Read after opening, so the count includes the page's own back handler, which the release below
  // must remove.
  const size_t stack = g.backbutton->size();
  auto back = app.h().find("back button");
  engine::Point p = centreOf(back);
  const int clicks = app.plays("button");
  app.h().touchBegan(p.x, p.y);
  EXPECT_EQ(app.plays("button"), clicks + 1);
  // The tint follows the finger, 5 inside the left edge.
  const engine::Rect b = back->contentBounds();
  // One touch goes off the button and back on without a new press, which shows that the tint
  // returns. It also ends on the button, so the release counts.
  app.h().touchMoved(b.xMin + 4, p.y);
  EXPECT_EQ(back->fill.r, 1.0f);
  app.h().touchMoved(b.xMin + 6, p.y);
  EXPECT_EQ(back->fill.r, 0.5f);
  app.h().touchEnded(p.x, p.y);
  // The handler is gone at the release itself, before the slide home has run.
  EXPECT_EQ(g.backbutton->size(), stack - 1);
  ASSERT_TRUE(app.reach("Scenes.landing"));
  EXPECT_EQ(app.plays("button"), clicks + 1);
  EXPECT_EQ(g.Director->previousScene, kParents);
}

TEST_F(ParentsPageTest, ThePrivacyLinkShowsTheOverlayWhoseCrossClosesAtThePressPoppingTheStackOnce) {
  auto& g = launch();
  open();
  const double scale = g.globalScale;
  const size_t stack = g.backbutton->size();
  // Tab 3 rather than the opening tab, so the check at the end can tell a page left alone from one
  // that was rebuilt on tab 1.
  tapTab("plus");
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    ASSERT_TRUE(app.h().tapOn("privacy link"));
    app.h().frames(2);
    EXPECT_EQ(app.h().scenes().overlayName(), game::kPrivacyScene);
    EXPECT_EQ(g.Director->currentScene, kParents);  // not through the navigator
    EXPECT_EQ(g.backbutton->size(), stack + 1);
    auto view = app.h().findAs<engine::ScrollView>("web view");
    ASSERT_TRUE(view);
    EXPECT_GT(view->content().numChildren(), 5u);  // the policy's blocks, built anew each time
    // Touches stop at the veil.
    const auto names = app.h().namesAt(100, 300);
    EXPECT_EQ(std::find(names.begin(), names.end(), "tab bar"), names.end());
    auto cross = app.h().find("privacy close");
    EXPECT_NEAR(cross->contentBounds().width(), 40, 1e-9);
    engine::Point p = centreOf(cross);
    app.h().touchBegan(p.x, p.y);
    // The press alone pops the handler. The move and release that follow must not pop again, or
    // the page's own handler would go with it; the same count is therefore checked once more after
    // them.
    EXPECT_EQ(g.backbutton->size(), stack);
    app.h().touchMoved(p.x + 3, p.y);
    app.h().touchEnded(p.x + 3, p.y);
    app.h().frames(2);
    EXPECT_EQ(g.backbutton->size(), stack);
    EXPECT_EQ(app.h().scenes().overlayName(), "");
    EXPECT_FALSE(app.h().scenes().scene(game::kPrivacyScene));  // discarded: the next opening builds it anew
    EXPECT_FALSE(app.h().find("web view"));
    EXPECT_FALSE(app.h().app().service<engine::NativeDialogs>().webViewShown());
  }
  // The page below is as it was, and the interface scale is untouched.
  EXPECT_EQ(page()->currentTab(), 3);
  EXPECT_EQ(g.globalScale, scale);
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(app.h().log().lines().empty()) << app.h().log().lines().front();
}

TEST_F(ParentsPageTest, TheBackKeyClosesOnlyThePrivacyOverlayAndTheNextOneGoesHome) {
  auto& g = launch();
  open();
  ASSERT_TRUE(app.h().tapOn("privacy link"));
  app.h().frames(2);
  app.h().pressKey("back");
  app.h().settle();
  EXPECT_EQ(app.current(), kParents);
  EXPECT_EQ(app.h().scenes().overlayName(), "");
  app.h().advance(600);
  app.h().pressKey("back");
  ASSERT_TRUE(app.reach("Scenes.landing"));
  // The overlay did not pass through the navigator, so the parents' page is still the scene that
  // was left last.
  EXPECT_EQ(g.Director->previousScene, kParents);
  EXPECT_FALSE(app.h().app().quitRequested());
}

TEST_F(ParentsPageTest, WithoutThePolicyPageTheOverlayShowsVeilAndCrossAndOneLine) {
  // The resources are copied with Privacy.htm left out. The app is launched directly because the
  // copy's folder has to be given at launch.
  auto& g = app.launch({.resourceDir = testsupport::mirrorResources(app.dir() / "resources", {{"Privacy.htm", std::nullopt}})});
  testsupport::recordLinks(g.app);
  g.Director->animateBottomTo(kParents);
  app.h().settle();
  ASSERT_TRUE(app.h().tapOn("privacy link"));
  app.h().frames(2);
  EXPECT_TRUE(app.h().find("privacy veil"));
  EXPECT_FALSE(app.h().find("web view"));
  EXPECT_EQ(app.logged("Privacy.htm is missing"), 1);
  // Together with the line above, this means that the missing page is the only thing reported.
  EXPECT_EQ(app.h().log().lines().size(), 1u);
  ASSERT_TRUE(app.h().tapOn("privacy close"));
  app.h().frames(2);
  EXPECT_EQ(app.h().scenes().overlayName(), "");
}

TEST_F(ParentsPageTest, WithoutSettingsThePageOpensAndItsHotSpotsDoNothing) {
  // The settings file is replaced by valid JSON of the wrong kind, a list, so it is the check of
  // its shape that is tested and not the parser.
  auto& g = app.launch(
      {.resourceDir = testsupport::mirrorResources(app.dir() / "resources", {{"Assets/Quorvel/settings.json", "[]"}})});
  auto& recorded = testsupport::recordLinks(g.app);
  g.Director->animateBottomTo(kParents);
  app.h().settle();
  struct Case {
    const char* tab;
    int panel;
    const char* spot;
  } cases[] = {{"info", 1, "mail spot"}, {"heart", 2, "rate spot"}, {"plus", 3, "store spot"}, {"more", 4, "social spot"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(app.h().tapOn(std::string("tab ") + c.tab));
    app.h().frames(1);
    // The search starts at the panel and descends to the spot in its content group. The spot has
    // to exist even without settings; otherwise an empty list of links would prove nothing.
    auto spot = panel(c.panel)->as<engine::Group>()->findByName(c.spot);
    ASSERT_TRUE(spot) << c.spot;
    engine::Point p = centreOf(spot);
    app.h().tap(p.x, p.y);
  }
  EXPECT_TRUE(recorded.opened.empty());
  EXPECT_EQ(app.h().log().lines().size(), 1u);  // the settings are not a table
}

}  // namespace
