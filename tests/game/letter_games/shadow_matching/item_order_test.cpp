// The order of the offered items: the shuffle as written (entry n swapped with a random one
// of the first n, from the end), then lowest layer first, equal layers in either order.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "game/letter_games/shadow_matching/item_order.h"

namespace {

game::ShadowSlideConfig slideOf(std::vector<std::pair<std::string, double>> items) {
  game::ShadowSlideConfig c{.slideName = "slide1"};
  for (auto& [key, layer] : items) c.items.push_back({.key = key, .name = key + ".png", .w = 1, .h = 1, .layer = layer});
  return c;
}

TEST(ItemOrder, TheShuffleSwapsFromTheEnd) {
  engine::Random a(11), b(11);
  std::vector<std::string> list = {"a", "b", "c", "d", "e"};
  std::vector<std::string> expected = list;
  for (int n = 5; n >= 2; --n) std::swap(expected[size_t(n - 1)], expected[size_t(b.randint(1, n) - 1)]);
  EXPECT_EQ(&game::shuffleInPlace(list, a), &list);
  EXPECT_EQ(list, expected);
  std::vector<std::string> one = {"x"}, none;
  EXPECT_EQ(game::shuffleInPlace(one, a), std::vector<std::string>{"x"});
  EXPECT_TRUE(game::shuffleInPlace(none, a).empty());
}

TEST(ItemOrder, LowestLayerFirstAndEqualLayersInAnyOrder) {
  const auto slide = slideOf({{"top", 2}, {"p", 1}, {"q", 1}, {"ground", 0}});
  EXPECT_FALSE(game::byLayer(slide.items[1], slide.items[2]));  // strictly lower only
  EXPECT_TRUE(game::byLayer(slide.items[3], slide.items[1]));
  std::set<std::vector<std::string>> seen;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Random r(seed);
    auto order = game::itemOrder({"top", "p", "q", "ground", "not on the slide"}, slide, r);
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order.front(), "ground");
    EXPECT_EQ(order.back(), "top");
    seen.insert(order);
  }
  EXPECT_EQ(seen.size(), 2u);  // p before q, and q before p

  // The theme's three items, all of layer 1, come in every order.
  const auto theme = slideOf({{"1", 1}, {"2", 1}, {"3", 1}});
  std::set<std::vector<std::string>> orders;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    engine::Random r(seed);
    orders.insert(game::itemOrder({"1", "2", "3"}, theme, r));
  }
  EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
