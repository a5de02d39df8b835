/*
 * Drives the scene manager frame by frame through a Harness and checks the order of scene
 * handlers, what stands on the stage and what outlives a change of scene. Moves and overlay
 * requests are only noted when made and carried out at a frame boundary, so tests run frames(1) to
 * begin one and settle() to see it through. Lifecycle turns handler calls into one string, and
 * take() empties it so that each comparison covers only the latest action.
 */
#include <gtest/gtest.h>

#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "engine/gfx/textures.h"
#include "engine/testing/harness.h"
#include "support/test_box.h"

using namespace engine;
using testing_support::box;

namespace {

// Scenes that write "name:handler" into one shared log; the view of each holds a full-screen box.
struct Lifecycle {
  // Every entry ends with a space, so entries can be joined and compared as one string.
  std::string log;
  // Registers a scene whose four handlers write to the log. The optional onShowDid runs after the
  // show-did entry is written, so whatever it sets off appears later in the log.
  void add(Harness& h, const std::string& name, std::function<void(Scene&, SceneEvent&)> onShowDid = {}) {
    // Show and hide each arrive twice, once before the transition and once after it; the suffix
    // tells them apart.
    auto stage = [](const SceneEvent& e) { return e.stage == SceneStage::Will ? "-will" : "-did"; };
    h.scenes().registerScene(name, SceneHandlers{
        .create = [this, name](Scene& s, SceneEvent&) {
          log += name + ":create ";
          box(s.view(), name + " box", 0, 0, 1024, 768);
        },
        .show = [this, name, stage, onShowDid](Scene& s, SceneEvent& e) {
          log += name + ":show" + stage(e) + " ";
          if (e.stage == SceneStage::Did && onShowDid) onShowDid(s, e);
        },
        .hide = [this, name, stage](Scene&, SceneEvent& e) { log += name + ":hide" + stage(e) + " "; },
        .destroy = [this, name](Scene&, SceneEvent&) { log += name + ":destroy "; },
    });
  }
  // Returns the log and empties it in one step.
  std::string take() { return std::exchange(log, {}); }
};

TEST(SceneManager, LifecycleOrderThroughATimedMove) {
  Harness h;
  Lifecycle l;
  l.add(h, "A");
  l.add(h, "B");
  h.start("A");
  EXPECT_EQ(l.take(), "A:create A:show-will A:show-did ");
  h.scenes().gotoScene("B", {.effect = SceneEffect::SlideLeft, .time = 400});
  EXPECT_EQ(l.take(), "") << "nothing happens before the frame boundary";
  h.frames(1);
  EXPECT_EQ(l.take(), "B:create A:hide-will B:show-will ");
  // The name changes as the move begins, while A is still sliding out.
  EXPECT_EQ(h.scenes().currentSceneName(), "B");
  // The earlier frame only started the move. These 23 must pass in silence, and the 24th ends it.
  h.frames(23);
  EXPECT_EQ(l.take(), "");
  h.frames(1);  // 24 frames of 1/60 s make the 400 ms
  EXPECT_EQ(l.take(), "A:hide-did B:show-did ");
  h.scenes().gotoScene("A", {.effect = SceneEffect::CrossFade, .time = 200});
  h.settle();
  EXPECT_EQ(l.take(), "B:hide-will A:show-will B:hide-did A:show-did ") << "a hidden scene is kept, not made again";
  EXPECT_FALSE(h.find("B box")) << "a hidden view leaves the stage";
}

TEST(SceneManager, MoveAskedInsideATouchHandlerWaitsForTheBoundary) {
  Harness h;
  Lifecycle l;
  l.add(h, "A");
  l.add(h, "B");
  h.start("A");
  l.take();
  std::string seen;
  h.find("A box")->addTouchListener([&](TouchEvent&) {
    h.scenes().gotoScene("B");
    // Read straight after the request, while still inside the handler: A is current and no scene
    // handler has run.
    seen = h.scenes().currentSceneName() + " " + l.log;
    return true;
  });
  h.touchBegan(10, 10);
  EXPECT_EQ(seen, "A ");
  // Simulating the touch also runs the frame boundary, so an untimed move is already complete
  // here.
  EXPECT_EQ(l.take(), "B:create A:hide-will B:show-will A:hide-did B:show-did ");
}

TEST(SceneManager, MoveAskedInsideAShowHandlerRunsNextFrame) {
  Harness h;
  Lifecycle l;
  // A pass-through scene: once shown it discards the scene it came from and moves on to the one
  // named in its params.
  l.add(h, "pass", [&](Scene&, SceneEvent& e) {
    h.scenes().purgeOtherScenes();
    h.scenes().gotoScene(*e.paramsAs<std::string>());
  });
  l.add(h, "A");
  h.start("A");
  h.scenes().gotoScene("pass", {.params = std::string("A")});
  h.frames(1);
  // A is destroyed at once by the purge inside pass:show-did, while the move asked for in the same
  // handler has to wait for the next frame.
  EXPECT_EQ(l.take(), "A:create A:show-will A:show-did pass:create A:hide-will pass:show-will A:hide-did "
                      "pass:show-did A:destroy ");
  h.frames(1);
  EXPECT_EQ(l.take(), "A:create pass:hide-will A:show-will pass:hide-did A:show-did ")
      << "a scene purged before it is entered again is made anew";
}

TEST(SceneManager, ParamsReachCreateAndShow) {
  Harness h;
  int created = 0, shown = 0;
  h.scenes().registerScene("memory", SceneHandlers{
      .create = [&](Scene&, SceneEvent& e) { created = *e.paramsAs<int>(); },
      .show = [&](Scene&, SceneEvent& e) {
        // The pointer is null when there are no params of that type. Using -1 tells that case
        // apart from the initial 0.
        if (e.stage == SceneStage::Did) shown = e.paramsAs<int>() ? *e.paramsAs<int>() : -1;
      },
  });
  h.start("memory", {.params = 3});
  EXPECT_EQ(created, 3);
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(h.scenes().scene("memory")->name(), "memory");
}

TEST(SceneManager, OverlaySitsAboveAndHidesWithItsDisplayDiscarded) {
  Harness h;
  Lifecycle l;
  l.add(h, "game");
  l.add(h, "dialog");
  h.start("game");
  h.scenes().showOverlay("dialog", {.effect = SceneEffect::FromTop, .time = 300});
  h.settle();
  EXPECT_EQ(h.scenes().currentSceneName(), "game") << "the current scene is the one beneath";
  EXPECT_EQ(h.scenes().overlayName(), "dialog");
  Group& layer = h.scenes().layer();
  // The last child is drawn on top, so the overlay covers the current scene.
  EXPECT_EQ(layer.child(layer.numChildren() - 1)->name, "dialog");
  l.take();
  // The first argument asks for the scene to be discarded, which adds a destroy after hide-did.
  h.scenes().hideOverlay(true, SceneEffect::CrossFade, 200);
  h.settle();
  EXPECT_EQ(l.take(), "dialog:hide-will dialog:hide-did dialog:destroy ");
  EXPECT_EQ(h.scenes().overlayName(), "");
  EXPECT_EQ(h.scenes().scene("dialog"), nullptr);
  h.scenes().showOverlay("dialog");
  h.settle();
  EXPECT_EQ(l.take(), "dialog:create dialog:show-will dialog:show-did ") << "discarded: built again";
  // Two requests before a single frame: they must run in the order made, with the hide finished
  // before the show begins.
  h.scenes().hideOverlay();
  h.scenes().showOverlay("dialog");
  h.settle();
  EXPECT_EQ(l.take(), "dialog:hide-will dialog:hide-did dialog:show-will dialog:show-did ") << "kept: not built again";
}

TEST(SceneManager, MovingOnTakesTheOverlayAwayFirst) {
  Harness h;
  Lifecycle l;
  l.add(h, "game");
  l.add(h, "break");
  l.add(h, "next");
  h.start("game");
  h.scenes().showOverlay("break");
  h.settle();
  l.take();
  h.scenes().gotoScene("next");
  h.settle();
  // The overlay is completely gone before the next scene is even created.
  EXPECT_EQ(l.take(), "break:hide-will break:hide-did next:create game:hide-will next:show-will game:hide-did "
                      "next:show-did ");
  EXPECT_EQ(h.scenes().overlayName(), "");
}

TEST(SceneManager, ModalOverlayShieldsTheSceneBeneath) {
  for (bool modal : {false, true}) {
    SCOPED_TRACE(modal ? "modal" : "not modal");
    Harness h;
    h.scenes().registerScene("game", SceneHandlers{.create = [](Scene& s, SceneEvent&) {
      box(s.view(), "board", 0, 0, 1024, 768);
    }});
    h.scenes().registerScene("panel", SceneHandlers{.create = [](Scene& s, SceneEvent&) {
      box(s.view(), "panel box", 400, 300, 200, 200);
    }});
    h.start("game");
    int boardTouches = 0;
    // Counts the event and returns true in one expression, so the touch is also taken as handled.
    h.find("board")->addTouchListener([&](TouchEvent&) { return ++boardTouches > 0; });
    h.scenes().showOverlay("panel", {.isModal = modal});
    h.settle();
    h.tap(10, 10);
    // A tap sends two touch events, began and ended. The point (10, 10) lies outside the panel
    // box, so only a modal shield can stop it. The second tap below adds two more in either case.
    EXPECT_EQ(boardTouches, modal ? 0 : 2);
    h.scenes().hideOverlay();
    h.settle();
    h.tap(10, 10);
    EXPECT_EQ(boardTouches, modal ? 2 : 4) << "the shield goes with the overlay";
  }
}

TEST(SceneManager, ShieldAndSlidesSpanTheWholeWindow) {
  // A wide window shows more than the 1024-unit content area, to the right.
  Harness h({.windowWidth = 1600, .windowHeight = 768});
  // Without the extra width the touch and the slide below would prove nothing about the area
  // beyond 1024.
  ASSERT_DOUBLE_EQ(h.visibleArea().width(), 1600);
  h.scenes().registerScene("game", SceneHandlers{.create = [](Scene& s, SceneEvent&) {
    box(s.view(), "board", 0, 0, 1600, 768);
  }});
  h.scenes().registerScene("panel", SceneHandlers{});
  h.start("game");
  int touches = 0;
  h.find("board")->addTouchListener([&](TouchEvent&) { return ++touches > 0; });
  h.scenes().showOverlay("panel", {.isModal = true});
  h.settle();
  // The panel scene has no objects of its own, so it must be the shield that stops a touch at x =
  // 1500.
  h.tap(1500, 10);
  EXPECT_EQ(touches, 0);
  h.scenes().registerScene("next", SceneHandlers{});
  h.scenes().gotoScene("next", {.effect = SceneEffect::SlideLeft, .time = 400});
  h.frames(1);
  // The entering view starts a whole window width away. Starting at 1024 it would already be
  // visible in a window 1600 wide.
  EXPECT_NEAR(h.scenes().scene("next")->view().x, 1600, 1);
}

TEST(SceneManager, PurgeKeepsTheCurrentSceneAndTheOverlay) {
  Harness h;
  Lifecycle l;
  for (auto n : {"A", "B", "C", "over"}) l.add(h, n);
  h.start("A");
  // Starting one scene after another leaves A and B hidden but kept, ready to be purged.
  h.start("B");
  h.start("C");
  h.scenes().showOverlay("over");
  h.settle();
  l.take();
  h.scenes().purgeOtherScenes();
  // No frame is run in between: outside a transition a purge acts at once.
  EXPECT_EQ(l.take(), "A:destroy B:destroy ");
  EXPECT_TRUE(h.scenes().scene("C"));
  EXPECT_TRUE(h.scenes().scene("over"));
  LogCapture lines;
  // A scene on screen cannot be removed. The request is logged, and no handler runs.
  h.scenes().removeScene("C");
  EXPECT_TRUE(lines.contains("\"C\" is on screen"));
  EXPECT_EQ(l.take(), "");
}

TEST(SceneManager, PurgeDuringATransitionWaitsForTheLeavingScene) {
  Harness h;
  Lifecycle l;
  l.add(h, "A");
  l.add(h, "B");
  h.start("A");
  h.scenes().gotoScene("B", {.effect = SceneEffect::SlideUp, .time = 400});
  // Two frames leave the 400 ms slide under way, with A still visible.
  h.frames(2);
  l.take();
  h.scenes().purgeOtherScenes();
  EXPECT_EQ(l.take(), "") << "A is still sliding out";
  h.settle();
  // The purge is remembered, and A is destroyed as soon as its hide-did has run, before B hears
  // show-did.
  EXPECT_EQ(l.take(), "A:hide-did A:destroy B:show-did ");
}

TEST(SceneManager, ASceneThatRemovesItselfAsItLeavesIsGoneForGood) {
  // A scene can leave as an overlay or as the current scene, and removing itself must work in
  // both.
  for (bool overlay : {false, true}) {
    SCOPED_TRACE(overlay ? "overlay" : "scene");
    Harness h;
    Lifecycle l;
    l.add(h, "B");
    int destroyed = 0;
    h.scenes().registerScene("A", SceneHandlers{
        .hide = [&](Scene&, SceneEvent& e) {
          // Asked while the manager is still handling this very scene's departure.
          if (e.stage == SceneStage::Did) h.scenes().removeScene("A");
        },
        .destroy = [&](Scene&, SceneEvent&) { ++destroyed; },
    });
    if (overlay) {
      h.start("B");
      h.scenes().showOverlay("A", {.effect = SceneEffect::Fade, .time = 100});
      h.settle();
      h.scenes().hideOverlay(false, SceneEffect::Fade, 100);
    } else {
      h.start("A");
      h.scenes().gotoScene("B", {.effect = SceneEffect::Fade, .time = 100});
    }
    h.settle();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(h.scenes().scene("A"));
    h.scenes().purgeOtherScenes();
    // A later purge finds nothing left of A, so destroy does not run a second time.
    EXPECT_EQ(destroyed, 1);
    h.start("A");
    EXPECT_TRUE(h.scenes().scene("A")) << "made again when asked for";
  }
}

TEST(SceneManager, TouchesAreIgnoredWhileATransitionRuns) {
  Harness h;
  h.scenes().registerScene("A", SceneHandlers{});
  h.scenes().registerScene("B", SceneHandlers{});
  h.start("A");
  // Placed on the stage itself, above the scene layer, so the touches must be ignored for the
  // whole stage and not just for the scenes.
  auto top = box(h.stage(), "above scenes", 0, 0, 1024, 768);
  int touches = 0, taps = 0;
  top->addTouchListener([&](TouchEvent&) { return ++touches > 0; });
  top->addTapListener([&](TapEvent&) { return ++taps > 0; });
  h.scenes().gotoScene("B", {.effect = SceneEffect::Fade, .time = 300});
  h.frames(1);
  h.tap(10, 10);
  EXPECT_EQ(touches + taps, 0);
  h.settle();
  h.tap(10, 10);
  // After the transition a tap gives two touch events, began and ended, and one tap event.
  EXPECT_EQ(touches, 2);
  EXPECT_EQ(taps, 1);
}

TEST(SceneManager, TouchBegunBeforeAnInstantMoveDoesNotReachTheNewScene) {
  Harness h;
  int nextButtonHeard = 0;
  h.scenes().registerScene("A", SceneHandlers{.create = [&](Scene& s, SceneEvent&) {
    // This button and the "next" button of scene B cover the same area, so the finger that leaves
    // A is already resting on B's button.
    box(s.view(), "go", 0, 0, 100, 100)->addTouchListener([&](TouchEvent& e) {
      if (e.phase == TouchPhase::Began) h.scenes().gotoScene("B");
      return true;
    });
  }});
  h.scenes().registerScene("B", SceneHandlers{.create = [&](Scene& s, SceneEvent&) {
    auto next = box(s.view(), "next", 0, 0, 100, 100);  // right where the finger is
    next->addTouchListener([&](TouchEvent&) { return ++nextButtonHeard > 0; });
    next->addTapListener([&](TapEvent&) { return ++nextButtonHeard > 0; });
  }});
  h.start("A");
  h.touchBegan(50, 50);
  // If the move had not happened yet, lifting the finger would never meet B's button and the check
  // below would pass for nothing.
  ASSERT_EQ(h.scenes().currentSceneName(), "B");
  h.touchEnded(50, 50);
  // A press that began in the old scene must reach the new button neither as a touch nor as a tap.
  EXPECT_EQ(nextButtonHeard, 0);
}

TEST(SceneManager, LeavingASceneEndsWhatItOwned) {
  Harness h;
  int ticks = 0, signals = 0, fired = 0;
  Signal<> ping;
  h.scenes().registerScene("A", SceneHandlers{
      .create = [](Scene& s, SceneEvent&) { box(s.view(), "spinner", 0, 0, 10, 10); },
      .show = [&](Scene& s, SceneEvent& e) {
        // Show runs for both stages; without this check everything below would be scheduled twice.
        if (e.stage != SceneStage::Did) return;
        // Four kinds of work are tied to the scene here: a frame hook, a signal connection, a
        // timer and a tween.
        h.app().addPhaseHook(Phase::FrameListeners, [&] { ++ticks; }, s.token());
        ping.connect(s, [&] { ++signals; });
        h.app().service<Timers>().after(1000, [&] { ++fired; }, s.token());
        h.app().service<Tweens>().to(h.find("spinner"), {.props = {{Prop::Rotation, 360}}, .time = 1000, .owner = s.token()});
      }});
  h.scenes().registerScene("B", SceneHandlers{});
  h.start("A");
  h.frames(3);
  ping.emit();
  EXPECT_EQ(ticks, 3);
  h.scenes().gotoScene("B", {.effect = SceneEffect::SlideDown, .time = 100});
  h.settle();
  // The count is taken once the move is over, so it does not matter how long the hook went on
  // during the exit.
  int atLeave = ticks;
  EXPECT_FALSE(h.find("spinner")) << "the hidden view is off the stage";
  // The scene is kept though its view is off the stage, so the object can still be reached through
  // the scene.
  ObjectPtr spinner = h.scenes().scene("A")->view().findByName("spinner");
  double angle = spinner->rotation;
  // Longer than the 1000 ms of the timer and the tween, so either would have finished if it were
  // still alive.
  h.advance(1500);
  ping.emit();
  EXPECT_EQ(ticks, atLeave);
  // The one signal heard came from the ping before leaving; the second ping found no listener.
  EXPECT_EQ(signals, 1);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(spinner->rotation, angle);
  h.start("A");
  h.frames(2);
  // One hook runs once a frame. Had the old hook come back as well, two frames would have added
  // four.
  EXPECT_EQ(ticks, atLeave + 2) << "shown again, the scene schedules afresh";
}

TEST(SceneManager, CancellingEveryTweenDoesNotStallTheTransition) {
  Harness h;
  h.scenes().registerScene("A", SceneHandlers{.hide = [&](Scene&, SceneEvent&) {
    // Runs as the transition starts and again as it ends, cancelling every tween in the app. The
    // move itself must not depend on one that this call can reach.
    h.app().service<Tweens>().cancelAll();
  }});
  h.scenes().registerScene("B", SceneHandlers{.create = [](Scene& s, SceneEvent&) {
    box(s.view(), "b", 0, 0, 10, 10);
  }});
  h.start("A");
  h.scenes().gotoScene("B", {.effect = SceneEffect::SlideLeft, .time = 400});
  h.frames(1);
  h.advance(200);
  DisplayObject& view = *h.find("B");
  // Halfway through the 400 ms the view must be strictly between its start and its resting place,
  // which shows that it still moves.
  EXPECT_GT(view.x, 0);
  EXPECT_LT(view.x, 1024);
  // Together with the first 200 ms this makes 410, just past the end of the move.
  h.advance(210);
  EXPECT_FALSE(h.scenes().transitioning());
  EXPECT_EQ(view.x, 0);
}

TEST(SceneManager, EffectsPlaceTheViewsMidway) {
  // The expected place and alpha of the entering view, then of the leaving view.
  struct Case {
    SceneEffect effect;
    double inX, inY, inAlpha, outX, outY, outAlpha;
  };
  // At t = 0.5 with easeOutQuad slides are three quarters done.
  const Case cases[] = {
      {SceneEffect::SlideLeft, 256, 0, 1, -768, 0, 1},
      {SceneEffect::SlideRight, -256, 0, 1, 768, 0, 1},
      {SceneEffect::SlideDown, 0, -192, 1, 0, 576, 1},
      {SceneEffect::SlideUp, 0, 192, 1, 0, -576, 1},
      {SceneEffect::FromTop, 0, -192, 1, 0, 0, 1},
      {SceneEffect::FromRight, 256, 0, 1, 0, 0, 1},
      {SceneEffect::CrossFade, 0, 0, 0.5, 0, 0, 0.5},
      {SceneEffect::Fade, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.effect));
    Group in, out;
    // At 0.5 the easing gives 1 - 0.5 * 0.5 = 0.75. Sliding left, the new view has 1024 * 0.25 =
    // 256 units to go and the old one has moved 768; vertically the figures are 192 and 576.
    // Cross-fading stays linear at 0.5, while the plain fade has both views at 0 midway, one out
    // before the other comes in.
    placeForTransition(c.effect, 0.5, 1024, 768, &in, &out);
    EXPECT_DOUBLE_EQ(in.x, c.inX);
    EXPECT_DOUBLE_EQ(in.y, c.inY);
    EXPECT_DOUBLE_EQ(in.alpha(), c.inAlpha);
    EXPECT_DOUBLE_EQ(out.x, c.outX);
    EXPECT_DOUBLE_EQ(out.y, c.outY);
    EXPECT_DOUBLE_EQ(out.alpha(), c.outAlpha);
  }
}

TEST(SceneManager, UnknownScenesAndSelfMovesAreLoggedAndIgnored) {
  Harness h;
  Lifecycle l;
  l.add(h, "A");
  h.start("A");
  l.take();
  h.scenes().gotoScene("Scenes.nowhere");
  h.scenes().gotoScene("A");
  h.settle();
  EXPECT_TRUE(h.log().contains("no scene named \"Scenes.nowhere\""));
  EXPECT_TRUE(h.log().contains("\"A\" is already the current scene"));
  EXPECT_EQ(h.scenes().currentSceneName(), "A");
  // Neither request reaches a handler, so A is not hidden and shown again by a move to itself.
  EXPECT_EQ(l.take(), "");
}

TEST(SceneManager, AnUnknownNameLeavesAShownOverlayInPlace) {
  Harness h;
  Lifecycle l;
  l.add(h, "game");
  l.add(h, "break");
  h.start("game");
  h.scenes().showOverlay("break");
  h.settle();
  l.take();
  const size_t lines = h.log().lines().size();
  h.scenes().gotoScene("Scenes.nowhere");
  h.scenes().showOverlay("Scenes.nowhere");
  h.settle();
  EXPECT_EQ(h.log().lines().size(), lines + 2);  // one line each
  // A move to a known scene takes the overlay away first, so the name has to be checked before the
  // overlay is touched.
  EXPECT_EQ(h.scenes().overlayName(), "break");
  EXPECT_EQ(h.scenes().currentSceneName(), "game");
  EXPECT_EQ(l.take(), "");
}

TEST(SceneManager, ScenesLiveBelowWhatIsPutOnTheStage) {
  Harness h;
  // Added before any scene is started, yet the scene layer must still end up beneath it.
  auto wait = box(h.stage(), "wait layer", 0, 0, 1024, 768);
  h.scenes().registerScene("A", SceneHandlers{});
  h.start("A");
  EXPECT_EQ(h.stage().indexOf(&h.scenes().layer()), 0);
  EXPECT_EQ(h.stage().child(h.stage().numChildren() - 1), wait);
}

}  // namespace

namespace {

TEST(SceneManager, PicturesOnlyALeftSceneUsedAreFreedWithIt) {
  Harness h;
  const std::string picture = "Assets/Interface/bg.png";
  h.scenes().registerScene("gallery", SceneHandlers{.create = [&](Scene& s, SceneEvent&) {
    Image::construct(&s.view(), picture, 100, 100);
  }});
  h.scenes().registerScene("empty", SceneHandlers{});
  h.scenes().gotoScene("gallery");
  h.settle();
  auto& textures = h.app().service<Textures>();
  // The picture has to be in the cache first, or the zero at the end would prove nothing.
  ASSERT_EQ(textures.cachedCount(), 1u);
  h.scenes().gotoScene("empty");
  h.settle();
  // The hidden gallery is still kept after the move, and its view still holds the image. The purge
  // is what lets the picture go.
  h.scenes().purgeOtherScenes();
  // The cache is read a few frames after the purge, not straight after it.
  h.frames(3);
  EXPECT_EQ(textures.cachedCount(), 0u);
}

}  // namespace
