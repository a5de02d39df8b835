/*
 * Plays sprites on a headless app whose stepped clock the tests move by hand, and checks which
 * frame shows at which time. `make` builds a sprite over the numbered sheet and connects a
 * recorder that turns its animation events into lines of text; `run` then advances the clock in 10
 * ms steps. Tests compare the recorded lines or ask the sprite for its state. A frame has two
 * numbers, both counted from 1: its place in the sequence and the sheet frame found there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/sprite.h"

using namespace engine;

namespace {

// Frames of 10 x (number) units, so the measured size tells which frame is shown.
ImageSheetPtr numberedSheet() {
  SheetLayout l;
  for (int i = 1; i <= 6; ++i) l.frames.push_back({.x = 0, .y = 0, .width = 10, .height = i});
  return std::make_shared<ImageSheet>(nullptr, l, "numbers");
}

struct SpriteTest : ::testing::Test {
  App app{{.headless = true, .steppedClock = true}};
  Owner listener;
  std::vector<std::string> events;  // "time phase frame/sheetFrame"

  std::shared_ptr<Sprite> make(std::vector<SpriteSequence> sequences) {
    auto s = Sprite::construct(&app.stage(), numberedSheet(), std::move(sequences));
    s->animation.connect(listener, [this, raw = s.get()](const SpriteEvent& e) {
      // Indexed by the integer value of the phase, so the order must match SpritePhase.
      static const char* names[] = {"next", "loop", "ended"};
      events.push_back(std::to_string(int(app.clock().now())) + " " + names[int(e.phase)] + " " +
                       std::to_string(e.frame) + "/" + std::to_string(e.sheetFrame));
    });
    return s;
  }
  // Steps of 10 ms, so 100 ms frames change on exact steps.
  void run(double ms) {
    // A part step is rounded up: 150 gives 15 steps, 155 gives 16. The small margin keeps rounding
    // noise just above a multiple of 10 from adding a step.
    for (double t = 0; t < ms - 1e-9; t += 10) app.step(10);
  }
};

TEST_F(SpriteTest, SequencesPlayTheirFramesWithRepeatsForTheirLoopCount) {
  struct Case {
    int loopCount;
    // Divides the frame times: at 2 a 100 ms frame lasts 50 ms.
    double timeScale;
    double runMs;
    std::vector<std::string> expected;
    bool stillPlaying;
    int heldSheetFrame;
  };
  // Four steps of 100 ms (at time scale 1) over the frames 2, 3, 3, 5.
  const Case cases[] = {
      {1, 1, 600, {"100 next 2/3", "200 next 3/3", "300 next 4/5", "400 ended 4/5"}, false, 5},
      {2, 1, 1000,
       {"100 next 2/3", "200 next 3/3", "300 next 4/5", "400 loop 1/2", "500 next 2/3", "600 next 3/3", "700 next 4/5",
        "800 ended 4/5"},
       false, 5},
      {0, 1, 850,
       {"100 next 2/3", "200 next 3/3", "300 next 4/5", "400 loop 1/2", "500 next 2/3", "600 next 3/3", "700 next 4/5",
        "800 loop 1/2"},
       true, 2},
      {1, 2, 300, {"50 next 2/3", "100 next 3/3", "150 next 4/5", "200 ended 4/5"}, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "loopCount " << c.loopCount << " timeScale " << c.timeScale);
    events.clear();
    // The clock carries on from case to case: the first runs 600 ms, so the second starts at 600
    // and its first event is recorded at 700, then rewritten as 100.
    double start = app.clock().now();
    auto s = make({{.name = "walk", .frames = {2, 3, 3, 5}, .time = 400, .loopCount = c.loopCount}});
    s->setTimeScale(c.timeScale);
    EXPECT_EQ(s->sheetFrame(), 2);
    EXPECT_DOUBLE_EQ(s->height(), 2);
    s->play();
    run(c.runMs);
    for (std::string& e : events) {  // times relative to the start of the case
      size_t space = e.find(' ');
      e = std::to_string(std::stoi(e.substr(0, space)) - int(start)) + e.substr(space);
    }
    EXPECT_EQ(events, c.expected);
    EXPECT_EQ(s->isPlaying(), c.stillPlaying);
    EXPECT_EQ(s->sheetFrame(), c.heldSheetFrame);
    EXPECT_DOUBLE_EQ(s->height(), c.heldSheetFrame);
    // The endless case is still playing here; left on the stage, it would add its events to those
    // of the next case.
    s->removeSelf();
  }
}

TEST_F(SpriteTest, PauseHoldsTheFrameAndTimeScaleChangesKeepIt) {
  auto s = make({{.name = "a", .frames = {1, 2, 3, 4}, .time = 400, .loopCount = 1}});
  s->play();
  run(150);
  EXPECT_EQ(s->frame(), 2);
  s->pause();
  run(500);
  EXPECT_EQ(s->frame(), 2);
  s->play();
  run(50);  // the 50 ms left of frame 2
  EXPECT_EQ(s->frame(), 3);
  s->setTimeScale(0.5);
  EXPECT_EQ(s->frame(), 3);
  // At half speed frame 3 lasts 200 ms, so it still shows after 150 and gives way after 50 more.
  run(150);
  EXPECT_EQ(s->frame(), 3);
  run(50);
  EXPECT_EQ(s->frame(), 4);
  // A finished sequence plays again from its start.
  run(200);
  EXPECT_FALSE(s->isPlaying());
  s->play();
  EXPECT_EQ(s->frame(), 1);
}

TEST_F(SpriteTest, SetSequenceSwitchesAndStopsUnknownNamesAreLogged) {
  auto s = make({{.name = "stand", .frames = {6}}, {.name = "jump", .frames = {1, 2}, .time = 200, .loopCount = 1}});
  EXPECT_EQ(s->sequence(), "stand");
  EXPECT_EQ(s->sheetFrame(), 6);
  s->setSequence("jump");
  EXPECT_EQ(s->sheetFrame(), 1);
  EXPECT_FALSE(s->isPlaying());
  s->play();
  run(100);
  EXPECT_EQ(s->sheetFrame(), 2);
  s->setSequence("jump");  // again: back to its start, stopped
  EXPECT_EQ(s->frame(), 1);
  EXPECT_FALSE(s->isPlaying());
  LogCapture log;
  s->setSequence("fly");
  EXPECT_TRUE(log.contains("no sequence \"fly\""));
  // An unknown name leaves the current sequence in place.
  EXPECT_EQ(s->sequence(), "jump");
}

TEST_F(SpriteTest, ALongFrameRaisesEveryFramePassedAndAListenerCanStopIt) {
  auto s = make({{.name = "spin", .frames = {1, 2, 3}, .time = 30, .loopCount = 0}});
  // Frames last 10 ms here, so a 100 ms step is due ten events. Pausing from inside the callback
  // must drop the seven after the loop.
  s->animation.connect(listener, [&](const SpriteEvent& e) {
    if (e.phase == SpritePhase::Loop) s->pause();  // one pass of an endless sequence
  });
  s->play();
  app.step(100);  // one long display frame covers a whole pass and more
  EXPECT_EQ(events, (std::vector<std::string>{"100 next 2/2", "100 next 3/3", "100 loop 1/1"}));
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->frame(), 1);
}

TEST_F(SpriteTest, RemovedSpriteStopsAdvancing) {
  auto s = make({{.name = "a", .frames = {1, 2}, .time = 200}});
  s->play();
  // `s` still holds the sprite, so it is the removal that stops it, not destruction. Its first
  // event was due at 100 ms.
  s->removeSelf();
  run(300);
  EXPECT_TRUE(events.empty());
}

}  // namespace
