// The runner's speed filter, its time scale and trail, the race's 1/60 s steps, and the
// stars a race time earns.
#include <gtest/gtest.h>

#include "game/pony/running/running_clock.h"
#include "game/pony/running/running_speed.h"

namespace {

using game::running::RaceSteps;
using game::running::RunnerSpeed;

// Checks the arithmetic of the race without an app: the speed filter, the two values derived from
// speed, the cutting of frames into fixed steps, and the stars for a time. Each case starts from a
// fresh or copied object, so no state leaks between rows. The expected numbers pin thresholds and
// rounding, so a change to a constant shows up here first.
TEST(RunningSpeed, TheFilterClimbsToTheTopTakesKnocksAndSlowsToAStopPastTheFinish) {
  RunnerSpeed s;
  int frames = 0;
  while (s.speed < 4.9 - 1e-9 && frames < 1000) s.update(), ++frames;
  // At 60 steps a second this is 3.25 s from a standing start. The loop's limit of 1000 only keeps
  // a filter that never gets there from hanging the test.
  EXPECT_EQ(frames, 195);
  for (int i = 0; i < 400; ++i) s.update();
  EXPECT_NEAR(s.speed, 5, 1e-6);
  // Knocks between frames pull only one frame's target.
  const struct {
    const char* what;
    double setTo;
    double next;
  } knocks[] = {{"a hit", 0, 4.02}, {"a hop", 4, 4.82}};
  for (const auto& k : knocks) {
    SCOPED_TRACE(k.what);
    // A copy of the settled runner, so each knock meets the same filter state. The rows differ by
    // 4 in speed and by 0.8 in the result: the knocked speed counts for a fifth of the next frame.
    RunnerSpeed t = s;
    t.speed = k.setTo;
    t.update();
    EXPECT_NEAR(t.speed, k.next, 1e-6);
  }
  // A burst holds the filter.
  RunnerSpeed b = s;
  b.burst = true, b.speed = 8;
  b.update();
  EXPECT_EQ(b.speed, 8);
  // Past the finish: 0.04 less a frame, down to 0 and no lower.
  s.ended = true;
  s.update();
  EXPECT_NEAR(s.speed, 4.96, 1e-6);
  // Starts at 1 for the update just made. 5 / 0.04 = 125, and the tolerance of 1 allows for a
  // rounding remainder that needs one more frame.
  int toStop = 1;
  while (s.speed > 0 && toStop < 1000) s.update(), ++toStop;
  EXPECT_NEAR(toStop, 125, 1);
  s.update();
  EXPECT_EQ(s.speed, 0);
}

TEST(RunningSpeed, TimeScaleAndTrailFollowTheSpeed) {
  // The scale matches 3 * speed / maxSpeed, rounded and at least 1: 2.49 of 5 gives 1.494 and so
  // 1, 2.5 gives 1.5 and so 2, 40 of 8 gives 15.
  const struct {
    double speed, maxSpeed;
    bool burst;
    int scale, every;
  } cases[] = {{1, 5, false, 1, 20},   {2.49, 5, false, 1, 8}, {2.5, 5, false, 2, 8}, {4.16, 5, false, 2, 4},
               {4.17, 5, false, 3, 4}, {5, 5, false, 3, 4},    {8, 8, true, 3, 1},    {0, 5, false, 1, 0},
               {0.01, 5, false, 1, 2000}, {40, 8, true, 15, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    RunnerSpeed s;
    s.speed = c.speed, s.maxSpeed = c.maxSpeed, s.burst = c.burst;
    EXPECT_EQ(s.timeScale(), c.scale);
    // Outside a burst this matches 20 / speed rounded down, so 4.16 gives 4.8 and so 4; a burst
    // gives 1, and a standing runner gives 0 rather than a division by zero.
    EXPECT_EQ(s.trailEvery(), c.every);
  }
}

TEST(RunningClock, FramesOfAnyLengthMakeWholeStepsAndALongFrameOnlyAFew) {
  // Time left over is carried between frames: 100 frames of 7 ms are 700 ms, or 42 steps. A 250 ms
  // frame would hold 15 steps but yields 6, so four of them give 24.
  const struct {
    double frameMs;
    int frames, steps;
  } cases[] = {{1000.0 / 60, 60, 60}, {1000.0 / 30, 30, 60}, {1000.0 / 120, 120, 60}, {100, 10, 60},
               {7, 100, 42},          {250, 4, 24}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frameMs);
    RaceSteps clock;
    int steps = 0;
    for (int i = 0; i < c.frames; ++i) steps += clock.take(c.frameMs);
    EXPECT_EQ(steps, c.steps);
  }
}

TEST(RunningClock, StarsGoByTheRoundedRaceTime) {
  // Rounding to whole seconds decides the edges: 54499 ms counts as 54 s and keeps 3 stars, 54500
  // ms as 55 s and drops to 2; 64500 ms likewise falls to 1.
  const struct {
    double ms;
    int stars;
  } cases[] = {{30000, 3}, {54400, 3}, {54499, 3}, {54500, 2}, {64400, 2}, {64500, 1}, {200000, 1}};
  for (const auto& c : cases) EXPECT_EQ(game::running::starsForRace(c.ms), c.stars) << c.ms;
}

}  // namespace
