// The table's row of plates in the game's food order, the eaten food's plate going and a
// new one growing in, and the six buttons.
#include <gtest/gtest.h>

#include <set>

#include "feeding_support.h"
#include "game/pony/pony_sheets.h"

namespace {

using feedingtest::centreOf;
using game::feeding::Table;

TEST(FeedingTable, FoodsComeInOneCycleOfSixAndEachGameShufflesItsOwn) {
  std::set<std::string> orders;
  feedingtest::Feeding f;
  for (int k = 0; k < 6; ++k) {
    auto game = game::feeding::Feeding::construct(1024, 768);
    f.app.stage().insert(game);
    std::string seen;
    for (auto& p : game->table()->plates()) seen += p->name.substr(1);
    for (int i = 0; i < 8; ++i) {
      game->table()->eatFirst();
      seen += game->table()->plates().back()->name.substr(1);
    }
    // Four different foods, then the other two, then the same six again.
    EXPECT_EQ(std::set<char>(seen.begin(), seen.begin() + 6).size(), 6u) << seen;
    EXPECT_EQ(seen.substr(6), seen.substr(0, 6));
    EXPECT_EQ(seen.substr(0, 6), game->foodOrder());
    orders.insert(seen.substr(0, 6));
    game->clean();
    game->removeSelf();
  }
  EXPECT_GT(orders.size(), 1u);
}

TEST(FeedingTable, TheNextFoodIsAskedForAtOnceAndQuickMealsEndWithFourPlatesInPlace) {
  feedingtest::Feeding f;
  auto& table = *f.game->table();
  const std::string second = table.plates()[1]->name;
  table.eatFirst();
  EXPECT_EQ(table.getCurrentFoodName(), second);
  EXPECT_NEAR(table.plates()[0]->x.get(), table.slot(1), 1e-9);  // the row waits a second
  for (int i = 0; i < 3; ++i) {
    f.h().advance(300);
    table.eatFirst();
  }
  f.h().advance(2000);
  ASSERT_EQ(table.plates().size(), 4u);
  EXPECT_EQ(table.row()->numChildren(), 4u);  // the eaten plates have gone
  for (int i = 0; i < 4; ++i) {
    const auto& p = *table.plates()[size_t(i)];
    EXPECT_NEAR(p.x.get(), table.slot(i), 1e-6) << i;
    EXPECT_NEAR(p.xScale.get(), 1, 1e-9) << i;
    EXPECT_NEAR(p.alpha(), 1, 1e-9) << i;
  }
}

// Quick eats must not hold back the plates of the earlier ones: each new plate grows in
// a second after its own eat, not after the last.
TEST(FeedingTable, EachNewPlateGrowsInASecondAfterItsOwnEatWhilePressesGoOn) {
  feedingtest::Feeding f;
  auto& table = *f.game->table();
  table.eatFirst();
  const auto first = table.plates().back();
  for (int i = 0; i < 3; ++i) {
    f.h().advance(300);
    table.eatFirst();
  }
  f.h().advance(1500 - 900);  // 1.5 s after the first eat, 0.6 s after the last
  EXPECT_NEAR(first->alpha(), 1, 1e-9);
  EXPECT_GT(first->xScale.get(), 0.5);
}

TEST(FeedingButtons, CornersAreFoundByFoodWhateverTheOrder) {
  feedingtest::Feeding f;
  auto& b = *f.game->buttons();
  const auto third = b.buttons()[2]->contentBounds();
  const engine::Point c = b.getCoordinatesOf("f3");
  EXPECT_NEAR(c.x, third.xMin, 1e-6);
  EXPECT_NEAR(c.y, third.yMin, 1e-6);
  for (const char* other : {"f0", "f7", "bf3", "", "f33"}) {
    const engine::Point o = b.getCoordinatesOf(other);
    EXPECT_EQ(o.x, 0) << other;
    EXPECT_EQ(o.y, 0) << other;
  }
}

TEST(FeedingButtons, ATouchEndingOnAButtonPressesItWhereverItBeganAndReachesWhatIsBelow) {
  feedingtest::Feeding f;
  auto& b = *f.game->buttons();
  std::vector<std::string> pressed;
  b.onButtonSelection.connect(*f.game, [&](const std::string& v, engine::Image&) { pressed.push_back(v); });
  int below = 0;
  f.app.stage().addTouchListener([&](engine::TouchEvent& t) {
    if (t.phase == engine::TouchPhase::Ended) ++below;
    return false;
  });
  const engine::Point on = centreOf(*b.buttons()[4]);
  f.h().touchBegan(20, 20);
  f.h().touchMoved(on.x, on.y);
  f.h().touchEnded(on.x, on.y);
  EXPECT_EQ(pressed, std::vector<std::string>{"bf5"});
  EXPECT_EQ(below, 1);
  f.h().touchBegan(on.x, on.y);  // began on it, ended off it: no press
  f.h().touchEnded(20, 20);
  EXPECT_EQ(pressed.size(), 1u);
}

TEST(FeedingButtons, AShakeDuringAnotherEndsAtTheRestingPlace) {
  feedingtest::Feeding f;
  auto& b = *f.game->buttons();
  auto& button = *b.buttons()[1];
  const double rest = button.x.get();
  b.no(button);
  f.h().advance(400);
  EXPECT_NE(button.x.get(), rest);
  b.no(button);
  f.h().advance(1000);
  EXPECT_NEAR(button.x.get(), rest, 1e-9);
}

}  // namespace
