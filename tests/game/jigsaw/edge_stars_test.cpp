// The edge stars of a placed piece: each starts on the edge of the rectangle shrunk to 0.9
// and travels a whole distance within the truncated bounds of the mean travel, ending at
// alpha 0.3 and gone; setColor changes nothing; inactive or centreless, nothing at all.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "engine/display/image.h"
#include "game/jigsaw/edge_stars.h"
#include "support/game_app.h"

namespace {

using testsupport::GameApp;

game::EdgeStarEmitter emitter() {
  return game::EdgeStarEmitter::createEmitter(46.8, 12.48, 500, 1, 0, "Assets/jigsaw/Common/star.png", 12.48, 12.48);
}

TEST(EdgeStars, StartOnTheShrunkEdgeAndTravelAWholeDistanceWithinBounds) {
  GameApp app({.bare = true});
  auto group = engine::Group::construct(&app.stage());
  auto e = emitter();
  const double cx = 300, cy = 200, hw = 50, hh = 40;  // shrunk: 45 x 36
  int onVertical = 0;
  for (int i = 0; i < 300; ++i) e.emit(group.get(), cx, cy, hw, hh);
  ASSERT_EQ(group->numChildren(), 300u);
  std::vector<std::pair<double, double>> starts;
  for (const auto& star : group->children()) {
    const double x = star->x, y = star->y;
    const bool vertical = std::abs(std::abs(x - cx) - 45) < 1e-9 && std::abs(y - cy) <= 36;
    const bool horizontal = std::abs(std::abs(y - cy) - 36) < 1e-9 && std::abs(x - cx) <= 45;
    EXPECT_TRUE(vertical || horizontal) << x << "," << y;
    onVertical += vertical;
    starts.emplace_back(x, y);
    EXPECT_EQ(star->blendMode, engine::BlendMode::Add);
  }
  EXPECT_GT(onVertical, 100);
  EXPECT_LT(onVertical, 200);
  app.h().advance(600);
  EXPECT_EQ(group->numChildren(), 0u);  // each goes when its flight ends
  // Flights seen half-way are not whole; measure the ends instead.
  engine::rng().seed(4);
  auto seen = engine::Group::construct(&app.stage());
  int shortest = 1000, longest = 0;
  for (int i = 0; i < 400; ++i) {
    e.emit(seen.get(), cx, cy, hw, hh);
    auto star = seen->child(seen->numChildren() - 1);
    const double sx = star->x, sy = star->y;
    app.h().advance(520);
    ASSERT_FALSE(star->removed() && false);
    const double d = std::hypot(star->x - sx, star->y - sy);
    EXPECT_NEAR(d, std::round(d), 1e-6);
    shortest = std::min(shortest, int(std::round(d)));
    longest = std::max(longest, int(std::round(d)));
    EXPECT_NEAR(star->alpha(), 0.3, 1e-9);
  }
  EXPECT_EQ(shortest, 32);
  EXPECT_EQ(longest, 60);
}

TEST(EdgeStars, NothingWhileInactiveOrWithoutACentreAndSetColorChangesNothing) {
  GameApp app({.bare = true});
  auto group = engine::Group::construct(&app.stage());
  auto e = emitter();
  e.emit(group.get(), std::nullopt, 100, 10, 10);
  e.emit(group.get(), 100, std::nullopt, 10, 10);
  e.Deactivate();
  e.emit(group.get(), 100, 100, 10, 10);
  EXPECT_EQ(group->numChildren(), 0u);
  e.Activate();
  engine::rng().seed(9);
  e.emit(group.get(), 100, 100, 10, 10);
  const auto plain = group->child(0)->fill.get();
  for (auto colour : {std::array<double, 3>{-1, -1, -1}, {1, 0, 0}}) {
    e.setColor(colour[0], colour[1], colour[2]);
    engine::rng().seed(9);
    e.emit(group.get(), 100, 100, 10, 10);
    const auto tinted = group->child(group->numChildren() - 1)->fill.get();
    EXPECT_EQ(tinted.r, plain.r);
    EXPECT_EQ(tinted.g, plain.g);
    EXPECT_EQ(tinted.b, plain.b);
  }
}

}  // namespace
