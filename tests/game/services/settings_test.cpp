// Build settings from the screen's shape, the locale table, stored options and grids.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/store/preferences.h"
#include "game/services/theme_paths.h"
#include "game/services/settings.h"
#include "support/scratch_dir.h"

namespace {

using game::buildSettingsFor;

struct ContentCase {
  int shortPx, longPx;
  double aspectRatio, shortSide, longSide, globalScale;
  const char* aspect;
};

TEST(ShellSettings, ContentAreaFollowsTheTruncatedAspectRatio) {
  const ContentCase cases[] = {
      {1000, 1200, 1.2, 304, 364.8, 1.25, "sq"},
      {1536, 2048, 1.3, 547, 710.4, 1.25, "sq"},   // 4:3 tablet, exactly 1.3
      {768, 1024, 1.3, 547, 710.4, 1.25, "sq"},
      {1000, 1420, 1.4, 512, 717, 1.15, "sq"},    // 1.42 truncates to 1.4
      {1000, 1399, 1.3, 547, 710.4, 1.25, "sq"},  // just below 1.4 stays at 1.3
      {1000, 1500, 1.5, 486.4, 730, 1.25, "sq"},  // 1.5 is outside the open range
      {1000, 1600, 1.6, 486.4, 779, 1.25, "wi"},
      {1080, 1920, 1.7, 486.4, 827, 1.25, "wi"},  // 16:9
      {1000, 2100, 2.1, 486.4, 1022, 1.25, "wi"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.shortPx) + " x " + std::to_string(c.longPx));
    // The two numbers are passed short side first here and long side first further down. The
    // result must not depend on which way round a device reports them.
    auto s = buildSettingsFor(c.shortPx, c.longPx);
    EXPECT_DOUBLE_EQ(s.aspectRatio, c.aspectRatio);
    EXPECT_DOUBLE_EQ(s.shortSide, c.shortSide);
    EXPECT_DOUBLE_EQ(s.longSide, c.longSide);
    EXPECT_DOUBLE_EQ(s.globalScale, c.globalScale);
    EXPECT_EQ(s.aspect, c.aspect);
    // A landscape report of the same screen gives the same area.
    auto landscape = buildSettingsFor(c.longPx, c.shortPx);
    EXPECT_DOUBLE_EQ(landscape.longSide, s.longSide);
  }
}

TEST(ShellSettings, ContentFactorTestsRunInOrder) {
  EXPECT_DOUBLE_EQ(buildSettingsFor(1000, 1200).contentFactor, 0.95);
  EXPECT_DOUBLE_EQ(buildSettingsFor(1000, 1300).contentFactor, 1.85);
  EXPECT_DOUBLE_EQ(buildSettingsFor(1000, 1400).contentFactor, 1.0);
  EXPECT_DOUBLE_EQ(buildSettingsFor(1000, 1500).contentFactor, 0.95);
}

// With no short side there is nothing to divide by, so the ratio falls back to 1.3 and one line is
// logged. The capture has to exist before the call, or the line would not be counted.
TEST(ShellSettings, AScreenWithoutAreaCountsAsFourThreeWithOneLine) {
  engine::LogCapture log;
  auto s = buildSettingsFor(0, 0);
  EXPECT_DOUBLE_EQ(s.aspectRatio, 1.3);
  EXPECT_EQ(log.lines().size(), 1u);
}

// A window narrower than 4:3 keeps its height and gets a new width: 800 x 800 needs 800 * 4 / 3 =
// 1066.67, rounded to 1067, and 600 x 900 needs 1200. Windows at 4:3 or wider pass unchanged, and
// an empty one becomes 1024 x 768.
TEST(ShellSettings, WindowKeepsFourThreeOrWider) {
  struct Case {
    int w, h, wantW, wantH;
  } cases[] = {{1280, 720, 1280, 720}, {1024, 768, 1024, 768}, {800, 800, 1067, 800}, {600, 900, 1200, 900}, {0, 0, 1024, 768}};
  for (auto c : cases) {
    auto got = game::atLeastFourThree(c.w, c.h);
    EXPECT_EQ(got.width, c.wantW) << c.w << "x" << c.h;
    EXPECT_EQ(got.height, c.wantH) << c.w << "x" << c.h;
  }
  // The jigsaw's minimum content fits the narrowest window's content area.
  auto narrow = buildSettingsFor(768, 1024);
  // 768 x 1024 yields an area of 710.4 by 547, which leaves about 7 units to spare on the long
  // side. Lowering the 1.3 row of the content table can break the jigsaw here.
  EXPECT_GE(narrow.longSide, 703);
  EXPECT_GE(narrow.shortSide, 445);
}

TEST(ShellSettings, LocaleTable) {
  EXPECT_EQ(game::languageByLocale().size(), 28u);
  struct Case {
    const char *code, *language, *name;
  } cases[] = {{"ru", "Russian", "Русский"}, {"hi", "Hindi", "हिन्दी"}, {"fil", "Filipino", "Filipino"},
               {"en", "English", "English"}, {"uk", "Ukrainian", "Український"}, {"ja", "Japanese", "にほんご"}};
  for (auto c : cases) {
    auto row = game::localeLanguageFor(c.code);
    // The row is optional and is dereferenced right after, so a missing one has to end the test
    // here.
    ASSERT_TRUE(row) << c.code;
    EXPECT_EQ(row->language, c.language);
    EXPECT_EQ(row->language_name, c.name);
  }
  // Lookup is by the exact code: capitals are not folded, a region suffix such as _FI is not cut
  // off, and an empty code finds nothing.
  for (const char* code : {"xx", "", "RU", "fi_FI"}) EXPECT_FALSE(game::localeLanguageFor(code)) << code;
}

// Every test gets its own folder and an empty store in it. The folder is declared first because
// the store's path is built from it, and so the store is also destroyed before the folder.
class StoredSettings : public ::testing::Test {
 protected:
  testsupport::ScratchDir dir;
  engine::Preferences prefs{dir / "prefs.db"};
};

TEST_F(StoredSettings, OptionsAreOnUnlessStoredOff) {
  auto fresh = game::readConfig(prefs);
  EXPECT_TRUE(fresh.music && fresh.sound && fresh.overlay && fresh.border && fresh.autosnap && fresh.hint);

  // Both the text "off" and a plain false switch an option off. The key autosnap is left out on
  // purpose, to show that a missing option stays on beside stored ones.
  prefs.save({{"music", "off"}, {"sound", false}, {"overlay", false}, {"border", true}, {"hint", "on"}});
  auto c = game::readConfig(prefs);
  EXPECT_FALSE(c.music);
  EXPECT_FALSE(c.sound);
  EXPECT_FALSE(c.overlay);
  EXPECT_TRUE(c.border);
  EXPECT_TRUE(c.autosnap);
  EXPECT_TRUE(c.hint);

  engine::LogCapture log;
  // A number is neither a switch text nor a boolean, so it is ignored with one logged line and the
  // option keeps its default of on.
  prefs.save({{"autosnap", 7}});
  EXPECT_TRUE(game::readConfig(prefs).autosnap);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(StoredSettings, GridSelection) {
  // A stored value counts only if it is a text equal to a known label, letter case included.
  // Everything else, such as "4X3" or the number 12, selects 3x3.
  struct Case {
    engine::JsonValue stored;
    const char* label;
    int x, y;
  } cases[] = {{"4x4", "4x4", 4, 4}, {"5x4", "5x4", 5, 4}, {"9x9", "3x3", 3, 3}, {"4X3", "3x3", 3, 3}, {12, "3x3", 3, 3},
               // a whole record stored where the label belongs
               {engine::JsonValue{{"label", "5x4"}, {"x", 5}, {"y", 4}}, "3x3", 3, 3}};
  EXPECT_EQ(game::selectGridSize(std::nullopt).label, "3x3");
  for (auto& c : cases) {
    auto g = game::selectGridSize(c.stored);
    EXPECT_EQ(g.label, c.label) << c.stored.dump();
    EXPECT_EQ(g.x, c.x);
    EXPECT_EQ(g.y, c.y);
  }
  auto sizes = game::possibleSizes();
  ASSERT_EQ(sizes.size(), 4u);
  EXPECT_DOUBLE_EQ(sizes[1].lscalex, 0.45);
  EXPECT_DOUBLE_EQ(sizes[2].node, 25);
}

TEST_F(StoredSettings, DifficultyIsHardOnlyForExactlyHard) {
  EXPECT_EQ(game::difficultyFrom("hard"), "hard");
  // Both a capital letter and a missing value lead to easy, so a damaged setting never makes the
  // game harder.
  for (auto stored : {std::optional<std::string>("Hard"), std::optional<std::string>("easy"), std::optional<std::string>()})
    EXPECT_EQ(game::difficultyFrom(stored), "easy");
}

TEST_F(StoredSettings, InstallDayIsWrittenOnce) {
  EXPECT_DOUBLE_EQ(game::recordInstallTime(prefs, 1000), 1000);
  // The later clock value is ignored and the stored one returned, so the install day stays that of
  // the first call.
  EXPECT_DOUBLE_EQ(game::recordInstallTime(prefs, 5000), 1000);
  EXPECT_EQ(*prefs.getValue("day_of_install"), 1000);
}

TEST_F(StoredSettings, ATextWhereATextBelongsOrNothing) {
  prefs.save({{"music", "off"}, {"language", 3}});
  EXPECT_EQ(game::storedText(prefs, "music"), "off");
  EXPECT_EQ(game::storedText(prefs, "lang_dir"), std::nullopt);
  // The capture starts after the first two reads, so the one line counted belongs to the number
  // stored where a text is expected.
  engine::LogCapture log;
  EXPECT_EQ(game::storedText(prefs, "language"), std::nullopt);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(ShellSettings, SmallHelpers) {
  // The number is drawn at random, so the range is checked over many draws. Both ends, 1 and 18,
  // are allowed.
  for (int i = 0; i < 200; ++i) {
    int n = game::get_dino_sound();
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 18);
  }
  EXPECT_EQ(game::dinoSoundPath(7), "Assets/Quorvel/sounds/Sounds/7.mp3");
  EXPECT_EQ(game::speechPathFor("French"), "Assets/Quorvel/sounds/Speech/French/");
  // Both conditions must hold: the platform is iOS and the screen is long enough. 1080 x 1920 has
  // a ratio of 1.7 and passes, while 1000 x 1500 with 1.5 does not.
  EXPECT_TRUE(game::IsiPhone("iOS", buildSettingsFor(1080, 1920)));
  EXPECT_FALSE(game::IsiPhone("iOS", buildSettingsFor(1000, 1500)));
  EXPECT_FALSE(game::IsiPhone("Linux", buildSettingsFor(1080, 1920)));
}

}  // namespace
