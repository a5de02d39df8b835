/*
 * Checks how named JSON data units are found, loaded and cached, and how numbers stored as text
 * are parsed. A dotted or slashed name becomes a path under the root, load parses that file and
 * keeps the result, and drop makes the next load read the disk again. Failures come back as an
 * empty result with one log line, so the tests count captured lines as well as checking values.
 * The number tests also swap the global C++ locale to show that parsing does not follow it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <locale>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/store/data_units.h"
#include "engine/store/number_text.h"
#include "support/scratch_dir.h"

using engine::DataUnits;
using engine::LogCapture;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(QUORVEL_TEST_FIXTURES) / "store";

TEST(StoreDataUnits, NamesMapToJsonFilesUnderTheResourceTree) {
  // The folder need not exist, because fileFor only works out a path.
  DataUnits units("/res");
  struct Case {
    const char* name;
    const char* file;  // nullptr: refused
  };
  // Dots and slashes both separate folders. An empty part, whether leading, trailing or doubled,
  // refuses the name, and so do a parent step and an absolute path.
  const Case cases[] = {
      {"Assets.Quorvel.Puzzles.A1.A1", "/res/Assets/Quorvel/Puzzles/A1/A1.json"},
      {"Assets.Quorvel.config", "/res/Assets/Quorvel/config.json"},
      {"Assets/Interface/ui", "/res/Assets/Interface/ui.json"},
      {"Assets/Interface/ui-hd", "/res/Assets/Interface/ui-hd.json"},
      {"Assets.Quorvel..config", nullptr},
      {".Assets", nullptr},
      {"Assets.", nullptr},
      {"", nullptr},
      {"Assets/../../etc/passwd", nullptr},
      {"/etc/passwd", nullptr},
  };
  for (const auto& c : cases) {
    LogCapture log;
    auto file = units.fileFor(c.name);
    if (c.file) {
      EXPECT_EQ(file, std::filesystem::path(c.file)) << c.name;
    } else {
      EXPECT_FALSE(file) << c.name;
      EXPECT_EQ(log.lines().size(), 1u) << c.name;
    }
  }
}

TEST(StoreDataUnits, LoadIsCachedUntilDroppedAndTheAppsResourceFolderIsTheRoot) {
  testsupport::ScratchDir dir;
  std::filesystem::create_directories(dir / "Assets/Quorvel");
  auto file = dir / "Assets/Quorvel/config.json";
  std::ofstream(file) << R"({"apkID": "org.example.first"})";
  engine::App app({.steppedClock = true, .resourceDir = dir.path().string()});
  auto& units = app.service<DataUnits>();

  auto first = units.load("Assets.Quorvel.config");
  ASSERT_TRUE(first);
  EXPECT_EQ((*first)["apkID"], "org.example.first");
  // The file changes behind the cache, so getting the first unit again proves that the disk was
  // not read.
  std::ofstream(file) << R"({"apkID": "org.example.second"})";
  EXPECT_EQ(units.load("Assets.Quorvel.config"), first);  // the same cached unit
  // Dropping only forgets the cached entry; the unit that first refers to stays as it was.
  units.drop("Assets.Quorvel.config");
  EXPECT_FALSE(units.isCached("Assets.Quorvel.config"));
  auto second = units.load("Assets.Quorvel.config");
  ASSERT_TRUE(second);
  EXPECT_EQ((*second)["apkID"], "org.example.second");
  EXPECT_EQ((*first)["apkID"], "org.example.first");  // a holder keeps what it loaded
}

TEST(StoreDataUnits, MissingOrMalformedUnitReadsAsMissingWithOneLineAndIsNotCached) {
  testsupport::ScratchDir dir;
  std::ofstream(dir / "broken.json") << R"({"frames": [1, 2,)";
  DataUnits units(dir.path());
  // One file exists but stops in the middle of an array, the other does not exist at all; callers
  // see the same result for both.
  for (const char* name : {"broken", "absent"}) {
    LogCapture log;
    EXPECT_FALSE(units.load(name)) << name;
    EXPECT_EQ(log.lines().size(), 1u) << name;
    EXPECT_FALSE(units.isCached(name)) << name;
  }
  LogCapture quiet;
  EXPECT_FALSE(units.exists("absent"));
  // Only the presence of the file counts here, not whether it parses, and asking logs nothing.
  EXPECT_TRUE(units.exists("broken"));
  EXPECT_TRUE(quiet.lines().empty());
}

TEST(StoreDataUnits, FixtureUnitsLoadByDottedAndSlashNames) {
  DataUnits units(kFixtures);
  auto puzzle = units.load("Assets.Quorvel.Puzzles.A1.A1");
  ASSERT_TRUE(puzzle);
  ASSERT_TRUE(puzzle->is_array());
  EXPECT_EQ((*puzzle)[0]["name"], "A1_1");
  auto sheet = units.load("Assets/Interface/ui");
  ASSERT_TRUE(sheet);
  EXPECT_EQ((*sheet)["frames"][0]["width"], 64);
}

// A comma-decimal locale for C++ streams: a loader reading numbers through them would
// read "381.5" as 381.
struct CommaDecimal : std::numpunct<char> {
  // The hook through which numpunct tells streams which character separates the decimals.
  char do_decimal_point() const override { return ','; }
};

TEST(StoreDataUnits, NumbersHeldAsTextReadTheSameInAnyLocaleAndKeepTheirText) {
  // The new locale owns the facet and deletes it with its last copy. Streams created from here on
  // use the comma, including any that a loader opens.
  std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  DataUnits units(kFixtures);
  auto puzzle = units.load("Assets.Quorvel.Puzzles.A1.A1");
  ASSERT_TRUE(puzzle);
  const auto& piece = (*puzzle)[0];
  struct Case {
    const char* field;
    double value;
  };
  for (auto c : {Case{"x", 373}, Case{"y", 381.5}, Case{"rot", -0.5}, Case{"w", 167.50003051758}}) {
    auto number = engine::numberText(piece[c.field]);
    ASSERT_TRUE(number) << c.field;
    // Exact equality is intended: the parser must arrive at the same double as the compiler does
    // for the literal.
    EXPECT_EQ(number->value, c.value) << c.field;
    // The raw text has to match the JSON string itself, so the way a number was written is not
    // lost.
    EXPECT_EQ(number->raw, piece[c.field].get<std::string>()) << c.field;
  }
  std::locale::global(previous);

  struct Text {
    const char* text;
    std::optional<double> value;
  };
  // Spaces around the number are allowed, but all the rest must belong to it, so "12px" and "3,5"
  // give nothing. The words nan and inf are refused too, although common C and C++ parsers accept
  // them.
  for (auto t : {Text{" 12 ", 12.0}, Text{"+4.25", 4.25}, Text{"1e3", 1000.0}, Text{"", std::nullopt},
                 Text{"12px", std::nullopt}, Text{"3,5", std::nullopt}, Text{"nan", std::nullopt},
                 Text{"inf", std::nullopt}, Text{"--1", std::nullopt}})
    EXPECT_EQ(engine::parseNumber(t.text), t.value) << t.text;
  // A boolean is not taken as 1; it gives the fallback.
  EXPECT_EQ(engine::numberOr(engine::JsonValue(true), -1), -1);
  EXPECT_EQ(engine::numberOr(engine::JsonValue(2.5), -1), 2.5);
}

}  // namespace
