/*
 * Sends one list of mask, corner and effect targets to an image that has all of these and to a
 * plain shape that has none. The image must land on each target, while the shape must take the
 * same request without gaining a property.
 */
#include <gtest/gtest.h>

#include "engine/anim/tweens.h"
#include "engine/display/image.h"
#include "engine/display/mask.h"
#include "engine/gfx/fill_effect.h"
#include "support/media_images.h"
#include "support/media_scene.h"

using namespace engine;
using namespace testing_support;

namespace {

using TweenedMediaTest = MediaScene;

// Masks, corner offsets and effect parameters move under tweens like any other property,
// and a tween asks nothing of an object that lacks them.
TEST_F(TweenedMediaTest, TweensDriveMaskCornerAndEffectProperties) {
  writeBlocksPng(resource("white.png"), 8, 8, {255, 255, 255, 255}, {});
  auto worn = Image::construct(&app.stage(), "white.png", 40, 40);
  ASSERT_TRUE(setMask(*worn, "white.png"));
  worn->effect = std::make_shared<FillEffect>(FillEffect::linearWipe(1, 1, 1, 0));
  auto bare = RectShape::construct(&app.stage(), 0, 0, 10, 10);
  const std::vector<PropTarget> targets = {
      {Prop::MaskX, -200}, {Prop::MaskScaleY, 0.25}, {Prop::MaskRotation, 90}, {Prop::Corner1X, 12},
      {Prop::Corner2Y, -12}, {Prop::Effect0, 1}};
  Tweens& tweens = app.service<Tweens>();
  tweens.to(*worn, {.props = targets, .time = 100});
  tweens.to(*bare, {.props = targets, .time = 100});
  // About 133 ms, past the tween's 100, so the targets are reached exactly.
  for (int i = 0; i < 8; ++i) app.step(1000.0 / 60);
  for (const PropTarget& t : targets) {
    EXPECT_DOUBLE_EQ(worn->get(t.prop), t.value) << int(t.prop);
    EXPECT_FALSE(bare->hasProp(t.prop));
    // A property the object lacks reads as its neutral value: 1 for a scale, 0 for the others
    // here.
    EXPECT_DOUBLE_EQ(bare->get(t.prop), t.prop == Prop::MaskScaleY ? 1 : 0);
  }
}

}  // namespace
