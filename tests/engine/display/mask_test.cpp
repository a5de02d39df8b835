/*
 * Draws red objects through mask pictures and samples pixels: red where the mask is white, the
 * white background where it is black, a mix where it is grey. Both pictures are written before
 * each test, with the same bar in white or in grey. The mask is moved, scaled and turned through
 * properties of the masked object, and these exist only once `setMask` has succeeded, so it has to
 * be called first. The hidden samples matter as much as the shown ones, since an unmasked object
 * would also show red.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/display/mask.h"
#include "support/media_images.h"
#include "support/media_scene.h"

using namespace engine;
using namespace testing_support;

namespace {

const Rgba kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255};

struct MaskTest : MediaScene {
  void SetUp() override {
    MediaScene::SetUp();
    // 40x20 with a 4-unit black border round a white bar: centred on (100, 50) the bar
    // covers 84..116 x 44..56.
    writeBlocksPng(resource("bar-mask.png"), 40, 20, {0, 0, 0, 255}, {{4, 4, 32, 12, kWhite}});
    writeBlocksPng(resource("grey-mask.png"), 40, 20, {0, 0, 0, 255}, {{4, 4, 32, 12, {128, 128, 128, 255}}});
  }
};

TEST_F(MaskTest, TheMaskFollowsItsOwnTransformRelativeToTheObject) {
  struct Case {
    const char* what;
    std::vector<std::pair<Prop, double>> props;  // on the masked object, as tweens set them
    double objectRotation;
    Point shown, hidden[2];
  };
  // The bar reaches 16 units across and 6 up and down from its centre. Turned a quarter it covers
  // 94..106 x 34..66, so (100, 62) shows and (112, 50) does not; narrowed to half it covers
  // 92..108 across.
  const Case cases[] = {
      {"centred on the origin", {}, 0, {110, 50}, {{100, 58}, {125, 50}}},
      {"moved", {{Prop::MaskX, 30}, {Prop::MaskY, 10}}, 0, {140, 60}, {{110, 50}, {100, 50}}},
      {"narrowed", {{Prop::MaskScaleX, 0.5}}, 0, {105, 50}, {{112, 50}, {100, 58}}},
      {"turned", {{Prop::MaskRotation, 90}}, 0, {100, 62}, {{112, 50}, {100, 70}}},
      {"turned with its object", {}, 90, {100, 62}, {{112, 50}, {100, 70}}},
      {"turned back against its object", {{Prop::MaskRotation, -90}}, 90, {110, 50}, {{100, 62}, {125, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto red = rect(&app.stage(), 100, 50, 100, 60, {1, 0, 0, 1});
    red->rotation = c.objectRotation;
    ASSERT_TRUE(setMask(*red, "bar-mask.png"));
    for (auto [prop, value] : c.props) {
      ASSERT_TRUE(red->hasProp(prop));
      red->set(prop, value);
      EXPECT_DOUBLE_EQ(red->get(prop), value);
    }
    Pixels p = screenshot(screen, "media_mask");
    EXPECT_TRUE(near(p.at(int(c.shown.x), int(c.shown.y)), kRed));
    // Every hidden point lies on the red rectangle itself, turned or not, so only the mask can
    // make it white.
    for (Point h : c.hidden) EXPECT_TRUE(near(p.at(int(h.x), int(h.y)), kWhite)) << h.x << "," << h.y;
    red->removeSelf();
  }
}

TEST_F(MaskTest, AGroupMaskCoversItsChildrenAndGreyShowsHalf) {
  auto g = Group::construct(&app.stage());
  g->x = 100;
  g->y = 50;
  // The children cover x 50..90 and 110..150 while the bar covers 84..116, so only 84..90 and
  // 110..116 show; hence the samples at 87 and 112.
  rect(g.get(), -30, 0, 40, 60, {1, 0, 0, 1});
  rect(g.get(), 30, 0, 40, 60, {1, 0, 0, 1});
  ASSERT_TRUE(setMask(*g, "grey-mask.png"));
  Pixels p = screenshot(screen, "media_mask_group");
  // Red at 128/255 over white leaves about half of the background's green and blue.
  const Rgba half{255, 128, 128, 255};
  EXPECT_TRUE(near(p.at(87, 50), half, 4));
  EXPECT_TRUE(near(p.at(112, 50), half, 4));
  EXPECT_TRUE(near(p.at(87, 60), kWhite));  // black border
  EXPECT_TRUE(near(p.at(100, 50), kWhite));  // between the children
}

TEST_F(MaskTest, NestedMasksShowOnlyWhereBothShow) {
  auto g = Group::construct(&app.stage());
  g->x = 100;
  g->y = 50;
  ASSERT_TRUE(setMask(*g, "bar-mask.png"));  // across: 84..116 x 44..56
  auto red = rect(g.get(), 0, 0, 100, 60, {1, 0, 0, 1});
  ASSERT_TRUE(setMask(*red, "bar-mask.png"));
  red->set(Prop::MaskRotation, 90);  // down: 94..106 x 34..66
  Pixels p = screenshot(screen, "media_mask_nested");
  EXPECT_TRUE(near(p.at(100, 50), kRed));
  // Each point lies inside one bar and outside the other, two for each bar, so ignoring either
  // mask would turn two of them red.
  for (Point hidden : {Point{112, 50}, Point{100, 62}, Point{88, 50}, Point{100, 38}})
    EXPECT_TRUE(near(p.at(int(hidden.x), int(hidden.y)), kWhite)) << hidden.x << "," << hidden.y;
}

TEST_F(MaskTest, AMissingMaskImageIsLoggedAndLeavesTheObjectUnmasked) {
  auto red = rect(&app.stage(), 100, 50, 100, 60, {1, 0, 0, 1});
  LogCapture log;
  EXPECT_FALSE(setMask(*red, "no-such-mask.png"));
  EXPECT_TRUE(log.contains("no-such-mask.png"));
  EXPECT_FALSE(red->mask);
  EXPECT_FALSE(red->hasProp(Prop::MaskX));  // a mask property belongs to a masked object
  Pixels p = screenshot(screen, "media_mask_missing");
  // This point lies outside where the bar would have been, so red here means nothing is masked.
  EXPECT_TRUE(near(p.at(60, 30), kRed));
}

}  // namespace
