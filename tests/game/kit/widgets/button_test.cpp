// Kit buttons and styled labels: looks and sounds over touch phases, the 1.35 scale,
// anchors, the disabled look, and the label's defaults written back.
#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/input/events.h"
#include "game/kit/widgets/button.h"
#include "game/kit/widgets/styled_text.h"
#include "support/game_app.h"

namespace {

using game::Button;
using game::ButtonOptions;

// Sends touches to kit buttons at fixed points and checks which image shows, how often the click
// sound plays and what is logged. A sheet button swaps the visibility of its off and on images
// over the touch phases and may have a disabled image; a file button is a single image that does
// not react to touches. Styled labels keep a main text and an optional shadow in step and write
// the defaults they chose back into the caller's style. Sheet buttons from make() all sit at 100,
// 100, so a test that builds a second one removes the first before touching again.
class KitButtonTest : public ::testing::Test {
 protected:
  // An empty on name takes the off frame, so both looks may share one picture; pressed() therefore
  // goes by visibility. The options come by value, so filling them in leaves the caller's copy
  // alone.
  game::ButtonPtr make(ButtonOptions o) {
    o.off = o.off.empty() ? "button-back" : o.off;
    o.on = o.on.empty() ? o.off : o.on;
    o.parent = &app.stage();
    auto b = Button::constructFromSheet(o);
    b->x = 100, b->y = 100;
    return b;
  }
  bool pressed(const Button& b) const { return b.onImage->isVisible && !b.offImage->isVisible; }
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
};

TEST_F(KitButtonTest, ScalesOnlyWhenScIsExactlyOne) {
  struct Case {
    std::optional<double> sc;
    double size;
  };
  // Only exactly 1 enlarges: 42 * 1.35 = 56.7. Neither 2 nor 1.0001 changes the size, so sc is a
  // switch and not a factor.
  for (const Case& c : {Case{1, 56.7}, Case{2, 42}, Case{std::nullopt, 42}, Case{1.0001, 42}}) {
    auto b = make({.sc = c.sc});
    EXPECT_NEAR(b->width(), c.size, 0.01);
    EXPECT_NEAR(b->height(), c.size, 0.01);
  }
}

TEST_F(KitButtonTest, AnchorsDefaultToTopLeftAndAyAloneIsIgnored) {
  // ay counts only together with ax; alone it leaves both anchors at 0.
  auto plain = make({.ay = 0.5});
  EXPECT_EQ(plain->offImage->anchorX, 0);
  EXPECT_EQ(plain->offImage->anchorY, 0);
  auto centred = make({.ax = 0.5, .ay = 0.5});
  EXPECT_EQ(centred->onImage->anchorX, 0.5);
  EXPECT_EQ(centred->offImage->anchorY, 0.5);
}

TEST_F(KitButtonTest, EndedOrCancelledReleasesAndClicks) {
  auto b = make({.sc = 1});
  int ownerSaw = 0;
  // Counts the call and returns false, so the listener does not claim the touch. Three phases in
  // each of two rounds make the 6 expected below.
  b->addTouchListener([&](engine::TouchEvent&) { return ++ownerSaw, false; });
  for (bool cancel : {false, true}) {
    const int before = app.plays("button");
    app.h().touchBegan(120, 120);
    EXPECT_TRUE(pressed(*b));
    app.h().touchMoved(122, 121);
    EXPECT_TRUE(pressed(*b));
    // A cancelled touch counts like an ended one: it restores the off look and plays the sound
    // too.
    cancel ? app.h().touchCancelled(122, 121) : app.h().touchEnded(122, 121);
    EXPECT_FALSE(pressed(*b));
    EXPECT_EQ(app.plays("button"), before + 1);
  }
  EXPECT_EQ(ownerSaw, 6);  // never swallowed
}

TEST_F(KitButtonTest, ATouchThatSlidesOffLeavesThePressedLook) {
  auto b = make({});
  app.h().touchBegan(110, 110);
  app.h().touchMoved(400, 400);
  app.h().touchEnded(400, 400);
  EXPECT_TRUE(pressed(*b));  // no focus: the end happened elsewhere
  EXPECT_EQ(app.plays("button"), 0);
  // A touch that both begins and ends on the button brings the off look back.
  app.h().tap(110, 110);
  EXPECT_FALSE(pressed(*b));
}

TEST_F(KitButtonTest, SilentModes) {
  auto quiet = make({.ignoreSound = true});
  app.h().tap(110, 110);
  EXPECT_EQ(app.plays("button"), 0);
  EXPECT_FALSE(pressed(*quiet));
  quiet->removeSelf();

  // This mode swaps the look when the touch ends instead of when it begins, leaves it swapped and
  // plays nothing.
  auto over = make({.onClickedOver = true});
  app.h().touchBegan(110, 110);
  EXPECT_FALSE(pressed(*over));
  app.h().touchEnded(110, 110);
  EXPECT_TRUE(pressed(*over));
  EXPECT_EQ(app.plays("button"), 0);
}

TEST_F(KitButtonTest, DisabledLookOnlyWhenGiven) {
  auto plain = make({});
  // Without a disabled image the call only logs: the button stays enabled, so callers cannot count
  // on disable() alone.
  plain->disable();
  EXPECT_TRUE(plain->isEnabled());
  EXPECT_EQ(app.logged("no disabled look"), 1);
  plain->removeSelf();

  auto b = make({.disabled = "button-home"});
  b->disable();
  EXPECT_FALSE(b->isEnabled());
  EXPECT_TRUE(b->disabledImage->isVisible);
  EXPECT_FALSE(b->offImage->isVisible);
  app.h().tap(110, 110);  // still swaps and clicks
  EXPECT_EQ(app.plays("button"), 1);
  b->enable();
  EXPECT_TRUE(b->isEnabled());
  EXPECT_FALSE(b->disabledImage->isVisible);
}

TEST_F(KitButtonTest, CleanDetachesTheHandler) {
  auto b = make({});
  b->clean();
  // With the handler detached the touch no longer reaches the button, so the off look stays.
  app.h().touchBegan(110, 110);
  EXPECT_FALSE(pressed(*b));
}

TEST_F(KitButtonTest, FileButtonsAreOneImageWithAnOptionalLabel) {
  game::FileButtonOptions o{.file_on = "Assets/Images/star.png", .w = 80, .h = 40, .parent = &app.stage(), .label = "Go"};
  auto plain = Button::construct(o);
  ASSERT_EQ(plain->parent(), &app.stage());
  ASSERT_EQ(plain->numChildren(), 1u);
  const engine::Rect img = plain->contentBounds();
  EXPECT_DOUBLE_EQ(img.xMin, 0);  // top-left anchored
  EXPECT_DOUBLE_EQ(img.yMin, 0);
  EXPECT_DOUBLE_EQ(img.width(), 80);
  EXPECT_DOUBLE_EQ(img.height(), 40);
  app.h().tap(20, 20);
  EXPECT_EQ(app.plays("button"), 0);  // no touch handling of its own
  plain->removeSelf();

  auto labelled = Button::constructWithLabel(o);
  ASSERT_EQ(labelled->numChildren(), 2u);
  auto label = std::dynamic_pointer_cast<game::StyledText>(labelled->children()[1]);
  ASSERT_TRUE(label);
  EXPECT_EQ(label->mainText->text(), "Go");
  EXPECT_EQ(label->mainText->options().fontSize, 20);
  EXPECT_EQ(label->mainText->fill.g, 1);
  EXPECT_TRUE(label->shadowText);
  // The label's x is the middle of the 80 wide button. Its y lies half a label height below the
  // middle: a label 24 high would get (40 + 24) / 2 = 32.
  EXPECT_DOUBLE_EQ(label->x, 40);
  EXPECT_DOUBLE_EQ(label->y, (40 + label->height()) / 2);

  // A missing parent is logged but does not stop construction: the button is returned unattached,
  // and inserting it is left to the caller.
  EXPECT_FALSE(Button::construct({.file_on = "Assets/Images/star.png", .w = 8, .h = 8})->parent());
  EXPECT_EQ(app.logged("has no parent group"), 1);
}

TEST_F(KitButtonTest, StyledTextWritesItsDefaultsBack) {
  // As with buttons, ay without ax is dropped: the 0.7 is overwritten with 0 in the caller's
  // style.
  game::TextStyle style{.ay = 0.7};
  auto label = game::StyledText::renderWithStyle(&app.stage(), "12", 30, style);
  EXPECT_EQ(style.font, "Roboto-Bold.ttf");
  EXPECT_EQ(style.ax, 0);
  EXPECT_EQ(style.ay, 0);
  EXPECT_EQ(style.shadow, true);
  EXPECT_EQ(style.shadowX, 1);
  EXPECT_EQ(style.shadowY, 1);
  ASSERT_TRUE(style.color && style.rgb);
  // With no colour given, one from the app's list is used. It is written back both as hex and as
  // rgb, and the two must agree.
  EXPECT_NE(std::find(app.g().colors.begin(), app.g().colors.end(), *style.color), app.g().colors.end());
  EXPECT_EQ(style.rgb->r, engine::colorFromHex(*style.color)->r);
  ASSERT_TRUE(label->shadowText);
  EXPECT_EQ(label->indexOf(label->shadowText.get()), 0);  // below the main text
  EXPECT_DOUBLE_EQ(label->shadowText->alpha(), 0.2);
  EXPECT_EQ(label->shadowText->fill.r, 0);
  EXPECT_EQ(label->shadowText->x - label->mainText->x, 1);
  EXPECT_EQ(label->mainText->anchorX, 0);

  label->setText("34");
  // New text goes to both layers, a new colour to the main text only; the shadow keeps its red of
  // 0.
  label->setTextColor("ff0000");
  EXPECT_EQ(label->shadowText->text(), "34");
  EXPECT_EQ(label->mainText->fill.r, 1);
  EXPECT_EQ(label->shadowText->fill.r, 0);
}

TEST_F(KitButtonTest, StyledTextWithoutShadowAndWithABadColour) {
  game::TextStyle style{.shadow = false, .color = "zz0000"};
  auto label = game::StyledText::renderWithStyle(&app.stage(), "a", 20, style);
  EXPECT_FALSE(label->shadowText);
  // Without a shadow only one text exists, so setText() has to cope with the missing second layer.
  label->setText("b");
  EXPECT_EQ(label->mainText->text(), "b");
  EXPECT_EQ(label->numChildren(), 1u);
  EXPECT_EQ(app.logged("zz0000"), 1);
  // Five digits are refused, not padded. In ff8000 the green part 80 is 128, so 128 / 255 or about
  // 0.502.
  EXPECT_EQ(engine::colorFromHex("12345"), std::nullopt);
  EXPECT_NEAR(engine::colorFromHex("ff8000")->g, 128 / 255.0, 1e-6);
}

}  // namespace
