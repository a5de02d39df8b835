/*
 * Checks the easing curves through both ways of calling them: at() with a fraction of the time,
 * and the call operator with time, start, change and duration. The ends are compared exactly and
 * the points between within a tolerance. Further tests cover the optional parameters, a change of
 * zero, and names that are not known.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/easing.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

TEST(Easing, EveryNameHitsBothEndsExactly) {
  // Linear, plus ten families with an in, an out and an inOut form each: 1 + 10 * 3 = 31. A new
  // curve must change this number.
  ASSERT_EQ(easingNames().size(), 31u);
  for (std::string_view name : easingNames()) {
    SCOPED_TRACE(std::string(name));
    Easing e(name);
    EXPECT_EQ(e.name(), name);
    // Start 10 and change -4 must end on exactly 6. EXPECT_EQ allows no rounding, so a tweened
    // value lands on its target.
    EXPECT_EQ(e(0, 10, -4, 250), 10);
    EXPECT_EQ(e(250, 10, -4, 250), 6);
    EXPECT_EQ(e(-5, 10, -4, 250), 10);  // clamped outside the time
    EXPECT_EQ(e(400, 10, -4, 250), 6);
    EXPECT_EQ(e(0, 3, 5, 0), 8);        // no duration: straight to the end
  }
}

TEST(Easing, MidValuesFollowThePublishedEquations) {
  struct Case {
    const char* name;
    double fraction, expected;
  };
  // Each inOut curve is its in form at half size, then its out form: inOutQuad at 0.25 is half of
  // inQuad at 0.5, 0.25 / 2 = 0.125. The extra outBounce rows, with the one at 0.5, put a point on
  // each of its four arcs.
  const Case cases[] = {
      {"linear", 0.5, 0.5},          {"inQuad", 0.5, 0.25},          {"outQuad", 0.5, 0.75},
      {"inOutQuad", 0.25, 0.125},    {"inCubic", 0.5, 0.125},        {"outCubic", 0.5, 0.875},
      {"inOutCubic", 0.75, 0.9375},  {"inQuart", 0.5, 0.0625},       {"outQuart", 0.5, 0.9375},
      {"inOutQuart", 0.25, 0.03125}, {"inQuint", 0.5, 0.03125},      {"outQuint", 0.5, 0.96875},
      {"inOutQuint", 0.75, 0.984375},
      {"inSine", 0.5, 1 - std::sqrt(0.5)}, {"outSine", 0.5, std::sqrt(0.5)}, {"inOutSine", 0.25, 0.5 - std::sqrt(0.125)},
      {"inExpo", 0.5, 0.03125},      {"outExpo", 0.5, 0.96875},      {"inOutExpo", 0.25, 0.015625},
      {"inCirc", 0.5, 1 - std::sqrt(0.75)}, {"outCirc", 0.5, std::sqrt(0.75)}, {"inOutCirc", 0.75, 0.5 + std::sqrt(0.1875)},
      {"inBack", 0.5, -0.0876975},   {"outBack", 0.5, 1.0876975},    {"inOutBack", 0.25, -0.0996818},
      {"inElastic", 0.5, -0.015625}, {"outElastic", 0.5, 1.015625},  {"inOutElastic", 0.25, 0.0119694},
      {"inBounce", 0.5, 0.234375},   {"outBounce", 0.5, 0.765625},   {"inOutBounce", 0.25, 0.1171875},
      {"outBounce", 0.2, 0.3025},    {"outBounce", 0.9, 0.988125},   {"outBounce", 0.95, 0.98453125},
  };
  // For inQuad at 0.5 the second check asks for time 400 of 800 and expects 100 - 50 * 0.25 =
  // 87.5.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.fraction));
    EXPECT_NEAR(Easing(c.name).at(c.fraction), c.expected, 1e-6);
    // The (t, b, c, d) form scales the same curve.
    EXPECT_NEAR(Easing(c.name)(c.fraction * 800, 100, -50, 800), 100 - 50 * c.expected, 1e-5);
  }
}

TEST(Easing, ParametersShapeElasticAndBack) {
  // A period of 0.6·d: half a turn later than the default at the middle.
  EXPECT_NEAR(Easing("outElastic", {.period = 600})(500, 0, 1, 1000), 0.984375, 1e-9);
  // at() works on a duration of 1, so a period of 0.6 here matches 600 of 1000 above. The sine at
  // the middle turns from 0.5 to -0.5, and 1 + 0.5 / 32 becomes 1 - 0.5 / 32 = 0.984375.
  EXPECT_NEAR(Easing("outElastic", {.period = 0.6}).at(0.5), 0.984375, 1e-9);
  // An amplitude above the change swings wider; below it, the change is used.
  EXPECT_NEAR(Easing("outElastic", {.amplitude = 2}).at(0.1), 1 + 2 * std::pow(2, -1) * std::sin((0.1 - 0.3 / (2 * M_PI) * std::asin(0.5)) * 2 * M_PI / 0.3), 1e-9);
  // The change is 1 here, so an amplitude of 0.5 must give the same curve as no amplitude at all.
  EXPECT_DOUBLE_EQ(Easing("outElastic", {.amplitude = 0.5}).at(0.3), Easing("outElastic").at(0.3));
  // No overshoot turns inBack into a plain cubic.
  EXPECT_NEAR(Easing("inBack", {.overshoot = 0}).at(0.5), 0.125, 1e-12);
}

// With no change the amplitude falls to zero as well, and dividing one by the other would give no
// number. The value must stay at exactly 2.5.
TEST(Easing, ZeroChangeNeverWobbles) {
  for (const char* name : {"inElastic", "outElastic", "inOutElastic"})
    for (double t : {0.1, 0.37, 0.5, 0.9}) EXPECT_EQ(Easing(name)(t, 2.5, 0, 1), 2.5) << name << " " << t;
}

TEST(Easing, UnknownNameRunsLinearAndSaysSoOnce) {
  // The capture stands before the first Easing, since the names are looked up, and the message
  // written, as the objects are made.
  LogCapture log;
  Easing typo("outBonce");
  Easing again("outBonce");
  Easing none("");
  Easing nullName(static_cast<const char*>(nullptr));
  for (const Easing& e : {typo, again, none, nullName, Easing()}) {
    EXPECT_EQ(e.name(), "linear");
    EXPECT_DOUBLE_EQ(e.at(0.3), 0.3);
  }
  // One line for two uses of the same wrong name; the empty name, the null and the default object
  // add none.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("outBonce"));
  // The bare lookup reports an unknown name with null, where the Easing constructor falls back to
  // linear.
  EXPECT_EQ(findEasing("outBonce"), nullptr);
  EXPECT_NE(findEasing("inOutBounce"), nullptr);
}

}  // namespace
