// The finger's side of letter slicing, through real touch events: when an object is
// entered and when it is cut, the trail behind the finger and its swish, and the cut
// animal that stops the frame's check.
#include "game/letter_games/slicing/swipe_cutter.h"

#include <gtest/gtest.h>

#include "engine/display/image.h"
#include "game/letter_games/slicing/slice_field.h"
#include "tests/game/letter_games/slicing/slicing_support.h"

namespace {

using namespace slicing_test;
using game::slicing::ThrownPtr;
using testsupport::GameApp;

class SlicingSwipe : public ::testing::Test {
 protected:
  void SetUp() override {
    app.launch();
    scene = jumpIn(app);
    field = scene->field();
    cutter = scene->cutter();
    stopThrows(*field);
  }
  // A letter (or animal) thrown and then held still where it is by pausing the world.
  ThrownPtr held(bool animal = false, int offset = 0) {
    if (animal) field->throwsSinceAnimal = 3;
    ThrownPtr t = field->launch({.power = 40, .kind = animal ? 1 : 10, .offset = offset, .b = -24});
    stopThrows(*field);
    app.h().frames(30);
    physics(app).pause();
    return t;
  }
  engine::Point centre(const ThrownPtr& t) const {
    const engine::Rect r = t->image->contentBounds();
    return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
  }
  int count(const std::string& name) const {
    int n = 0;
    for (auto& o : field->layer().children()) n += o->name == name;
    return n;
  }

  GameApp app;
  game::LetterSlicingScene* scene = nullptr;
  game::slicing::SliceField* field = nullptr;
  game::slicing::SwipeCutter* cutter = nullptr;
};

TEST_F(SlicingSwipe, AFingerRestingInALetterEntersItAtOnceAndCutsItOnTheNextFrame) {
  ThrownPtr t = held();
  const engine::Point c = centre(t);
  app.h().touchBegan(c.x, c.y);
  ASSERT_TRUE(t->entry_point);
  EXPECT_EQ(t->entry_point->x, c.x);
  EXPECT_FALSE(t->image->removed());
  EXPECT_TRUE(cutter->checking());
  app.h().frames(1);
  EXPECT_TRUE(t->image->removed());
  EXPECT_EQ(field->slicedCount, 1);
  EXPECT_EQ(count("letter half"), 2);
  auto mark = app.h().findAs<engine::Image>("slice mark");
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->width(), 70);
  EXPECT_EQ(mark->rotation, 0);
  EXPECT_EQ(mark->x, c.x);
  app.h().touchEnded(c.x, c.y);
  EXPECT_FALSE(cutter->swipePoint);
  EXPECT_FALSE(cutter->checking());
}

TEST_F(SlicingSwipe, TheEdgeOfAnObjectsScreenBoxCountsAsInside) {
  ThrownPtr t = held();
  const engine::Rect r = t->image->contentBounds();
  app.h().touchBegan(r.xMax, r.yMin);
  EXPECT_TRUE(t->entry_point);
  app.h().touchEnded(r.xMax, r.yMin);
  ThrownPtr u = held(false, -300);
  const engine::Rect q = u->image->contentBounds();
  app.h().touchBegan(q.xMax + 0.01, q.yMin);
  EXPECT_FALSE(u->entry_point);
}

TEST_F(SlicingSwipe, ASwipeThatLiftsInTheFrameItEnteredCutsOnTheFirstFrameOfTheNextTouchWhereverThatLands) {
  ThrownPtr t = held();
  const engine::Point c = centre(t);
  app.h().touchBegan(c.x, c.y);
  app.h().touchEnded(c.x, c.y);  // the next frame's input, before its check: nothing cut
  EXPECT_FALSE(t->image->removed());
  EXPECT_TRUE(t->entry_point);
  app.h().frames(10);
  EXPECT_FALSE(t->image->removed());
  const engine::Point far{c.x + 300, c.y + 40};
  app.h().touchBegan(far.x, far.y);
  EXPECT_TRUE(t->image->removed());
  auto mark = app.h().findAs<engine::Image>("slice mark");
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->width(), 150);  // from the entry to where the new touch came down, held at 150
}

TEST_F(SlicingSwipe, ACutAnimalStopsTheFramesCheckAndTheFingerUntilThePenaltyIsOver) {
  ThrownPtr animal = held(true);
  ThrownPtr letter = field->launch({.power = 40, .kind = 10, .offset = 0, .b = -24});
  stopThrows(*field);
  // The letter to where the animal is: both are entered by one touch.
  letter->image->x = animal->image->x;
  letter->image->y = animal->image->y;
  const engine::Point c = centre(animal);
  app.h().touchBegan(c.x, c.y);
  ASSERT_TRUE(animal->entry_point && letter->entry_point);
  app.h().frames(1);
  EXPECT_TRUE(scene->penaltyRunning());
  EXPECT_FALSE(animal->image->removed());  // it falls on with its body
  EXPECT_FALSE(animal->entry_point);
  EXPECT_FALSE(letter->image->removed());  // never reached this frame
  EXPECT_TRUE(letter->entry_point);
  EXPECT_FALSE(cutter->swipePoint);
  EXPECT_FALSE(cutter->attached());
  EXPECT_FALSE(cutter->checking());
  ASSERT_EQ(field->flyingObjects.size(), 1u);
  EXPECT_EQ(field->flyingObjects[0], letter);
}

TEST_F(SlicingSwipe, TheTrailRunsBackEveryTwoUnitsAndALongMoveSwishesOnceWhileTheSwishPlays) {
  const std::string blade = "Assets/sounds/effects/blade4.mp3";
  app.h().touchBegan(200, 300);
  EXPECT_EQ(count("trail star"), 0);
  app.h().touchMoved(220, 300);  // 20 units: ten stars, no swish
  EXPECT_EQ(count("trail star"), 10);
  EXPECT_EQ(starts(app, blade), 0);
  app.h().touchMoved(260, 300);  // 40 units
  EXPECT_EQ(count("trail star"), 30);
  EXPECT_EQ(starts(app, blade), 1);
  app.h().touchMoved(300, 300);  // still playing: not again
  EXPECT_EQ(starts(app, blade), 1);
  for (int c = 1; c <= 32; ++c)
    if (app.audio()->channel(c).path.find("blade4") != std::string::npos) app.audio()->finish(c);
  app.h().frames(1);
  app.h().touchMoved(340, 300);
  EXPECT_EQ(starts(app, blade), 2);
  // Each star fades out in 300 ms and goes.
  app.h().touchEnded(340, 300);
  app.h().advance(320);
  EXPECT_EQ(count("trail star"), 0);
}

}  // namespace
