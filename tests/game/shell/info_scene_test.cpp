// The info scene: page 1 first with tab 1 lit; tabs and arrows jump and light only when
// the jump is taken; swipes light their page's tab; the banner column hands drags to its
// scroll view and the bar follows; the pages' areas open their links on a tap; the wide
// screens' places; the way home and what leaving stops.
#include <gtest/gtest.h>

#include "engine/anim/frame_listeners.h"
#include "engine/display/image.h"
#include "engine/scene/scene_manager.h"
#include "engine/widget/scroll_view.h"
#include "game/services/app_settings.h"
#include "game/shell/info_scene.h"
#include "game/shell/slide_view.h"
#include "support/game_app.h"
#include "support/recorded_links.h"

namespace {

using testsupport::GameApp;

engine::Point centreOf(const engine::ObjectPtr& o) {
  engine::Rect b = o->contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

class InfoSceneTest : public ::testing::Test {
 protected:
  game::Globals& launch(GameApp::Launch options = {}) {
    auto& g = app.launch(options);
    links = &testsupport::recordLinks(g.app);
    app.h().start(game::kInfoScene);
    return g;
  }
  game::InfoScene* scene() { return dynamic_cast<game::InfoScene*>(app.h().scenes().scene(game::kInfoScene)); }
  // Which tab shows lit: its background opaque, its icon tinted.
  int lit() {
    int found = 0;
    for (int i = 1; i <= 4; ++i) {
      auto tab = app.h().find("info tab " + std::to_string(i))->as<engine::Group>();
      if (tab->child(0)->alpha() == 1) {
        EXPECT_EQ(found, 0) << "two tabs lit";
        EXPECT_FLOAT_EQ(tab->child(1)->fill.g, 44 / 255.f);
        found = i;
      }
    }
    return found;
  }
  void tapOn(const std::string& name, double settleMs = 500) {
    ASSERT_TRUE(app.h().tapOn(name)) << name;
    app.h().advance(settleMs);
  }
  void expectPage(int page) {
    EXPECT_EQ(scene()->currentPage(), page);
    EXPECT_EQ(scene()->slides()->currentSlide(), page);
    EXPECT_EQ(lit(), page);
    EXPECT_EQ(app.h().find("info prev")->isVisible, page != 1);
    EXPECT_EQ(app.h().find("info next")->isVisible, page != 4);
  }

  GameApp app;
  engine::RecordingLinkOpener* links = nullptr;
};

TEST_F(InfoSceneTest, TabsAndArrowsJumpAndLightOnlyWhenTheJumpIsTaken) {
  launch();
  expectPage(1);
  tapOn("info tab 3", 0);
  tapOn("info tab 2", 0);  // still settling: nothing changes
  expectPage(3);
  app.h().advance(500);
  tapOn("info next");
  expectPage(4);
  tapOn("info prev");
  tapOn("info prev");
  tapOn("info prev");
  expectPage(1);
  tapOn("info tab 4", 0);
  tapOn("info prev", 0);  // refused while the jump settles
  app.h().advance(500);
  expectPage(4);
  // A release 15 or more across from the press asks for nothing.
  engine::Point p = centreOf(app.h().find("info tab 2"));
  app.h().drag(p, {p.x + 15, p.y}, 3);
  app.h().advance(500);
  expectPage(4);
}

TEST_F(InfoSceneTest, ASwipeLightsItsPagesTabAndASwipeDuringAJumpLeavesThemWorking) {
  launch();
  app.h().drag({500, 300}, {300, 300});
  app.h().advance(500);
  expectPage(2);
  tapOn("info tab 4", 0);
  app.h().drag({300, 300}, {600, 300});  // during the settle: back to page 3
  app.h().advance(500);
  expectPage(3);
  tapOn("info tab 1");
  expectPage(1);
}

TEST_F(InfoSceneTest, BannersHandTheirTouchToTheColumnPastTenAndTheBarFollowsTheScroll) {
  launch();
  const auto& banners = game::appSettings().infoBanners;
  ASSERT_EQ(banners.size(), 7u);
  auto column = scene()->pages().column;
  const std::string page = game::appSettings().links.appPageLink;
  struct Case {
    double dx, dy;
    bool opens;
  } cases[] = {{0, 0, true}, {10, 0, true}, {0, -10, true}, {11, 0, false}, {0, -11, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    links->opened.clear();
    column->scrollTo(0);
    engine::Point p = centreOf(app.h().find("info banner " + banners[1].apk));
    app.h().drag(p, {p.x + c.dx, p.y + c.dy}, 4);
    app.h().advance(300);
    EXPECT_EQ(links->opened, c.opens ? std::vector<std::string>{page + banners[1].apk} : std::vector<std::string>{});
    EXPECT_EQ(scene()->currentPage(), 1);  // a banner's drag never turns the page
  }
  engine::Point p = centreOf(app.h().find("info banner " + banners[2].apk));
  app.h().drag(p, {p.x, p.y - 150}, 10);
  app.h().advance(2000);
  EXPECT_GT(column->scrollY(), 100);
  auto bar = scene()->pages().bar;
  EXPECT_NEAR(bar->y, column->y + column->scrollY() * 620 / 730, 1e-9);
  EXPECT_NEAR(bar->x, column->x + 206 + 5, 1e-9);
}

TEST_F(InfoSceneTest, EachPagesAreasOpenTheirLinksOnATapOfLessThanTen) {
  launch();
  const auto& s = game::appSettings();
  links->answer = [&](const std::string& url) { return url != s.links.socialAppLink; };
  const std::string mail = "mailto:hello@quorvel.example?subject=Hi%21&body=";
  struct Case {
    int page;
    const char* area;
    std::vector<std::string> opened;
  } cases[] = {{2, "review area", {s.links.appPageLink + s.reviewPackageId}},
               {3, "about mail area", {mail}},
               {4, "contact mail area", {mail}},
               {4, "contact social area", {s.links.socialAppLink, s.links.socialWebLink}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.area);
    tapOn("info tab " + std::to_string(c.page));
    engine::Point p = centreOf(app.h().find(c.area));
    links->opened.clear();
    app.h().drag(p, {p.x + 10, p.y}, 3);
    app.h().advance(500);
    EXPECT_TRUE(links->opened.empty());
    app.h().drag(p, {p.x + 9, p.y + 30}, 3);
    app.h().advance(500);
    EXPECT_EQ(links->opened, c.opened);
    EXPECT_EQ(scene()->currentPage(), c.page);
  }
  // A swipe that starts on an area turns the page.
  engine::Point p = centreOf(app.h().find("contact mail area"));
  app.h().drag(p, {p.x + 200, p.y});
  app.h().advance(500);
  expectPage(3);
}

TEST_F(InfoSceneTest, OnWideScreensPagesTwoToFourMoveAndTheAboutAreaStays) {
  for (bool wide : {false, true}) {
    SCOPED_TRACE(wide);
    auto& g = launch({.windowWidth = wide ? 1280 : 1024, .windowHeight = wide ? 720 : 768});
    ASSERT_EQ(g.aspect, wide ? "wi" : "sq");
    const double W = app.h().visibleArea().width(), H = app.h().visibleArea().height();
    auto review = app.h().findAs<engine::Image>("info page review picture");
    EXPECT_DOUBLE_EQ(review->xScale, wide ? 0.8 : 1);
    EXPECT_DOUBLE_EQ(review->y, (H - 189.75) / 2 + (wide ? 30 : 0));
    auto area = app.h().find("review area");
    EXPECT_DOUBLE_EQ(area->y, review->y);  // placed after the move
    auto about = app.h().findAs<engine::Image>("info page about picture");
    EXPECT_DOUBLE_EQ(about->x, W / 2 + (wide ? (W - 321.75) / 5 : 0));
    auto mailArea = app.h().find("about mail area");
    EXPECT_DOUBLE_EQ(mailArea->x, W / 2 + 30);
    EXPECT_DOUBLE_EQ(mailArea->y, (H - 225) / 2 + 183.75);
    // The contact page's areas stay over the picture's buttons, which move with it.
    auto contact = app.h().findAs<engine::Image>("info page contact picture");
    EXPECT_DOUBLE_EQ(contact->xScale, wide ? 0.9 : 1);
    for (const char* name : {"contact mail area", "contact social area"}) {
      engine::Rect b = app.h().find(name)->localBounds();
      auto a = app.h().find(name);
      double cx = a->x + b.width() / 2, cy = a->y + b.height() / 2;
      double px = (cx - contact->x) / contact->xScale, py = (cy - contact->y) / contact->yScale;
      EXPECT_NEAR(px, name[8] == 'm' ? -80 : 60, 6) << name;  // the buttons' centres in the picture
      EXPECT_NEAR(py, 70, 6) << name;
    }
  }
}

TEST_F(InfoSceneTest, HomeAndTheBackKeySlideLeftHomeAndLeavingStopsTheSlideView) {
  for (bool key : {false, true}) {
    SCOPED_TRACE(key);
    auto& g = launch();
    const std::string previous = g.Director->previousScene;
    auto slides = scene()->slides();
    const engine::OwnerToken show = scene()->token();
    EXPECT_EQ(engine::frameListeners().countOwnedBy(show), 1u);  // the scroll bar's upkeep
    if (key)
      app.h().pressKey("back");
    else
      tapOn("info home", 0);
    app.h().frames(2);
    EXPECT_TRUE(app.h().scenes().transitioning());
    EXPECT_FALSE(slides->slideArea->hasTouchListeners());  // cleaned up as the move begins
    EXPECT_TRUE(show.alive());
    EXPECT_EQ(engine::frameListeners().countOwnedBy(show), 0u);  // and the bar stopped
    ASSERT_TRUE(app.reach("Scenes.landing"));
    EXPECT_EQ(g.Director->previousScene, previous);  // the scene manager moved, not the navigator
    EXPECT_FALSE(app.h().app().quitRequested());
  }
}

}  // namespace
