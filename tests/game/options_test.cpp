// The developer options: each value that cannot be used gets one clear line and the
// default; a missing resource tree stops the start; an unknown scene starts at home.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/testing/harness.h"
#include "game/options.h"

namespace {

// Feeds argument lists to the option parser and reads back both the options and the log lines it
// wrote. A bad value leaves its option at the default, while a bad resource folder makes the whole
// result unusable. The log capture has to exist before the parse, or the lines would be missed.
// The last test takes the step after parsing, where firstScene turns the asked name into a
// registered scene or falls back to home.
game::Options parse(std::vector<const char*> args) { return game::parseOptions(args, QUORVEL_RESOURCES_DIR); }

TEST(Options, ValuesThatCannotBeUsedGetOneLineAndTheDefault) {
  struct Case {
    std::vector<const char*> args;
    int width, height;  // 0: the default window
    const char* language;
    const char* line;  // "": none
  };
  const Case cases[] = {
      {{"--window", "1280x720"}, 1280, 720, "", ""},
      {{"--window"}, 0, 0, "", "--window wants a value"},
      {{"--window", "1x2147483647"}, 0, 0, "", "is no size from 320x240"},
      {{"--window", "1024x99999999999"}, 0, 0, "", "is no size"},
      {{"--window", "200x100"}, 0, 0, "", "is no size"},
      {{"--window", "-1024x768"}, 0, 0, "", "is no size"},
      {{"--window", "1024 by 768"}, 0, 0, "", "wants WIDTHxHEIGHT"},
      {{"--locale", "ru_RU.UTF-8"}, 0, 0, "ru", ""},
      {{"--locale", "garbage"}, 0, 0, "", "--locale \"garbage\" names no language"},
      {{"--locale"}, 0, 0, "", "--locale wants a value"},
      {{"--scene"}, 0, 0, "", "--scene wants a value"},
      {{"--colour", "red"}, 0, 0, "", "unknown option \"--colour\""},
  };
  for (const auto& c : cases) {
    // Some cases hold the option alone, so the second argument is read only when it is there.
    SCOPED_TRACE(c.args.front() + std::string(" ") + (c.args.size() > 1 ? c.args[1] : ""));
    // A new capture for each case keeps one case's lines out of the next one's count.
    engine::LogCapture log;
    game::Options o = parse(c.args);
    EXPECT_TRUE(o.usable);
    // An unset size becomes 0 here, which is how the table writes the default window.
    EXPECT_EQ(o.windowWidth.value_or(0), c.width);
    EXPECT_EQ(o.windowHeight.value_or(0), c.height);
    EXPECT_EQ(o.localeLanguage, c.language);
    // An empty string starts with its closing zero, so cases that expect no line skip this block.
    if (*c.line) {
      ASSERT_GE(log.lines().size(), 1u);
      EXPECT_TRUE(log.contains(c.line)) << log.lines().front();
    }
    // Only the \"--colour red\" case may log two lines, since \"red\" is left over as an argument
    // of its own. The other bad values may log one and the good ones none.
    EXPECT_LE(log.lines().size(), std::string(c.args.back()) == "red" ? 2u : (*c.line ? 1u : 0u));
  }
}

TEST(Options, AMissingResourceTreeStopsTheStartWithOneLine) {
  // \"/\" is a folder that exists but holds no game resources, so existing is not enough.
  for (const char* dir : {"/missing", "/", ""}) {
    SCOPED_TRACE(dir);
    engine::LogCapture log;
    game::Options o = parse({"--resources", dir, "--fake-ads"});
    EXPECT_FALSE(o.usable);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("no game resources in")) << log.lines().front();
  }
  engine::LogCapture log;
  game::Options o = parse({"--fake-ads", "--fullscreen", "--scene", "Scenes.landing", "--performance-overlay", "--main-old"});
  EXPECT_TRUE(o.usable && o.fakeAds && o.fullscreen && o.performanceOverlay && o.earlierScript);
  EXPECT_EQ(o.scene, "Scenes.landing");
  EXPECT_TRUE(log.lines().empty());
}

TEST(Options, AnUnknownOrEmptySceneStartsAtHomeWithOneLine) {
  engine::Harness h({.screen = false});
  // The handlers are empty because firstScene is only asked about names; no scene is shown.
  h.scenes().registerScene("Scenes.landing", engine::SceneHandlers{});
  h.scenes().registerScene("Scenes.kit-showcase", engine::SceneHandlers{});
  const struct {
    // No value means the option was not given, which is silent. An empty string was given and
    // names no scene, so it costs a line.
    std::optional<std::string> asked;
    const char* first;
    size_t lines;
  } cases[] = {{std::nullopt, "Scenes.landing", 0},
               {"Scenes.kit-showcase", "Scenes.kit-showcase", 0},
               {"garbage", "Scenes.landing", 1},
               {"", "Scenes.landing", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked.value_or("(none)"));
    engine::LogCapture log;
    EXPECT_EQ(game::firstScene(h.scenes(), c.asked, "Scenes.landing"), c.first);
    EXPECT_EQ(log.lines().size(), c.lines);
  }
}

}  // namespace
