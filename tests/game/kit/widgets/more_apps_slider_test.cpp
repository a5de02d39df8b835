// The more-apps kit's carousel: the kit's Slider with its differences: pages of a given
// size, tagged moves, picture dots and arrows, no move reports, hidden controls, wide
// iPhone arrows, and a drag that leaves a clipped page.
#include <gtest/gtest.h>

#include "engine/anim/tweens.h"
#include "engine/display/container.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/platform/system_facts.h"
#include "game/kit/widgets/more_apps_slider.h"
#include "support/art_match.h"
#include "support/game_app.h"

namespace {

using game::MoreAppsSlider;
using game::Slider;

// Checks what sets the more-apps carousel apart from the kit's Slider. make() builds one from
// plain rectangles, puts it on the stage or in a given group, and counts its move reports and
// jumps. The tests then move it by jumps, drags and arrow taps, let the clock run past the slide
// time of 500, and read the strip, dots and arrows through the Slider interface. The two constants
// are the page size used unless a test asks for the full content area.
constexpr double kW = 500, kH = 240;

class MoreAppsSliderTest : public ::testing::Test {
 protected:
  MoreAppsSliderTest() { app.registerEffect("swipe"); }
  // Without a width the height is left out too, and the pages then take the full content area. The
  // arrow places are read as next x and y, then previous x and y.
  std::shared_ptr<Slider> make(int pages, std::optional<double> w = kW, engine::Group* parent = nullptr) {
    game::SliderOptions o{.slideTime = 500,
                          .sensitivity = 40,
                          .pagination_padding = 10,
                          .pagination_top_padding = 20,
                          .slideTopPadding = 10,
                          .nextAndPrevRepos = game::SliderOptions::ArrowPlaces{1014, 384, 10, 384},
                          .w = w,
                          .h = w ? std::optional<double>(kH) : std::nullopt};
    // Smaller than the page, so that their centring on it can be measured.
    for (int i = 0; i < pages; ++i) o.images.push_back(engine::RectShape::construct(nullptr, 0, 0, 200, 100));
    auto s = MoreAppsSlider::construct(o);
    (parent ? *parent : app.stage()).insert(s);
    // Connected in order to show that it stays silent: the count is expected to remain 0.
    s->onMoved.connect(engine::OwnerToken{}, [this](game::SliderPage&, const std::string&) { ++moves; });
    s->onSlideJump.connect(engine::OwnerToken{}, [this](int k) { jumps.push_back(k); });
    return s;
  }
  // Meant for objects that are images, as the dots and arrows are here; the cast's result is used
  // as it is.
  static std::string file(const engine::ObjectPtr& o) { return std::dynamic_pointer_cast<engine::Image>(o)->path(); }
  engine::Point centre(const engine::DisplayObject& o) const {
    auto b = o.contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  int moves = 0;
  std::vector<int> jumps;
};

TEST_F(MoreAppsSliderTest, PagesOfTheGivenSizeOrTheFullContentArea) {
  struct Case {
    std::optional<double> w;
    double pageW, pageH;
  };
  for (const Case& c : {Case{kW, kW, kH}, Case{std::nullopt, 1024, 768}}) {
    auto s = make(3, c.w);
    EXPECT_DOUBLE_EQ(s->pages[1]->x, c.pageW);
    const engine::Rect content = s->pages[0]->content->contentBounds();
    EXPECT_NEAR(content.xMin, (c.pageW - 200) / 2, 1e-6);
    // For the 500 by 240 page this is 10 + (240 - 100) / 2 = 80, and for the full area 344.
    EXPECT_NEAR(content.yMin, 10 + (c.pageH - 100) / 2, 1e-6);  // the strip stands 10 lower
    s->jumpToSlide(3, 0);
    // The third page is shown by moving the strip two page widths left, -1000 for the given size.
    EXPECT_DOUBLE_EQ(s->strip->x, -2 * c.pageW);
    s->removeSelf();
  }
}

TEST_F(MoreAppsSliderTest, EveryMoveCarriesTheTagAndNoMoveIsReported) {
  auto s = make(3);
  s->jumpToSlide(2);
  EXPECT_EQ(engine::tweens().countTagged(MoreAppsSlider::kTag), 1u);
  // One tagged move and one move on the strip: together they show that it is the strip's move
  // which carries the tag.
  EXPECT_EQ(engine::tweens().countOn(*s->strip), 1u);
  app.h().advance(600);
  // 100 to the left is well past the sensitivity of 40.
  app.h().drag({400, 120}, {300, 120}, 5);  // a swipe to page 3
  EXPECT_EQ(s->currentPage(), 3);
  // Compared with each other and not with a number, so the check holds for however many moves the
  // swipe starts.
  EXPECT_EQ(engine::tweens().countTagged(MoreAppsSlider::kTag), engine::tweens().countOn(*s->strip));
  app.h().advance(600);
  auto left = centre(*s->leftArrow);
  app.h().tap(left.x, left.y);
  EXPECT_EQ(s->currentPage(), 2);
  // The jump at the start made no sound; a swipe sounds for the user's own moves.
  EXPECT_EQ(app.plays("swipe"), 2);  // the swipe and the arrow
  EXPECT_EQ(moves, 0);
}

TEST_F(MoreAppsSliderTest, PictureDotsMarkTheCurrentPageWithTheInactivePicture) {
  auto s = make(3);
  s->jumpToSlide(2, 0);
  for (size_t i = 0; i < s->dots.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(file(s->dots[i].on), "common/Images/V2/MoreApps/pg-inactive.png");
    EXPECT_EQ(file(s->dots[i].off), "common/Images/V2/MoreApps/pg-active.png");
    // The on picture shows for the current page and the off picture for the others, though their
    // file names read the other way round.
    EXPECT_EQ(s->dots[i].on->isVisible, i == 1);
    EXPECT_EQ(s->dots[i].off->isVisible, i != 1);
    EXPECT_DOUBLE_EQ(s->dots[i].off->width(), 13);
    EXPECT_DOUBLE_EQ(s->dots[i].off->height(), 15);
    // A dot is 13 wide with a padding of 10, which makes steps of 23.
    EXPECT_DOUBLE_EQ(s->dots[i].group->x, 23.0 * double(i));
  }
  // Three dots and two gaps make 59, so the row starts at (500 - 59) / 2 = 220.5.
  EXPECT_NEAR(s->dotsRow->x, (kW - (3 * 13 + 20)) / 2, 1e-9);
}

TEST_F(MoreAppsSliderTest, ArrowsAreAnchoredAtTheirLeftMiddleAndMovedAndEnlargedAboutIt) {
  auto s = make(3);
  // The middle page has a neighbour on either side, so both arrows are in use.
  s->jumpToSlide(2, 0);
  EXPECT_EQ(file(s->leftArrow), "common/Images/V2/MoreApps/btn-prev.png");
  EXPECT_EQ(file(s->rightArrow), "common/Images/V2/MoreApps/btn-next.png");
  for (auto* arrow : {s->leftArrow.get(), s->rightArrow.get()}) {
    EXPECT_DOUBLE_EQ(arrow->anchorX, 0);
    EXPECT_DOUBLE_EQ(arrow->anchorY, 0.5);
    EXPECT_DOUBLE_EQ(arrow->xScale, 1.25);
    // width() and height() leave out the scale; on screen the arrow is 42 * 1.25 = 52.5 wide.
    EXPECT_DOUBLE_EQ(arrow->width(), 42);
    EXPECT_DOUBLE_EQ(arrow->height(), 47.5);
  }
  // The next arrow's right edge on nextX, the previous arrow's left edge on prevX.
  const engine::Rect next = s->rightArrow->contentBounds(), prev = s->leftArrow->contentBounds();
  // The anchor is at the left, so the next arrow's x has to be 1014 - 52.5 = 961.5 for its right
  // edge to meet the given point.
  EXPECT_NEAR(next.xMax, 1014, 1e-6);
  EXPECT_NEAR((next.yMin + next.yMax) / 2, 384, 1e-6);
  EXPECT_NEAR(prev.xMin, 10, 1e-6);
  EXPECT_NEAR(prev.yMax - prev.yMin, 47.5 * 1.25, 1e-6);

  // Without the points the arrows stand in the dots row.
  game::SliderOptions plain{.images = {engine::RectShape::construct(nullptr, 0, 0, 200, 100)},
                            .slideTime = 500,
                            .sensitivity = 40};
  auto row = MoreAppsSlider::construct(plain);
  EXPECT_DOUBLE_EQ(row->leftArrow->x, 0);
  // With one page there is one dot, and the next arrow stands after the previous arrow's 42 and
  // the dot's 13.
  EXPECT_DOUBLE_EQ(row->rightArrow->x, 13 + 42);
  EXPECT_DOUBLE_EQ(row->leftArrow->y, (47.5 - 15) / 2 - 17);
}

TEST_F(MoreAppsSliderTest, OnAWideIPhoneTheArrowsStandFiftyFurtherIn) {
  auto s = make(3);
  // Read before the platform changes, as the baseline for the shifts below.
  const double prevX = s->leftArrow->x, nextX = s->rightArrow->x;
  // Platform and aspect ratio are set before the next make(), since the arrows are placed during
  // construction.
  app.h().app().service<engine::SystemFacts>().setPlatform("iOS", "16.0");
  app.g().aspectRatio = 1.7;
  auto wide = make(3);
  EXPECT_DOUBLE_EQ(wide->leftArrow->x, prevX + 50);
  EXPECT_DOUBLE_EQ(wide->rightArrow->x, nextX - 50);
  // The platform is still iOS, so the aspect ratio alone decides here, and the limit itself does
  // not count as wide.
  app.g().aspectRatio = 1.5;  // not above 1.5
  auto square = make(3);
  EXPECT_DOUBLE_EQ(square->leftArrow->x, prevX);
}

TEST_F(MoreAppsSliderTest, HiddenControlsLeaveSwipesAndJumps) {
  auto s = make(3);
  s->hideControls();
  app.h().advance(600);
  EXPECT_FALSE(s->dotsRow->isVisible);
  EXPECT_DOUBLE_EQ(s->leftArrow->alpha(), 0);
  EXPECT_DOUBLE_EQ(s->rightArrow->alpha(), 0);
  // A transparent arrow keeps its bounds, so the tap lands just where it would have been pressed.
  auto right = centre(*s->rightArrow);
  app.h().tap(right.x, right.y);  // nothing there to press
  app.h().advance(600);
  EXPECT_EQ(s->currentPage(), 1);
  app.h().drag({300, 120}, {200, 120}, 5);
  EXPECT_EQ(s->currentPage(), 2);
  s->jumpToSlide(3, 0);
  EXPECT_EQ(jumps.back(), 3);
  // Neither the swipe nor the jump brings the hidden dots back.
  EXPECT_FALSE(s->dotsRow->isVisible);
}

// A carousel in a clipping box: a drag that ends outside the box still ends the swipe.
TEST_F(MoreAppsSliderTest, ADragLeavingAClippedPageStillSwipes) {
  auto box = engine::Container::construct(&app.stage(), kW, kH);
  // With the anchor at the top left, the box covers x 100 to 600 and y 100 to 340.
  box->anchorX = box->anchorY = 0;
  box->x = 100, box->y = 100;
  auto cover = engine::RectShape::construct(&app.stage(), 512, 384, 1024, 768);  // the rest swallows touches
  cover->setAlpha(0);
  // A fully transparent object gets no touches unless it is marked as hit-testable.
  cover->isHitTestable = true;
  // Returning true ends the touch here, so nothing beneath hears of a finger outside the box.
  cover->addTouchListener([](engine::TouchEvent&) { return true; });
  // Behind the box, so touches inside it reach the carousel first.
  app.stage().toBack(cover.get());
  auto s = make(3, kW, box.get());
  app.h().advance(600);
  // Starts at x 400 inside the box and ends at 40, left of its edge at 100, where the cover lies
  // under the finger. The carousel must still get the end of the touch to finish the swipe.
  app.h().drag({400, 200}, {40, 200}, 8);  // from the page to outside the box
  app.h().advance(600);
  EXPECT_EQ(s->currentPage(), 2);
  // The strip rests exactly one page along and is not left where the finger went out.
  EXPECT_NEAR(s->strip->x, -kW, 1e-6);
}

}  // namespace
