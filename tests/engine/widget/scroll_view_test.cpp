/*
 * Checks how a scroll view turns touches into scrolling: following the finger, giving way past the
 * ends, gliding after a flick, and taking a drag over from a row or button inside it. Nearly all
 * of it runs on the Column fixture, whose row records the touch phases it receives. Positions are
 * read through scrollY() after the harness has stepped time, since springing back and gliding
 * happen over frames.
 */
#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "engine/widget/button.h"
#include "engine/widget/scroll_view.h"
#include "support/test_box.h"

using namespace engine;
using testing_support::box;

namespace {

// A 300 x 400 view at (100, 100) over a 1000-unit column with a touchable row at its top
// that hands drags over, as the game's rows do.
struct Column {
  // Declared first, so it is built before the view and row and destroyed after those pointers are
  // released.
  Harness h{HarnessOptions{.screen = false}};
  std::shared_ptr<ScrollView> view;
  std::shared_ptr<testing_support::TestBox> row;
  std::string rowSaw;

  Column() {
    view = ScrollView::construct(&h.stage(), {.left = 100, .top = 100, .width = 300, .height = 400});
    auto column = Group::construct();
    box(*column, "filler", 0, 0, 300, 1000);
    row = box(*column, "row", 0, 0, 300, 80);
    view->insert(column);
    row->addTouchListener([this](TouchEvent& e) {
      // The phase is logged before handOff runs, so a cancel that follows from the hand-over is
      // written after the move that caused it. Focus is taken at Began and given back at Ended, so
      // the row keeps getting the touch's events when the finger leaves it.
      rowSaw += std::string(toString(e.phase)) + " ";
      if (e.phase == TouchPhase::Began) h.input().setFocus(row.get(), e.id);
      view->handOff(e);
      if (e.phase == TouchPhase::Ended) h.input().clearFocus(e.id);
      return true;
    });
    h.frames(1);
  }
};

TEST(WidgetScrollView, ContentFollowsTheFingerAndKeepsItsBounds) {
  struct Case {
    const char* label;
    double start, fromY, toY, held, settled;
  };
  // The column scrolls 0..600 (1000 tall in a 400 window).
  const Case cases[] = {
      {"drag up scrolls down", 0, 450, 250, 200, 200},
      {"past the top it gives way half as fast and springs back", 0, 200, 400, -100, 0},
      {"past the bottom likewise", 300, 480, 110, 600 + 70 / 2.0, 600},
  };
  for (auto& c : cases) {
    Column col;
    col.view->scrollTo(c.start);
    col.h.touchBegan(200, c.fromY);
    for (int i = 1; i <= 10; ++i) col.h.touchMoved(200, c.fromY + (c.toY - c.fromY) * i / 10);
    col.h.advance(300);  // held still before letting go: no glide
    // Travel beyond an end counts half. In the last case the finger goes up 480 - 110 = 370, which
    // from 300 would reach 670; the 70 past 600 become 35, so the view holds at 635 until release.
    EXPECT_NEAR(col.view->scrollY(), c.held, 1e-6) << c.label;
    col.h.touchEnded(200, c.toY);
    col.h.advance(1000);
    EXPECT_FALSE(col.view->gliding()) << c.label;
    EXPECT_NEAR(col.view->scrollY(), c.settled, 1e-6) << c.label;
  }
}

TEST(WidgetScrollView, AFlickGlidesOnAndSlowsDown) {
  Column col;
  col.h.drag({200, 400}, {200, 300}, 5);  // 20 units a frame, released at speed
  double atRelease = 100;
  col.h.frames(1);
  EXPECT_TRUE(col.view->gliding());
  // The huge lastStep lets the first step pass the comparison. A step of zero fails, so the glide
  // must last through all twenty frames.
  double previous = col.view->scrollY(), lastStep = 1e9;
  for (int i = 0; i < 20; ++i) {
    col.h.frames(1);
    double stepSize = col.view->scrollY() - previous;
    EXPECT_GT(stepSize, 0);
    EXPECT_LT(stepSize, lastStep);  // slowing down
    lastStep = stepSize;
    previous = col.view->scrollY();
  }
  col.h.advance(5000);
  EXPECT_FALSE(col.view->gliding());
  EXPECT_GT(col.view->scrollY(), atRelease + 200);
  EXPECT_LE(col.view->scrollY(), col.view->maxScroll());
}

TEST(WidgetScrollView, AGlideStopsAtTheEnd) {
  Column col;
  col.view->scrollTo(550);
  // The finger alone carries the view from 550 past 600, so it must come back to exactly the end
  // and not glide on.
  col.h.drag({200, 400}, {200, 300}, 5);
  col.h.advance(3000);
  EXPECT_DOUBLE_EQ(col.view->scrollY(), 600);
  EXPECT_FALSE(col.view->gliding());
}

TEST(WidgetScrollView, RowsHandDragsOverPastTheThreshold) {
  struct Case {
    const char* label;
    Point to;
    std::string rowSaw;
    double scrolled;
  };
  // Five moves from (200, 140), on the row; the threshold is 10 units either way.
  const Case cases[] = {
      {"a wobble stays with the row", {208, 148}, "began moved moved moved moved moved ended ", 0},
      {"a drag goes to the view from the first move past it", {200, 80}, "began moved cancelled ", 128 - 80},
      {"a sideways drag is handed over too", {240, 140}, "began moved moved cancelled ", 0},
  };
  for (auto& c : cases) {
    Column col;
    // A fifth of the way is covered per move. Going up 60 units, the first move is 12, past the
    // threshold, and the view counts from there: y 128 to 80 scrolls 48. Going sideways by 40, the
    // moves reach 8 and then 16, so the second one hands over.
    col.h.drag({200, 140}, c.to, 5);
    col.h.advance(1000);
    EXPECT_EQ(col.rowSaw, c.rowSaw) << c.label;
    if (c.scrolled == 0)
      EXPECT_EQ(col.view->scrollY(), 0) << c.label;
    else
      EXPECT_GE(col.view->scrollY(), c.scrolled) << c.label;  // and more while it glides
  }
}

TEST(WidgetScrollView, ControlsInsideHandDragsOver) {
  Column col;
  auto button = PushButton::construct(&col.view->content(), {.x = 150, .y = 200, .id = "inner"});
  Owner owner;
  int released = 0;
  button->onRelease.connect(owner, [&](PushButton&) { ++released; });
  col.h.tap(250, 300);
  EXPECT_EQ(released, 1);
  // The button sits at (150, 200) in the content, which is (250, 300) on screen before scrolling.
  // Once the drag is handed over, the press ends without a release.
  col.h.drag({250, 300}, {250, 200}, 5);
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(button->pressed());
  EXPECT_GT(col.view->scrollY(), 50);
}

TEST(WidgetScrollView, ClipsTouchesToItsWindow) {
  Column col;
  col.view->scrollTo(0);
  col.h.frames(1);
  auto inside = col.h.namesAt(200, 450), outside = col.h.namesAt(200, 550);  // the column goes on below the window
  EXPECT_NE(std::find(inside.begin(), inside.end(), "filler"), inside.end());
  EXPECT_EQ(std::find(outside.begin(), outside.end(), "filler"), outside.end());
}

TEST(WidgetScrollView, ScrollToHoldsWithinBounds) {
  struct Case {
    double wanted, got;
  };
  for (auto c : {Case{-50, 0}, Case{250, 250}, Case{900, 600}}) {
    Column col;
    col.view->scrollTo(c.wanted);
    EXPECT_DOUBLE_EQ(col.view->scrollY(), c.got) << c.wanted;
    EXPECT_DOUBLE_EQ(col.view->content().y, -c.got);
  }
  Column fixed;
  // A set height replaces the 1000-unit column in the limit: 500 - 400 leaves 100 to scroll.
  fixed.view->setScrollHeight(500);
  fixed.view->scrollTo(900);
  EXPECT_DOUBLE_EQ(fixed.view->scrollY(), 100);
}

}  // namespace
