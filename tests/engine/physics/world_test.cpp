/*
 * Checks the physics world against values worked out by hand: unit conversion, stepped motion, and
 * the link that keeps display objects and bodies together. Bodies can be added and given
 * velocities before start(), and nothing moves until then. Frame time is turned into fixed steps
 * of 1/60 s, which is why the expected positions can be exact to a small tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "support/physics_scene.h"

using namespace engine;
using testing_support::PhysicsScene;

namespace {

TEST(PhysicsWorld, SizesAreConvertedAtThirtyUnitsAMetre) {
  struct Case {
    BodyShape shape;
    double density, mass;
  };
  // Mass is density times area in square metres. The 60 x 30 box is 2 m x 1 m at density 2, giving
  // 4; a radius of 30 is 1 m, giving pi; the triangle has base 2 m and height 1 m, giving 1.
  const Case cases[] = {
      {BodyShape::bounds(), 1, 1.0},  // the 30 x 30 object itself: 1 m²
      {BodyShape::box(60, 30), 2, 4.0},
      {BodyShape::circle(30), 1, M_PI},
      {BodyShape::polygon({{-30, 0}, {30, 0}, {0, 30}}), 1, 1.0},
  };
  for (const auto& c : cases) {
    PhysicsScene s;
    auto body = s.physics.addBody(s.box(60, 90), {.shape = c.shape, .density = c.density});
    ASSERT_TRUE(body->valid());
    EXPECT_NEAR(body->mass(), c.mass, 1e-4);
    // The triangle's centre of mass lies 10 units below its origin, yet the position reported is
    // still the object's own.
    EXPECT_NEAR(body->position().x, 60, 1e-4);
    EXPECT_NEAR(body->position().y, 90, 1e-4);
  }
  EXPECT_DOUBLE_EQ(unitsToMetres(45), 1.5);
  EXPECT_DOUBLE_EQ(metresToUnits(2), 60);
}

TEST(PhysicsWorld, FallingBodyFollowsTheSteppedAnalyticPath) {
  PhysicsScene s;
  auto ball = s.box(100, 0);
  auto body = s.physics.addBody(ball);
  s.physics.start();
  const int n = 90;
  s.steps(n);
  // Box2D integrates semi-implicitly: v += g dt, then y += v dt.
  const double dt = 1.0 / 60, g = 9.8;
  // Summing the velocities of steps 1 to n gives n(n + 1) / 2. For 90 steps that is 9.8 / 3600 *
  // 4095 = 11.1475 m, or about 334.4 units.
  double expected = metresToUnits(g * dt * dt * n * (n + 1) / 2);
  EXPECT_EQ(s.physics.stepCount(), uint64_t(n));
  EXPECT_NEAR(ball->y, expected, 0.01);
  // Stepping overshoots the smooth curve by g * dt * t / 2, here 0.1225 m or 3.675 units, which is
  // the tolerance allowed.
  EXPECT_NEAR(ball->y, metresToUnits(0.5 * g * (n * dt) * (n * dt)), metresToUnits(0.5 * g * dt * n * dt) + 0.01);
  EXPECT_NEAR(body->linearVelocity().y, metresToUnits(g * n * dt), 0.01);
  EXPECT_DOUBLE_EQ(ball->x, 100);
}

TEST(PhysicsWorld, MotionDoesNotDependOnTheRenderFrameRate) {
  auto run = [](double fps, double seconds) {
    PhysicsScene s;
    auto ball = s.box(0, 0);
    auto body = s.physics.addBody(ball);
    body->setLinearVelocity(90, -300);
    body->setAngularVelocity(45);
    s.physics.start();
    // Rounding keeps a product just under a whole number from losing a frame.
    int frames = int(std::lround(fps * seconds));
    for (int i = 0; i < frames; ++i) s.app.step(1000.0 / fps);
    return std::tuple{s.physics.stepCount(), ball->x, ball->y, ball->rotation};
  };
  auto reference = run(60, 2);
  EXPECT_EQ(std::get<0>(reference), 120u);
  for (double fps : {25.0, 30.0, 120.0, 144.0}) {
    SCOPED_TRACE(fps);
    // The doubles are compared exactly: 50 frames of 40 ms and 288 frames at 144 fps must both run
    // the same 120 steps.
    EXPECT_EQ(run(fps, 2), reference);
  }
}

TEST(PhysicsWorld, PausedWorldHoldsStillAndLongFramesAreCapped) {
  PhysicsScene s;
  auto ball = s.box(0, 0);
  s.physics.addBody(ball);
  s.app.step(100);
  EXPECT_EQ(s.physics.stepCount(), 0u);  // a new world waits for start()
  s.physics.start();
  // A full second would need 60 steps; the cap cuts that short.
  s.app.step(1000);
  EXPECT_EQ(s.physics.stepCount(), uint64_t(Physics::kMaxStepsPerFrame));
  s.app.step(Physics::kStepMs);
  EXPECT_EQ(s.physics.stepCount(), uint64_t(Physics::kMaxStepsPerFrame) + 1);  // the backlog was dropped
  s.physics.pause();
  double y = ball->y;
  s.app.step(500);
  EXPECT_EQ(ball->y, y);
  s.physics.start();
  s.steps(1);
  EXPECT_GT(ball->y, y);
}

TEST(PhysicsWorld, ObjectsFollowBodiesAndMovingAnObjectMovesItsBody) {
  PhysicsScene s;
  s.physics.setGravity(0, 0);
  EXPECT_EQ(s.physics.gravity().y, 0);
  auto ball = s.box(0, 0);
  auto body = s.physics.addBody(ball);
  body->setLinearVelocity(60, 0);
  body->setAngularVelocity(90);  // clockwise on screen
  s.physics.start();
  s.steps(60);
  EXPECT_NEAR(ball->x, 60, 0.01);
  EXPECT_NEAR(ball->rotation, 90, 0.01);

  ball->x = 300;  // a drag or a tween sets the object; the body jumps there
  ball->rotation = 0;
  s.steps(1);
  // The jump keeps the velocity, so one step adds 60 / 60 = 1 unit to x and 90 / 60 = 1.5 degrees
  // to the rotation.
  EXPECT_NEAR(ball->x, 301, 0.01);
  EXPECT_NEAR(body->position().x, 301, 0.01);
  EXPECT_NEAR(ball->rotation, 1.5, 0.01);
}

TEST(PhysicsWorld, ImpulsesGravityScaleDampingAndFixedRotation) {
  PhysicsScene s;
  s.physics.setGravity(0, 0);
  auto a = s.physics.addBody(s.box(0, 0));
  auto spun = s.physics.addBody(s.box(100, 0));
  auto fixed = s.physics.addBody(s.box(200, 0), {.fixedRotation = true});
  // Through the centre: pure translation, impulse / mass metres per second.
  a->applyLinearImpulse(a->mass() * 2, a->mass() * -1, 0, 0);
  // An impulse of twice the mass gives 2 m/s, which is 60 units a second.
  EXPECT_NEAR(a->linearVelocity().x, 60, 1e-3);
  EXPECT_NEAR(a->linearVelocity().y, -30, 1e-3);
  EXPECT_EQ(a->angularVelocity(), 0);
  // Down, right of the centre: a clockwise spin, unless rotation is fixed.
  spun->applyLinearImpulse(0, 1, 110, 0);
  fixed->applyLinearImpulse(0, 1, 210, 0);
  EXPECT_GT(spun->angularVelocity(), 0);
  EXPECT_EQ(fixed->angularVelocity(), 0);
  spun->setAngularDamping(1);
  double w0 = spun->angularVelocity();
  s.physics.start();
  s.steps(60);
  // Box2D divides the spin by 1 + dt * damping at each step, leaving about 0.37 of w0 after 60
  // steps.
  EXPECT_NEAR(spun->angularVelocity(), w0 * std::pow(1.0 / (1.0 + 1.0 / 60), 60), w0 * 1e-3);

  // A second scene is needed because gravity was switched off in the first.
  PhysicsScene fall;
  auto full = fall.physics.addBody(fall.box(0, 0));
  auto light = fall.physics.addBody(fall.box(100, 0));
  light->setGravityScale(0.4);
  // The scale is kept as a float, so it is compared with 0.4f and not with the double 0.4.
  EXPECT_DOUBLE_EQ(light->gravityScale(), 0.4f);
  fall.physics.start();
  fall.steps(30);
  EXPECT_NEAR(light->position().y, 0.4 * full->position().y, 1e-3);
}

}  // namespace
