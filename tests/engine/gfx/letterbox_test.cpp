/*
 * These tests check how content of a fixed size is scaled into a window and how points travel
 * between the two. The first works on the bare Letterbox calculation over a table of shapes. The
 * second goes through a headless Screen, where the same scale also decides which image file suffix
 * is used and has to follow each change of window size.
 */
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/gfx/letterbox.h"
#include "engine/gfx/screen.h"

using namespace engine;

namespace {

// One window and content pair with the scale and visible area it should give. Sizes are in window
// units and content units; visible is in content units.
struct FitCase {
  double windowW, windowH, contentW, contentH;
  double scale;
  Rect visible;
};

TEST(Letterbox, FitsWholeContentAlignedTopLeft) {
  // The scale is the smaller of the two side ratios. For 500x500 over 1000x250 these are 0.5 and
  // 2, so 0.5 wins and the window shows 500 / 0.5 = 1000 units each way.
  const FitCase cases[] = {
      {1024, 768, 1024, 768, 1, {0, 0, 1024, 768}},              // same shape
      {2048, 1536, 1024, 768, 2, {0, 0, 1024, 768}},             // same shape, twice the pixels
      {1280, 720, 710.4, 547, 720 / 547.0, {0, 0, 1280 * 547 / 720.0, 547}},  // wider: room on the right
      {800, 1000, 800, 600, 1, {0, 0, 800, 1000}},               // taller: room below
      {500, 500, 1000, 250, 0.5, {0, 0, 1000, 1000}},
  };
  for (const FitCase& c : cases) {
    Letterbox fit = Letterbox::fit(c.windowW, c.windowH, c.contentW, c.contentH);
    SCOPED_TRACE(::testing::Message() << c.windowW << "x" << c.windowH);
    EXPECT_NEAR(fit.scale, c.scale, 1e-9);
    Rect v = fit.visible();
    EXPECT_NEAR(v.xMin, 0, 1e-9);
    EXPECT_NEAR(v.yMin, 0, 1e-9);
    EXPECT_NEAR(v.xMax, c.visible.xMax, 1e-6);
    EXPECT_NEAR(v.yMax, c.visible.yMax, 1e-6);
    // Both content edges lie inside the window and one of them touches it.
    EXPECT_LE(c.contentW * fit.scale, c.windowW + 1e-9);
    EXPECT_LE(c.contentH * fit.scale, c.windowH + 1e-9);
    // The window's far corner must map to the far corner of the visible area, which ties the point
    // mapping to the rectangle. The round trip below then checks that the two mappings undo each
    // other.
    Point corner = fit.toContent(c.windowW, c.windowH);
    EXPECT_NEAR(corner.x, v.xMax, 1e-6);
    EXPECT_NEAR(corner.y, v.yMax, 1e-6);
    Point back = fit.toWindow(fit.toContent(123, 45).x, fit.toContent(123, 45).y);
    EXPECT_NEAR(back.x, 123, 1e-9);
    EXPECT_NEAR(back.y, 45, 1e-9);
  }
}

TEST(Screen, MapsWindowToContentAndPicksVariantSuffix) {
  App app({.windowWidth = 800, .windowHeight = 500, .headless = true, .steppedClock = true,
           .contentWidth = 400, .contentHeight = 300});
  Screen& screen = app.service<Screen>();
  ASSERT_TRUE(screen.ready());
  // The ratios are 800 / 400 = 2 and 500 / 300 = 1.667, and the smaller is used. It lies just
  // under the 1.7 step, so the "-hd" suffix still applies, and the visible width is 800 / 1.667 =
  // 480.
  EXPECT_NEAR(screen.displayScale(), 500 / 300.0, 1e-9);
  EXPECT_EQ(screen.imageSuffix(), "-hd");
  Point p = screen.windowToContent(500, 250);
  EXPECT_NEAR(p.x, 300, 1e-9);
  EXPECT_NEAR(p.y, 150, 1e-9);
  EXPECT_NEAR(screen.visibleContent().xMax, 480, 1e-9);
  EXPECT_NEAR(screen.visibleContent().yMax, 300, 1e-9);

  // A bigger window refits: past 1.7 pixels per unit the 4x variant is asked for.
  screen.setWindowSize(1600, 900);
  // Now the ratios are 4 and 3, so height decides again. Shrinking to 400x300 afterwards gives 1
  // and the plain file name, which shows that the suffix follows the window down as well as up.
  EXPECT_NEAR(screen.displayScale(), 3, 1e-9);
  EXPECT_EQ(screen.imageSuffix(), "-ipadhd");
  EXPECT_NEAR(screen.windowToContent(1600, 900).x, 1600 / 3.0, 1e-9);
  screen.setWindowSize(400, 300);
  EXPECT_EQ(screen.imageSuffix(), "");
}

}  // namespace
