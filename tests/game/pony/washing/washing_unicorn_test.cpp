// The washing unicorn's checks and timers: one check takes at most one item, the end
// comes only from a check after the last item went, the automatic removal's first tick
// after the lead plus the interval and never an end, and the items each removal makes.
#include <gtest/gtest.h>

#include "engine/display/shapes.h"
#include "game/pony/pony_sheets.h"
#include "game/pony/washing/washing_assets.h"
#include "game/pony/washing/washing_unicorn.h"
#include "support/game_app.h"

namespace {

using game::washing::ItemKind;
using game::washing::WashingUnicorn;

struct Unicorn {
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  engine::Owner owner;
  game::KitSheet sheet = game::loadGameSheet(game::washing::kSheet);
  std::shared_ptr<WashingUnicorn> u = WashingUnicorn::construct(sheet, 1, 768, owner.token());
  std::vector<double> progress;
  std::vector<ItemKind> ends;
  std::shared_ptr<engine::RectShape> everywhere, nowhere;
  Unicorn() {
    app.stage().insert(u);
    u->x = 512, u->y = 384;
    u->onProgress.connect(owner, [this](double v) { progress.push_back(v); });
    u->onKindEnd.connect(owner, [this](ItemKind k) { ends.push_back(k); });
    everywhere = engine::RectShape::construct(&app.stage(), 512, 384, 1024, 768);
    everywhere->isVisible = false;
    nowhere = engine::RectShape::construct(&app.stage(), -500, -500, 10, 10);
    nowhere->isVisible = false;
  }
};

TEST(WashingUnicorn, OneCheckTakesOneItemAndTheEndComesFromTheCheckAfterTheLast) {
  const struct {
    ItemKind kind;
    int count;
  } cases[] = {{ItemKind::Leaves, 15}, {ItemKind::Stains, 8}};
  for (const auto& c : cases) {
    Unicorn t;
    for (int i = 1; i <= c.count; ++i) {
      t.u->check(c.kind, *t.everywhere);  // the sensor covers every item, one goes
      EXPECT_EQ(t.u->left(c.kind), c.count - i);
      EXPECT_DOUBLE_EQ(t.progress.back(), double(i) / c.count);
    }
    EXPECT_TRUE(t.ends.empty()) << "the removal of the last only reports 1";
    t.u->check(c.kind, *t.everywhere);
    t.u->check(c.kind, *t.everywhere);
    EXPECT_EQ(t.ends, std::vector<ItemKind>{c.kind});
  }
}

TEST(WashingUnicorn, ASensorOverNothingTakesNothingAndAKindNeverMadeEndsAtOnce) {
  Unicorn t;
  t.u->check(ItemKind::Leaves, *t.nowhere);
  EXPECT_EQ(t.u->left(ItemKind::Leaves), 15);
  EXPECT_TRUE(t.progress.empty());
  t.u->check(ItemKind::Drops, *t.nowhere);  // no foam ever left a drop
  EXPECT_EQ(t.ends, std::vector<ItemKind>{ItemKind::Drops});
}

TEST(WashingUnicorn, TheAutomaticRemovalWaitsTheLeadPlusTheIntervalAndNeverEnds) {
  const struct {
    double interval;
    double first, second;
  } cases[] = {{1000, 3000, 4000}, {2000, 4000, 6000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interval);
    Unicorn t;
    const double t0 = t.app.h().now();
    t.u->startTimedAction(ItemKind::Leaves, c.interval);
    t.app.h().advance(c.first - 20);
    EXPECT_EQ(t.u->left(ItemKind::Leaves), 15);
    t.app.h().advance(40);
    EXPECT_EQ(t.u->left(ItemKind::Leaves), 14);
    t.app.h().advance(t0 + c.second - 20 - t.app.h().now());
    EXPECT_EQ(t.u->left(ItemKind::Leaves), 14);
    t.app.h().advance(40);
    EXPECT_EQ(t.u->left(ItemKind::Leaves), 13);
    // A new grab starts the lead again; a release stops it.
    t.u->startTimedAction(ItemKind::Leaves, c.interval);
    t.app.h().advance(c.first - 20);
    EXPECT_EQ(t.u->left(ItemKind::Leaves), 13);
    t.u->stopTimedAction();
    t.app.h().advance(10000);
    EXPECT_EQ(t.u->left(ItemKind::Leaves), 13);
  }
  Unicorn t;
  t.u->startTimedAction(ItemKind::Stains, 1000);
  t.app.h().advance(3000 + 8 * 1000 + 5000);
  EXPECT_EQ(t.u->left(ItemKind::Stains), 0);
  EXPECT_TRUE(t.ends.empty());
}

TEST(WashingUnicorn, StainsTurnIntoFoamThatRinsesAtOnceAndDropsDryIntoSteam) {
  Unicorn t;
  t.u->check(ItemKind::Stains, *t.everywhere);
  EXPECT_EQ(t.u->left(ItemKind::Foam), 5);
  EXPECT_EQ(t.u->total(ItemKind::Foam), 5);
  // Still growing in, a blob is rinsed all the same.
  t.u->check(ItemKind::Foam, *t.everywhere);
  EXPECT_EQ(t.u->left(ItemKind::Foam), 4);
  for (int i = 0; i < 7; ++i) t.u->check(ItemKind::Stains, *t.everywhere);
  EXPECT_EQ(t.u->total(ItemKind::Foam), 39);
  while (t.u->left(ItemKind::Foam) > 0) t.u->check(ItemKind::Foam, *t.everywhere);
  // About six blobs in ten leave a drop.
  const int drops = t.u->left(ItemKind::Drops);
  EXPECT_EQ(t.u->total(ItemKind::Drops), drops);
  EXPECT_GT(drops, 10);
  EXPECT_LT(drops, 38);
  t.app.h().advance(700);  // mid-fall
  auto drop = t.u->items(ItemKind::Drops).front();
  const double x = drop->x, y = drop->y;
  t.u->check(ItemKind::Drops, *t.everywhere);
  EXPECT_FALSE(drop->parent());
  int steam = 0;
  for (auto& child : t.u->children())
    if (child->name == "steam") {
      ++steam;
      EXPECT_EQ(child->x, x);
      EXPECT_NEAR(child->y, y, 1);
    }
  EXPECT_EQ(steam, 3);
}

}  // namespace
