// The two letter tables: exact keys to puzzle ids.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "game/letters/letter_table.h"

namespace {

// Checks the two letter tables as plain data and then through letterIdFor. Ids go into one set
// shared by both tables, so a Latin id may not return as a Cyrillic one.
TEST(LetterTables, IdsAreUniqueAndUsableAsFolderNames) {
  std::set<std::string_view> ids;
  const std::regex folderName("[A-Za-z0-9]+");
  for (auto table : {game::latinLetters(), game::cyrillicLetters()})
    for (const auto& row : table) {
      // The second member is false when the id was already in the set.
      EXPECT_TRUE(ids.insert(row.id).second) << row.id;
      EXPECT_TRUE(std::regex_match(std::string(row.id), folderName)) << row.id;
    }
  EXPECT_EQ(game::latinLetters().size(), 54u);
  EXPECT_EQ(game::cyrillicLetters().size(), 47u);
  EXPECT_EQ(ids.size(), 101u);
}

TEST(LetterTables, KeysMatchExactCodePointsOnly) {
  struct Case {
    bool cyrillic;
    std::string_view key, id;
  };
  // An empty id means no match. N with a combining tilde misses although it looks like U+00D1,
  // \"Z2\" is an id and not a key, and Latin A does not find Cyrillic U+0410.
  const Case cases[] = {
      {false, "Ng", "N3"},         {false, "N", "N"},          {false, "g", ""},
      {false, "\u00D1", "N2"},     {false, "N\u0303", ""},     {false, "\u0141", "L1"},
      {false, "\u0410", ""},       {false, "Z2", ""},          {false, "\u017B", "Z2"},
      {true, "\u044C-", "43"},     {true, "\u042C", "44"},     {true, "\u044C", ""},
      {true, "A", ""},             {true, "\u0410", "1"},      {true, "\u0409", "22"},
      {true, "\u042F", "47"},
  };
  for (const Case& c : cases) {
    auto table = c.cyrillic ? game::cyrillicLetters() : game::latinLetters();
    EXPECT_EQ(game::letterIdFor(table, c.key), c.id) << c.key;
  }
}

}  // namespace
