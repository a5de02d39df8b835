// The side pages' slide view: drags beyond 40 step, exactly 40 settles back silently;
// the ends; the arrows and dots; jumps that answer false while one settles; a drag that
// cancels only the move started last; state of its own per slide view; clean-up.
#include <gtest/gtest.h>

#include "engine/anim/tweens.h"
#include "engine/display/shapes.h"
#include "game/shell/slide_view.h"
#include "support/game_app.h"

namespace {

using game::SlideView;

class SlideViewTest : public ::testing::Test {
 protected:
  static constexpr double W = 1024;  // the bare app's screen
  static constexpr double kCentre = 0, kRightRest = W + 20, kLeftRest = -W - 20, kFarLeft = -W, kJumpStart = -20;

  std::shared_ptr<SlideView> make(int count, bool nav = true) {
    std::vector<engine::GroupPtr> slides;
    for (int i = 0; i < count; ++i) {
      auto slide = engine::Group::construct();
      auto area = engine::RectShape::construct(slide.get(), 0, 0, W, 768);
      area->anchorX = area->anchorY = 0;
      area->setAlpha(0);
      slides.push_back(slide);
    }
    auto view = SlideView::construct(slides, {.shownav = nav, .showpage = nav, .bottomMargin = 70});
    app.stage().insert(view);
    view->onSlide.connect(engine::OwnerToken{}, [this](int i) { reported.push_back(i); });
    return view;
  }
  void dragBy(double dx) {
    app.h().drag({500, 300}, {500 + dx, 300});
    app.h().advance(500);
  }
  int swipes() { return app.plays("swipe"); }

  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  std::vector<int> reported;
};

TEST_F(SlideViewTest, OnlyADragOfMoreThanFortyStepsAndAtTheEndsItSettlesBackSilently) {
  struct Case {
    int from;
    double dx;
    int to;
  } cases[] = {{1, -40, 1}, {1, -41, 2}, {2, 40, 2}, {2, 41, 1}, {1, 41, 1}, {3, -41, 3}, {2, -300, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " by " << c.dx);
    auto view = make(3);
    if (c.from > 1) view->jumpToImage(c.from), app.h().advance(500);
    reported.clear();
    const int before = swipes();
    dragBy(c.dx);
    EXPECT_EQ(view->currentSlide(), c.to);
    const bool stepped = c.to != c.from;
    EXPECT_EQ(swipes() - before, stepped ? 1 : 0);
    EXPECT_EQ(reported, stepped ? std::vector<int>{c.to} : std::vector<int>{});
    EXPECT_DOUBLE_EQ(view->slide(c.to)->x, kCentre);
    if (c.to > 1) {
      EXPECT_DOUBLE_EQ(view->slide(c.to - 1)->x, kLeftRest);
    }
    if (c.to < 3) {
      EXPECT_DOUBLE_EQ(view->slide(c.to + 1)->x, kRightRest);
    }
    view->removeSelf();
  }
}

TEST_F(SlideViewTest, ArrowsStepAndHideAtTheEndsAndTheActiveDotIsTheCurrentSlides) {
  auto view = make(3);
  auto dotsShow = [&](int current) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(view->activeDots[size_t(i)]->isVisible, i + 1 == current) << i;
      EXPECT_EQ(view->inactiveDots[size_t(i)]->isVisible, i + 1 != current) << i;
    }
  };
  EXPECT_FALSE(view->prevArrow->isVisible);
  EXPECT_TRUE(view->nextArrow->isVisible);
  dotsShow(1);
  EXPECT_TRUE(reported.empty());  // not at construction
  // The row stands 220 below the middle of the slide area, centred across it.
  EXPECT_NEAR(view->nextArrow->contentBounds().yMin + SlideView::kArrowSize / 2, (768 - 70) / 2.0 + 220, 1e-6);
  for (int expected : {2, 3}) {
    ASSERT_TRUE(app.h().tapOn("slide next"));
    app.h().advance(500);
    EXPECT_EQ(view->currentSlide(), expected);
    dotsShow(expected);
  }
  EXPECT_FALSE(view->nextArrow->isVisible);
  EXPECT_TRUE(view->prevArrow->isVisible);
  EXPECT_EQ(swipes(), 2);
  // A release 15 across from the press only clears the tint.
  engine::Rect b = view->prevArrow->contentBounds();
  double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
  app.h().touchBegan(x, y);
  EXPECT_EQ(view->prevArrow->fill.r, 0.5f);
  app.h().touchMoved(x + 15, y);
  app.h().touchEnded(x + 15, y);
  app.h().advance(500);
  EXPECT_EQ(view->currentSlide(), 3);
  EXPECT_EQ(view->prevArrow->fill.r, 1.0f);
  ASSERT_TRUE(app.h().tapOn("slide prev"));
  app.h().advance(500);
  EXPECT_EQ(view->currentSlide(), 2);
  EXPECT_EQ(reported, (std::vector<int>{2, 3, 2}));
}

TEST_F(SlideViewTest, AJumpAnswersFalseWhileItSettlesAndChangesNothing) {
  auto view = make(4, false);
  ASSERT_TRUE(view->quickJumpTo(3));
  // Before the settle: the target 20 left of the centre, those before it far left.
  EXPECT_DOUBLE_EQ(view->slide(3)->x, kJumpStart);
  EXPECT_DOUBLE_EQ(view->slide(1)->x, kFarLeft);
  EXPECT_DOUBLE_EQ(view->slide(4)->x, kRightRest);
  app.h().frames(3);
  EXPECT_FALSE(view->quickJumpTo(1));
  EXPECT_EQ(view->currentSlide(), 3);
  EXPECT_EQ(reported, std::vector<int>{3});
  app.h().advance(500);
  EXPECT_DOUBLE_EQ(view->slide(3)->x, kCentre);
  EXPECT_DOUBLE_EQ(view->slide(2)->x, kLeftRest);
  EXPECT_DOUBLE_EQ(view->slide(1)->x, kFarLeft);  // not a neighbour: it stays
  // A jump to the current slide nudges it and reports it again.
  ASSERT_TRUE(view->quickJumpTo(3));
  EXPECT_DOUBLE_EQ(view->slide(3)->x, kJumpStart);
  app.h().advance(500);
  EXPECT_DOUBLE_EQ(view->slide(3)->x, kCentre);
  EXPECT_EQ(reported, (std::vector<int>{3, 3}));
}

TEST_F(SlideViewTest, AnInstantJumpRestsTwentyLeftOfTheCentre) {
  auto view = make(3, false);
  view->jumpToImage(2);
  app.h().advance(1000);
  EXPECT_EQ(view->currentSlide(), 2);
  EXPECT_DOUBLE_EQ(view->slide(2)->x, kJumpStart);
  EXPECT_DOUBLE_EQ(view->slide(1)->x, kLeftRest);
  EXPECT_DOUBLE_EQ(view->slide(3)->x, kRightRest);
  EXPECT_EQ(reported, std::vector<int>{2});
}

TEST_F(SlideViewTest, ADragCancelsOnlyTheMoveStartedLast) {
  auto view = make(3, false);
  view->jumpToImage(2);
  view->quickJumpTo(2);  // settles: slide 2 to the centre, 1 to the left rest, 3 (last) to the right
  app.h().frames(2);
  ASSERT_FALSE(view->quickJumpTo(1));
  app.h().touchBegan(500, 300);
  app.h().touchMoved(470, 300);  // cancels slide 3's settle only, and with it the jump's
  const double third = view->slide(3)->x;
  EXPECT_FALSE(view->jumpBusy());
  app.h().advance(500);  // the finger rests: the older moves run to their ends
  EXPECT_DOUBLE_EQ(view->slide(2)->x, kCentre);
  EXPECT_DOUBLE_EQ(view->slide(1)->x, kLeftRest);
  EXPECT_DOUBLE_EQ(view->slide(3)->x, third);
  EXPECT_NE(third, kRightRest);
  app.h().touchEnded(470, 300);
  app.h().advance(500);
  EXPECT_DOUBLE_EQ(view->slide(2)->x, kCentre);
  EXPECT_TRUE(view->quickJumpTo(1));
}

TEST_F(SlideViewTest, EachSlideViewKeepsItsOwnJumpState) {
  auto first = make(2, false);
  ASSERT_TRUE(first->quickJumpTo(2));
  first->removeSelf();  // left while it settles: its settle never ends
  app.h().frames(2);
  auto second = make(2, false);
  EXPECT_TRUE(second->quickJumpTo(2));
}

TEST_F(SlideViewTest, AfterCleanUpDragsAndArrowsDoNothing) {
  auto view = make(3);
  view->cleanUp();
  dragBy(-300);
  EXPECT_EQ(view->currentSlide(), 1);
  EXPECT_FALSE(view->slideArea->hasTouchListeners());
  EXPECT_FALSE(view->nextArrow->hasTouchListeners());
  app.h().tapOn("slide next");
  app.h().advance(500);
  EXPECT_EQ(view->currentSlide(), 1);
  EXPECT_TRUE(reported.empty());
}

TEST_F(SlideViewTest, NoSlidesGiveNoSlideViewAndOneLine) {
  EXPECT_EQ(SlideView::construct({}, {}), nullptr);
  EXPECT_EQ(app.logged("slide view: no slides"), 1);
}

}  // namespace
