// The info panel: its layout and entry, tabs that jump as the touch begins, swipes that
// light their tab, touch areas that tap under ten units and let drags swipe, the links
// they open, hidden dots and arrows, and a veil and panel that swallow the rest.
#include <gtest/gtest.h>

#include "engine/display/shapes.h"
#include "game/kit/dialogs/info_panel.h"
#include "game/services/app_settings.h"
#include "game/services/globals.h"
#include "support/game_app.h"
#include "support/recorded_links.h"

namespace {

using game::InfoPage;

// Checks the info panel with its three slides, its tabs, its link pictures and its close button.
// The fixture lays a counting rectangle over the stage, inserts the page above it and lets the
// entry finish, so each test starts on slide 1 with the panel at rest. Touches are sent at
// positions taken from the objects' own bounds. Their effects are read from the slider's page, the
// lit tab, the recorded links and the two counters, underneath and closed.
engine::Point centre(const engine::DisplayObject& o) {
  auto b = o.contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

class InfoPanelTest : public ::testing::Test {
 protected:
  // Links go to a recorder, so the tests can read which addresses were asked for and decide how an
  // opening is answered.
  InfoPanelTest() : links(testsupport::recordLinks(app.h().app())) {
    app.registerEffect("swipe");
    auto under = engine::RectShape::construct(&app.stage(), 512, 384, 1024, 768);
    under->addTouchListener([this](engine::TouchEvent&) { return ++underneath, true; });
    under->addTapListener([this](engine::TapEvent&) { return ++underneath, true; });
    page = InfoPage::construct();
    app.stage().insert(page);
    page->onClose.connect(engine::OwnerToken{}, [this] { ++closed; });
    // The entry must be over before a test takes positions from the panel, or its touches would
    // miss.
    app.h().advance(1300);
  }
  void show(int slide) {
    // Slides count from 1, as litTab() does, while the tabs array counts from 0: slide 3 belongs
    // to tabs[2]. The zero makes the jump immediate.
    page->slider->jumpToSlide(slide, 0);
    app.h().frames(1);
  }
  // Must stay declared before links, since members are built in this order and the constructor
  // takes the recorder from app.
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  engine::RecordingLinkOpener& links;
  std::shared_ptr<InfoPage> page;
  int underneath = 0, closed = 0;
};

TEST_F(InfoPanelTest, LayoutAndEntry) {
  const double gs = app.g().globalScale;
  // What dims the game is the product of the object's alpha and the alpha of its fill.
  EXPECT_NEAR(page->veil->alpha() * page->veil->fill.a, 0.36, 1e-6);
  EXPECT_NEAR(page->panel->y, page->restY, 1e-9);
  EXPECT_DOUBLE_EQ(page->panelImage->width(), 500.5 * gs);
  EXPECT_DOUBLE_EQ(page->panelImage->height(), 350 * gs);
  EXPECT_DOUBLE_EQ(page->closeButton->x, 500.5 * gs - 5 * gs);
  EXPECT_DOUBLE_EQ(page->closeButton->y, 25 * gs);
  EXPECT_DOUBLE_EQ(page->clip->width(), 496.5 * gs);
  EXPECT_DOUBLE_EQ(page->clip->height(), 232 * gs);
  // The clip's offset inside the panel is not scaled, unlike its size.
  EXPECT_DOUBLE_EQ(page->clip->x, 3);
  EXPECT_DOUBLE_EQ(page->clip->y, 85);
  const engine::Rect panel = page->panelImage->contentBounds(), row = page->tabRow->contentBounds();
  EXPECT_NEAR((row.xMin + row.xMax) / 2, (panel.xMin + panel.xMax) / 2, 1e-6);
  EXPECT_NEAR(row.yMax, panel.yMax - 10, 1e-6);
  // Three tabs of 34 scaled units and two unscaled gaps of 20: at a globalScale of 1 the row is
  // 142 wide.
  EXPECT_NEAR(row.width(), 3 * 34 * gs + 2 * 20, 1e-6);
  EXPECT_EQ(page->litTab(), 1);
  EXPECT_TRUE(page->tabs[0].on->isVisible);
  EXPECT_FALSE(page->tabs[0].off->isVisible);
  EXPECT_TRUE(page->tabs[1].off->isVisible);
  // The pictures of each slide where the slide puts them, relative to one another.
  const engine::Rect review = page->reviewButton->contentBounds(), mail = page->mailButton->contentBounds(),
                     social = page->socialButton->contentBounds();
  EXPECT_NEAR(review.width(), 178.5 * gs, 1e-6);
  EXPECT_NEAR(social.xMin - mail.xMin, 290, 1e-6);
  EXPECT_NEAR(social.yMin, mail.yMin, 1e-6);
  // The panel stands centred on the screen.
  auto c = centre(*page->panel);
  EXPECT_NEAR(c.x, 512, 1e-6);
  EXPECT_NEAR(c.y, 384, 1e-6);
}

TEST_F(InfoPanelTest, ATabJumpsAsTheTouchBeginsAndLightsItself) {
  const double w = page->clip->width();
  const auto p = centre(*page->tabs[2].group);
  app.h().touchBegan(p.x, p.y);
  // Read before touchEnded, because the jump belongs to the start of the touch. The lift further
  // down must not change the page again.
  EXPECT_EQ(page->slider->currentPage(), 3);
  EXPECT_EQ(page->litTab(), 3);
  app.h().advance(520);
  // With slide 3 in view, the strip has moved left by the width of the two slides before it.
  EXPECT_NEAR(page->slider->strip->x, -2 * w, 1e-6);
  app.h().touchEnded(p.x, p.y);
  EXPECT_EQ(page->slider->currentPage(), 3);
  EXPECT_TRUE(page->tabs[2].on->isVisible);
  EXPECT_FALSE(page->tabs[0].on->isVisible);
}

TEST_F(InfoPanelTest, ASwipeLightsItsSlidesTabAndDotsAndArrowsNeverShow) {
  const engine::Rect area = page->clip->contentBounds();
  // Starting 70% across leaves room for the 100 units to the left that each swipe takes.
  const engine::Point from{area.xMin + area.width() * 0.7, area.yMin + area.height() / 2};
  // From slide 1 the swipes lead to 2 and 3; the third finds no further slide and stays on 3.
  for (int expected : {2, 3, 3}) {
    app.h().drag(from, {from.x - 100, from.y}, 6);
    app.h().advance(600);
    EXPECT_EQ(page->slider->currentPage(), expected);
    EXPECT_EQ(page->litTab(), expected);
  }
  // The opposite drag goes back to slide 2, and its tab must be lit without waiting for the slide
  // to settle.
  app.h().drag({from.x - 100, from.y}, from, 6);
  EXPECT_EQ(page->litTab(), 2);
  EXPECT_FALSE(page->slider->dotsRow->isVisible);
  EXPECT_DOUBLE_EQ(page->slider->leftArrow->alpha(), 0);
  EXPECT_DOUBLE_EQ(page->slider->rightArrow->alpha(), 0);
}

// The review picture: a touch that ends under ten units across opens the store page; one
// that ends ten or more across opens nothing, and swipes when it went beyond forty.
TEST_F(InfoPanelTest, TheReviewPictureTapsUnderTenAndADragOnItSwipes) {
  show(2);
  const std::string store = "market://details?id=" + game::appSettings().reviewStoreId;
  const auto p = centre(*page->reviewButton);
  struct Case {
    double dx;
    bool opens;
    int slide;
  };
  // The rows sit on both sides of the limits: 9 units either way still open the page, exactly 10
  // do not, 30 neither open nor swipe, and 60 to the left move on to slide 3.
  for (const Case& c : {Case{0, true, 2}, Case{-9, true, 2}, Case{9, true, 2}, Case{-10, false, 2}, Case{-30, false, 2},
                        Case{-60, false, 3}}) {
    SCOPED_TRACE(c.dx);
    // Each case starts from slide 2 with an empty list, so an earlier case cannot supply its link
    // or its page.
    show(2);
    links.opened.clear();
    app.h().drag(p, {p.x + c.dx, p.y}, 3);
    app.h().advance(600);
    EXPECT_EQ(!links.opened.empty(), c.opens);
    if (c.opens) EXPECT_EQ(links.opened.front(), store);
    EXPECT_EQ(page->slider->currentPage(), c.slide);
  }
  EXPECT_EQ(underneath, 0);
}

TEST_F(InfoPanelTest, TheMailAndSocialPicturesOpenTheirLinks) {
  show(3);
  const auto& l = game::appSettings().links;
  app.h().tap(centre(*page->mailButton).x, centre(*page->mailButton).y);
  ASSERT_EQ(links.opened.size(), 1u);
  EXPECT_EQ(links.opened[0], engine::mailLink(l.contactMail, "Hi!", ""));
  // The recorder answers false for the app's link only, which makes the page fall back to the web
  // link.
  links.answer = [&l](const std::string& url) { return url != l.socialAppLink; };  // no social app
  app.h().tap(centre(*page->socialButton).x, centre(*page->socialButton).y);
  // A refused link is recorded too, so the list holds the mail link, the failed attempt and the
  // fallback, in that order.
  EXPECT_EQ(links.opened, (std::vector<std::string>{links.opened[0], l.socialAppLink, l.socialWebLink}));
}

TEST_F(InfoPanelTest, TheCloseButtonRaisesOnCloseAndTheRestSwallowsTouches) {
  const engine::Rect panel = page->panelImage->contentBounds();
  // The veil, and the panel above the slides.
  for (engine::Point p :
       {engine::Point{5, 5}, engine::Point{1000, 700}, engine::Point{panel.xMin + 20, panel.yMin + 20}}) {
    app.h().tap(p.x, p.y);
    // A drag of 50 would be long enough to swipe if it began on the slides; from these points the
    // page must stay on 1.
    app.h().drag(p, {p.x + 50, p.y}, 3);
  }
  EXPECT_EQ(underneath, 0);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(page->slider->currentPage(), 1);
  app.h().tap(centre(*page->closeButton).x, centre(*page->closeButton).y);
  EXPECT_EQ(closed, 1);
  // The close button only raises the event; the page stays on the stage until its owner removes
  // it.
  EXPECT_FALSE(page->removed());
  EXPECT_TRUE(links.opened.empty());
}

}  // namespace
