// fromtocolor: a progress tweened after its delay sets the fill, or a label's text colour;
// it is none of the object's own tweens and ends with the object or the owner given.
#include <gtest/gtest.h>

#include "engine/anim/tweens.h"
#include "game/kit/widgets/styled_text.h"
#include "game/services/settings.h"
#include "support/game_app.h"
#include "support/test_box.h"

namespace {

using game::fromtocolor;

class FromToColor : public ::testing::Test {
 protected:
  void expectFill(double r, double g, double b, double within = 0.01) const {
    EXPECT_NEAR(box->fill.r, r, within);
    EXPECT_NEAR(box->fill.g, g, within);
    EXPECT_NEAR(box->fill.b, b, within);
  }
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  std::shared_ptr<testing_support::TestBox> box = testing_support::box(app.stage(), "box", 0, 0, 10, 10);
};

TEST_F(FromToColor, TweensTheFill) {
  fromtocolor(*box, {1, 0, 0}, {0, 0, 1}, 1000);
  EXPECT_FLOAT_EQ(box->fill.r, 1);
  app.h().advance(500);
  EXPECT_NEAR(box->fill.r, 0.5, 0.05);
  app.h().advance(600);
  EXPECT_FLOAT_EQ(box->fill.r, 0);
  EXPECT_FLOAT_EQ(box->fill.b, 1);
}

// The silhouettes' pulse: there at once, back after a delay of the same length.
TEST_F(FromToColor, APulseThereAndBackRunsBothHalves) {
  box->fill = {0, 0, 0, 1};
  const game::Rgb black{0, 0, 0}, red{0.5, 0.25, 0.25};
  fromtocolor(*box, black, red, 1000, 0, "outExpo");
  fromtocolor(*box, red, black, 1000, 1000, "outExpo");
  expectFill(0, 0, 0);  // the way back waits for its delay
  app.h().advance(100);
  expectFill(0.25, 0.125, 0.125);  // outExpo is half way at a tenth of the time
  app.h().advance(900);
  expectFill(0.5, 0.25, 0.25);
  app.h().advance(100);
  expectFill(0.25, 0.125, 0.125);
  app.h().advance(1000);
  expectFill(0, 0, 0, 1e-6);
}

TEST_F(FromToColor, IsNoneOfTheObjectsTweensAndEndsWithTheObjectOrTheOwner) {
  auto& tweens = app.h().app().service<engine::Tweens>();
  fromtocolor(*box, {1, 1, 1}, {0, 0, 0}, 1000);
  tweens.to(box, {.props = {{engine::Prop::X, 100}}, .time = 1000});
  EXPECT_EQ(tweens.countOn(*box), 1u);
  tweens.cancel(*box);
  app.h().advance(1100);
  expectFill(0, 0, 0, 1e-6);

  engine::Owner owner;
  fromtocolor(*box, {1, 1, 1}, {0, 0, 0}, 1000, 0, "linear", owner.token());
  app.h().advance(500);
  owner.endOwnership();
  app.h().advance(600);
  expectFill(0.5, 0.5, 0.5, 0.05);  // stopped half way

  fromtocolor(*box, {1, 1, 1}, {0, 0, 0}, 1000);
  EXPECT_EQ(tweens.count(), 1u);
  box->removeSelf();
  app.h().frames(2);
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(FromToColor, ALabelTakesItInItsTextColourAndItsShadowKeepsBlack) {
  game::TextStyle style{.color = "ffffff"};
  auto label = game::StyledText::renderWithStyle(&app.stage(), "Ab", 40, style);
  ASSERT_TRUE(label->shadowText);
  const engine::Color shadow = label->shadowText->fill;
  fromtocolor(*label, {1, 0, 0}, {0, 0, 1}, 1000);
  app.h().advance(500);
  EXPECT_NEAR(label->mainText->fill.r, 0.5, 0.05);
  EXPECT_NEAR(label->mainText->fill.b, 0.5, 0.05);
  EXPECT_FLOAT_EQ(label->shadowText->fill.r, shadow.r);
  EXPECT_FLOAT_EQ(label->fill.g, 1);  // the group's own tint stays
}

}  // namespace
