// The finale of the pony games on the stepped clock: ten bursts, one at each of the ten
// points, 200 ms apart from 200 ms; the end at 4500 ms; none of it after its owner ended.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/pony/fireworks.h"
#include "support/game_app.h"

namespace {

using game::Fireworks;

struct Finale {
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  engine::GroupPtr game = engine::Group::construct();
  engine::Owner owner;
  int ends = 0;
  double t0 = 0;  // when the finale started
  Finale() {
    app.stage().insert(game);
    t0 = app.h().now();
    Fireworks::launch(*game, 1000, 600, [this] { ++ends; }, owner.token());
  }
  size_t bursts() const { return game->numChildren(); }
  // Where the newest burst was spawned: the middle of its particles' first places.
  engine::Point newestCentre() const {
    auto& preset = static_cast<engine::Group&>(*game->child(game->numChildren() - 1));
    auto& burst = static_cast<engine::Group&>(*preset.child(0));
    double x = 0, y = 0;
    for (auto& p : burst.children()) x += p->x, y += p->y;
    return {x / double(burst.numChildren()), y / double(burst.numChildren())};
  }
};

TEST(PonyFinale, TenBurstsOnePerPointEvery200MsThenTheEndAt4500) {
  Finale f;
  std::set<std::pair<long, long>> hit;
  for (int k = 1; k <= 10; ++k) {
    f.app.h().advance(f.t0 + k * 200.0 - 5 - f.app.h().now());
    EXPECT_EQ(f.bursts(), size_t(k - 1)) << "before burst " << k;
    f.app.h().advance(f.t0 + k * 200.0 + 10 - f.app.h().now());
    ASSERT_EQ(f.bursts(), size_t(k)) << "burst " << k;
    const engine::Point c = f.newestCentre();
    bool onAPoint = false;
    for (const engine::Point& p : Fireworks::points(1000, 600))
      if (std::abs(p.x - c.x) <= 5 && std::abs(p.y - c.y) <= 5) onAPoint = true, hit.insert({std::lround(p.x), std::lround(p.y)});
    EXPECT_TRUE(onAPoint) << c.x << "," << c.y;
  }
  EXPECT_EQ(hit.size(), 10u) << "each point gets exactly one burst";
  f.app.h().advance(f.t0 + 4490 - f.app.h().now());
  EXPECT_EQ(f.ends, 0);
  EXPECT_EQ(f.bursts(), 10u);
  f.app.h().advance(30);
  EXPECT_EQ(f.ends, 1);
  f.app.h().advance(3000);
  EXPECT_EQ(f.ends, 1);
  EXPECT_EQ(f.bursts(), 10u);
}

TEST(PonyFinale, NothingComesOnceItsOwnerHasEnded) {
  for (double at : {0.0, 650.0, 4400.0}) {
    SCOPED_TRACE(at);
    Finale f;
    f.app.h().advance(at);
    const size_t before = f.bursts();
    f.owner.retireOwnership();
    f.app.h().advance(6000);
    EXPECT_EQ(f.bursts(), before);
    EXPECT_EQ(f.ends, 0);
  }
}

}  // namespace
