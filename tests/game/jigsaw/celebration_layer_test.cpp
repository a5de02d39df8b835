// The celebration layer: no gravity, thirty balloons 10 ms apart, the end 7500 ms after the
// start and never once the layer is gone; its catcher stands in no touch's way.
#include <gtest/gtest.h>

#include "engine/display/shapes.h"
#include "engine/physics/physics.h"
#include "game/jigsaw/celebration_layer.h"
#include "support/game_app.h"

namespace {

using testsupport::GameApp;

struct Layer : ::testing::Test {
  GameApp app{{.bare = true}};
  engine::GroupPtr scene = engine::Group::construct(&app.stage());
};

TEST_F(Layer, ThirtyBalloonsFallAndTheEndComesAfter7500Ms) {
  auto& physics = app.h().app().service<engine::Physics>();
  physics.setGravity(0, 9.8);
  auto layer = game::CelebrationLayer::construct(*scene);
  EXPECT_TRUE(physics.running());
  EXPECT_EQ(physics.gravity().x, 0);
  EXPECT_EQ(physics.gravity().y, 0);
  int ended = 0;
  layer->onFXEnded.connect(layer->group()->token(), [&] { ++ended; });
  auto later = engine::Group::construct(scene.get());  // a sibling made after the layer
  layer->play_smily();
  EXPECT_EQ(scene->child(scene->numChildren() - 1), layer->group());  // brought to the front
  app.h().advance(100);
  size_t balloons = layer->group()->numChildren() - 1;  // less the catcher
  EXPECT_GT(balloons, 0u);
  app.h().advance(500);
  balloons = layer->group()->numChildren() - 1;
  EXPECT_EQ(balloons, 30u);
  app.h().advance(7500 - 600 - 20);
  EXPECT_EQ(ended, 0);
  app.h().advance(40);
  EXPECT_EQ(ended, 1);
  app.h().advance(3000);
  EXPECT_EQ(ended, 1);
}

TEST_F(Layer, GoneBeforeTheEndItTakesItsBalloonsAndNeverEnds) {
  auto layer = game::CelebrationLayer::construct(*scene);
  bool ended = false;
  layer->onFXEnded.connect(app.h().app().stage().token(), [&] { ended = true; });
  layer->play_baloons();
  app.h().advance(150);
  const size_t before = scene->numChildren();
  layer->group()->removeSelf();
  app.h().advance(9000);
  EXPECT_FALSE(ended);
  EXPECT_EQ(scene->numChildren(), before - 1);
}

TEST_F(Layer, TheCatcherTakesNoTouches) {
  auto under = engine::RectShape::construct(scene.get(), 512, 384, 200, 200);
  int touched = 0;
  under->addTapListener([&](engine::TapEvent&) { return ++touched, true; });
  auto layer = game::CelebrationLayer::construct(*scene);
  ASSERT_TRUE(layer->bg());
  app.h().tap(512, 384);
  EXPECT_EQ(touched, 1);
}

}  // namespace
