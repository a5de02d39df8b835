// The tween-chain library on the stepped clock: one table of every member (when the busy
// flag clears, with and without a delay, and the pose each leaves), then what is easy to get
// wrong: the guard, pop's own scales, random tilts, sizes read as a step starts, flags that
// clear early, the bottom anchor, the later-started move showing, second trips, keys, and
// chains cut short by their object or owner.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/display/image.h"
#include "engine/gfx/fill_effect.h"
#include "game/jigsaw/animations.h"
#include "game/jigsaw/chain_fields.h"

namespace {

namespace Animations = game::Animations;
using engine::Prop;

constexpr double kFrame = 0.5;  // every time in the tables is a multiple: steps end on a frame
constexpr double kX0 = 400, kY0 = 300, kW = 640, kH = 400;  // the bus; the screen is 1024 x 768

struct Pose {
  double x, y, xScale, yScale, rotation, anchorY;
  std::array<double, 8> corners;
  bool effect;
};

Pose poseOf(const engine::Image& o) {
  Pose p{o.x, o.y, o.xScale, o.yScale, o.rotation, o.anchorY, {}, o.effect != nullptr};
  for (int i = 0; i < 8; ++i) p.corners[i] = o.get(Prop(int(Prop::Corner1X) + i));
  return p;
}

void expectPose(const Pose& got, const Pose& want) {
  EXPECT_NEAR(got.x, want.x, 1e-9);
  EXPECT_NEAR(got.y, want.y, 1e-9);
  EXPECT_NEAR(got.xScale, want.xScale, 1e-9);
  EXPECT_NEAR(got.yScale, want.yScale, 1e-9);
  EXPECT_NEAR(got.rotation, want.rotation, 1e-9);
  EXPECT_EQ(got.anchorY, want.anchorY);
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(got.corners[i], want.corners[i], 1e-9) << "corner offset " << i;
  EXPECT_EQ(got.effect, want.effect);
}

const Pose kHome{kX0, kY0, 1, 1, 0, 0.5, {}, false};

struct AnimationsTest : ::testing::Test {
  engine::App app{{.steppedClock = true}};
  engine::Tweens& tw = app.service<engine::Tweens>();
  std::shared_ptr<engine::Image> bus = newBus();
  double now = 0;

  AnimationsTest() { engine::rng().seed(27); }

  std::shared_ptr<engine::Image> newBus() {
    auto b = engine::Image::construct(&app.stage(), engine::TexturePtr{}, kW, kH);
    b->x = kX0, b->y = kY0;
    return b;
  }
  void runTo(double ms) {
    while (now + kFrame <= ms + 1e-9) {
      now += kFrame;
      app.step(kFrame);
    }
  }
  void runFor(double ms) { runTo(now + ms); }
  // The ms from now until the flag clears (or -1 within the limit).
  double untilIdle(double limit = 20000) {
    const double begin = now;
    while (game::isShaking(*bus)) {
      if (now - begin > limit) return -1;
      runFor(kFrame);
    }
    return now - begin;
  }
  // Runs until no tween moves the bus any more.
  void toRest(double limit = 20000) {
    const double begin = now;
    while (tw.countOn(*bus) > 0 && now - begin < limit) runFor(kFrame);
  }
};

// Every member. `clears`: ms until the flag clears with no delay; `waits`: how many times a
// delay adds to that (and whether the bus stands still while the first wait runs);
// `anchored`: the chain leaves the anchor at the bottom edge.
struct Row {
  const char* key;
  double clears;
  int waits;
  bool anchored = false;
};

const Row kMembers[] = {
    {"pop", 300, 1},
    {"randomGroundShake", 300, 1},
    {"shake1", 1000, 1},
    {"shake2", 2925, 1},
    {"shake3", 1410, 1},
    {"shake4", 3960, 0},
    {"shake5", 600, 1},
    {"shake6", 2700, 1},
    {"shake7", 2100, 0},
    {"shake8", 5400, 0},
    {"shake9", 3200, 0},
    {"shake10", 7200, 0},
    {"shake11", 5000, 0},
    {"shake12", 4300, 0},
    {"shake13", 8400, 0},
    {"shake14", 4300, 0},
    {"shake15", 7200, 0},
    {"shake_no", 493.5, 1},
    {"panYes", 1650, 3},
    {"shake_correct", 1000, 1},
    {"shake_incorrect", 2925, 1},
    {"airplane1", 3800, 1},
    {"airplane2", 3800, 1},
    {"ambulance1", 4800, 1},
    {"ambulance2", 4800, 1},
    {"car1", 1000, 1},
    {"car2", 2100, 0},
    {"fire-engine1", 5900, 1},
    {"fire-engine2", 4800, 6},
    {"hot-air-balloon1", 7000, 2},
    {"hot-air-balloon2", 7500, 1},
    {"police1", 5300, 1},
    {"police2", 6000, 6},
    {"rocket1", 3800, 1},
    {"rocket2", 6000, 1},
    {"schoolbus1", 3000, 0, true},
    {"schoolbus2", 5000, 2},
    {"scooter1", 3500, 1},
    {"scooter2", 5500, 3},
    {"ship1", 6500, 1},
    {"ship2", 6000, 1},
    {"submarine1", 4000, 0},
    {"submarine2", 5000, 0},
    {"taxi1", 1000, 1},
    {"taxi2", 3500, 0},
    {"tractor1", 6000, 6},
    {"tractor2", 3000, 0, true},
    {"train1", 6000, 0},
    {"train2", 5000, 0, true},
    {"ufo1", 4000, 0},
    {"ufo2", 3500, 0},
};

TEST_F(AnimationsTest, EveryMemberClearsItsFlagOnTimeAndLeavesTheBusWhereItStood) {
  const auto keys = Animations::keys();
  ASSERT_EQ(keys.size(), std::size(kMembers));
  constexpr double kDelay = 120;
  for (size_t i = 0; i < keys.size(); ++i) {
    const Row& row = kMembers[i];
    SCOPED_TRACE(row.key);
    EXPECT_EQ(keys[i], row.key);  // the library's order is the table's
    Pose rest = kHome;
    if (row.anchored) rest.anchorY = 1, rest.y = kY0 + kH / 2;

    bus = newBus();
    ASSERT_TRUE(Animations::play(row.key, bus));
    EXPECT_TRUE(game::isShaking(*bus));
    EXPECT_EQ(untilIdle(), row.clears);
    toRest();
    expectPose(poseOf(*bus), rest);
    if (row.anchored) EXPECT_EQ(game::storedAnchorY(*bus), 0.5);
    bus->removeSelf();

    bus = newBus();
    Animations::play(row.key, bus, kDelay);
    runFor(kDelay - kFrame);
    const Pose waiting = poseOf(*bus);
    EXPECT_EQ(waiting.x == kX0 && waiting.y == kY0 && waiting.xScale == 1 && waiting.yScale == 1 &&
                  waiting.rotation == 0 && waiting.anchorY == 0.5 && waiting.corners == Pose{}.corners,
              row.waits > 0)
        << "whether the bus stands still while the delay runs";
    EXPECT_EQ(kDelay - kFrame + untilIdle(), row.clears + row.waits * kDelay);
    toRest();
    expectPose(poseOf(*bus), rest);
    bus->removeSelf();
  }
}

TEST_F(AnimationsTest, AGuardedMemberOnABusyObjectDoesNothingWhileTheTripsGoAhead) {
  const std::set<std::string> guarded{"pop",     "randomGroundShake", "shake1",  "shake2",  "shake3",  "shake4",
                                      "shake5",  "shake6",            "shake7",  "shake8",  "shake9",  "shake10",
                                      "shake11", "shake12",           "shake13", "shake14", "shake15", "shake_no",
                                      "panYes",  "shake_correct",     "shake_incorrect", "car1", "car2", "taxi1"};
  for (std::string_view key : Animations::keys()) {
    SCOPED_TRACE(std::string(key));
    bus = newBus();
    game::setShaking(*bus, true);
    Animations::play(key, bus, 0);
    runFor(50);
    EXPECT_EQ(tw.countOn(*bus) == 0, guarded.count(std::string(key)) == 1) << "queued";
    if (guarded.count(std::string(key))) expectPose(poseOf(*bus), kHome);
    EXPECT_TRUE(game::isShaking(*bus));
    bus->removeSelf();
  }
}

TEST_F(AnimationsTest, PopSwellsFromTheObjectsOwnScalesAndIsExactlyBackAfter300Ms) {
  bus->xScale = 0.5, bus->yScale = 0.8;
  Animations::pop(bus);
  runTo(150);
  EXPECT_DOUBLE_EQ(bus->xScale, 0.55);
  EXPECT_DOUBLE_EQ(bus->yScale, 0.88);
  Animations::pop(bus);  // busy: nothing at all
  Animations::randomGroundShake(bus, 0, 4);
  const size_t moving = tw.countOn(*bus);
  runTo(300);
  EXPECT_EQ(bus->xScale, 0.5);
  EXPECT_EQ(bus->yScale, 0.8);
  EXPECT_FALSE(game::isShaking(*bus));
  EXPECT_LE(moving, 1u);
  runTo(400);
  EXPECT_EQ(bus->xScale, 0.5);
  Animations::pop(bus);  // idle again: it pops
  runTo(550);
  EXPECT_DOUBLE_EQ(bus->xScale, 0.55);
}

TEST_F(AnimationsTest, RandomGroundShakeWithAnyIndexIsPop) {
  auto trace = [this](const std::function<void()>& call) {
    bus = newBus();
    bus->xScale = 0.7;
    call();
    std::vector<std::array<double, 3>> out;
    for (int f = 0; f < 1000; ++f) {
      runFor(kFrame);
      out.push_back({bus->xScale, bus->yScale, double(game::isShaking(*bus))});
    }
    return out;
  };
  const auto popped = trace([this] { Animations::pop(bus, 80); });
  for (int index : {0, 1, 7, -3}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(trace([this, index] { Animations::randomGroundShake(bus, 80, index); }), popped);
  }
}

TEST_F(AnimationsTest, Shake1TiltsByWholeDegreesFrom5To10AndEndsUprightAtFullSize) {
  std::set<double> seen;
  for (int round = 0; round < 8; ++round) {
    bus = newBus();
    bus->xScale = bus->yScale = 0.5;
    bus->rotation = 15;
    const double begin = now;
    Animations::play("shake1", bus);
    for (int tilt = 1; tilt <= 4; ++tilt) {
      runTo(begin + 200 * tilt);  // each tilt's step ends here, exactly on its target
      const double r = bus->rotation * (tilt % 2 ? 1 : -1);
      EXPECT_EQ(r, std::round(r));
      EXPECT_GE(r, 5);
      EXPECT_LE(r, 10);
      seen.insert(r);
    }
    runTo(begin + 1000);
    EXPECT_EQ(bus->rotation, 0);
    EXPECT_EQ(bus->xScale, 1);
    EXPECT_EQ(bus->yScale, 1);
  }
  EXPECT_GT(seen.size(), 3u);  // drawn afresh, not one number
  EXPECT_TRUE(seen.count(5) || seen.count(10)) << "both ends can come up";
}

// The guarded shakes come home upright and at full size wherever they turn or scale the
// bus, whatever its turn and size before; pop alone returns to the object's own scale.
TEST_F(AnimationsTest, GuardedShakesEndUprightAndFullSizeWhateverTheyStartedFrom) {
  const struct {
    const char* key;
    bool turns, scales;
  } cases[] = {
      {"shake1", true, true},   {"shake2", true, true},  {"shake3", true, false},  {"shake4", true, true},
      {"shake5", true, true},   {"shake6", true, true},  {"shake7", false, true},  {"shake8", true, false},
      {"shake9", true, true},   {"shake10", false, true}, {"shake11", false, false}, {"shake12", false, true},
      {"shake13", false, true}, {"shake14", false, true}, {"shake15", false, false}, {"shake_no", true, false},
      {"panYes", false, true},  {"pop", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    bus = newBus();
    bus->rotation = 12, bus->xScale = 0.6, bus->yScale = 0.7;
    Animations::play(c.key, bus);
    toRest();
    EXPECT_EQ(bus->rotation, c.turns ? 0 : 12);
    EXPECT_EQ(bus->xScale, c.scales ? 1 : 0.6);
    EXPECT_EQ(bus->yScale, c.scales ? 1 : 0.7);
    EXPECT_FALSE(game::isShaking(*bus));
    bus->removeSelf();
  }
}

// Sizes and the screen are read where the tables say: as the step starts.
TEST_F(AnimationsTest, SizesAndTheScreenAreReadAsTheStepsStart) {
  Animations::play("shake6", bus);
  runTo(1200);
  EXPECT_EQ(bus->y, -kH / 2);  // not relative to y0
  EXPECT_EQ(bus->rotation, 0);  // set in the completion of the spin
  bus->removeSelf();

  bus = newBus();
  const double begin = now;
  Animations::play("shake11", bus);
  runTo(begin + 2000);
  EXPECT_EQ(bus->y, 768);  // H, at once
  runTo(begin + 2990);
  EXPECT_EQ(bus->y, 768);  // waits its second
  runTo(begin + 5000);
  EXPECT_EQ(bus->y, kY0);
  bus->removeSelf();

  // shake13's landings: lower by the height lost since the call, h as each hop starts.
  bus = newBus();
  const double b13 = now;
  Animations::play("shake13", bus);
  runTo(b13 + 500);
  bus->setHeight(300);  // after the first hop started: its landing keeps the old h
  runTo(b13 + 1350);
  EXPECT_EQ(bus->y, kY0 + 40);
  runTo(b13 + 1800 + 1350);  // the second hop started with h 300
  EXPECT_EQ(bus->y, kY0 + (kH - 300) / 2 + 80);
}

TEST_F(AnimationsTest, Shake5SwellsOverItsSpinAndComesToRestAtFullSize) {
  Animations::play("shake5", bus);
  runTo(300);
  EXPECT_DOUBLE_EQ(bus->xScale, 1.3);  // the swell shows, not the spin's 1.02
  runTo(600);
  EXPECT_EQ(bus->rotation, 0);
  EXPECT_EQ(bus->xScale, 1);
  EXPECT_FALSE(game::isShaking(*bus));
}

// ship2, submarine1 and ufo1 clear the flag while the bus still moves: a pop then runs.
TEST_F(AnimationsTest, SomeTripsClearTheFlagBeforeTheBusComesToRest) {
  const struct {
    const char* key;
    double clears, rests;
  } cases[] = {{"ship2", 6000, 6300}, {"submarine1", 4000, 6000}, {"ufo1", 4000, 6000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    bus = newBus();
    const double begin = now;
    Animations::play(c.key, bus);
    runTo(begin + c.clears - kFrame);
    EXPECT_TRUE(game::isShaking(*bus));
    runTo(begin + c.clears);
    EXPECT_FALSE(game::isShaking(*bus));
    EXPECT_NE(bus->xScale, 1);  // still shrunk
    const size_t moving = tw.countOn(*bus);
    Animations::pop(bus);
    EXPECT_TRUE(game::isShaking(*bus));
    EXPECT_GT(tw.countOn(*bus), moving);
    runTo(begin + c.rests + 300);
    EXPECT_EQ(tw.countOn(*bus), 0u);
    bus->removeSelf();
  }
}

// schoolbus1, tractor2 and train2 anchor the bus at its bottom edge without a jump.
TEST_F(AnimationsTest, AnchoringAtTheBottomMovesNothingOnScreenAndKeepsTheOldAnchor) {
  for (const char* key : {"schoolbus1", "tractor2", "train2"}) {
    for (auto [rotation, yScale] : {std::pair{0.0, 1.0}, {10.0, 0.5}}) {
      SCOPED_TRACE(std::string(key) + " rotation " + std::to_string(rotation));
      bus = newBus();
      bus->rotation = rotation, bus->yScale = yScale;
      const engine::Rect before = bus->contentBounds();
      Animations::play(key, bus);
      const engine::Rect after = bus->contentBounds();
      EXPECT_NEAR(after.xMin, before.xMin, 1e-9);
      EXPECT_NEAR(after.yMin, before.yMin, 1e-9);
      EXPECT_NEAR(after.xMax, before.xMax, 1e-9);
      EXPECT_NEAR(after.yMax, before.yMax, 1e-9);
      EXPECT_EQ(bus->anchorY, 1);
      EXPECT_EQ(game::storedAnchorY(*bus), 0.5);
      if (rotation == 0) EXPECT_EQ(bus->y, kY0 + kH / 2);
      toRest();
      EXPECT_EQ(bus->anchorY, 1);
      bus->removeSelf();
    }
  }
}

// Mid-way, the trips do what they are for: corners bent, the blur on, the picture mirrored.
TEST_F(AnimationsTest, TripsBendCornersBlurAndMirrorOnTheirWay) {
  const struct {
    const char* key;
    double at;
    std::function<bool(const engine::Image&)> seen;
  } cases[] = {
      {"schoolbus2", 1500, [](const engine::Image& b) { return b.corner(1).y > 10 && b.corner(2).y < -10; }},
      {"schoolbus2", 2600, [](const engine::Image& b) { return b.corner(3).y < -50 && b.corner(4).y > 50; }},
      {"submarine2", 1800, [](const engine::Image& b) { return b.corner(1).x > 50 && b.corner(2).y < -10; }},
      {"submarine2", 2500, [](const engine::Image& b) { return b.xScale < 0; }},
      {"fire-engine1", 3500, [](const engine::Image& b) { return b.xScale < 0; }},
      {"ufo2", 1000,
       [](const engine::Image& b) {
         return b.effect && b.effect->kind == engine::EffectKind::VerticalBlur && b.get(Prop::Effect0) > 50 &&
                b.get(Prop::Effect1) > 120;
       }},
      {"ufo2", 3200, [](const engine::Image& b) { return b.effect && b.get(Prop::Effect0) < 40; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.at));
    bus = newBus();
    const double begin = now;
    Animations::play(c.key, bus);
    runTo(begin + c.at);
    EXPECT_TRUE(c.seen(*bus));
    bus->removeSelf();
  }
}

// In train2 the drive back is reached while the drive away still runs: from then on it
// drives x, from W, and the first drive's end does not pull the train back to -650.
TEST_F(AnimationsTest, Train2sSecondDriveTakesOverFromTheFirst) {
  Animations::play("train2", bus);
  runTo(2000);
  EXPECT_EQ(bus->x, 1024);
  runTo(3000);
  EXPECT_NEAR(bus->x, 1024 - (1024 - kX0) / 3, 1e-9);
  runTo(3000 + kFrame);
  EXPECT_GT(bus->x, kX0);
  runTo(5000);
  EXPECT_EQ(bus->x, kX0);
  EXPECT_FALSE(game::isShaking(*bus));
}

TEST_F(AnimationsTest, ASecondTripDuringOneTakesWhereTheBusStandsAsItsHome) {
  Animations::play("train1", bus);
  runTo(1500);
  const double there = bus->x;
  ASSERT_GT(there, kX0 + 10);
  Animations::play("train1", bus);
  toRest();
  EXPECT_EQ(bus->x, there);
  EXPECT_FALSE(game::isShaking(*bus));
}

TEST_F(AnimationsTest, AnimateToGlidesWithoutTouchingTheFlag) {
  for (bool busy : {false, true}) {
    SCOPED_TRACE(busy);
    bus = newBus();
    game::setShaking(*bus, busy);
    const double begin = now;
    Animations::animate_to(bus, 400, 99, 100, 120);
    runTo(begin + 250);
    EXPECT_EQ(bus->x, kX0);  // it waits 250 ms first
    EXPECT_EQ(game::isShaking(*bus), busy);
    runTo(begin + 650);
    EXPECT_EQ(bus->x, 100);
    EXPECT_EQ(bus->y, 120);
    EXPECT_EQ(game::isShaking(*bus), busy);
    bus->removeSelf();
  }
}

TEST_F(AnimationsTest, KeysAreFoundByTheirTextAndAnUnknownOneRunsNothing) {
  engine::LogCapture log;
  for (const char* key : {"fire-engine1", "hot-air-balloon2"}) {
    bus = newBus();
    EXPECT_TRUE(Animations::play(key, bus)) << key;
    EXPECT_GT(tw.countOn(*bus), 0u);
    bus->removeSelf();
  }
  EXPECT_TRUE(log.lines().empty());
  for (const char* key : {"fire_engine1", "fireengine1", "Fire-engine1", "shake16", "animate_to", ""}) {
    SCOPED_TRACE(key);
    bus = newBus();
    const size_t lines = log.lines().size();
    EXPECT_FALSE(Animations::play(key, bus));
    EXPECT_EQ(log.lines().size(), lines + 1);
    EXPECT_EQ(tw.countOn(*bus), 0u);
    EXPECT_FALSE(game::isShaking(*bus));
    bus->removeSelf();
  }
}

// Cut short by its object's removal or its owner's end, a chain runs nothing more and
// leaves the flag set.
TEST_F(AnimationsTest, AChainCutShortRunsNothingMoreAndLeavesTheFlagSet) {
  for (const char* key : {"shake2", "shake15", "train2", "ufo2", "hot-air-balloon1"}) {
    for (bool byRemoval : {true, false}) {
      SCOPED_TRACE(std::string(key) + (byRemoval ? " removed" : " owner ended"));
      bus = newBus();
      auto owner = std::make_unique<engine::Owner>();
      const double begin = now;
      Animations::play(key, bus, 0, owner->token());
      runTo(begin + 1600);
      if (byRemoval)
        bus->removeSelf();
      else
        owner.reset();
      const Pose cut = poseOf(*bus);
      runTo(begin + 12000);
      EXPECT_EQ(tw.countOn(*bus), 0u);
      EXPECT_TRUE(game::isShaking(*bus));
      const Pose later = poseOf(*bus);
      EXPECT_EQ(later.x, cut.x);
      EXPECT_EQ(later.y, cut.y);
      EXPECT_EQ(later.xScale, cut.xScale);
      EXPECT_EQ(later.effect, cut.effect);
      bus->removeSelf();
    }
  }
}

TEST_F(AnimationsTest, TheFlagGoesWithItsObject) {
  Animations::play("shake2", bus);
  runTo(500);
  EXPECT_EQ(game::objectsWithChainFields(), 1u);
  bus->removeSelf();
  bus.reset();
  runFor(kFrame);  // freed at the frame's end
  EXPECT_EQ(game::objectsWithChainFields(), 0u);
  bus = newBus();
  EXPECT_FALSE(game::isShaking(*bus));
}

}  // namespace
