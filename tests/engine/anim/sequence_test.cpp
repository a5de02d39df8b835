// Sequences: steps in order with their delays, set values, relative and worked-out targets,
// tracks alongside, steps that only hold their time, the later-started of two moves on one
// property showing, corner offsets and effect parameters, one completion, and the end of a
// sequence with its owner, its object, a cancel or its tag, with nothing of it running after.
#include "engine/anim/sequence.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/image.h"
#include "engine/gfx/fill_effect.h"

using namespace engine;

namespace {

// Ten milliseconds divides the step times and delays used here, so a step's start, halfway point
// and end each fall exactly on a frame.
constexpr double kFrame = 10;

struct Box : DisplayObject {
  Rect selfBounds() const override { return {0, 0, 10, 10}; }
};

// Members are built in the order written: tw is a reference into app and box goes on its stage, so
// app must stay first.
struct SequenceTest : ::testing::Test {
  App app{{.steppedClock = true}};
  Tweens& tw = app.service<Tweens>();
  std::shared_ptr<Box> box = makeIn<Box>(&app.stage());
  // Kept by hand beside the app's own clock and moved by runTo alone, so a test that called
  // app.step directly would put wrong times into events.
  double now = 0;
  std::vector<std::pair<std::string, double>> events;  // what ran, at which ms

  // Runs whole frames up to ms and never past it: runTo(145) stops at 140. It can't go back, so a
  // time already reached does nothing. The small tolerance keeps rounding in the sum from dropping
  // the last frame.
  void runTo(double ms) {
    while (now + kFrame <= ms + 1e-9) {
      // Moved on before the step, so callbacks inside the frame note the time the frame ends at. A
      // callback noted at 0 therefore ran inside playSequence, before any frame.
      now += kFrame;
      app.step(kFrame);
    }
  }
  // The text is copied into the callback, but the fixture is held by pointer, so the callback must
  // not outlive the test.
  std::function<void(DisplayObject&)> note(std::string what) {
    return [this, what](DisplayObject&) { events.push_back({what, now}); };
  }
  // Three moves of x, the second after a delay, the third relative.
  Sequence threeMoves() {
    // Timeline: a moves from 0 to 100 ms, b waits until 150 and moves until 250, c moves until
    // 350. x goes 0, 100, 200 and ends at 150. The tests below rely on these numbers.
    return {.steps = {{.to = {{Prop::X, 100}}, .time = 100, .onStart = note("a"), .onComplete = note("a done")},
                      {.to = {{Prop::X, 200}}, .time = 100, .delay = 50, .onStart = note("b"), .onComplete = note("b done")},
                      {.by = {{Prop::X, -50}}, .time = 100, .onStart = note("c"), .onComplete = note("c done")}},
            .onComplete = note("done")};
  }
};

using Events = std::vector<std::pair<std::string, double>>;

TEST_F(SequenceTest, StepsFollowEachOtherWithTheirDelays) {
  auto run = playSequence(tw, box, threeMoves());
  EXPECT_TRUE(run.running());
  runTo(140);
  EXPECT_EQ(box->x, 100);  // the second step still waits its delay
  runTo(200);
  // The delay ended at 150, so 50 of the 100 ms have passed: 100 + (200 - 100) / 2 = 150.
  EXPECT_DOUBLE_EQ(box->x, 150);  // halfway, from where the first step left it
  runTo(300);
  EXPECT_DOUBLE_EQ(box->x, 175);  // 50 back from 200, halfway
  runTo(500);
  EXPECT_EQ(box->x, 150);
  // b is noted at 100, not 150: onStart runs as the step is reached, before its delay. The end of
  // one step and the start of the next share a frame, and the last step's onComplete comes before
  // the sequence's.
  EXPECT_EQ(events, (Events{{"a", 0},
                            {"a done", 100},
                            {"b", 100},
                            {"b done", 250},
                            {"c", 250},
                            {"c done", 350},
                            {"done", 350}}));
  EXPECT_FALSE(run.running());
  EXPECT_EQ(tw.count(), 0u);
  // Worked out from the steps without playing them: 100 + (50 + 100) + 100.
  EXPECT_EQ(sequenceLength(threeMoves().steps), 350);
}

// The three steps show the order inside one frame: at 100 ms the elastic move lands, the step
// without time sets the rotation and completes, and only then is the third step asked for its
// targets.
TEST_F(SequenceTest, SetValuesAndTargetsWorkedOutFromThePoseTheStepBeforeLeft) {
  std::optional<double> seenX;
  double rotatedAt = -1;
  playSequence(tw, box,
               {.steps = {{.to = {{Prop::X, 40}}, .time = 100, .transition = "outElastic", .set = {{Prop::Y, 5}}},
                          // No time, no delay: passes at once, in the completion of the step before.
                          {.set = {{Prop::Rotation, 90}}, .onComplete = [&](DisplayObject&) { rotatedAt = now; }},
                          {.targets =
                               [&](const DisplayObject& o) {
                                 // Noted at the moment the targets are asked for. Asked any
                                 // earlier, x would be 0 or a mid-way elastic value, and the
                                 // doubled target would not be 80.
                                 seenX = o.x;
                                 return std::vector<PropTarget>{{Prop::X, o.x * 2}};
                               },
                           .time = 100}}});
  EXPECT_EQ(box->y, 5);  // set as the first step is reached, before any frame
  EXPECT_EQ(box->rotation, 0);
  runTo(100);
  EXPECT_EQ(box->rotation, 90);
  EXPECT_EQ(rotatedAt, 100);
  ASSERT_TRUE(seenX);
  EXPECT_EQ(*seenX, 40);  // exactly where the elastic move landed
  runTo(300);
  EXPECT_EQ(box->x, 80);
}

// The step's own move ends at 100 ms, while the track alongside needs 150 + 150 = 300 ms.
// onComplete follows the first, running() the longer of the two, so a completed sequence may still
// be moving its object.
TEST_F(SequenceTest, CompletesOnceAsItsOwnTrackEndsWhileTracksAlongsideRunOn) {
  int completed = 0;
  auto run = playSequence(
      tw, box,
      {.steps = {{.to = {{Prop::X, 100}},
                  .time = 100,
                  .alongside = {{{.to = {{Prop::Y, 50}}, .time = 150}, {.to = {{Prop::Y, 0}}, .time = 150}}}}},
       .onComplete = [&](DisplayObject&) { ++completed; }});
  runTo(100);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(box->x, 100);
  EXPECT_TRUE(run.running());  // the track alongside still runs
  runTo(150);
  EXPECT_EQ(box->y, 50);
  runTo(400);
  EXPECT_EQ(box->y, 0);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(run.running());
}

// The middle step has no targets, yet keeps the third from starting until 100 + 200 = 300 ms. At
// 350 x is then halfway from 10 back to 0.
TEST_F(SequenceTest, AStepThatMovesNothingHoldsItsTime) {
  playSequence(tw, box,
               {.steps = {{.to = {{Prop::X, 10}}, .time = 100},
                          {.time = 200, .onStart = note("hold")},
                          {.to = {{Prop::X, 0}}, .time = 100}},
                .onComplete = note("done")});
  runTo(250);
  EXPECT_EQ(box->x, 10);
  runTo(350);
  EXPECT_DOUBLE_EQ(box->x, 5);
  runTo(500);
  EXPECT_EQ(events, (Events{{"hold", 100}, {"done", 400}}));
}

// Where two moves drive x at once, the one that started moving later shows, from where x
// then stands, and the other no longer lands on x as it ends.
TEST_F(SequenceTest, TheMoveThatStartedLaterShowsWhereTwoDriveOneProperty) {
  const struct {
    const char* how;
    Sequence plan;
    // Times count from the start of the case and must rise, since runTo can't go back.
    std::vector<std::pair<double, double>> xAt;  // ms, x
  } cases[] = {
      {"a move reached mid-way through another, from a value set as it is reached",
       {.steps = {{.to = {{Prop::X, 300}},
                   .time = 300,
                   .alongside = {{{.to = {{Prop::Y, 1}}, .time = 100},
                                  {.to = {{Prop::X, 0}}, .time = 300, .set = {{Prop::X, -60}}}}}}}},
       {{100, -60}, {250, -30}, {300, -20}, {400, 0}, {500, 0}}},
      {"a track alongside starting with its step",
       {.steps = {{.to = {{Prop::X, 100}}, .time = 200, .alongside = {{{.to = {{Prop::X, -100}}, .time = 200}}}}}},
       {{100, -50}, {200, -100}, {300, -100}}},
      {"tracks alongside delayed, the one made first starting later",
       {.steps = {{.alongside = {{{.to = {{Prop::X, 100}}, .time = 100, .delay = 150}},
                                 {{.to = {{Prop::X, -100}}, .time = 200, .delay = 50}}}}}},
       {{100, -25}, {150, -45}, {200, 27.5}, {250, 100}, {300, 100}}},  // -45: x as the frame before left it
  };
  // The cases share one box and one clock. The last time in each lies past the end of its plan, so
  // no move is left running to disturb the next case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    box->x = box->y = 0;
    const double begin = now;
    playSequence(tw, box, c.plan);
    // First case: the late move is reached at 100 ms, sets x to -60 and takes 300 ms to reach 0,
    // so 250 gives -30 and 300 gives -20. The first move also ends at 300 and must not throw x to
    // its own target of 300.
    for (auto [ms, x] : c.xAt) {
      runTo(begin + ms);
      EXPECT_NEAR(box->x, x, 1e-9) << "at " << ms;
    }
  }
}

// onStart puts the effect on before the start values are read, so the parameters run from 40 to 60
// and from 80 to 140, giving 50 and 110 halfway. Read earlier, there would be no effect to take
// them from.
TEST_F(SequenceTest, DrivesCornerOffsetsAndTheParametersOfAnEffectPutOnAsTheStepIsReached) {
  auto image = Image::construct(&app.stage(), TexturePtr{}, 40, 20);
  playSequence(tw, image,
               {.steps = {{.to = {{Prop::Effect0, 60}, {Prop::Effect1, 140}},
                           .time = 100,
                           .onStart = [](DisplayObject& o) {
                             o.effect = std::make_shared<FillEffect>(FillEffect::verticalBlur(40, 80));
                           },
                           .alongside = {{{.to = {{Prop::Corner1Y, 50}, {Prop::Corner3X, -20}}, .time = 100}}},
                           .onComplete = [](DisplayObject& o) { o.effect = nullptr; }}}});
  runTo(50);
  ASSERT_TRUE(image->effect);
  EXPECT_EQ(image->effect->kind, EffectKind::VerticalBlur);
  EXPECT_DOUBLE_EQ(image->get(Prop::Effect0), 50);
  EXPECT_DOUBLE_EQ(image->get(Prop::Effect1), 110);
  EXPECT_DOUBLE_EQ(image->corner(1).y, 25);
  runTo(100);
  // Taken off by the step's onComplete, in the frame the corner moves also end. The corner offsets
  // belong to the image and stay.
  EXPECT_FALSE(image->effect);
  EXPECT_EQ(image->corner(1).y, 50);
  EXPECT_EQ(image->corner(3).x, -20);
}

TEST_F(SequenceTest, EndsMidWayWithItsOwnerObjectCancelOrTagAndNothingRunsAfter) {
  const struct {
    const char* how;
    // The owner comes as a reference to the pointer, so a case that deletes it can also null it
    // and the delete at the end of the loop then does nothing.
    std::function<void(SequenceTest&, Owner*&, SequenceHandle&)> end;
    bool objectStays;
  } cases[] = {
      {"owner ends", [](SequenceTest&, Owner*& owner, SequenceHandle&) { delete std::exchange(owner, nullptr); }, true},
      {"owner ends its show", [](SequenceTest&, Owner*& owner, SequenceHandle&) { owner->endOwnership(); }, true},
      {"object removed", [](SequenceTest& t, Owner*&, SequenceHandle&) { t.box->removeSelf(); }, false},
      {"cancelled", [](SequenceTest&, Owner*&, SequenceHandle& run) { run.cancel(); }, true},
      {"tag cancelled", [](SequenceTest& t, Owner*&, SequenceHandle&) { t.tw.cancelTag("dance"); }, true},
      {"owner's tweens cancelled",
       [](SequenceTest& t, Owner*& owner, SequenceHandle&) { t.tw.cancelOwnedBy(owner->token()); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    // A new box for each case, since one of them removes it from the stage.
    box = makeIn<Box>(&app.stage());
    events.clear();
    Owner* owner = new Owner;
    Sequence plan = threeMoves();
    plan.owner = owner->token();
    plan.tag = "dance";
    const double begin = now;
    auto run = playSequence(tw, box, plan);
    // By now a, a done and b are noted and x is 150. The run to 1000 ms goes well past the plan's
    // 350, so a step that survived the ending would show up.
    runTo(begin + 200);  // the second step is halfway
    c.end(*this, owner, run);
    const double x = box->x;
    const size_t ran = events.size();
    runTo(begin + 1000);
    EXPECT_EQ(events.size(), ran);
    EXPECT_FALSE(run.running());
    if (c.objectStays) {
      EXPECT_EQ(box->x, x);
    }
    // Stopped tweens must be gone from the service, not just silent.
    EXPECT_EQ(tw.count(), 0u);
    delete owner;
  }
}

// Neither step has a time or delay, so the whole sequence could pass inside the playSequence call
// with no frame between. The owner's end in the first onStart must still hold back that step's
// onComplete, the second step's set and onStart, and the sequence's onComplete.
TEST_F(SequenceTest, AnOwnerEndedByAStepStopsTheStepsThatPassAtOnce) {
  Owner owner;
  int after = 0;
  auto count = [&](DisplayObject&) { ++after; };
  playSequence(tw, box,
               {.steps = {{.onStart = [&](DisplayObject&) { owner.endOwnership(); }, .onComplete = count},
                          {.set = {{Prop::X, 9}}, .onStart = count}},
                .onComplete = count,
                .owner = owner.token()});
  runTo(100);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(box->x, 0);
}

TEST_F(SequenceTest, PausedByItsHandleOrItsTagNotCountingThePause) {
  const struct {
    const char* how;
    std::function<void(Tweens&, SequenceHandle&)> pause, resume;
  } cases[] = {
      {"handle", [](Tweens&, SequenceHandle& run) { run.pause(); }, [](Tweens&, SequenceHandle& run) { run.resume(); }},
      {"tag", [](Tweens& tw, SequenceHandle&) { tw.pauseTag("jumping"); },
       [](Tweens& tw, SequenceHandle&) { tw.resumeTag("jumping"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    box->x = 0;
    events.clear();
    Sequence plan = threeMoves();
    plan.tag = "jumping";
    const double begin = now;
    auto run = playSequence(tw, box, plan);
    // 20 of the delay's 50 ms are used up. The pause lasts 500 ms, so the remaining 30 ms run
    // after 620 and the end moves from 350 to 850.
    runTo(begin + 120);  // within the second step's delay
    c.pause(tw, run);
    runTo(begin + 620);
    EXPECT_EQ(box->x, 100);
    EXPECT_TRUE(run.running());
    c.resume(tw, run);
    runTo(begin + 1000);
    // Two events for each of the three steps and one for the sequence: the pause neither lost nor
    // repeated a callback.
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events.back(), (std::pair<std::string, double>{"done", begin + 350 + 500}));
  }
}

TEST_F(SequenceTest, NothingRunsForAMissingOrRemovedObject) {
  LogCapture log;
  int ran = 0;
  // A step without time would call onStart within playSequence, so ran can be checked without
  // stepping a frame.
  Sequence plan{.steps = {{.onStart = [&](DisplayObject&) { ++ran; }}}};
  EXPECT_FALSE(playSequence(tw, nullptr, plan).running());
  box->removeSelf();
  EXPECT_FALSE(playSequence(tw, box, plan).running());
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
