// The side pages' press feedback: the tint follows the finger in and out of the bounds
// shrunk by the inset, the end or the cancel clears it, and only a release less than 15
// across from the press is a tap.
#include <gtest/gtest.h>

#include "engine/display/image.h"
#include "game/kit/widgets/press_feedback.h"
#include "support/game_app.h"

namespace {

using game::PressFeedback;

class KitPressFeedbackTest : public ::testing::Test {
 protected:
  // A 100 by 100 image with its top-left corner at (200, 300).
  KitPressFeedbackTest() {
    image = engine::Image::construct(&app.stage(), "common/Images/parents/btnback.png", 100, 100);
    image->anchorX = image->anchorY = 0;
    image->x = 200;
    image->y = 300;
  }
  void attach(game::PressInset inset) {
    game::attachPressFeedback(*image, {.inset = inset, .onPress = [this] { ++presses; }, .onTap = [this] { ++taps; }});
  }
  bool tinted() const { return image->fill.r == 0.5f && image->fill.g == 1 && image->fill.b == 1; }

  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  std::shared_ptr<engine::Image> image;
  int presses = 0, taps = 0;
};

TEST_F(KitPressFeedbackTest, TheTintFollowsTheFingerInsideTheShrunkBounds) {
  // The back buttons' inset: 5 left, 5 right, 2 top, 5 bottom.
  struct Case {
    double x, y;
    bool tinted;
  } cases[] = {{250, 350, true}, {205, 350, true}, {204, 350, false}, {295, 350, true}, {296, 350, false},
               {250, 302, true}, {250, 301, false}, {250, 395, true}, {250, 396, false}, {250, 500, false},
               {250, 350, true}};  // and back in
  attach(game::kBackButtonInset);
  app.h().touchBegan(250, 350);
  EXPECT_TRUE(tinted());
  EXPECT_EQ(presses, 1);
  for (const auto& c : cases) {
    app.h().touchMoved(c.x, c.y);
    EXPECT_EQ(tinted(), c.tinted) << c.x << "," << c.y;
  }
  app.h().touchEnded(250, 350);
  EXPECT_FALSE(tinted());
  EXPECT_EQ(taps, 1);
}

TEST_F(KitPressFeedbackTest, OnlyAReleaseLessThanFifteenAcrossIsATapAndACancelClearsTheTint) {
  attach(game::kTabInset);
  struct Case {
    double dx, dy;
    int taps;
  } cases[] = {{14.9, 0, 1}, {-14.9, 0, 1}, {15, 0, 0}, {-15, 0, 0}, {0, 200, 1}};
  for (const auto& c : cases) {
    taps = 0;
    app.h().touchBegan(250, 350);
    app.h().touchMoved(250 + c.dx, 350 + c.dy);
    app.h().touchEnded(250 + c.dx, 350 + c.dy);
    EXPECT_FALSE(tinted());
    EXPECT_EQ(taps, c.taps) << c.dx << "," << c.dy;
  }
  taps = 0;
  app.h().touchBegan(250, 350);
  app.h().touchCancelled(250, 350);
  EXPECT_FALSE(tinted());
  app.h().touchEnded(250, 350);
  EXPECT_EQ(taps, 0);
  // A touch that began elsewhere and ends on the control taps nothing.
  app.h().touchBegan(600, 600);
  app.h().touchMoved(250, 350);
  app.h().touchEnded(250, 350);
  EXPECT_EQ(taps, 0);
  EXPECT_FALSE(tinted());
}

}  // namespace
