// The unicorn's chew, smile, nod and head shake, and the chef's cheers.
#include <gtest/gtest.h>

#include "feeding_support.h"

namespace {

TEST(FeedingUnicorn, TwoRightFoodsApartGiveOneSmileAndBiteAndOneNod) {
  feedingtest::Feeding f;
  auto& u = *f.game->unicorn();
  f.h().advance(3000);  // past the hint
  int bites = 0;
  auto countBites = [&] {
    int n = 0;
    for (const char* b : {"bite1", "bite2", "bite3", "bite4"}) n += feedingtest::plays(f.app, b);
    return n;
  };
  const int before = countBites();
  f.pressRight();
  f.h().advance(200);
  f.pressRight();
  f.h().advance(250);  // 450 ms after the first: its bite would have come at 300
  bites = countBites() - before;
  EXPECT_EQ(bites, 0);
  f.h().advance(100);  // 300 ms after the second
  EXPECT_EQ(countBites() - before, 1);
  EXPECT_EQ(u.leftEye()->sequence(), "eye-smile");
  f.h().advance(150);
  EXPECT_EQ(u.head()->rotation.get(), 0);  // the nod comes 600 ms after the second only
  f.h().advance(200);
  EXPECT_EQ(u.leftEye()->sequence(), "eye-normal");
  EXPECT_GT(u.head()->rotation.get(), 0);
  EXPECT_TRUE(u.mouth()->isPlaying());
  f.h().advance(3000);
  EXPECT_EQ(countBites() - before, 1);
  EXPECT_EQ(u.head()->rotation.get(), 0);
  EXPECT_EQ(u.mouth()->frame(), 32);  // the chew ends on the resting mouth
}

TEST(FeedingUnicorn, NoCornerOffsetOrOffsetFaceRemainsAfterOverlappingShakes) {
  for (double gap : {0.0, 100.0, 350.0, 700.0}) {
    SCOPED_TRACE(gap);
    feedingtest::Feeding f;
    auto& u = *f.game->unicorn();
    u.no();
    f.h().advance(gap);
    if (gap == 350) {
      EXPECT_NE(u.headImage()->corner(3).x, 0);  // mid-shake the right edge stretches
    }
    u.no();
    f.h().advance(2000);
    for (int c = 1; c <= 4; ++c) {
      EXPECT_EQ(u.headImage()->corner(c).x, 0) << c;
      EXPECT_EQ(u.headImage()->corner(c).y, 0) << c;
    }
    EXPECT_EQ(u.head()->x.get(), u.kHeadX);
    EXPECT_EQ(u.head()->rotation.get(), 0);
    EXPECT_EQ(u.mouth()->x.get(), u.kMouthX);
    EXPECT_EQ(u.leftEye()->x.get(), u.kLeftEyeX);
    EXPECT_EQ(u.rightEye()->x.get(), u.kRightEyeX);
    EXPECT_EQ(u.rightEye()->sequence(), "eye-normal");
  }
}

TEST(FeedingUnicorn, TheShakeEndsWithAWinkAndStopsANod) {
  feedingtest::Feeding f;
  auto& u = *f.game->unicorn();
  u.nodHead();
  f.h().advance(100);
  u.no();
  f.h().advance(700);  // the last step: back, with the wink
  EXPECT_EQ(u.rightEye()->sequence(), "eye-wink");
  EXPECT_EQ(u.leftEye()->sequence(), "eye-normal");
  f.h().advance(500);
  EXPECT_EQ(u.rightEye()->sequence(), "eye-normal");
  EXPECT_EQ(u.head()->rotation.get(), 0);
}

TEST(FeedingChef, RestsHalfASecondAfterTheLastCheer) {
  feedingtest::Feeding f;
  auto& chef = *f.game->chef();
  EXPECT_EQ(chef.sprite()->sequence(), "chef-default");
  for (int i = 0; i < 3; ++i) {
    chef.cheer();
    EXPECT_NE(chef.sprite()->sequence(), "chef-default");
    f.h().advance(300);
  }
  EXPECT_NE(chef.sprite()->sequence(), "chef-default");  // 900 ms after the first
  f.h().advance(250);
  EXPECT_EQ(chef.sprite()->sequence(), "chef-default");
}

}  // namespace
