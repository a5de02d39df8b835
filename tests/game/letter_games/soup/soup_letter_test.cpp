// A soup letter on its own: it grows in after its delay, wobbles in three endless loops
// about its centre and shakes when asked.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/easing.h"
#include "engine/anim/tweens.h"
#include "engine/core/color.h"
#include "game/letter_games/soup/soup_letter.h"
#include "support/game_app.h"

namespace {

using game::SoupLetter;
using testsupport::GameApp;

struct SoupLetterTest : ::testing::Test {
  GameApp app{{.bare = true}};
  engine::Owner show;

  std::shared_ptr<SoupLetter> make(const std::string& id, double x = 300, double y = 200) {
    auto l = SoupLetter::construct(id, show.token());
    app.stage().insert(l);
    l->x = x, l->y = y;
    return l;
  }
  // Runs to `at` ms after `from`.
  void at(double from, double ms) { app.h().advance(from + ms - app.h().now()); }
};

TEST_F(SoupLetterTest, ItIsMadeSmallAndInvisibleInThePaleYellowOfTheSoup) {
  auto l = make("B");
  ASSERT_TRUE(l->image->loaded());
  EXPECT_DOUBLE_EQ(l->image->xScale, 0.0625);
  EXPECT_DOUBLE_EQ(l->image->alpha(), 0);
  const engine::Color yellow = *engine::colorFromHex("ffd067");
  EXPECT_EQ(l->image->fill.r, yellow.r);
  EXPECT_EQ(l->image->fill.g, yellow.g);
  EXPECT_EQ(l->image->fill.b, yellow.b);
  EXPECT_EQ(l->value, "B");
}

TEST_F(SoupLetterTest, ShowGrowsToTheBaseScaleOverHalfASecondWithOutBackAfterItsDelay) {
  const engine::Easing outBack("outBack");
  for (double delay : {0.0, 300.0, 900.0}) {
    SCOPED_TRACE(delay);
    auto l = make("A");
    const double t0 = app.h().now();
    l->show(delay);
    EXPECT_EQ(l->ox, 300);
    EXPECT_EQ(l->oy, 200);
    if (delay > 0) {
      at(t0, delay - 20);
      EXPECT_DOUBLE_EQ(l->image->xScale, 0.0625);
      EXPECT_DOUBLE_EQ(l->image->alpha(), 0);
    }
    at(t0, delay + 250);
    EXPECT_NEAR(l->image->xScale, outBack(250, 0.0625, 0.0625, 500), 1e-9);
    EXPECT_NEAR(l->image->yScale, l->image->xScale, 1e-12);
    EXPECT_DOUBLE_EQ(l->image->alpha(), 1);  // outBack passes 1 half way; the alpha stops there
    at(t0, delay + 500);
    EXPECT_DOUBLE_EQ(l->image->xScale, 0.125);
    l->removeSelf();
  }
}

// Where a loop stands at the ends and middles of its moves, for the easing each move ran.
struct Samples {
  double start, end1, mid1, end2, mid2;
};

TEST_F(SoupLetterTest, TheWobbleDriftsTurnsAndBreathesOnItsOwnBaseTimeAlternatingItsEasings) {
  const double out = engine::Easing("outSine").at(0.5), in = engine::Easing("inSine").at(0.5);
  int drifts = 0, turns = 0, breaths = 0;
  for (int n = 0; n < 6; ++n) {
    auto l = make("O");
    const double t0 = app.h().now();
    l->show(0);
    const double p = l->period();
    EXPECT_GE(p, 2000);
    EXPECT_LE(p, 3000);
    EXPECT_EQ(p, std::floor(p));

    // Position over p, rotation over 1.2 p, both outSine then inSine.
    auto sample = [&](double span, auto value) {
      Samples s{value()};
      at(t0, span / 2), s.mid1 = value();
      at(t0, span), s.end1 = value();
      at(t0, 1.5 * span), s.mid2 = value();
      at(t0, 2 * span), s.end2 = value();
      return s;
    };
    auto check = [&](const Samples& s, int& checked) {
      if (std::abs(s.end1 - s.start) >= 2) {
        EXPECT_NEAR((s.mid1 - s.start) / (s.end1 - s.start), out, 1e-6);
        ++checked;
      }
      if (std::abs(s.end2 - s.end1) >= 2) {
        EXPECT_NEAR((s.mid2 - s.end1) / (s.end2 - s.end1), in, 1e-6);
        ++checked;
      }
    };
    auto x = sample(p, [&] { return l->x; });
    EXPECT_LE(std::abs(x.end1 - l->ox), 5);
    EXPECT_LE(std::abs(x.end2 - l->ox), 5);
    EXPECT_EQ(x.end1 - l->ox, std::round(x.end1 - l->ox));
    check(x, drifts);

    l->removeSelf();
    l = make("O");
    const double t1 = app.h().now();
    l->show(0);
    const double q = l->period();
    auto rotation = [&] { return l->image->rotation; };
    Samples r{rotation()};
    at(t1, 0.6 * q), r.mid1 = rotation();
    at(t1, 1.2 * q), r.end1 = rotation();
    at(t1, 1.8 * q), r.mid2 = rotation();
    at(t1, 2.4 * q), r.end2 = rotation();
    for (double end : {r.end1, r.end2}) {
      EXPECT_LE(std::abs(end), 20);
      EXPECT_EQ(end, std::round(end));
    }
    check(r, turns);
    l->removeSelf();

    // Breathing, once grown: to the base scale plus a whole k/500 over 1.4 p with outSine,
    // back over 1.4 p with inSine.
    l = make("O");
    const double t2 = app.h().now();
    l->show(0);
    const double b = l->period();
    at(t2, 500 + 1.4 * b);
    const double swell = l->image->xScale;
    const double k = (swell - 0.125) * 500;
    EXPECT_NEAR(k, std::round(k), 1e-6);
    EXPECT_LE(std::abs(k), 10 + 1e-6);
    at(t2, 500 + 2.1 * b);
    if (std::abs(k) >= 1) {
      EXPECT_NEAR((l->image->xScale - swell) / (0.125 - swell), in, 1e-6);
      ++breaths;
    }
    at(t2, 500 + 2.8 * b);
    EXPECT_DOUBLE_EQ(l->image->xScale, 0.125);
    EXPECT_DOUBLE_EQ(l->image->yScale, 0.125);
    l->removeSelf();
  }
  // The seeded draws gave enough moves of a measurable size to check each easing.
  EXPECT_GE(drifts, 6);
  EXPECT_GE(turns, 6);
  EXPECT_GE(breaths, 3);
}

TEST_F(SoupLetterTest, NoShakesThePictureLeftRightLeftAndBackTwoHundredMsAStepWithOutExpo) {
  auto l = make("K");
  l->show(0);
  app.h().advance(600);
  const double t0 = app.h().now();
  const double groupX = l->x;
  l->no();
  const double outExpo = engine::Easing("outExpo").at(0.5);
  at(t0, 100);
  EXPECT_NEAR(l->image->x, -10 * outExpo, 1e-9);
  const double expected[] = {-10, 10, -10, 0};
  for (int i = 0; i < 4; ++i) {
    at(t0, 200.0 * (i + 1));
    EXPECT_NEAR(l->image->x, expected[i], 1e-9) << "step " << i;
  }
  // The letter itself drifted on as it shook: the shake is the picture's, inside it.
  EXPECT_NE(l->x, groupX);

  // A second shake half way through the first takes over and still ends at rest.
  const double t1 = app.h().now();
  l->no();
  at(t1, 300);
  l->no();
  at(t1, 300 + 800);
  EXPECT_DOUBLE_EQ(l->image->x, 0);
  app.h().advance(1000);
  EXPECT_DOUBLE_EQ(l->image->x, 0);
}

TEST_F(SoupLetterTest, EveryMoveBelongsToTheOwnerAndEndsWithIt) {
  auto l = make("M");
  l->show(300);
  l->no();
  app.h().advance(100);
  const engine::OwnerToken token = show.token();
  EXPECT_GT(engine::tweens().countOwnedBy(token), 3u);
  show.endOwnership();
  EXPECT_EQ(engine::tweens().countOwnedBy(token), 0u);
  const double x = l->x, r = l->image->rotation;
  app.h().advance(3000);
  EXPECT_EQ(l->x, x);
  EXPECT_EQ(l->image->rotation, r);
  EXPECT_EQ(engine::tweens().count(), 0u);
}

}  // namespace
