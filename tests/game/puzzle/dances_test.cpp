// The celebration dances: steps at their times, sounds, the guard and the resting end.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "game/puzzle/dances.h"

namespace {

using game::Dance;

// Milliseconds per step of the app's clock, and so the finest time any callback below can be
// stamped with.
constexpr double kFrame = 10;
constexpr double kLeadIn = 2000;

// A box of 100 by 100 centred on its own origin.
struct Face : engine::DisplayObject {
  engine::Rect selfBounds() const override { return {-50, -50, 50, 50}; }
};

// Runs dances on a face whose resting place and scale are known, and records sounds and endings.
// The fixture keeps its own time beside the app's stepped clock; the two agree only as long as the
// app is stepped through runTo.
struct DancesTest : ::testing::Test {
  engine::App app{{.steppedClock = true}};
  std::shared_ptr<game::DancingFace> face = std::make_shared<game::DancingFace>();
  std::vector<std::pair<double, std::string>> sounds;
  double now = 0;
  int finished = 0;
  double finishedAt = -1;

  DancesTest() {
    face->face = engine::makeIn<Face>(&app.stage());
    face->ox = 400;
    face->oy = 300;
    face->os = 0.425;
    // The face starts exactly in its resting pose, the one the tests expect it back in after a
    // dance.
    face->face->x = face->ox;
    face->face->y = face->oy;
    face->face->xScale = face->face->yScale = face->os;
  }
  bool start(Dance dance) {
    return game::startDance(app.service<engine::Tweens>(), face, dance, kLeadIn,
                            {.playEffect = [this](std::string_view name) { sounds.push_back({now, std::string(name)}); },
                             .onAnimationFinished = [this] {
                               ++finished;
                               finishedAt = now;
                             }});
  }
  // Takes a time since the fixture was made, not a duration, and does nothing if that time has
  // passed. The clock moves before the step, so callbacks are stamped with the end of their frame.
  // The small tolerance keeps rounding from dropping the last frame.
  void runTo(double ms) {
    while (now + kFrame <= ms + 1e-9) {
      now += kFrame;
      app.step(kFrame);
    }
  }
  const engine::DisplayObject& f() const { return *face->face; }
};

// The dances run one after another on the same face, so a pose or flag left behind by one would
// spoil the next. The squeeze, for example, must report its end 2000 + 1500 = 3500 ms after its
// start, give or take 60.
TEST_F(DancesTest, EachDanceEndsAfterItsLengthBackAtRest) {
  const struct {
    Dance dance;
    double length;
  } cases[] = {{Dance::Squeeze, 1500}, {Dance::Spin, 3500}, {Dance::StretchJump, 2800}, {Dance::Dance, 4500}, {Dance::Hop, 3600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.dance));
    EXPECT_EQ(game::danceLength(c.dance), c.length);
    const double begin = now;
    finished = 0;
    ASSERT_TRUE(start(c.dance));
    runTo(begin + kLeadIn + c.length + 200);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(finishedAt - begin, kLeadIn + c.length, 6 * kFrame);  // a frame per chained step at most
    EXPECT_FALSE(face->isAnimating);
    EXPECT_DOUBLE_EQ(f().x, face->ox);
    EXPECT_DOUBLE_EQ(f().y, face->oy);
    EXPECT_DOUBLE_EQ(f().rotation, 0);
    EXPECT_DOUBLE_EQ(f().xScale, face->os);  // not left mirrored
    EXPECT_DOUBLE_EQ(f().yScale, face->os);
  }
}

// Targets are absolute and follow from the rest at 400, 300: the sideways dance reaches 150 and
// 650, 250 to either side. A negative xScale means the face is mirrored. Probes must be listed in
// rising time, as the clock cannot go back.
TEST_F(DancesTest, StepsReachTheirTargetsAtTheirTimes) {
  struct Probe {
    double at;  // after the lead-in, just past the step's end
    double x, y, rotation, xScale, yScale;  // NAN: not checked
  };
  const double os = 0.425;
  // Probes stand 30 ms before a step's end: out-expo is within 0.2 % of its target then.
  const struct {
    Dance dance;
    std::vector<Probe> probes;
  } cases[] = {
      {Dance::Squeeze, {{470, NAN, NAN, -20, 0.8 * os, 0.9 * os}, {970, NAN, NAN, 20, 0.9 * os, 0.8 * os}}},
      {Dance::Spin, {{470, NAN, NAN, -20, NAN, NAN}, {1970, NAN, NAN, 360, NAN, NAN}, {2100, NAN, NAN, NAN, NAN, NAN},
                     {2970, NAN, NAN, 20, NAN, NAN}}},
      {Dance::StretchJump, {{1370, NAN, 450, 30, NAN, 1.15 * os}, {2070, NAN, 450, -30, 1.1 * os, 0.9 * os}}},
      {Dance::Dance, {{1470, 150, NAN, NAN, os, NAN}, {2000, NAN, NAN, NAN, -os, NAN}, {3970, 650, NAN, NAN, -os, NAN},
                      {4200, NAN, NAN, NAN, os, NAN}}},
      {Dance::Hop, {{370, 350, 200, NAN, NAN, 1.1 * os}, {570, 300, 450, NAN, NAN, 0.8 * os},
                    {1770, 600, 400, NAN, NAN, 0.8 * os}, {2970, 400, 300, NAN, NAN, 0.8 * os}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.dance));
    const double begin = now;
    ASSERT_TRUE(start(c.dance));
    for (const Probe& p : c.probes) {
      SCOPED_TRACE(p.at);
      runTo(begin + kLeadIn + p.at);
      auto check = [](double want, double got, const char* what) {
        if (!std::isnan(want)) {
          // The tolerance is 2 % of the target, but never less than 0.02, so that small scales are
          // not held too tightly: 650 may be off by 13, a scale of 0.425 by 0.02.
          EXPECT_NEAR(got, want, 0.02 * std::max(1.0, std::abs(want))) << what;
        }
      };
      check(p.x, f().x, "x");
      check(p.y, f().y, "y");
      check(p.rotation, f().rotation, "rotation");
      check(p.xScale, f().xScale, "xScale");
      check(p.yScale, f().yScale, "yScale");
    }
    // The longest dance takes 4500 ms, so this one is over before the next is asked for; a start
    // during a dance would be refused.
    runTo(begin + kLeadIn + 5000);
  }
}

TEST_F(DancesTest, SoundsPlayAsTheirStepsStart) {
  ASSERT_TRUE(start(Dance::StretchJump));
  runTo(kLeadIn + 3000);
  std::vector<std::string> names;
  for (auto& [at, name] : sounds) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"move", "jump", "hello", "jump", "jump"}));
  EXPECT_NEAR(sounds[0].first, kLeadIn, 2 * kFrame);
  // Allows more than the first sound does, because each chained step before it may begin a frame
  // late.
  EXPECT_NEAR(sounds[2].first, kLeadIn + 1400, 4 * kFrame);
  // Exact equality holds because both sounds are stamped in the same frame.
  EXPECT_DOUBLE_EQ(sounds[2].first, sounds[3].first);  // "hello" and "jump" together
}

TEST_F(DancesTest, ADanceAskedForDuringAnotherDoesNothing) {
  ASSERT_TRUE(start(Dance::Squeeze));
  runTo(kLeadIn + 200);
  EXPECT_FALSE(start(Dance::Spin));
  // Had the spin been accepted, it would have ended by 200 + 2000 + 3500 = 5700 ms after the
  // lead-in, so its end would be counted here.
  runTo(kLeadIn + 6000);
  EXPECT_EQ(finished, 1);
  EXPECT_DOUBLE_EQ(f().rotation, 0);
}

TEST_F(DancesTest, LeavingTheScreenCancelsTheDanceWithoutItsEvent) {
  engine::Owner screen;
  ASSERT_TRUE(game::startDance(app.service<engine::Tweens>(), face, Dance::Hop, kLeadIn,
                               {.onAnimationFinished = [this] { ++finished; }, .owner = screen.token()}));
  runTo(kLeadIn + 500);
  // The dance's tweens carry the screen's token, so this one call ends them. The hop would
  // otherwise finish 3600 ms after the lead-in, well inside the run that follows.
  app.service<engine::Tweens>().cancelOwnedBy(screen.token());
  runTo(kLeadIn + 6000);
  EXPECT_EQ(finished, 0);
}

// Six entries for five dances: an even pick from the list gives the squeeze two chances in six and
// the others one each.
TEST(Dances, TheSqueezeIsInTheDrawListTwice) {
  std::map<Dance, int> counts;
  for (Dance d : game::celebrations()) ++counts[d];
  EXPECT_EQ(game::celebrations().size(), 6u);
  EXPECT_EQ(counts[Dance::Squeeze], 2);
  for (Dance d : {Dance::Spin, Dance::StretchJump, Dance::Dance, Dance::Hop}) EXPECT_EQ(counts[d], 1);
}

}  // namespace
