/*
 * Checks how physics bodies are made, tied to display objects and dropped again. Each scene adds
 * bodies to boxes, starts the physics and runs steps, and results are read back from the object's
 * position or from the body handle. A handle can outlive its body, so valid() and bodyCount() tell
 * whether the body is still there.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/physics_scene.h"

using namespace engine;
using testing_support::PhysicsScene;

namespace {

TEST(PhysicsBodies, BadShapesLogOneLineAndGiveAnInvalidBody) {
  struct Case {
    const char* what;
    double w, h;
    BodyShape shape;
  };
  const Case cases[] = {
      {"box has no area", 0, 30, BodyShape::bounds()},
      {"box has no area", 30, 30, BodyShape::box(30, -1)},
      {"circle has no radius", 30, 30, BodyShape::circle(0)},
      {"polygon needs", 30, 30, BodyShape::polygon({{0, 0}, {10, 0}})},
      {"polygon needs", 30, 30, BodyShape::polygon({{0, 0}, {10, 0}, {20, 0}})},
      {"polygon needs", 30, 30, BodyShape::polygon(std::vector<Point>(9, Point{1, 1}))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PhysicsScene s;
    LogCapture log;
    auto obj = s.box(0, 0, c.w, c.h);
    obj->name = "crate";
    // A refused shape still gives a handle, not null, so a caller can go on using it: the calls
    // below do nothing and the steps run without a body.
    auto body = s.physics.addBody(obj, {.shape = c.shape});
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(c.what));
    EXPECT_TRUE(log.contains("'crate'"));
    EXPECT_FALSE(body->valid());
    EXPECT_EQ(s.physics.bodyCount(), 0u);
    body->setLinearVelocity(1, 1);  // harmless
    s.physics.start();
    s.steps(2);
  }
  PhysicsScene s;
  LogCapture log;
  // A null object is treated like a bad shape: one logged line and an invalid handle.
  EXPECT_FALSE(s.physics.addBody(nullptr)->valid());
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(PhysicsBodies, OneBodyPerObject) {
  PhysicsScene s;
  auto obj = s.box(0, 0);
  auto first = s.physics.addBody(obj);
  // Capturing starts after the first addBody, so the one line counted belongs to the second call,
  // which gives back the existing body.
  LogCapture log;
  EXPECT_EQ(s.physics.addBody(obj), first);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(s.physics.bodyOf(obj.get()), first);
  EXPECT_EQ(first->object(), obj);
}

TEST(PhysicsBodies, BodiesGoWithTheirObjects) {
  PhysicsScene s;
  auto inner = Group::construct(s.layer.get());
  auto a = s.physics.addBody(s.box(0, 0));
  auto child = makeIn<testing_support::SizedBox>(inner.get(), 10.0, 10.0);
  auto b = s.physics.addBody(child);
  auto c = s.physics.addBody(s.box(100, 0));
  EXPECT_EQ(s.physics.bodyCount(), 3u);

  a->object()->removeSelf();
  EXPECT_FALSE(a->valid());
  inner->removeSelf();  // a parent's removal takes its children's bodies
  EXPECT_FALSE(b->valid());
  EXPECT_EQ(s.physics.bodyOf(child.get()), nullptr);
  c->remove();  // explicit removal keeps the object
  // The handle still finds its object after remove(), which took away the body alone. The object
  // then stays at (100, 0) through the steps, as gravity no longer moves it.
  auto cObject = c->object();
  ASSERT_NE(cObject, nullptr);
  EXPECT_EQ(s.physics.bodyCount(), 0u);
  cObject->removeSelf();  // its old hook finds nothing to do
  s.physics.start();
  s.steps(2);
  EXPECT_EQ(cObject->x, 100);
  EXPECT_EQ(cObject->y, 0);
}

// The box is never put in a group or removed from one, so no removal announces its end. The body
// must not keep it alive, and is gone by the end of the first step.
TEST(PhysicsBodies, ObjectFreedWithoutRemovalLeavesNoBody) {
  PhysicsScene s;
  auto loose = std::make_shared<testing_support::SizedBox>(30, 30);
  auto body = s.physics.addBody(loose);
  loose.reset();
  s.physics.start();
  s.steps(1);
  EXPECT_FALSE(body->valid());
  EXPECT_EQ(s.physics.bodyCount(), 0u);
}

TEST(PhysicsBodies, ShapesSitOnTheObjectsCentreWhateverItsAnchor) {
  PhysicsScene s;
  s.physics.setGravity(0, 0);
  auto wall = s.box(0, 0, 30, 300);
  wall->anchorX = 0;  // spans x 0..30
  wall->anchorY = 0;
  s.physics.addBody(wall, {.type = BodyType::Static, .bounce = 0});
  auto ball = s.box(100, 150, 20, 20);
  auto body = s.physics.addBody(ball, {.shape = BodyShape::circle(10), .bounce = 0});
  body->setLinearVelocity(-300, 0);
  s.physics.start();
  s.steps(60);
  // The ball's centre rests one radius from the face: 30 + 10 = 40. A wall body centred on the
  // anchor point instead would have its right face at x 15.
  EXPECT_NEAR(ball->x, 40, 0.5);  // stopped by the wall's right face at x 30
}

TEST(PhysicsBodies, StaticAndKinematicBodiesIgnoreGravity) {
  PhysicsScene s;
  auto still = s.physics.addBody(s.box(0, 0), {.type = BodyType::Static});
  auto belt = s.physics.addBody(s.box(100, 0), {.type = BodyType::Kinematic});
  belt->setLinearVelocity(30, 0);
  s.physics.start();
  s.steps(60);
  EXPECT_EQ(still->object()->y, 0);
  EXPECT_EQ(still->mass(), 0);
  // Sixty steps make one second, so a speed of 30 carries the belt from x 100 to 130.
  EXPECT_NEAR(belt->object()->x, 130, 0.01);
  EXPECT_NEAR(belt->object()->y, 0, 0.01);
}

}  // namespace
