/*
 * Draws shapes and images wearing a fill effect, takes a screenshot and compares single pixels
 * with the colours the effect should leave there. Where an effect hides the fill, the white
 * backdrop shows through, so hidden points are expected to be white. Effects are changed after
 * construction through the generic properties from Effect0 on, the same way a tween reaches them.
 * Loops remove their object after each case, because a leftover would show beneath the next one.
 */
#include <gtest/gtest.h>

#include "engine/display/image.h"
#include "engine/gfx/fill_effect.h"
#include "support/media_images.h"
#include "support/media_scene.h"

using namespace engine;
using namespace testing_support;

namespace {

const Rgba kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

using EffectTest = MediaScene;

// A red rectangle 100x60 over 50..150 x 20..80 wearing the effect.
std::shared_ptr<RectShape> effected(MediaScene& s, FillEffect effect) {
  auto r = s.rect(&s.app.stage(), 100, 50, 100, 60, {1, 0, 0, 1});
  // Each rectangle gets its own copy, so setting a property on one does not reach another.
  r->effect = std::make_shared<FillEffect>(effect);
  return r;
}

TEST_F(EffectTest, LinearWipeShowsTheFillUpToItsProgress) {
  struct Case {
    double progress, dirX, dirY;
    std::vector<Point> shown, hidden;
  };
  // The direction points from the shown side to the hidden one. On the diagonal, positions count
  // as fractions of the box, not in units: (140, 22) is 0.9 across and 0.03 down, a sum of 0.93
  // and short of the middle at 1, so it shows; (60, 78) gives 0.1 + 0.97 = 1.07 and is hidden.
  const Case cases[] = {
      {0, 1, 0, {}, {{52, 50}, {100, 50}, {148, 50}}},
      {0.5, 1, 0, {{52, 50}, {95, 50}}, {{105, 50}, {148, 50}}},
      {1, 1, 0, {{52, 50}, {148, 50}}, {}},
      {0.5, -1, 0, {{105, 50}, {148, 50}}, {{52, 50}, {95, 50}}},
      {0.5, 0, 1, {{100, 22}, {100, 45}}, {{100, 55}, {100, 78}}},
      {0.5, 1, 1, {{52, 22}, {140, 22}}, {{148, 78}, {60, 78}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.progress << " along " << c.dirX << "," << c.dirY);
    auto r = effected(*this, FillEffect::linearWipe(c.dirX, c.dirY, 0, 0));
    // Stops here if the property is missing, since set would then be ignored and the case would
    // test the initial progress.
    ASSERT_TRUE(r->hasProp(Prop::Effect0));
    r->set(Prop::Effect0, c.progress);  // as a tween drives it
    Pixels p = screenshot(screen, "media_effect_wipe");
    for (Point s : c.shown) EXPECT_TRUE(near(p.at(int(s.x), int(s.y)), kRed)) << s.x << "," << s.y;
    for (Point h : c.hidden) EXPECT_TRUE(near(p.at(int(h.x), int(h.y)), kWhite)) << h.x << "," << h.y;
    r->removeSelf();
  }
}

TEST_F(EffectTest, SoftWipeFadesAcrossItsEdge) {
  auto r = effected(*this, FillEffect::linearWipe(1, 0, 0.5, 0.5));
  Pixels p = screenshot(screen, "media_effect_wipe_soft");
  // Full before the soft edge, clear after it, graded within.
  EXPECT_TRUE(near(p.at(52, 50), kRed));
  EXPECT_TRUE(near(p.at(148, 50), kWhite));
  // Green measures how much is wiped away: 0 under full red, 255 on bare white. Both samples must
  // lie inside the fade, the right one further along it.
  int g1 = p.at(90, 50).g, g2 = p.at(110, 50).g;
  EXPECT_GT(g1, 10);
  EXPECT_LT(g1, g2);
  EXPECT_LT(g2, 245);
}

TEST_F(EffectTest, BlursSpreadAnEdgeOnlyAlongTheirAxes) {
  // 40x40 image: a red square 20x20 in the middle of clear pixels, drawn at 80x80 (2x).
  writeBlocksPng(resource("square.png"), 40, 40, {0, 0, 0, 0}, {{10, 10, 20, 20, kRed}});
  struct Case {
    FillEffect effect;
    bool across, down;
  };
  const Case cases[] = {
      {FillEffect::gaussianBlur(6, 100, 6, 100), true, true},
      {FillEffect::horizontalBlur(6, 100), true, false},
      {FillEffect::verticalBlur(6, 100), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.effect.kind));
    auto img = Image::construct(&app.stage(), "square.png", 80, 80);
    img->x = 100;
    img->y = 50;  // the red square covers 80..120 x 30..70
    img->effect = std::make_shared<FillEffect>(c.effect);
    Pixels p = screenshot(screen, "media_effect_blur");
    // Just outside the left edge and the top edge: reddened only by a blur across / down.
    Rgba left = p.at(78, 50), top = p.at(100, 28);
    // The sample lies 2 units outside the red square, where unblurred pixels are pure white with
    // green 255; a lower value means red has spread there.
    EXPECT_EQ(left.g < 250, c.across) << left.g;
    EXPECT_EQ(top.g < 250, c.down) << top.g;
    // Just inside an edge that is blurred, the red is no longer full.
    EXPECT_EQ(p.at(82, 50).g > 5, c.across);
    EXPECT_TRUE(near(p.at(100, 50), kRed, 4));  // the middle stays solid
    img->removeSelf();
  }
}

TEST_F(EffectTest, BlurSizeIsTweenableAndZeroLeavesTheImageSharp) {
  writeBlocksPng(resource("square.png"), 40, 40, {0, 0, 0, 0}, {{10, 10, 20, 20, kRed}});
  auto img = Image::construct(&app.stage(), "square.png", 80, 80);
  img->x = 100;
  img->y = 50;
  img->effect = std::make_shared<FillEffect>(FillEffect::verticalBlur(0, 100));
  Pixels sharp = screenshot(screen, "media_effect_blur_zero");
  EXPECT_TRUE(near(sharp.at(100, 28), kWhite));
  EXPECT_TRUE(near(sharp.at(100, 32), kRed));
  // Changes the effect already worn by the image, so the next screenshot must pick up the new size
  // without a new effect.
  img->set(Prop::Effect0, 8);
  Pixels blurred = screenshot(screen, "media_effect_blur_eight");
  EXPECT_LT(blurred.at(100, 28).g, 250);
}

TEST_F(EffectTest, RadialGradientRunsFromInnerToOuterColour) {
  auto r = rect(&app.stage(), 100, 50, 100, 100, {1, 1, 1, 1});
  r->effect =
      std::make_shared<FillEffect>(FillEffect::radialGradient({1, 0, 0, 1}, {0, 0, 1, 1}, 0.5, 0.5, 0.1, 0.4));
  Pixels p = screenshot(screen, "media_effect_gradient");
  EXPECT_TRUE(near(p.at(100, 50), kRed, 4));
  EXPECT_TRUE(near(p.at(147, 50), kBlue, 4));  // radius 0.47 of the box
  EXPECT_TRUE(near(p.at(100, 3), kBlue, 4));
  // Between the radii red gives way to blue the further out.
  Rgba a = p.at(115, 50), b = p.at(125, 50);
  // The radii are fractions of the 100 unit box. These points lie at 0.15 and 0.25, so between 0.1
  // and 0.4 they are one sixth and one half of the way to blue.
  EXPECT_GT(a.r, b.r);
  EXPECT_LT(a.b, b.b);
  // The centre moves with Effect0/Effect1.
  r->set(Prop::Effect0, 0.2);
  p = screenshot(screen, "media_effect_gradient_moved");
  EXPECT_TRUE(near(p.at(70, 50), kRed, 4));
  // The centre is now at x = 50 + 0.2 * 100 = 70, so this point has radius 0.3: (0.3 - 0.1) / 0.3
  // is two thirds, leaving red 85 and blue 170.
  EXPECT_TRUE(near(p.at(100, 50), {85, 0, 170, 255}, 12));  // two thirds of the way out
}

TEST_F(EffectTest, VignetteMaskShowsTheMiddleOrTheRim) {
  struct Case {
    // With inner below outer the middle shows; swapping them turns the mask round and shows the
    // rim.
    double inner, outer;
    bool middleShown, edgeShown;
  };
  for (const Case& c : {Case{0.2, 0.4, true, false}, Case{0.4, 0.2, false, true}}) {
    SCOPED_TRACE(c.inner);
    auto r = rect(&app.stage(), 100, 50, 100, 100, {1, 0, 0, 1});
    r->effect = std::make_shared<FillEffect>(FillEffect::vignetteMask(c.inner, c.outer));
    Pixels p = screenshot(screen, c.middleShown ? "media_effect_vignette" : "media_effect_vignette_rim");
    EXPECT_TRUE(near(p.at(100, 50), c.middleShown ? kRed : kWhite, 4));
    // Near the corner: 0.45 from the centre on both axes, a radius of about 0.64 and beyond both
    // limits.
    EXPECT_TRUE(near(p.at(55, 5), c.edgeShown ? kRed : kWhite, 4));
    r->removeSelf();
  }
}

TEST_F(EffectTest, EffectParametersOnlyExistOnAnObjectWithAnEffect) {
  auto r = rect(&app.stage(), 100, 50, 10, 10, {1, 0, 0, 1});
  EXPECT_FALSE(r->hasProp(Prop::Effect0));
  r->set(Prop::Effect0, 3);  // ignored
  EXPECT_DOUBLE_EQ(r->get(Prop::Effect0), 0);
  r->effect = std::make_shared<FillEffect>(FillEffect::gaussianBlur(1, 2, 3, 4));
  // Relies on the four effect properties having consecutive values, in the order of the factory's
  // arguments.
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(r->get(Prop(int(Prop::Effect0) + i)), i + 1);
}

}  // namespace
