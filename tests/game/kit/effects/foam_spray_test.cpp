// Foam, spray, glitter and steam effects on the stepped clock: the shared stream timer,
// steam beside it, the mouth fan and its stop, the spray drops, lasting soap bubbles,
// the cut's spread and timers ending with their group.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/shapes.h"
#include "engine/testing/harness.h"
#include "game/kit/effects/foam_spray_effects.h"

namespace {

using game::FoamSprayEffects;

// The harness comes first because the group and the tooth are built on its stage. The tooth is 80
// by 100 around 400, 300, and the spray checks measure from there.
struct FoamSprayTest : ::testing::Test {
  engine::Harness h{{.outputDir = QUORVEL_TEST_OUTPUT}};
  FoamSprayEffects fx;
  std::shared_ptr<engine::Group> group = engine::Group::construct(&h.stage());
  std::shared_ptr<engine::RectShape> tooth = engine::RectShape::construct(&h.stage(), 400, 300, 80, 100);
  size_t count() const { return group->numChildren(); }
};

TEST_F(FoamSprayTest, OneStreamAtATimeAndSteamBesideIt) {
  using Start = void (*)(FoamSprayEffects&, engine::Group&);
  struct Case {
    const char* name;
    Start start;
  } cases[] = {
      {"water foam", [](FoamSprayEffects& f, engine::Group& g) { f.generateWatterFoam(g, 100, 100); }},
      {"glitter foam", [](FoamSprayEffects& f, engine::Group& g) { f.generateGlitterFoam(g, 100, 100); }},
      {"soap foam", [](FoamSprayEffects& f, engine::Group& g) { f.generateSoapFoam(g, 100, 100); }},
  };
  // This spray holds the one stream timer through the first loop, so the streams started there
  // must make nothing.
  fx.generateSpray(*group, 100, 100, 300, 300);
  auto steam = engine::Group::construct(&h.stage());
  fx.generateSteam(*steam, *tooth);
  h.advance(100);
  for (auto& c : cases) {
    // Each stream gets a new group of its own, so a single child is enough to show that it ran.
    auto other = engine::Group::construct(&h.stage());
    c.start(fx, *other);
    h.advance(100);
    EXPECT_EQ(other->numChildren(), 0u) << c.name;
    other->removeSelf();
  }
  // Frees the stream timer and leaves the steam alone, which has its own.
  fx.stopSpray();
  EXPECT_TRUE(fx.steaming());
  for (auto& c : cases) {
    auto other = engine::Group::construct(&h.stage());
    c.start(fx, *other);
    h.advance(100);
    EXPECT_GT(other->numChildren(), 0u) << c.name;
    // The timer has to be freed in each round, or the next case would be turned away.
    fx.stopSpray();
    other->removeSelf();
  }
  // Steam kept its own beat: one puff per 100 ms, whatever the streams did.
  EXPECT_NEAR(double(steam->numChildren()), h.now() / 100, 1);
}

TEST_F(FoamSprayTest, TimersStopOnTheTickThatFindsTheirGroupRemoved) {
  fx.generateSpray(*group, 0, 0, 10, 10);
  fx.generateSteam(*group, *tooth);
  // Past the first tick, so both timers are running when the group goes. The next 120 ms take in
  // one more tick, where each timer finds its group removed and ends.
  h.advance(120);
  group->removeSelf();
  h.advance(120);
  EXPECT_FALSE(fx.streaming());
  EXPECT_FALSE(fx.steaming());
}

TEST_F(FoamSprayTest, MouthFanMirrorsForLeftAndStopsCleanly) {
  fx.stopMouthPing();  // before any
  EXPECT_TRUE(fx.mouthParticles.empty());
  struct Case {
    // The side "up" stands for a text other than "L" or "R"; it is expected to act like "R".
    const char* side;
    double turn, anchor, moveSign;
  } cases[] = {{"L", -20, 1, -1}, {"R", 20, 0, 1}, {"up", 20, 0, 1}};
  for (auto& c : cases) {
    fx.mouthPing(*group, 200, 200, c.side);
    ASSERT_EQ(count(), 5u);
    for (size_t i = 0; i < 5; ++i) {
      auto& fan = static_cast<engine::Group&>(*group->child(i));
      // Each fan group is turned one step further than the last: 0, -20, -40, -60 and -80 degrees
      // for "L".
      EXPECT_DOUBLE_EQ(fan.rotation, c.turn * double(i)) << c.side;
      EXPECT_DOUBLE_EQ(fan.child(0)->anchorX, c.anchor) << c.side;
    }
    h.advance(600);
    // The list holds weak references, so a streak has to be locked before use and may already be
    // gone.
    auto first = fx.mouthParticles[0].lock();
    ASSERT_TRUE(first);
    // The sign turns leftward travel positive, so one check serves both sides: -60 for "L" counts
    // as 60.
    EXPECT_GT(first->x * c.moveSign, 50) << c.side;
    h.advance(700);  // the last one starts at 250 ms and runs 1000
    EXPECT_EQ(count(), 0u) << c.side;
    fx.stopMouthPing();  // after they have gone
    EXPECT_TRUE(fx.mouthParticles.empty());
  }
  fx.mouthPing(*group, 200, 200, "R");
  // At 100 ms the later streaks of the fan have yet to start, so the stop has to deal with waiting
  // streaks as well as moving ones.
  h.advance(100);
  fx.stopMouthPing();
  EXPECT_TRUE(fx.mouthParticles.empty());
  h.advance(2000);
  // The streaks went at once; only their emptied fan groups were left to end.
  for (auto& fan : group->children()) EXPECT_EQ(static_cast<engine::Group&>(*fan).numChildren(), 0u);
}

TEST_F(FoamSprayTest, SpraysAimAboutTheObjectAndClearUp) {
  fx.spraySneeze(*group, *tooth);
  EXPECT_EQ(count(), 10u);
  fx.sprayAqua(*group, *tooth);
  // Ten from the sneeze, which are still there, and fifty from the aqua spray.
  EXPECT_EQ(count(), 60u);
  h.advance(200);
  // Starts at 10 to skip the sneeze's particles, which come first in the group.
  for (size_t i = 10; i < count(); ++i) EXPECT_LE(std::abs(group->child(i)->x - 400), 20);
  h.advance(1200);
  EXPECT_EQ(count(), 0u);
}

TEST_F(FoamSprayTest, SoapBubbleStaysUntilItsGroupGoes) {
  fx.generateSoapFoam(*group, 50, 50);
  h.advance(10000);
  ASSERT_EQ(count(), 1u);
  // Holding the bubble keeps it alive after its group has gone, so that it can still be asked
  // whether it was removed.
  auto bubble = group->child(0);
  group->removeSelf();
  EXPECT_TRUE(bubble->removed());
}

TEST_F(FoamSprayTest, CutSpreadIsAtLeastSixtyAndThreeTimesTheRun) {
  struct Case {
    // The sign counts: a run of 30 gives 3 * 30 = 90, but -40 gives -120, which is below the
    // minimum, so the spread is 60. A run of 10 gives 30 and is raised to 60 too.
    double dx;  // x1 - x2
    double spread;
  } cases[] = {{10, 60}, {-40, 60}, {30, 90}};
  for (auto& c : cases) {
    fx.cutEffect(*group, 500, 300, 500 - c.dx, 300);
    ASSERT_EQ(count(), 50u);
    std::vector<double> start;
    for (auto& s : group->children()) start.push_back(s->x);
    EXPECT_DOUBLE_EQ(start[0], 500);
    // The fifty pieces start a fiftieth of the run apart, so for a run of 30 the last one starts
    // at 529.4.
    EXPECT_NEAR(start[49], 500 + 49 * c.dx / 50, 1e-9);
    // Just before the pieces end, when they are almost at their furthest; 100 ms later they are
    // gone.
    h.advance(690);
    double most = 0;
    for (size_t i = 0; i < 50; ++i) most = std::max(most, std::abs(group->child(i)->x - start[i]));
    EXPECT_LE(most, c.spread + 1e-9) << c.dx;
    // Three quarters of 90 is 67.5, which is above 60, so a spread stuck at the minimum would fail
    // here.
    EXPECT_GT(most, c.spread * 0.75) << c.dx;
    h.advance(100);
    EXPECT_EQ(count(), 0u);
  }
}

TEST_F(FoamSprayTest, SingleParticlesRemoveThemselves) {
  fx.generateFoam(*group, *tooth, false);
  fx.generateFoam(*group, *tooth, true);
  fx.generateKariesFragments(*group, *tooth, false);
  fx.generateGlitterFragments(*group, *tooth);
  fx.generatePowderFragments(*group, 10, 10);
  // Five calls, five particles: each of these effects makes a single one.
  EXPECT_EQ(count(), 5u);
  // The text after the check is built just when the check fails, so front() is not called on an
  // empty log.
  EXPECT_EQ(h.log().lines().size(), 0u) << h.log().lines().front();  // every image is shipped
  h.advance(2500);
  EXPECT_EQ(count(), 0u);
}

}  // namespace
