// The real-time loop runs frames only while something is due, and otherwise sleeps until
// an event comes or the earliest due time: the services tell it what is due when.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <thread>

#include "engine/anim/frame_listeners.h"
#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/display/shapes.h"
#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_manager.h"

using namespace engine;

namespace {

TEST(DueTimes, EachServiceTellsWhenItsEarliestWorkIsDue) {
  App app({.headless = true, .steppedClock = true});
  Owner owner;
  auto box = RectShape::construct(&app.stage(), 0, 0, 10, 10);
  app.step(100);
  EXPECT_EQ(app.nextDue(), App::kNever);

  TimerId t = timers().after(500, [] {}, owner.token());
  EXPECT_NEAR(app.nextDue(), 600, 1e-3);
  timers().pause(t);
  EXPECT_EQ(app.nextDue(), App::kNever);
  timers().cancel(t);

  TweenId tween = tweens().to(box, {.props = {{Prop::X, 10}}, .time = 100, .delay = 250});
  EXPECT_NEAR(app.nextDue(), 350, 1e-3);
  app.step(300);
  EXPECT_DOUBLE_EQ(app.nextDue(), app.clock().now());  // moving: every frame
  tweens().pause(tween);
  EXPECT_EQ(app.nextDue(), App::kNever);
  tweens().cancel(tween);

  FrameListenerId l = frameListeners().add([](const FrameTick&) {}, owner.token());
  EXPECT_DOUBLE_EQ(app.nextDue(), app.clock().now());
  frameListeners().remove(l);
  app.step(16);
  EXPECT_EQ(app.nextDue(), App::kNever);

  Physics& physics = app.service<Physics>();
  physics.addBody(box);
  EXPECT_EQ(app.nextDue(), App::kNever);  // a world not started moves nothing
  physics.start();
  EXPECT_DOUBLE_EQ(app.nextDue(), app.clock().now());
  physics.pause();

  app.service<Input>().injectKey("back", KeyPhase::Down);
  EXPECT_DOUBLE_EQ(app.nextDue(), app.clock().now());
  app.step(16);
  EXPECT_EQ(app.nextDue(), App::kNever);
}

struct LoopTest : ::testing::Test {
  App app{{.windowWidth = 64, .windowHeight = 64, .headless = true}};
  Screen& screen = app.service<Screen>();
  Input& input = app.service<Input>();
  uint64_t frames() { return app.clock().frameCount(); }
  void SetUp() override { ASSERT_TRUE(screen.ready()); }
};

TEST_F(LoopTest, WithOnlyATimerWaitingItSleepsUntilTheTimerIsDue) {
  // A frame to show the first picture, one after it, then one when the timer fires: a
  // spinning loop would have run about 30 in the half second.
  later(500, [&] { app.requestQuit(); });
  app.run();
  EXPECT_GE(app.clock().now(), 500);
  EXPECT_LE(frames(), 5u) << frames();
}

TEST_F(LoopTest, AnEventWakesItFromASleepWithNothingDue) {
  input.addKeyListener(
      [&](KeyEvent& e) {
        if (e.keyName == "back") app.requestQuit();
        return true;
      },
      screen.token());
  std::thread presser([] {
    SDL_Delay(300);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
  });
  app.run();
  presser.join();
  EXPECT_GE(app.clock().now(), 250);
  EXPECT_LE(frames(), 5u);
}

TEST_F(LoopTest, AWakeFromAnotherThreadRunsAFrame) {
  std::atomic<bool> woken = false;
  app.addPhaseHook(Phase::Timers, [&] {
    if (woken) app.requestQuit();
  });
  std::thread waker([&] {
    SDL_Delay(200);
    woken = true;
    App::wake();
  });
  app.run();
  waker.join();
  EXPECT_LE(frames(), 5u);
}

TEST_F(LoopTest, RunsAgainAfterAQuit) {
  for (int i = 1; i <= 2; ++i) {
    later(50, [&] { app.requestQuit(i); });
    EXPECT_EQ(app.run(), i);
    EXPECT_FALSE(app.quitRequested());
  }
}

TEST_F(LoopTest, WhileSomethingMovesFramesRunAtTheFrameRate) {
  auto box = RectShape::construct(&app.stage(), 0, 0, 10, 10);
  tweens().to(box, {.props = {{Prop::X, 50}}, .time = 400, .onComplete = [&](DisplayObject&) { app.requestQuit(); }});
  app.run();
  EXPECT_GE(frames(), 10u);  // 24 at 60 fps; a busy machine drops some, a sleeping loop all but one
}

}  // namespace

namespace {

TEST(AfterFrame, RunsOnceAfterTheNextFrameIsDrawnAndNotWithoutItsOwner) {
  App app({.headless = true, .steppedClock = true});
  std::vector<std::string> order;
  app.addPhaseHook(Phase::Draw, [&] { order.push_back("draw"); });
  Owner owner, gone;
  app.afterFrame([&] { order.push_back("after"); }, owner.token());
  {
    Owner shortLived;
    app.afterFrame([&] { order.push_back("never"); }, shortLived.token());
  }
  EXPECT_DOUBLE_EQ(app.nextDue(), app.clock().now());  // it wants a frame
  app.step(16);
  app.step(16);
  EXPECT_EQ(order, (std::vector<std::string>{"draw", "after", "draw"}));
  EXPECT_EQ(app.nextDue(), App::kNever);
}

}  // namespace
