/*
 * Checks the pose a rig ends up with: bone transforms at and between keys, easing curves,
 * attachment and draw order switches, skins, and the quads drawn for the slots. Most tests build
 * the puppet from fixture text, step it to a chosen time and read the bones or the group's nodes.
 * Rig::step refreshes both, while a skin change made without a step is followed by an explicit
 * updateWorldTransform.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/skeleton/rig.h"
#include "support/fixture_text.h"

using namespace engine;

namespace {

std::string fixture(const std::string& name) { return testing_support::fixtureText("skeleton/" + name); }

Rig puppet(bool flipY = false, double scale = 1) {
  std::string error;
  Rig rig = makeRig(fixture("puppet.atlas"), fixture("puppet.json"), {.scale = scale, .flipY = flipY}, &error);
  // A broken fixture is reported here with its reason, before it shows up as wrong numbers in a
  // test.
  EXPECT_TRUE(rig.loaded) << error;
  return rig;
}

TEST(SkeletonPose, BoneWorldTransformsAtAndBetweenKeys) {
  struct Case {
    const char* label;
    double time;
    bool flipY;
    double scale;
    const char* bone;
    double x, y, rotation;
  };
  // The hand sits 5 units along the arm, whose origin is at (10, 0). At 135 degrees that offset is
  // (-5 * sqrt(0.5), 5 * sqrt(0.5)), about (-3.54, 3.54), so the hand is near (6.46, 3.54).
  const double s45 = 5 * std::sqrt(0.5);
  // At the last key the root has jumped to x 20 and the arm points to 180 degrees, so the hand is
  // at 20 + 10 - 5 = 25; scale 2 makes that 50. A flip negates y and the angle and leaves x alone.
  const Case cases[] = {
      {"setup pose at the first key", 0, false, 1, "hand", 10, 5, 90},
      {"flipped: mirrored across the x axis", 0, true, 1, "hand", 10, -5, -90},
      {"halfway: angle interpolated, stepped translate still held", 0.5, false, 1, "hand", 10 - s45, s45, 135},
      {"last key: translate jumps there", 1, false, 1, "hand", 25, 0, 180},
      {"scale multiplies positions, not angles", 1, false, 2, "hand", 50, 0, 180},
      {"flipped halfway", 0.5, true, 1, "arm", 10, 0, -135},
  };
  for (auto& c : cases) {
    Rig rig = puppet(c.flipY, c.scale);
    auto entry = rig.state->setAnimation(0, "wave", false);
    ASSERT_TRUE(entry);
    rig.step(c.time);
    Bone* bone = rig.skeleton->findBone(c.bone);
    ASSERT_TRUE(bone);
    EXPECT_NEAR(bone->worldX(), c.x, 1e-9) << c.label;
    EXPECT_NEAR(bone->worldY(), c.y, 1e-9) << c.label;
    EXPECT_NEAR(bone->worldRotation(), c.rotation, 1e-9) << c.label;
  }
}

TEST(SkeletonPose, CurvesEaseBetweenKeys) {
  // The control points (0.42, 0) and (0.58, 1) mirror each other about the middle, which is why an
  // input of 0.5 must give 0.5.
  Curve ease{Curve::Kind::Bezier, 0.42, 0, 0.58, 1};
  Curve linear, stepped{Curve::Kind::Stepped};
  EXPECT_DOUBLE_EQ(linear.apply(0.3), 0.3);
  EXPECT_EQ(stepped.apply(0.99), 0);
  EXPECT_EQ(stepped.apply(1), 1);
  EXPECT_NEAR(ease.apply(0.5), 0.5, 1e-6);  // symmetric ease
  EXPECT_LT(ease.apply(0.2), 0.1);          // slow start
  EXPECT_GT(ease.apply(0.8), 0.9);          // slow end
  EXPECT_NEAR(ease.apply(1), 1, 1e-9);
}

TEST(SkeletonPose, AttachmentsAndDrawOrderSwitchAtTheirKeys) {
  Rig rig = puppet();
  rig.state->setAnimation(0, "open", false);
  // Children are drawn in order, so the last one is in front.
  auto frontName = [&] { return rig.skeleton->group()->children().back()->name; };
  auto handRegion = [&] {
    auto* a = rig.skeleton->attachment(rig.skeleton->data().findSlot("hand"));
    return a ? a->region : std::string("none");
  };
  rig.step(0.4);
  EXPECT_EQ(handRegion(), "hand");
  EXPECT_EQ(frontName(), "hand");
  // The clip is now at 0.6, past the key that swaps both the attachment and the order; the next
  // step takes it to 0.9, past the key that removes the attachment.
  rig.step(0.2);
  EXPECT_EQ(handRegion(), "hand-open");
  EXPECT_EQ(frontName(), "body");  // the key lists the hand first: it goes to the back
  rig.step(0.3);
  EXPECT_EQ(handRegion(), "none");
  EXPECT_FALSE(rig.skeleton->group()->findByName("hand")->isVisible);
  // Hidden nodes do not count towards the size. In the setup pose the hand would reach x 18 and
  // make the width 34.
  EXPECT_NEAR(rig.skeleton->group()->width(), 32, 1e-9);  // the body alone
}

TEST(SkeletonPose, SkinsDressSlotsAndFallBackToDefault) {
  LogCapture log;
  Rig rig = puppet();
  int hand = rig.data->findSlot("hand"), body = rig.data->findSlot("body");
  EXPECT_EQ(rig.skeleton->attachment(hand)->region, "hand");
  EXPECT_TRUE(rig.skeleton->setSkin("red"));
  // Brings the slots up to date with the new skin without advancing any clip.
  rig.skeleton->updateWorldTransform();
  EXPECT_EQ(rig.skeleton->attachment(hand)->region, "hand-red");
  EXPECT_EQ(rig.skeleton->attachment(body)->region, "body");  // not in "red": from the default skin
  EXPECT_FALSE(rig.skeleton->setSkin("blue"));
  EXPECT_EQ(rig.skeleton->skin(), "red");
  EXPECT_TRUE(log.contains("no skin \"blue\""));
}

TEST(SkeletonPose, QuadsFollowTheirBones) {
  Rig rig = puppet(true);
  // No clip is set, so this lays out the quads in the setup pose.
  rig.step(0);
  // The hand (16 x 16) is centred on its bone at (10, -5) after the flip.
  Rect hand = rig.skeleton->group()->findByName("hand")->contentBounds();
  // Half of 16 is 8, so the left edge is 10 - 8 = 2 and the lowest y is -5 - 8 = -13.
  EXPECT_NEAR(hand.xMin, 2, 1e-9);
  EXPECT_NEAR(hand.yMin, -13, 1e-9);
  EXPECT_NEAR(hand.width(), 16, 1e-9);
  Rect all = rig.skeleton->group()->contentBounds();
  EXPECT_NEAR(all.xMin, -16, 1e-9);
  EXPECT_NEAR(all.yMax, 16, 1e-9);
}

}  // namespace
