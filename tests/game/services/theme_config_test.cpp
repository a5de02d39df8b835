// The theme configuration the build writes, its colour order and its fallbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/store/data_units.h"
#include "game/letters/letter_table.h"
#include "game/services/theme_config.h"
#include "support/scratch_dir.h"

namespace {

using game::LetterColorSet;

// Takes a copy and orders it by base colour, so that two shuffled lists can be compared by content
// alone. This relies on the base colours being distinct, since sets with an equal base could end
// up in either order.
std::vector<LetterColorSet> sorted(std::vector<LetterColorSet> sets) {
  std::sort(sets.begin(), sets.end(), [](const auto& a, const auto& b) { return a.base < b.base; });
  return sets;
}

TEST(ThemeConfig, TheBuiltUnitHoldsBothLetterTablesRowForRow) {
  engine::DataUnits units{std::filesystem::path(QUORVEL_RESOURCES_DIR)};
  auto unit = units.load("Assets.Quorvel.config");
  ASSERT_TRUE(unit);
  struct Case {
    const char* key;
    std::span<const game::LetterRow> table;
  };
  // The keys are spelled as in the built data, "cyrilic_letters" with one l included, and must
  // match it exactly.
  for (const Case& c : {Case{"latin_letters", game::latinLetters()}, Case{"cyrilic_letters", game::cyrillicLetters()}}) {
    SCOPED_TRACE(c.key);
    const auto& written = (*unit)[c.key];
    // Equal sizes rule out extra rows in the unit, and the loop after it rules out missing or
    // wrong ones. Together they prove a match row for row.
    ASSERT_EQ(written.size(), c.table.size());
    for (const auto& row : c.table) EXPECT_EQ(written[std::string(row.key)]["file"], std::string(row.id));
  }
}

TEST(ThemeConfig, LoadsSevenShuffledSetsAndFullBalloonPaths) {
  engine::DataUnits units{std::filesystem::path(QUORVEL_RESOURCES_DIR)};
  engine::Random first(1), second(2);
  auto a = game::loadThemeConfig(units, first, "Quorvel");
  auto b = game::loadThemeConfig(units, second, "Quorvel");
  ASSERT_EQ(a.LetterColors.size(), 7u);
  // The generator may change only the order of the sets. None may be lost, doubled or altered by
  // the shuffle.
  EXPECT_EQ(sorted(a.LetterColors), sorted(b.LetterColors));
  EXPECT_NE(a.LetterColors, b.LetterColors);  // these two seeds draw different orders
  EXPECT_EQ(a.apkID, "org.example.quorvel");
  ASSERT_EQ(a.baloons.size(), 6u);
  EXPECT_EQ(a.baloons.front(), "Assets/Quorvel/baloons/baloon1.png");
  EXPECT_EQ(a.baloonWidth, 85);
  EXPECT_EQ(a.baloonHeight, 112.5);
  EXPECT_EQ(a.themeConf["shadow_slides"].size(), 1u);
}

TEST(ThemeConfig, ColourFollowsThePositionModuloTheSets) {
  engine::DataUnits units{std::filesystem::path(QUORVEL_RESOURCES_DIR)};
  engine::Random random(7);
  auto config = game::loadThemeConfig(units, random, "Quorvel");
  // Positions count from 1, so the index is (position - 1) modulo 7. Position 8 gives 7 % 7 = 0,
  // the first set again, and 14 gives 13 % 7 = 6, the seventh.
  const struct {
    int position, set;
  } cases[] = {{1, 1}, {7, 7}, {8, 1}, {15, 1}, {14, 7}, {9, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(config.colorForPosition(c.position), config.LetterColors[size_t(c.set - 1)]);
  }
  // With no sets there is nothing to take a modulo by, so the fallback colour is returned: the
  // caller's own if one is given, else the built-in default.
  game::ThemeConfig empty;
  const LetterColorSet own{"010203", "040506", "070809"};
  EXPECT_EQ(empty.colorForPosition(3), game::kDefaultLetterColor);
  EXPECT_EQ(empty.colorForPosition(3, own), own);
}

TEST(ThemeConfig, AMissingOrMalformedUnitLogsOneLineAndKeepsTheBuiltInColours) {
  testsupport::ScratchDir dir;
  std::filesystem::create_directories(dir / "Assets/Broken");
  // The array is never closed, so parsing fails. "Absent" has no folder at all, and both cases
  // must end in the same way.
  std::ofstream(dir / "Assets/Broken/config.json") << "[1, 2";
  for (const char* theme : {"Absent", "Broken"}) {
    SCOPED_TRACE(theme);
    engine::DataUnits units{dir.path()};
    engine::Random random(3);
    engine::LogCapture log;
    auto config = game::loadThemeConfig(units, random, theme);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(config.LetterColors.size(), 7u);
    EXPECT_TRUE(config.baloons.empty());
  }
}

// Fields of the wrong type: each logs one line and takes its default; nothing throws.
TEST(ThemeConfig, FieldsOfTheWrongTypeFallBackWithOneLineEach) {
  // Each row gives a unit, then the log lines, colour sets and app id expected from it. A bad set
  // is dropped and the good ones stay, but if none is left the seven built-in sets are used, as in
  // the third row with its three unusable entries. The last row has no colours at all: a missing
  // key gives the defaults silently, so its three lines come from the 7 in the balloon list, the
  // width and the height.
  const struct {
    const char* unit;
    size_t lines, sets;
    const char* apkID;
  } cases[] = {
      {R"({"apkID": 42, "LetterColors": [{"base": "fbae24", "dark1": "f3781e", "dark2": "ca6419"}]})", 1, 1, ""},
      {R"({"apkID": "a.b", "LetterColors": [{"base": 5, "dark1": "f3781e", "dark2": "ca6419"},
          {"base": "7dcb21", "dark1": "86c311", "dark2": "71a310"}]})", 2, 1, "a.b"},
      {R"({"LetterColors": [[1, 2], "fbae24", {"base": "red", "dark1": "f3781e", "dark2": "ca6419"}]})", 3, 7, ""},
      {R"({"LetterColors": "fbae24", "themeConf": [1]})", 2, 7, ""},
      {R"({"themeConf": {"baloons": ["/b.png", 7], "baloon_width": "wide", "baloon_height": true}})", 3, 7, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    // A new folder for each row keeps the units apart, since they are all written under the same
    // theme name.
    testsupport::ScratchDir dir;
    std::filesystem::create_directories(dir / "Assets/Odd");
    std::ofstream(dir / "Assets/Odd/config.json") << c.unit;
    engine::DataUnits units{dir.path()};
    engine::Random random(3);
    engine::LogCapture log;
    auto config = game::loadThemeConfig(units, random, "Odd");
    EXPECT_EQ(log.lines().size(), c.lines);
    EXPECT_EQ(config.LetterColors.size(), c.sets);
    EXPECT_EQ(config.apkID, c.apkID);
    // The size stays at its defaults in all rows, also in the last one, where a text and a boolean
    // stand in place of the numbers.
    EXPECT_EQ(config.baloonWidth, 85);
    EXPECT_EQ(config.baloonHeight, 112.5);
  }
}

}  // namespace
