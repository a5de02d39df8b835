// The paged carousel: swipes against the threshold, the ends, arrows and dots with
// their sounds, events and times, peeking neighbours, and a one-page carousel.
#include <gtest/gtest.h>

#include "engine/anim/tweens.h"
#include "engine/display/shapes.h"
#include "game/kit/widgets/slider.h"
#include "support/game_app.h"
#include "support/kit_art.h"

namespace {

using game::Slider;

// The default dots and arrows are sheet buttons.
const game::Button& button(const engine::ObjectPtr& control) { return dynamic_cast<const game::Button&>(*control); }

// Each test gets a fresh fixture, so the app, the jumps and the moves start empty. The two lists
// are the record of what a carousel reported; tests clear them or compare against an earlier size
// when setup steps have already added entries.
class KitSliderTest : public ::testing::Test {
 protected:
  static constexpr double kCorner = 24;
  static constexpr engine::Color kColours[] = {{1, 0.7f, 0.7f, 1},
                                               {0.7f, 1, 0.7f, 1},
                                               {0.7f, 0.7f, 1, 1},
                                               {1, 1, 0.6f, 1}};
  KitSliderTest() { app.registerEffect("swipe"); }
  std::shared_ptr<Slider> make(int pages, bool showNext = false) {
    game::SliderOptions o{.slideTime = 500,
                          .sensitivity = 40,
                          .pagination_padding = 10,
                          .pagination_top_padding = showNext ? 20.0 : 130.0,
                          .showNext = showNext};
    for (int i = 0; i < pages; ++i) {
      auto r = engine::RoundedRect::construct(nullptr, 0, 0, 300, 200, kCorner);
      // The index wraps at the palette's four colours, so a fifth page would reuse the first one
      // instead of reading past the array.
      r->fill = kColours[i % 4];
      o.images.push_back(r);
    }
    auto s = Slider::construct(o);
    app.stage().insert(s);
    // Connected only once the carousel is built, so nothing it emits during construction reaches
    // the lists. The moves keep raw content pointers, which serve for comparison only.
    s->onSlideJump.connect(engine::OwnerToken{}, [this](int k) { jumps.push_back(k); });
    s->onMoved.connect(engine::OwnerToken{}, [this](game::SliderPage& p, const std::string& dir) {
      moves.push_back({p.content.get(), dir});
    });
    return s;
  }
  engine::Point centre(const engine::DisplayObject& o) const {
    auto b = o.contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }
  // A negative dx drags leftwards and asks for the next page, a positive one for the previous
  // page.
  void swipe(double dx) {
    app.h().drag({500, 300}, {500 + dx, 300}, 5);
  }
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  std::vector<int> jumps;
  std::vector<std::pair<engine::DisplayObject*, std::string>> moves;
};

TEST_F(KitSliderTest, ASwipeMustExceedTheSensitivity) {
  struct Case {
    double dx;
    int page;
  };
  for (const Case& c : {Case{-40, 1}, Case{40, 1}, Case{-41, 2}, Case{41, 1}}) {
    auto s = make(3);
    // A rightward swipe needs a page to go back to, so those cases start from page 2, placed at
    // once by the zero time.
    if (c.dx > 0) s->jumpToSlide(2, 0);
    // Counted after the setup jump, so the difference below covers the swipe alone.
    const int before = app.plays("swipe");
    swipe(c.dx);
    app.h().advance(600);
    // Exactly 40 is not enough in either direction: -40 stays on page 1 and 40 stays on page 2,
    // while -41 reaches page 2 and 41 goes back to page 1.
    EXPECT_EQ(s->currentPage(), c.dx < 0 ? c.page : (c.dx > 40 ? 1 : 2)) << c.dx;
    EXPECT_NEAR(s->strip->x, -1024.0 * (s->currentPage() - 1), 1) << c.dx;
    EXPECT_EQ(app.plays("swipe") - before, std::abs(c.dx) > 40 ? 1 : 0);
    // Without this the old carousel would still be on the stage under the next case's drag.
    s->removeSelf();
  }
}

TEST_F(KitSliderTest, AtTheEndsTheMoveStillSoundsAndReports) {
  auto s = make(3);
  s->jumpToSlide(3, 0);
  // The jump used for setup reports itself too, so it is dropped to leave only what the swipe
  // emits.
  jumps.clear();
  swipe(-100);
  EXPECT_EQ(s->currentPage(), 3);
  EXPECT_EQ(app.plays("swipe"), 1);
  ASSERT_EQ(moves.size(), 1u);
  // There is no fourth page to move to, so the page reported is the last one itself, and the jump
  // signal repeats 3.
  EXPECT_EQ(moves[0].first, s->pages[2]->content.get());
  EXPECT_EQ(moves[0].second, "left");
  EXPECT_EQ(jumps, std::vector<int>{3});
}

TEST_F(KitSliderTest, ArrowsReportMovesAndDotsNever) {
  auto s = make(4);
  app.h().advance(600);
  auto right = centre(*s->rightArrow);
  app.h().tap(right.x, right.y);
  EXPECT_EQ(s->currentPage(), 2);
  ASSERT_EQ(moves.size(), 1u);
  // The direction names the way the strip travels, not the arrow: the right arrow reports the same
  // "left" as a leftward swipe.
  EXPECT_EQ(moves[0].second, "left");
  app.h().advance(600);
  auto left = centre(*s->leftArrow);
  app.h().tap(left.x, left.y);
  EXPECT_EQ(moves.back().second, "right");
  EXPECT_EQ(s->currentPage(), 1);
  app.h().advance(600);

  // Dot jumps: min(|Δ| · slideTime · 0.5, slideTime), the current dot at once.
  struct Case {
    int dot;
    double ms;
  };
  // Each case starts where the last one ended. From 1 to 2 takes 1 · 500 · 0.5 = 250 ms, 2 to 4
  // takes 500, 4 to 4 takes none, and 4 to 1 would take 750 but is capped at 500.
  for (const Case& c : {Case{2, 250}, Case{4, 500}, Case{4, 0}, Case{1, 500}}) {
    const size_t before = jumps.size();
    const int sounds = app.plays("swipe");
    auto at = centre(*s->dots[size_t(c.dot - 1)].group);
    app.h().tap(at.x, at.y);
    // This holds for the dot of the current page as well: nothing slides, yet the jump is reported
    // and the sound plays.
    EXPECT_EQ(jumps.size(), before + 1);
    EXPECT_EQ(app.plays("swipe"), sounds + 1);
    const double target = -1024.0 * (c.dot - 1);
    if (c.ms > 0) {
      // The strip is sampled 60 ms before the expected end, when it must still be short of the
      // target, and 20 ms after it, when it must have arrived. Together they pin the duration from
      // both sides.
      app.h().advance(c.ms - 60);
      EXPECT_GT(std::abs(s->strip->x - target), 0.01) << c.dot;
      app.h().advance(80);
    }
    EXPECT_NEAR(s->strip->x, target, 1e-6) << c.dot;
    EXPECT_TRUE(s->dots[size_t(c.dot - 1)].on->isVisible);
  }
  // Still the two from the arrows; the four dot taps added none.
  EXPECT_EQ(moves.size(), 2u);
}

TEST_F(KitSliderTest, JumpAtOnceAndArrowsAtTheEnds) {
  auto s = make(3);
  s->jumpToSlide(3, 0);
  EXPECT_EQ(s->strip->x, -2048);
  EXPECT_EQ(jumps.back(), 3);
  EXPECT_TRUE(s->leftArrow->isVisible);
  EXPECT_FALSE(s->rightArrow->isVisible);
  EXPECT_TRUE(s->dots[2].on->isVisible);
  EXPECT_FALSE(s->dots[0].on->isVisible);
  s->jumpToSlide(9, 0);  // clamped, with a line
  EXPECT_EQ(s->currentPage(), 3);
  EXPECT_EQ(app.logged("no slide 9"), 1);

  // A single page is both the first and the last, so each arrow is hidden for its own end.
  auto one = make(1);
  EXPECT_EQ(one->dots.size(), 1u);
  EXPECT_FALSE(one->leftArrow->isVisible);
  EXPECT_FALSE(one->rightArrow->isVisible);
}

TEST_F(KitSliderTest, LayoutOfPagesDotsAndArrows) {
  auto s = make(3);
  auto c = s->pages[0]->content->contentBounds();
  // Pages are centred in a 1024 by 768 view, which puts this 300 by 200 one at 362, 284.
  EXPECT_NEAR(c.xMin, (1024 - 300) / 2.0, 1e-6);
  EXPECT_NEAR(c.yMin, (768 - 200) / 2.0, 1e-6);
  // The page's bottom edge, 284 + 200, from which the dots row is then set off by the top padding
  // of 130.
  EXPECT_NEAR(s->getMaxHeight(), 484, 1e-6);
  EXPECT_NEAR(s->dotsRow->y, 484 + 130, 1e-6);
  // A dot is 18.9 wide with a gap of 10, so the second starts at 28.9. Three dots and two gaps
  // make 76.7, and centring that puts the row at 473.65.
  EXPECT_NEAR(s->dots[1].group->x, 18.9 + 10, 1e-6);
  EXPECT_NEAR(s->dotsRow->x, (1024 - (3 * 18.9 + 20)) / 2, 1e-6);
  EXPECT_NEAR(s->leftArrow->x, -10 - 29.7, 1e-6);
  EXPECT_NEAR(s->leftArrow->y, (36.45 - 18.9) / 2 - 17, 1e-6);
}

TEST_F(KitSliderTest, NeighboursPeekWithShowNext) {
  auto s = make(4, true);
  s->jumpToSlide(3);
  app.h().advance(600);
  auto& p2 = *s->pages[1];
  auto& p3 = *s->pages[2];
  auto& p4 = *s->pages[3];
  // Offsets are measured from each page's own resting place. The previous page comes 614.4 to the
  // right and the next one 358.4 to the left, so both lean in towards the current page; the next
  // is also lowered by 70 and shrunk.
  EXPECT_NEAR(p2.content->x, p2.restX + 0.6 * 1024, 1e-6);
  EXPECT_NEAR(p4.content->x, p4.restX - 0.35 * 1024, 1e-6);
  EXPECT_NEAR(p4.content->y, p4.restY + 0.35 * 200, 1e-6);
  EXPECT_NEAR(p4.content->xScale, 0.8, 1e-6);
  EXPECT_NEAR(p3.content->x, p3.restX, 1e-6);
  EXPECT_NEAR(p3.content->xScale, 1, 1e-6);
}

TEST_F(KitSliderTest, InvalidConfigAndCleaning) {
  // Missing options and options without images are refused alike, each with its own log line,
  // hence the count of 2.
  EXPECT_EQ(Slider::construct(), nullptr);
  EXPECT_EQ(Slider::construct(game::SliderOptions{}), nullptr);
  EXPECT_EQ(app.logged("invalid slider config"), 2);

  auto s = make(3);
  s->clean();
  auto right = centre(*s->rightArrow);
  app.h().tap(right.x, right.y);
  EXPECT_EQ(s->currentPage(), 1);
  EXPECT_TRUE(moves.empty());
}

TEST_F(KitSliderTest, Screenshot) {
  using namespace testing_support;
  const engine::Color paper{0.98f, 0.93f, 0.8f, 1};
  auto back = engine::RectShape::construct(&app.stage(), 512, 384, 1024, 768);
  back->fill = paper;
  auto s = make(4);
  // A middle page is chosen so that neither arrow is hidden, and the zero time leaves no slide
  // under way in the picture.
  s->jumpToSlide(2, 0);
  app.h().advance(100);
  const Shot shot = shoot(app.h(), "kit_slider_page");
  ASSERT_FALSE(shot.empty());
  // The second page fills its box inside the rounded corners.
  engine::Rect page = s->pages[1]->content->contentBounds();
  // Insetting by the corner radius on every side leaves a 252 by 152 box that the rounding cannot
  // touch.
  const engine::Rect inner{page.xMin + kCorner, page.yMin + kCorner, page.xMax - kCorner, page.yMax - kCorner};
  EXPECT_GT(shot.share(inner, rgba(kColours[1])), 0.99);
  // Its dot lit, the others not, both arrows: each in its frame's art.
  const game::KitSheet& ui = game::interfaceSheet();
  for (size_t i = 0; i < s->dots.size(); ++i) {
    SCOPED_TRACE(i);
    const bool lit = i == 1;
    const ArtMatch m = matchArt(shot, {kitFrameLayer(*button(lit ? s->dots[i].on : s->dots[i].off).offImage, ui,
                                                     lit ? "button-pagination-on" : "button-pagination-off")});
    // A high share means little over a handful of pixels, so the number compared has a floor of
    // its own.
    EXPECT_GT(m.compared, 10) << m;
    EXPECT_GT(m.share(), 0.9) << m;
  }
  for (auto& [arrow, frame] :
       {std::pair{s->leftArrow, "button-pagination-left"}, std::pair{s->rightArrow, "button-pagination-right"}}) {
    SCOPED_TRACE(frame);
    const ArtMatch m = matchArt(shot, {kitFrameLayer(*button(arrow).offImage, ui, frame)});
    EXPECT_GT(m.compared, 15) << m;
    EXPECT_GT(m.share(), 0.9) << m;
  }
  // Drawn over that page and the row below it, nowhere else.
  EXPECT_TRUE(sameBox(shot.drawnArea(shot.area, rgba(paper)), page.united(s->dotsRow->contentBounds()), 1.5));
}

}  // namespace
