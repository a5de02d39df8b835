// The race on the bare harness, through real touches on the lane buttons: the road's
// elements, the lanes and their edges, a hit and its dizzy spell, a star's burst, a lane
// press in mid-hop, the finish and the stars by time, a long pause, and clean.
#include <gtest/gtest.h>

#include "engine/anim/tweens.h"
#include "game/pony/running/running_assets.h"
#include "running_support.h"

namespace {

using game::running::ElementKind;
using game::running::RunningRoad;
using runningtest::playsOf;
using runningtest::Race;

// Runs whole or partial races from a fixed seed and steers them by pressing the lane buttons. Race
// builds the game; the tests then read the road for elements, lane and distance, and the pony for
// its state and height. A lane change takes time, so a wait of 500 follows a press before the next
// one can count. Sounds are counted against a figure taken beforehand, so what played earlier does
// not matter.
TEST(RunningRace, TheRoadHoldsFiveStarsAndTwentyOneObstaclesThenTheFinishLine) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    Race r(seed);
    const auto& road = *r.game->road();
    int stars = 0, obstacles = 0;
    for (const auto& [segment, e] : road.elements()) {
      if (segment <= 20 && e.kind == ElementKind::Star) ++stars;
      obstacles += e.kind == ElementKind::Obstacle;
      if (e.kind != ElementKind::Finish) {
        // Stars and obstacles stand in the middle of their segment, while the finish stands on a
        // whole number of lengths. Segment 1 at 1000 is 1.5 lengths, which makes a length about
        // 666.67, and 27 of those give the finish its 18000.
        EXPECT_DOUBLE_EQ(e.object->x.get(), RunningRoad::kSegmentLength * (segment + 0.5));
        EXPECT_DOUBLE_EQ(e.object->y.get(), road.elementY(e.lane));
      }
    }
    EXPECT_EQ(stars, 5);
    EXPECT_EQ(obstacles, 21);
    ASSERT_TRUE(road.elementOf(27));
    EXPECT_EQ(road.elementOf(27)->kind, ElementKind::Finish);
    EXPECT_DOUBLE_EQ(road.elementOf(27)->object->x.get(), 18000);
    EXPECT_DOUBLE_EQ(road.elementOf(1)->object->x.get(), 1000);
    for (int group = 0; group < 5; ++group) {
      int inGroup = 0;
      // Group 0 covers segments 1 to 4 and group 4 covers 17 to 20, the same range the star count
      // above is limited to.
      for (int s = 4 * group + 1; s <= 4 * group + 4; ++s) inGroup += road.elementOf(s)->kind == ElementKind::Star;
      EXPECT_EQ(inGroup, 1) << "group " << group + 1;
    }
  }
  // The element handed over is the one of segment ceil(distance / length).
  const struct {
    double distance;
    int segment;
  } at[] = {{0, 0}, {0.5, 1}, {666.6, 1}, {666.7, 2}, {17999, 27}};
  // The values sit close around the border at 666.67: 666.6 is still segment 1 and 666.7 is
  // already 2. At 17999 the segment is the finish's own, one short of the line itself.
  for (const auto& c : at) EXPECT_EQ(RunningRoad::segmentAt(c.distance), c.segment) << c.distance;
}

TEST(RunningRace, ElementLanesKeepTheirPlaceOnTheRoadAndMeetThePonysLanes) {
  // One aspect lies on each side of 1.5, so both lists of lanes are tried.
  for (double aspect : {1.3, 1.78}) {
    SCOPED_TRACE(aspect);
    Race r(4, aspect);
    const auto& road = *r.game->road();
    for (int lane = 1; lane <= 3; ++lane)
      EXPECT_LT(std::abs(road.elementY(lane) - road.ponyLaneY(lane)), game::running::RunningPony::kSameLane);
    // The other side of the same limit: an element must be at least kSameLane away from the pony's
    // next lane, or it would count as met by a pony passing beside it.
    for (int lane = 1; lane < 3; ++lane)
      EXPECT_GE(std::abs(road.elementY(lane) - road.ponyLaneY(lane + 1)), game::running::RunningPony::kSameLane);
  }
  // The listed lanes sit 60 lower on the screens below 1.5 they were laid out for.
  EXPECT_EQ(RunningRoad::kElementLanesTall[0] - RunningRoad::kElementLanesWide[0], 60);
}

TEST(RunningRace, TheButtonsMoveALaneAtATimeAndNotPastTheRoadsEdges) {
  Race r;
  const int moves = r.app.plays("move");
  r.press(true);  // up to lane 1
  EXPECT_EQ(r.game->road()->currentLane(), 1);
  r.press(true);  // in the air: nothing
  // The wait lets the hop end, so the next press tests the edge and not the air.
  r.h().advance(500);
  r.press(true);  // the edge: nothing, and no sound
  EXPECT_EQ(r.game->road()->currentLane(), 1);
  EXPECT_EQ(r.app.plays("move"), moves + 1);
  r.press(false);
  r.h().advance(500);
  r.press(false);
  r.h().advance(500);
  EXPECT_EQ(r.game->road()->currentLane(), 3);
  EXPECT_NEAR(r.game->pony()->y.get(), r.game->road()->ponyLaneY(3), 0.01);
  r.press(false);
  EXPECT_EQ(r.game->road()->currentLane(), 3);
  // One move up and two down make three. The press in the air and the two at the edges add no
  // sound.
  EXPECT_EQ(r.app.plays("move"), moves + 3);
}

TEST(RunningRace, AnObstacleInTheLaneMakesThePonyDizzyAndPushesItBack) {
  Race r(5);
  // The first obstacle, met in its lane.
  const game::running::RoadElement* first = nullptr;
  for (const auto& [s, e] : r.game->road()->elements())
    if (e.kind == ElementKind::Obstacle) {
      first = &e;
      break;
    }
  ASSERT_TRUE(first);
  // A press moves one lane, so a far lane takes several rounds, and the wait lets the pony land
  // before the next.
  while (r.game->road()->currentLane() != first->lane) {
    r.steerTo(first->lane);
    r.h().advance(500);
  }
  const int hits = playsOf(r.app, "Running/Sounds/hit.mp3");
  ASSERT_TRUE(r.h().advanceUntil([&] { return !r.game->pony()->canMove(); }, 60000));
  EXPECT_EQ(playsOf(r.app, "Running/Sounds/hit.mp3"), hits + 1);
  EXPECT_EQ(r.game->pony()->sprite()->sheetFrame(), 30) << "dizzy";
  const double at = r.game->road()->distance();
  // Both directions are pressed because in an outer lane one of them would do nothing anyway.
  r.press(true);
  r.press(false);
  EXPECT_EQ(r.game->road()->currentLane(), first->lane) << "no lane change while dizzy";
  // After 1000 the pony must still be standing; 300 later the spell must be over. This brackets
  // its length between the two.
  r.h().advance(1000);
  EXPECT_NEAR(r.game->road()->distance(), at, 0.01) << "stands still";
  // The road is drawn by sliding it left, so its x is the distance negated and must stand still as
  // well.
  EXPECT_NEAR(r.game->road()->road()->x.get(), -at, 0.01);
  r.h().advance(300);
  EXPECT_TRUE(r.game->pony()->canMove());
  EXPECT_EQ(r.game->pony()->sprite()->sequence(), "florest-run-1");
}

TEST(RunningRace, AStarGivesABurstThatHopsObstaclesAndALanePressInMidHopLeavesTheOldLane) {
  Race r(6);
  const game::running::RoadElement* star = nullptr;
  for (const auto& [s, e] : r.game->road()->elements())
    if (e.kind == ElementKind::Star) {
      star = &e;
      break;
    }
  ASSERT_TRUE(star);
  while (r.game->road()->currentLane() != star->lane) {
    r.steerTo(star->lane);
    r.h().advance(500);
  }
  ASSERT_TRUE(r.h().advanceUntil([&] { return r.game->pony()->inBurst(); }, 60000));
  // The star taken is hidden, and its element stays readable through the road.
  EXPECT_FALSE(star->object->isVisible.get());
  r.h().frames(2);
  EXPECT_NEAR(r.game->pony()->getSpeed(), 8, 3.01);
  // In a burst the trail drops a star every frame.
  const int trail = r.game->pony()->trailStars();
  r.h().frames(10);
  // Nine in ten frames allows for one frame at the edge of the count.
  EXPECT_GE(r.game->pony()->trailStars() - trail, 9);
  // The burst hops the next obstacle in the lane: no dizzy spell.
  r.game->pony()->jump();
  r.h().advance(100);
  // The press below proves something only if it falls in mid-hop, so the test stops here
  // otherwise.
  ASSERT_TRUE(r.game->pony()->isJumping());
  const int lane = r.game->road()->currentLane();
  // Lane 1 has no lane above it, so there the press goes down. Unlike the hop of a lane change,
  // during which a press does nothing, a hop begun by jump() lets the lane change.
  r.press(lane == 1 ? false : true);
  r.h().advance(1000);
  const int now = r.game->road()->currentLane();
  EXPECT_NE(now, lane);
  EXPECT_NEAR(r.game->pony()->y.get(), r.game->road()->ponyLaneY(now), 0.01) << "drawn in the lane it moved to";
  EXPECT_TRUE(r.game->pony()->canMove());
}

TEST(RunningRace, TheFinishGivesStarsByTimeAndALongPauseChangesNothing) {
  for (bool pauses : {false, true}) {
    SCOPED_TRACE(pauses);
    Race r(7);
    const int finishes = playsOf(r.app, "Running/Sounds/finish.mp3");
    if (pauses) {
      r.h().advance(3000);
      r.game->pause();
      const long steps = r.game->steps();
      const double distance = r.game->road()->distance();
      r.h().advance(20000);
      // Steps and distance are compared exactly: over the long pause not one step may run.
      EXPECT_EQ(r.game->steps(), steps);
      EXPECT_EQ(r.game->road()->distance(), distance);
      r.game->resume();
    }
    ASSERT_TRUE(r.raceToFinish());
    EXPECT_EQ(playsOf(r.app, "Running/Sounds/finish.mp3"), finishes + 1);
    const int lane = r.game->road()->currentLane();
    // Past the finish the buttons must have no effect. The direction is chosen so that the press
    // would otherwise lead to a real lane.
    r.press(lane == 1 ? false : true);
    r.h().advance(500);
    EXPECT_NEAR(r.game->pony()->y.get(), r.game->road()->ponyLaneY(2), 0.01) << "stays in the middle lane";
    // raceMs stays negative until the time is fixed, which makes zero or more the sign that it is
    // there.
    ASSERT_TRUE(r.h().advanceUntil([&] { return r.game->raceMs() >= 0; }, 3000));
    EXPECT_EQ(r.game->pony()->sprite()->sheetFrame(), 29) << "standing";
    const double raceMs = r.game->raceMs();
    EXPECT_TRUE(r.h().advanceUntil([&] { return r.game->pony()->getSpeed() == 0; }, 1000)) << "coasts to a stop";
    EXPECT_GT(raceMs, 30000);
    EXPECT_LT(raceMs, 80000);
    ASSERT_TRUE(r.h().advanceUntil([&] { return r.ends > 0; }, 8000));
    // The expected stars come from the same function and time, so this checks that the result is
    // passed on, not where the limits between stars lie.
    EXPECT_EQ(r.stars, game::running::starsForRace(raceMs));
  }
}

TEST(RunningRace, CleanStopsTheRaceAndTheFinaleForGood) {
  Race r(8);
  r.h().advance(2000);
  r.game->clean();
  const double distance = r.game->road()->distance();
  const size_t children = r.game->road()->road()->numChildren();
  r.h().advance(5000);
  EXPECT_EQ(r.game->road()->distance(), distance);
  // Children may still go after clean, but none may be added.
  EXPECT_LE(r.game->road()->road()->numChildren(), children);
  EXPECT_EQ(engine::tweens().countTagged(game::running::kTag), 0u);
  // No end may be reported late, or a race that was left would still open its result.
  EXPECT_EQ(r.ends, 0);
}

}  // namespace
