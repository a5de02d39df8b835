// The screen presents a frame only when the picture changed: a still stage presents
// nothing however long it stands, each kind of change presents the frames it needs and
// no more, and a lost window picture (expose, resize, resume) is shown again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>

#include "engine/anim/frame_listeners.h"
#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/display/mesh.h"
#include "engine/display/shapes.h"
#include "engine/display/snapshot.h"
#include "engine/display/sprite.h"
#include "engine/display/text.h"
#include "engine/gfx/screen.h"
#include "engine/testing/harness.h"

using namespace engine;

namespace {

// All four frames share one rectangle and there is no texture, so switching frames leaves the
// pixels alike. The sprite tests therefore count changes of frame number, not differences in the
// image.
ImageSheetPtr twoFrameSheet() {
  SheetLayout l;
  for (int i = 1; i <= 4; ++i) l.frames.push_back({.x = 0, .y = 0, .width = 10, .height = 10});
  return std::make_shared<ImageSheet>(nullptr, l, "frames");
}

// Puts one object of several display kinds on the stage. The members are built in the order
// written, so the harness must stay first: the screen and every object below are made from it.
struct PresentTest : ::testing::Test {
  Harness h;
  Screen& screen = h.app().service<Screen>();
  std::shared_ptr<RectShape> box = RectShape::construct(&h.stage(), 100, 100, 50, 50);
  std::shared_ptr<Text> label = Text::construct(&h.stage(), {.text = "hello", .x = 300, .y = 100});
  // Four frames in 400 ms give each frame 100 ms, and a loop count of 1 makes the animation stop
  // by itself.
  std::shared_ptr<Sprite> sprite = Sprite::construct(&h.stage(), twoFrameSheet(), {{.name = "run", .frames = {1, 2, 3, 4}, .time = 400, .loopCount = 1}});
  std::shared_ptr<Mesh> mesh = Mesh::construct(&h.stage(), {.x = 500, .y = 100, .vertices = {{0, 0}, {40, 0}, {0, 40}}});
  std::shared_ptr<Line> line = Line::construct(&h.stage(), {{600, 100}, {650, 120}});

  void SetUp() override {
    ASSERT_TRUE(screen.ready());
    h.frames(2);  // the first frame shows the stage, the next one settles
  }
  // Frames presented while `run` goes.
  uint64_t presentedDuring(const std::function<void()>& run) {
    // The counter is read before and after, so a test sees only its own presents and not those
    // made by SetUp or by earlier steps.
    const uint64_t before = screen.presentedFrames();
    run();
    return screen.presentedFrames() - before;
  }
};

// Two separate promises are checked: no frame is presented over five seconds, and the app reports
// no future moment at which it needs to wake.
TEST_F(PresentTest, AStillStagePresentsNothingAndNothingIsDue) {
  EXPECT_EQ(presentedDuring([&] { h.advance(5000); }), 0u);
  EXPECT_EQ(h.app().nextDue(), App::kNever);
}

TEST_F(PresentTest, EachVisibleChangePresentsOneFrameAndAnUnchangedValueNone) {
  struct Case {
    const char* what;
    std::function<void()> change;
    uint64_t frames;
  };
  // The cases share one stage and run in order, and several lean on the one before: "show" needs
  // the box hidden, and the repeated text and sprite frame need the value just set. The label is
  // removed last because earlier cases write to it.
  const Case cases[] = {
      {"move", [&] { box->x = 120; }, 1},
      {"the same place again", [&] { box->x = box->x; }, 0},
      {"rescale", [&] { box->xScale = 2; }, 1},
      {"turn", [&] { box->rotation += 10; }, 1},
      {"fade", [&] { box->setAlpha(0.5); }, 1},
      {"the same alpha", [&] { box->setAlpha(box->alpha()); }, 0},
      {"tint", [&] { box->fill = {1, 0, 0, 1}; }, 1},
      {"one channel", [&] { box->fill.g = 0.25f; }, 1},
      {"stroke", [&] { box->strokeWidth = 3; }, 1},
      {"resize", [&] { box->setWidth(80); }, 1},
      {"hide", [&] { box->isVisible = false; }, 1},
      {"show", [&] { box->isVisible = true; }, 1},
      {"add", [&] { RectShape::construct(&h.stage(), 10, 10, 5, 5); }, 1},
      {"to the back", [&] { h.stage().toBack(box.get()); }, 1},
      {"text", [&] { label->setText("world"); }, 1},
      {"the same text", [&] { label->setText("world"); }, 0},
      {"sprite frame", [&] { sprite->setFrame(3); }, 1},
      {"the same sprite frame", [&] { sprite->setFrame(3); }, 0},
      {"mesh vertex", [&] { mesh->setVertex(1, 50, 0); }, 1},
      {"line point", [&] { line->append({700, 90}); }, 1},
      {"tween property", [&] { box->set(Prop::Height, 70); }, 1},
      {"the window's colour", [&] { screen.clearColor = Color{0.2f, 0, 0, 1}; }, 1},
      {"remove", [&] { label->removeSelf(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(presentedDuring([&] {
                c.change();
                // Three frames are run for each case. A change needs one of them, and the others
                // would expose a present that keeps repeating.
                h.frames(3);
              }),
              c.frames);
    EXPECT_EQ(h.app().nextDue(), App::kNever);
  }
}

TEST_F(PresentTest, ATweenPresentsEachFrameItMovesAndNoneWhileDelayedOrPaused) {
  tweens().to(box, {.props = {{Prop::X, 400}}, .time = 500, .delay = 300});
  // Seventeen frames of 1/60 s stop short of the 300 ms delay, so a waiting tween must cost no
  // presents.
  EXPECT_EQ(presentedDuring([&] { h.frames(17); }), 0u);  // 283 ms: still waiting
  int moved = 0;
  const uint64_t presented = presentedDuring([&] {
    // Sixty frames last 1000 ms, well past the remaining delay and the 500 ms of movement. The
    // loop therefore also includes frames after the tween has ended, which must not be presented.
    for (int i = 0; i < 60; ++i) {
      const double before = box->x;
      h.frames(1);
      moved += box->x != before;
    }
  });
  EXPECT_EQ(box->x, 400);
  EXPECT_GE(moved, 30);  // 500 ms of 1/60 s frames
  // Comparing with the frames in which x really changed, instead of a fixed number, keeps the
  // check exact even if rounding moves the start or end by a frame.
  EXPECT_EQ(presented, uint64_t(moved));

  TweenId id = tweens().to(box, {.props = {{Prop::X, 0}}, .time = 500});
  h.frames(1);
  tweens().pause(id);
  // This frame runs outside the count, so that the last movement before the pause is already on
  // screen when counting begins.
  h.frames(1);
  EXPECT_EQ(presentedDuring([&] { h.advance(1000); }), 0u);
  EXPECT_EQ(h.app().nextDue(), App::kNever);
}

TEST_F(PresentTest, APlayingSpritePresentsOnlyWhenItsFrameChanges) {
  sprite->play();  // four frames in 400 ms, once: three changes
  // Frame 1 is already showing, so only the steps to 2, 3 and 4 present, at about 100, 200 and 300
  // ms. The rest of the two seconds checks that the finished sprite stays quiet.
  EXPECT_EQ(presentedDuring([&] { h.advance(2000); }), 3u);
  EXPECT_FALSE(sprite->isPlaying());
}

TEST_F(PresentTest, ASnapshotPresentsWhenInvalidated) {
  auto snap = Snapshot::construct(&h.stage(), 100, 100);
  RectShape::construct(&snap->group(), 0, 0, 20, 20);
  // Lets the new snapshot and its child reach the screen first, so the five frames counted next
  // start from a settled picture.
  h.frames(2);
  EXPECT_EQ(presentedDuring([&] { h.frames(5); }), 0u);
  EXPECT_EQ(presentedDuring([&] {
              // Nothing inside the snapshot changes here. The call alone must cause a present, and
              // only one over the five frames.
              snap->invalidate();
              h.frames(5);
            }),
            1u);
}

TEST_F(PresentTest, ListenersAndTimersThatChangeNothingPresentNothing) {
  // The listener writes x back to itself on every frame, and the timer fires once within the
  // second. Running code is not a reason to present; only a changed value is.
  frameListeners().add([&](const FrameTick&) { box->x = box->x; }, box->token());
  later(100, [] {}, box->token());
  EXPECT_EQ(presentedDuring([&] { h.advance(1000); }), 0u);
}

TEST_F(PresentTest, AMoveBetweenScenesPresentsEveryFrameOfItsTransition) {
  for (const char* name : {"A", "B"})
    h.scenes().registerScene(name, SceneHandlers{.create = [](Scene& s, SceneEvent&) {
                               RectShape::construct(&s.view(), 512, 384, 1024, 768);
                             }});
  h.start("A");
  h.frames(2);
  h.scenes().gotoScene("B", {.effect = SceneEffect::SlideLeft, .time = 400});
  int framesMoving = 0;
  const uint64_t presented = presentedDuring([&] {
    // The first frame is run before the loop and is not counted in framesMoving, which is where
    // the extra 1 in the final comparison comes from.
    h.frames(1);
    while (h.scenes().busy()) {
      ++framesMoving;
      h.frames(1);
    }
    // These frames come after the transition has ended and must add nothing to the count.
    h.frames(5);
  });
  // 400 ms at 1/60 s is 24 frames, and the first one ran before counting began, which leaves 23.
  EXPECT_GE(framesMoving, 23);
  EXPECT_EQ(presented, uint64_t(framesMoving) + 1);
}

TEST_F(PresentTest, ALostWindowPictureIsPresentedAgain) {
  struct Case {
    const char* what;
    std::function<void()> lose;
  };
  const Case cases[] = {
      {"expose",
       [&] {
         SDL_Event e{};
         // The expose goes through SDL's event queue, as a real one would, so it takes effect when
         // the following frames handle events. SDL copies the event into the queue, so the local
         // variable may go out of scope. The window id ties it to this screen.
         e.type = SDL_WINDOWEVENT;
         e.window.event = SDL_WINDOWEVENT_EXPOSED;
         e.window.windowID = SDL_GetWindowID(screen.window());
         SDL_PushEvent(&e);
       }},
      {"resize", [&] { screen.setWindowSize(800, 600); }},
      {"resume",
       [&] {
         h.suspend();
         h.resume();
       }},
  };
  // Nothing on the stage changes in these cases, so the single present comes from the lost picture
  // alone. Running three frames shows that it is not repeated.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(presentedDuring([&] {
                c.lose();
                h.frames(3);
              }),
              1u);
  }
}

}  // namespace
