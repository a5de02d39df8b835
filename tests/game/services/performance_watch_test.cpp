// The performance overlay: its lines at the start and on every twentieth frame, the rate's
// cap, rounding and zero-millisecond frame, options changed after it was built, formats
// that are no number format, its place and its staying in front.
#include <gtest/gtest.h>

#include "engine/display/shapes.h"
#include "engine/gfx/textures.h"
#include "game/services/performance_watch.h"
#include "support/game_app.h"

namespace {

using game::PerformanceOptions;
using game::PerformanceWatch;

// Builds the overlay on a bare app and feeds it frames of chosen length, so that the rates it
// shows can be worked out by hand. Each line of text is refreshed when its count of frames is
// reached and stays unchanged between. The rate calculation and the number formatting are also
// called directly, without an overlay. The last test starts the whole game with the overlay
// switched on and follows it through a scene change.
class PerformanceWatchTest : public ::testing::Test {
 protected:
  std::shared_ptr<PerformanceWatch> make(PerformanceOptions options = {}) {
    return PerformanceWatch::construct(app.h().app(), std::move(options));
  }
  // `count` frames of `ms` each.
  void frames(int count, double ms) {
    // Steps the app directly, since the rate comes from the exact length of a frame.
    for (int i = 0; i < count; ++i) app.h().app().step(ms);
  }
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
};

TEST_F(PerformanceWatchTest, StartsWithTheConfiguredRateAndChangesOnEveryTwentiethFrame) {
  auto watch = make();
  EXPECT_EQ(watch->fpsText->text(), "FPS: 60.00");
  EXPECT_EQ(watch->memoryText->text(), "MEM: 0.00");
  EXPECT_EQ(watch->textText->text(), "TEX: 0.00");
  for (int round = 0; round < 2; ++round) {
    frames(19, 25);
    // Only the first round can still see the starting texts; by the second they have been
    // replaced.
    if (round == 0) {
      EXPECT_EQ(watch->fpsText->text(), "FPS: 60.00");
      EXPECT_EQ(watch->memoryText->text(), "MEM: 0.00");
    }
    frames(1, 25);
    // 1000 / 25 ms = 40 frames a second.
    EXPECT_EQ(watch->fpsText->text(), "FPS: 40.00");
    EXPECT_EQ(watch->memoryText->text().substr(0, 5), "MEM: ");
    // The amount of memory differs from run to run, so only the label and the unit are compared.
    EXPECT_EQ(watch->memoryText->text().substr(watch->memoryText->text().size() - 3), " Kb");
    // This is frame 21 in the first round. Shown at once, it would read 20.00.
    frames(1, 50);  // the next one shows only at the fortieth
    EXPECT_EQ(watch->fpsText->text(), "FPS: 40.00");
    frames(19, 25);
  }
  const double bytes = double(app.h().app().service<engine::Textures>().textureBytes());
  char expected[64];
  // Megabytes here are millions of bytes, with one decimal.
  std::snprintf(expected, sizeof expected, "TEX: %.1f MB", bytes / 1e6);
  EXPECT_EQ(watch->textText->text(), expected);
}

TEST(PerformanceRate, CapMultiplesOfThirtyAndTheZeroFrame) {
  struct Case {
    double frameMs;
    bool cap, multiple, ignoreUnder30;
    const char* mode;
    double rate;
  };
  // A frame of 25 ms is 40 a second: nearest and down give 30, up gives 60, and an unknown mode
  // leaves 40. At 45 a second, half-way, nearest goes up to 60. A frame of 40 ms is 25 a second,
  // which stays 25 while rates under 30 are exempt; otherwise down takes it to 0 and the others to
  // 30. Uncapped, 8 ms is 125 a second and becomes 120. A frame of no length gives 60, the value
  // passed last, even without the cap.
  const Case cases[] = {
      {10, true, false, true, "nearest", 60},
      {10, false, false, true, "nearest", 100},
      {0, true, false, true, "nearest", 60},
      {0, false, false, true, "nearest", 60},
      {25, true, true, true, "nearest", 30},
      {25, true, true, true, "up", 60},
      {25, true, true, true, "down", 30},
      {25, true, true, true, "sideways", 40},
      {20, true, true, true, "nearest", 60},
      {40, true, true, true, "nearest", 25},
      {40, true, true, false, "nearest", 30},
      {40, true, true, false, "down", 0},
      {40, true, true, false, "up", 30},
      {8, false, true, true, "nearest", 120},
      {1000.0 / 45, true, true, true, "nearest", 60},
  };
  for (const Case& c : cases) {
    PerformanceOptions::Fps fps{.multipleOf30 = c.multiple, .ignoreMultipleUnder30 = c.ignoreUnder30, .capAt60 = c.cap};
    EXPECT_NEAR(PerformanceWatch::rateFor(c.frameMs, fps, c.mode, 60), c.rate, 1e-9)
        << c.frameMs << " ms, " << c.mode << (c.cap ? ", capped" : "") << (c.ignoreUnder30 ? "" : ", all");
  }
}

TEST_F(PerformanceWatchTest, TheRoundModeIsReadAtBuildAndEveryOtherOptionAtEachUpdate) {
  PerformanceOptions o;
  o.fps.multipleOf30 = true;
  o.fps.roundMode = "up";
  auto watch = make(o);
  // The rate is 40, so "up" shows 60.00 in the check below, where "down" would have shown 30.00.
  watch->options.fps.roundMode = "down";  // too late
  frames(20, 25);
  EXPECT_EQ(watch->fpsText->text(), "FPS: 60.00");
  watch->options.fps.multipleOf30 = false;
  watch->options.fps.countDelay = 5;
  watch->options.memory.useMB = true;
  watch->options.memory.countDelay = 5;
  watch->options.fps.string = "%.1f fps";
  // With the delay cut from 20 to 5, five more frames are enough for a refresh. Rounding is now
  // off, so the plain 40 appears in the new format.
  frames(5, 25);
  EXPECT_EQ(watch->fpsText->text(), "FPS: 40.0 fps");
  const std::string memory = watch->memoryText->text();
  EXPECT_EQ(memory.substr(memory.size() - 3), " Mb");
  EXPECT_LT(std::stod(memory.substr(5)), 100000.0);  // megabytes, not kilobytes
  EXPECT_TRUE(app.h().log().lines().empty());
}

TEST_F(PerformanceWatchTest, AFormatThatIsNotOneNumberFallsBackWithOneLine) {
  struct Case {
    const char* format;
    bool good;
  };
  // A good format has exactly one conversion and it takes a floating-point number. "%%" is a
  // literal sign and doesn't count, and flags, width and precision are allowed. "%d" and "%s"
  // expect other argument types than the double they would get.
  for (const Case& c : {Case{"%d", false}, Case{"%s", false}, Case{"%f and %f", false}, Case{"plain", false},
                        Case{"%.2f%%", true}, Case{"%+08.3e", true}, Case{"%n", false}, Case{"%", false}}) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(PerformanceWatch::formatNumber(c.format, 1.5).has_value(), c.good);
  }
  PerformanceOptions o;
  o.fps.string = "%d";
  o.memory.string = "%s";
  // Taken before the build, so that lines the app logged earlier don't count.
  const size_t before = app.h().log().lines().size();
  auto watch = make(o);
  // Sixty frames make three refreshes with the bad formats, yet each is reported once and not at
  // every refresh.
  frames(60, 25);
  EXPECT_EQ(watch->fpsText->text(), "FPS: 40.00");
  EXPECT_EQ(app.h().log().lines().size(), before + 2);  // one for each table, once
  EXPECT_EQ(watch->memoryText->text().find("MEM: "), 0u);
}

TEST_F(PerformanceWatchTest, StandsTopLeftAndStaysInFrontOfEverything) {
  auto watch = make();
  EXPECT_DOUBLE_EQ(watch->x, 5);
  EXPECT_DOUBLE_EQ(watch->y, 70);
  // On a screen of 1024 x 768 the background is 204.8 wide and 42.24 high. The text sizes and
  // offsets below are fractions of that width, so the font size is 0.075 * 204.8 = 15.36.
  EXPECT_DOUBLE_EQ(watch->bkg->w, 0.2 * 1024);
  EXPECT_DOUBLE_EQ(watch->bkg->h, 0.055 * 768);
  EXPECT_DOUBLE_EQ(watch->bkg->radius, 0.015 * 1024);
  EXPECT_DOUBLE_EQ(watch->bkg->alpha(), 0);
  EXPECT_DOUBLE_EQ(watch->fpsText->options().fontSize, 0.075 * 0.2 * 1024);
  EXPECT_EQ(watch->fpsText->options().font, "Courier New Bold");
  EXPECT_DOUBLE_EQ(watch->fpsText->x, 0.1 * 0.2 * 1024);
  EXPECT_DOUBLE_EQ(watch->fpsText->y, 0);
  // Each line starts three quarters of a line height below the one before it, so the three overlap
  // a little.
  EXPECT_NEAR(watch->memoryText->y, 0.75 * watch->fpsText->height(), 1e-9);
  EXPECT_NEAR(watch->textText->y, watch->memoryText->y + 0.75 * watch->memoryText->height(), 1e-9);
  EXPECT_EQ(watch->fpsText->fill.r, 0);
  // The last child of the stage is drawn in front. The new shape takes that place until the next
  // frame, when the overlay moves itself back to the end.
  auto later = engine::RectShape::construct(&app.stage(), 0, 0, 10, 10);
  app.h().frames(1);
  EXPECT_EQ(app.stage().children().back().get(), watch.get());
}

TEST(PerformanceWatchAtStart, TheStartupOptionBuildsItForTheRun) {
  testsupport::GameApp app;
  app.launch({.performanceOverlay = true});
  auto watch = app.h().findAs<PerformanceWatch>("performance overlay");
  ASSERT_TRUE(watch);
  // A scene change puts new content on the screen; the overlay must survive it and still be in
  // front.
  app.g().Director->animateBottomTo("Scenes.scene-parents");
  app.h().settle();
  app.h().advance(1000);
  EXPECT_EQ(app.stage().children().back().get(), watch.get());
  EXPECT_EQ(watch->fpsText->text(), "FPS: 60.00");
  EXPECT_EQ(watch->memoryText->text().substr(watch->memoryText->text().size() - 3), " Kb");
  EXPECT_TRUE(app.h().log().lines().empty());
}

}  // namespace
