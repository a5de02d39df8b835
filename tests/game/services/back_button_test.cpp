// The back key's handler stack, its busy window and lock, and the device facts.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/harness.h"
#include "game/services/back_button.h"
#include "game/services/device.h"
#include "game/services/overlay.h"

namespace {

// Drives the back key's handler stack with simulated key events and checks the device facts worked
// out from a model name and screen size. The fixture registers two empty scenes, starts the first
// and then installs the stack's key listener. Handlers add a letter to `trace`, so the order in
// which they ran can be read from one string. Time moves only through the harness, which lets a
// test stand inside or outside the half second that follows a handled press.
class BackKeyTest : public ::testing::Test {
 protected:
  BackKeyTest() {
    h.scenes().registerScene("Scenes.a", engine::SceneHandlers{});
    h.scenes().registerScene("Scenes.b", engine::SceneHandlers{});
    h.start("Scenes.a");
    stack.initlistener();
  }
  // A press well after the last one, outside the busy window.
  void press() {
    h.pressKey("back");
    h.advance(600);
  }
  // The handler captures the fixture and a copy of the text, so it may stay on the stack after the
  // caller's string is gone.
  game::BackKeyStack::Handler record(std::string what) {
    return [this, what] { trace += what; };
  }
  // The stack is built from the harness's app, so `h` has to be declared first.
  engine::Harness h;
  game::BackKeyStack stack{h.app()};
  std::string trace;
};

TEST_F(BackKeyTest, APressRunsAndRemovesTheTopHandler) {
  stack.push(record("a"));
  stack.push(record("b"));
  press();
  EXPECT_EQ(trace, "b");
  EXPECT_EQ(stack.size(), 1u);
  press();
  EXPECT_EQ(trace, "ba");
  EXPECT_FALSE(h.app().quitRequested());
  press();  // the stack is empty now: the app quits
  EXPECT_TRUE(h.app().quitRequested());
}

TEST_F(BackKeyTest, AnEmptyStackQuitsAtTheFirstPress) {
  press();
  EXPECT_TRUE(h.app().quitRequested());
}

TEST_F(BackKeyTest, PopAndResetRemoveWithoutCalling) {
  stack.pop();  // nothing on an empty stack
  stack.push(record("a"));
  stack.push(record("b"));
  stack.pop();
  press();
  EXPECT_EQ(trace, "a");
  stack.push(record("c"));
  stack.push(record("d"));
  // Drops both c and d; the trace below shows that neither ran.
  stack.reset();
  EXPECT_EQ(stack.size(), 0u);
  EXPECT_EQ(trace, "a");
}

TEST_F(BackKeyTest, HandlersThatPushKeepTheStackAsItWas) {
  // A named std::function, because the handler has to push itself again. The press takes the top
  // entry off after the call: [a, s] becomes [a, s, s] while the handler runs and [a, s]
  // afterwards.
  std::function<void()> swallow = [&] {
    trace += "s";
    stack.push(swallow);
  };
  stack.push(record("a"));
  stack.push(swallow);
  press();
  press();
  EXPECT_EQ(trace, "ss");
  EXPECT_EQ(stack.size(), 2u);

  stack.reset();
  stack.push(record("a"));
  // Here the entry taken off after the call is the new x and not the handler that ran: [a, p]
  // grows to [a, p, x] and shrinks to [a, p], so the second press runs p again.
  stack.push([&] {
    trace += "p";
    stack.push(record("x"));  // lost again right after the call
  });
  press();
  press();
  EXPECT_EQ(trace, "sspp");  // the pushing handler stays on top
  EXPECT_EQ(stack.size(), 2u);
}

TEST_F(BackKeyTest, EveryKeyIsClaimedForHalfASecondAfterAHandledPress) {
  stack.push(record("a"));
  stack.push(record("b"));
  int volumeDefaults = 0;
  // Sees the keys that no listener claimed; only the down phase is counted, so one press counts
  // once.
  h.input().unhandledKey = [&](const engine::KeyEvent& e) {
    if (e.keyName == "volumeUp" && e.phase == engine::KeyPhase::Down) ++volumeDefaults;
  };
  h.pressKey("volumeUp");
  EXPECT_EQ(volumeDefaults, 1);  // not busy: volume keys go on to the platform
  h.pressKey("back");
  h.pressKey("back");  // within 500 ms: nothing
  h.pressKey("volumeUp");
  EXPECT_EQ(trace, "b");
  EXPECT_EQ(volumeDefaults, 1);
  h.advance(500);
  h.pressKey("back");
  EXPECT_EQ(trace, "ba");
}

TEST_F(BackKeyTest, LockIgnoresEveryKeyUntilUnlock) {
  stack.push(record("a"));
  stack.lock();
  h.pressKey("back");
  // No handled press came before this lock, so no timer is running and time alone does not end it.
  h.advance(2000);
  h.pressKey("back");
  EXPECT_EQ(trace, "");
  stack.unlock();
  press();
  EXPECT_EQ(trace, "a");

  // The timer of a press made just before a lock ends the lock too.
  stack.push(record("b"));
  // The handler locks during its own press. That press's half-second timer then runs out within
  // the 550 ms and clears the lock as well, so the next press reaches b.
  stack.push([&] { trace += "L", stack.lock(); });
  h.pressKey("back");
  h.advance(550);
  h.pressKey("back");
  EXPECT_EQ(trace, "aLb");
}

TEST_F(BackKeyTest, AnEndSequenceLocksTheKeyAndItsWaitUnlocksIt) {
  // As a game's celebration does: lock now, unlock when a blocking wait of 15 s ends.
  game::TimedWaits waits(h.app());
  stack.push(record("menu"));
  stack.lock();
  waits.overlayAndWait(15000, [this] { stack.unlock(); });
  // One second short of the wait, so the press is swallowed and "menu" stays on the stack; 1100 ms
  // more brings the total past 15 s.
  h.advance(14000);
  h.pressKey("back");
  EXPECT_EQ(trace, "");
  h.advance(1100);
  h.pressKey("back");
  EXPECT_EQ(trace, "menu");
}

TEST_F(BackKeyTest, AReleaseWithoutAPressSeenIsLeftToTheSystem) {
  stack.push(record("a"));
  // No press was seen, so the release must neither run the handler nor remove it; the full press
  // below still finds it.
  h.keyUp("back");
  EXPECT_EQ(trace, "");
  EXPECT_FALSE(stack.downPress());
  h.keyDown("back");
  EXPECT_TRUE(stack.downPress());
  h.keyUp("back");
  EXPECT_EQ(trace, "a");
}

TEST_F(BackKeyTest, AStaleSceneHandlerDoesNothingAndGoes) {
  stack.push(record("home"));
  // Tied to the token of Scenes.a, so leaving that scene makes the handler stale while it still
  // sits on top.
  stack.push(record("a"), h.scenes().scene("Scenes.a")->token());
  h.scenes().gotoScene("Scenes.b");
  h.settle();
  // This press is used up on the stale entry: it is removed without running, and "home" needs a
  // press of its own.
  press();
  EXPECT_EQ(trace, "");
  EXPECT_EQ(stack.size(), 1u);
  press();
  EXPECT_EQ(trace, "home");
}

TEST_F(BackKeyTest, SimulateBackRunsTheTopWithoutTheBusyWindowOrQuitting) {
  // Unlike a real press, this does not ask the app to quit when the stack is empty.
  stack.simulate_back();
  EXPECT_FALSE(h.app().quitRequested());
  stack.push(record("a"));
  stack.push(record("b"));
  stack.simulate_back();
  // No busy window was opened, so the second call can follow at once.
  EXPECT_FALSE(stack.busy());
  stack.simulate_back();
  EXPECT_EQ(trace, "ba");
}

TEST(DeviceFacts, ModelNames) {
  // The names are matched with their case: "iPad7,5" is an Apple tablet, but "ipad" falls through
  // to Android. In these rows isGoogle holds for an Android model that is neither Kindle nor Nook,
  // which includes the empty name.
  struct Case {
    const char* model;
    bool apple, ipad, android, google, kindle, nook;
  } cases[] = {
      {"iPhone10,3", true, false, false, false, false, false}, {"iPad7,5", true, true, false, false, false, false},
      {"KFTT", false, false, true, false, true, false},        {"Kindle Fire", false, false, true, false, true, false},
      {"WFJWI", false, false, true, false, true, false},       {"Nook HD", false, false, true, false, false, true},
      {"BNRV200", false, false, true, false, false, true},     {"Pixel 7", false, false, true, true, false, false},
      {"", false, false, true, true, false, false},            {"ipad", false, false, true, true, false, false},
  };
  for (auto c : cases) {
    auto d = game::deviceFactsFor(c.model, 768, 1024, false, true);
    EXPECT_EQ(d.isApple, c.apple) << c.model;
    EXPECT_EQ(d.is_iPad, c.ipad) << c.model;
    EXPECT_EQ(d.isAndroid, c.android) << c.model;
    EXPECT_EQ(d.isGoogle, c.google) << c.model;
    EXPECT_EQ(d.isKindleFire, c.kindle) << c.model;
    EXPECT_EQ(d.isNook, c.nook) << c.model;
  }
}

TEST(DeviceFacts, TallUsesTheExactRatio) {
  // 1500 / 1000 is exactly 1.5 and not yet tall; 1501 is. 1920 by 1080 shows that the longer side
  // is measured against the shorter, whichever comes first.
  EXPECT_FALSE(game::deviceFactsFor("x", 1000, 1500, true, true).isTall);
  EXPECT_TRUE(game::deviceFactsFor("x", 1000, 1501, true, true).isTall);
  EXPECT_TRUE(game::deviceFactsFor("x", 1920, 1080, true, true).isTall);
  // A screen without a size counts as not tall.
  auto d = game::deviceFactsFor("x", 0, 0, true, false);
  EXPECT_FALSE(d.isTall);
  EXPECT_TRUE(d.isSimulator);
  EXPECT_FALSE(d.hasEffects);
}

}  // namespace
