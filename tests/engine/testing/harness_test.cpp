/*
 * Checks the test harness itself: its clock, simulated touches and keys, object lookup, tree dump,
 * random input, recorded links and screenshots. A typical test builds a Harness, puts objects or
 * listeners on its stage, drives it with one of its calls and compares what the listeners noted.
 * Time moves only when the harness is told to move it, so frame counts and positions can be
 * compared exactly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/display/shapes.h"
#include "engine/testing/harness.h"
#include "support/test_box.h"

using namespace engine;
using testing_support::box;

namespace {

TEST(Harness, AdvanceRunsSixtyFramesASecondAndLandsOnTheTime) {
  Harness h;
  int frames = 0;
  h.app().addPhaseHook(Phase::Timers, [&] { ++frames; });
  h.advance(1000);
  EXPECT_EQ(frames, 60);
  // A frame lasts about 16.67 ms, so 25 ms is one of those and a rest of about 8.33 ms.
  h.advance(25);  // one whole frame and a short one
  EXPECT_EQ(frames, 62);
  EXPECT_NEAR(h.now(), 1025, 1e-6);
}

TEST(Harness, DragDeliversEveryStepInItsOwnFrame) {
  Harness h;
  auto pad = box(h.stage(), "pad", 0, 0, 500, 500);
  std::vector<std::string> seen;
  pad->addTouchListener([&](TouchEvent& e) {
    seen.push_back(std::string(toString(e.phase)) + " " + std::to_string(int(e.x)) + "," + std::to_string(int(e.y)) +
                   " from " + std::to_string(int(e.xStart)) + " frame " + std::to_string(h.app().clock().frameCount()));
    return true;
  });
  // Two steps cover the way in halves, with (150, 125) as the midpoint. The start and the end take
  // a frame each, which makes four frames, and xStart stays at 100 throughout.
  h.drag({100, 100}, {200, 150}, 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"began 100,100 from 100 frame 1", "moved 150,125 from 100 frame 2",
                                            "moved 200,150 from 100 frame 3", "ended 200,150 from 100 frame 4"}));
}

TEST(Harness, FindAndDumpTree) {
  Harness h;
  h.scenes().registerScene("Scenes.menu", SceneHandlers{.create = [](Scene& s, SceneEvent&) {
    auto play = box(s.view(), "play", 100, 200, 50, 50);
    play->isVisible = false;
    play->isHitTestable = true;
    play->rotation = 90;
  }});
  h.start("Scenes.menu");
  ASSERT_TRUE(h.findAs<testing_support::TestBox>("play"));
  EXPECT_FALSE(h.find("nothing"));
  // Each level is indented by two spaces, and rotation and flags appear only where they are set.
  EXPECT_EQ(h.dumpTree(),
            "Group \"stage\" at (0, 0)\n"
            "  Group \"scenes\" at (0, 0)\n"
            "    Group \"Scenes.menu\" at (0, 0)\n"
            "      testing_support::TestBox \"play\" at (100, 200) rotation 90 hidden hit-testable\n");
}

TEST(Harness, TapOnHitsTheNamedObject) {
  Harness h;
  auto g = Group::construct(&h.stage());
  g->x = 300;
  g->xScale = 3;
  // The left edge is 300 + 3 * 10 = 330 and the width 3 * 20 = 60. The neighbour ends at 329, so a
  // tap at the target's own unscaled coordinates would land on the neighbour and leave the count
  // at 0.
  auto target = box(*g, "target", 10, 10, 20, 20);  // content x 330..390
  box(h.stage(), "neighbour", 0, 0, 329, 768);
  int taps = 0;
  target->addTapListener([&](TapEvent&) { return ++taps > 0; });
  EXPECT_TRUE(h.tapOn("target"));
  EXPECT_FALSE(h.tapOn("missing"));
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(h.log().contains("nothing named \"missing\""));
}

TEST(Harness, MonkeyRunsAreRepeatableBySeed) {
  auto run = [](uint32_t seed) {
    Harness h;
    std::string log;
    auto pad = box(h.stage(), "pad", 0, 0, 1024, 768);
    pad->addTouchListener([&](TouchEvent& e) {
      // Moves are left out, so the log holds where touches start and end, mixed with the keys in
      // order.
      if (e.phase != TouchPhase::Moved) log += std::to_string(int(e.x)) + " ";
      return true;
    });
    h.input().addKeyListener([&](KeyEvent&) { log += "key "; return true; });
    h.monkey({.actions = 30, .seed = seed});
    return log;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

// The same seed gives the same run whichever compiler built it: a drag goes from the
// point drawn first to the point drawn second (the monkey's own draws, replayed here).
TEST(Harness, AMonkeysDragGoesFromTheFirstPointDrawnToTheSecond) {
  Harness h;
  const Rect area = h.visibleArea();
  uint32_t seed = 0;
  Point from, to;
  // Looks for the first seed whose opening draw picks a drag, which is a kind from 6 to 8.
  for (uint32_t s = 1; s < 200 && !seed; ++s) {
    std::mt19937 gen(s);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    int kind = std::uniform_int_distribution<int>(0, 9)(gen);
    if (kind < 6 || kind > 8) continue;
    seed = s;
    // The draws must come in the monkey's order: kind, then x and y of the start, then x and y of
    // the end. Braces guarantee evaluation from left to right, which the arguments of a function
    // call do not.
    from = {uniform(area.xMin, area.xMax), uniform(area.yMin, area.yMax)};
    to = {uniform(area.xMin, area.xMax), uniform(area.yMin, area.yMax)};
  }
  ASSERT_NE(seed, 0u);
  std::vector<Point> ends;
  auto pad = box(h.stage(), "pad", 0, 0, 1024, 768);
  pad->addTouchListener([&](TouchEvent& e) {
    // Without the moves, one drag leaves exactly two points, its start and its end.
    if (e.phase != TouchPhase::Moved) ends.push_back({e.x, e.y});
    return true;
  });
  h.monkey({.actions = 1, .seed = seed});
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_NEAR(ends[0].x, from.x, 1e-6);
  EXPECT_NEAR(ends[0].y, from.y, 1e-6);
  EXPECT_NEAR(ends[1].x, to.x, 1e-6);
  EXPECT_NEAR(ends[1].y, to.y, 1e-6);
}

// Links the app opens in a test are recorded, never handed to the desktop.
TEST(Harness, LinksAreRecordedNotOpened) {
  Harness h({.screen = false});
  auto& dialogs = h.app().service<NativeDialogs>();
  ASSERT_TRUE(h.links());
  EXPECT_TRUE(dialogs.showRatePopup("org.example.quorvel"));
  EXPECT_TRUE(dialogs.openUrl("https://example.org/"));
  // The rating popup is recorded as a market link built from the package name, in the same list as
  // ordinary links.
  EXPECT_EQ(h.links()->opened,
            (std::vector<std::string>{"market://details?id=org.example.quorvel", "https://example.org/"}));
}

TEST(Harness, ScreenshotsLandInTheOutputFolder) {
  Harness h({.outputDir = std::string(QUORVEL_TEST_OUTPUT) + "/harness"});
  auto r = RectShape::construct(&h.stage(), 100, 100, 200, 200);
  r->fill = {1, 0, 0, 1};
  h.frames(1);
  std::string path;
  // Removes the picture of an earlier run, so the size check below can't pass on an old file.
  std::filesystem::remove(std::string(QUORVEL_TEST_OUTPUT) + "/harness/red.png");
  ASSERT_TRUE(h.screenshot("red", &path));
  EXPECT_EQ(path, std::string(QUORVEL_TEST_OUTPUT) + "/harness/red.png");
  EXPECT_GT(std::filesystem::file_size(path), 100u);

  // With no screen a screenshot has to fail and say why in the log.
  Harness blind({.screen = false});
  EXPECT_FALSE(blind.screenshot("none"));
  EXPECT_TRUE(blind.log().contains("no screen"));
}

TEST(Harness, KeysAndLifeEventsReachListeners) {
  Harness h;
  // Both listeners add to one string, so the order between key and system events is checked too.
  std::string log;
  h.input().addKeyListener([&](KeyEvent& e) {
    log += e.keyName + (e.phase == KeyPhase::Down ? " down, " : " up, ");
    return true;
  });
  h.input().addSystemListener([&](const SystemEvent& e) { log += std::string(toString(e.type)) + ", "; });
  h.pressKey("back");
  h.suspend();
  h.resume();
  EXPECT_EQ(log, "back down, back up, suspend, resume, ");
}

}  // namespace
