// A grid deals the first letters of the shuffled alphabet, twice, shuffled again; letters
// it cannot draw are passed over, and a short alphabet deals what it has.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/random.h"
#include "game/letter_games/memory/memory_deck.h"
#include "support/game_app.h"

namespace {

using game::DeckLetter;
using testsupport::GameApp;

std::vector<std::string> ids(const std::vector<DeckLetter>& letters) {
  std::vector<std::string> out;
  for (const auto& l : letters) out.push_back(l.id);
  return out;
}

std::map<std::string, int> counts(const std::vector<DeckLetter>& deck) {
  std::map<std::string, int> out;
  for (const auto& l : deck) ++out[l.id];
  return out;
}

TEST(MemoryDeck, TheAlphabetInOrderWithIdsAndPositions) {
  GameApp app({.bare = true});
  auto& g = app.g();
  const auto letters = game::alphabetLetters(*g.localization, game::latinLetters());
  ASSERT_EQ(int(letters.size()), g.localization->get_alphabet_count());
  for (size_t i = 0; i < letters.size(); ++i) EXPECT_EQ(letters[i].position, int(i) + 1);
  EXPECT_EQ(letters.front().id, "A");

  // Another language's table holds none of these letters: each logs its line.
  EXPECT_TRUE(game::alphabetLetters(*g.localization, game::cyrillicLetters()).empty());
  EXPECT_EQ(app.logged("has no puzzle; left out"), g.localization->get_alphabet_count());
}

TEST(MemoryDeck, TheFirstLettersOfTheShuffledAlphabetTwiceAndShuffled) {
  GameApp app({.bare = true});
  const auto alphabet = game::alphabetLetters(*app.g().localization, game::latinLetters());
  for (int pairs : {3, 4, 6}) {
    SCOPED_TRACE(pairs);
    engine::rng().seed(11);
    auto shuffled = alphabet;
    engine::rng().shuffle(shuffled);
    engine::rng().seed(11);
    const auto deck = game::dealDeck(alphabet, pairs, {});
    ASSERT_EQ(int(deck.size()), 2 * pairs);
    std::map<std::string, int> expected;
    for (int i = 0; i < pairs; ++i) expected[shuffled[size_t(i)].id] = 2;
    EXPECT_EQ(counts(deck), expected);
  }
  // The second copy is shuffled in with the first, not laid after it in the same order.
  int mixed = 0;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    engine::rng().seed(seed);
    const auto deck = ids(game::dealDeck(alphabet, 3, {}));
    mixed += !std::equal(deck.begin(), deck.begin() + 3, deck.begin() + 3);
  }
  EXPECT_GT(mixed, 10);
  EXPECT_EQ(app.logged("memory:"), 0);
}

TEST(MemoryDeck, UndrawableLettersArePassedOverAndAShortAlphabetDealsWhatItHas) {
  GameApp app({.bare = true});
  const auto alphabet = game::alphabetLetters(*app.g().localization, game::latinLetters());
  engine::rng().seed(3);
  auto shuffled = alphabet;
  engine::rng().shuffle(shuffled);
  engine::rng().seed(3);
  const std::string skipped = shuffled[0].id;
  const auto deck = game::dealDeck(alphabet, 3, [&](DeckLetter& l) {
    l.w = 100;
    return l.id != skipped;
  });
  EXPECT_EQ(counts(deck), (std::map<std::string, int>{{shuffled[1].id, 2}, {shuffled[2].id, 2}, {shuffled[3].id, 2}}));
  for (const auto& l : deck) EXPECT_EQ(l.w, 100);  // the size the check filled in travels with the letter

  const std::vector<DeckLetter> two{{"A", 1}, {"B", 2}};
  EXPECT_EQ(game::dealDeck(two, 3, {}).size(), 4u);
  EXPECT_EQ(app.logged("memory: 2 letters for 3 pairs; dealing those"), 1);
  EXPECT_TRUE(game::dealDeck({}, 3, {}).empty());
}

}  // namespace
