/*
 * Drops a box onto a floor and checks how body options and contact callbacks decide the outcome. A
 * test builds a Drop, whose constructor adds both bodies and starts the world, then registers its
 * listeners and runs 120 steps. The world moves only when stepped, so listeners added after
 * construction still hear the first contact. The result is read from the ball's y: near 80 it
 * landed, beyond 200 it fell through.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/physics_scene.h"

using namespace engine;
using testing_support::PhysicsScene;

namespace {

// A 30 x 30 box dropped from y = 0 onto a 300 x 10 floor whose top lies at y = 95.
struct Drop : PhysicsScene {
  std::shared_ptr<testing_support::SizedBox> ballObject = box(150, 0);
  std::shared_ptr<testing_support::SizedBox> floorObject = box(150, 100, 300, 10);
  BodyPtr ball, floor;
  // An argument replaces the whole default, so a caller passing floorOptions must repeat the
  // Static type or the floor would fall too. Zero bounce on both bodies lets the ball settle
  // within the 120 steps.
  Drop(BodyOptions ballOptions = {}, BodyOptions floorOptions = {.type = BodyType::Static}) {
    ballOptions.bounce = floorOptions.bounce = 0;
    ball = physics.addBody(ballObject, ballOptions);
    floor = physics.addBody(floorObject, floorOptions);
    physics.start();
  }
  // The resting centre is the floor's top less half the ball: 95 - 15 = 80.
  bool restsOnFloor() const { return std::abs(ballObject->y - 80) < 1; }
};

TEST(PhysicsContacts, CollisionGroupsDecideWhoPassesThrough) {
  struct Case {
    int16_t ballGroup, floorGroup;
    bool collide;
  };
  // Two bodies sharing a negative group pass through each other. A shared positive group,
  // differing groups or a zero group still collide here.
  const Case cases[] = {
      {0, 0, true}, {1, 1, true}, {-1, -1, false}, {-1, -2, true}, {-1, 0, true}, {2, -2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ballGroup << " on " << c.floorGroup);
    Drop d({.groupIndex = c.ballGroup}, {.type = BodyType::Static, .groupIndex = c.floorGroup});
    int began = 0;
    // The comparison adds 0 or 1, so a ball that lifted off and landed again would push the count
    // past 1.
    d.floor->onCollision([&](const Collision& e) { began += e.phase == Collision::Phase::Began; });
    d.steps(120);
    EXPECT_EQ(d.restsOnFloor(), c.collide);
    EXPECT_EQ(began, c.collide ? 1 : 0);
    if (!c.collide) {
      // Two seconds of free fall cover about 590 units, so 200 is well below the floor.
      EXPECT_GT(d.ballObject->y, 200);
    }
  }
}

TEST(PhysicsContacts, PreCollisionCanDisableTheContact) {
  for (bool disable : {false, true}) {
    Drop d;
    int calls = 0;
    d.floor->onPreCollision([&](PreCollision& e) {
      ++calls;
      EXPECT_EQ(&e.self, d.floor.get());
      EXPECT_EQ(&e.other, d.ball.get());
      if (disable) {
        EXPECT_GT(e.other.linearVelocity().y, 0);  // falling onto the floor
        e.disable();
        EXPECT_TRUE(e.disabled());
      }
    });
    bool ballSawIt = false;
    // The roles are mirrored for the ball's own listener: other is now the floor.
    d.ball->onPreCollision([&](PreCollision& e) { ballSawIt = &e.other == d.floor.get(); });
    d.steps(120);
    EXPECT_GT(calls, 0);
    EXPECT_TRUE(ballSawIt);
    EXPECT_EQ(d.restsOnFloor(), !disable);
  }
}

TEST(PhysicsContacts, RemovingTheObjectInsideACallbackIsSafe) {
  enum class Where { PreCollision, Began };
  for (Where where : {Where::PreCollision, Where::Began}) {
    SCOPED_TRACE(int(where));
    Drop d;
    int calls = 0;
    // Runs inside the contact callback, while the step is still under way, yet the body must turn
    // invalid before the callback returns.
    auto removeOther = [&](Body& other) {
      ++calls;
      EXPECT_TRUE(other.valid());
      other.object()->removeSelf();
      EXPECT_FALSE(other.valid());  // gone for the caller at once
    };
    if (where == Where::PreCollision)
      d.floor->onPreCollision([&](PreCollision& e) { removeOther(e.other); });
    else
      d.floor->onCollision([&](const Collision& e) {
        if (e.phase == Collision::Phase::Began) removeOther(*e.other);
      });
    int ended = 0;
    d.floor->onCollision([&](const Collision& e) { ended += e.phase == Collision::Phase::Ended; });
    // With the test's own pointers dropped below, the handle can show that the object dies even
    // though kept still holds its body.
    Handle<DisplayObject> ballHandle(d.ballObject);
    BodyPtr kept = d.ball;
    d.ballObject.reset();
    d.ball.reset();
    d.steps(120);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ended, 1);  // the floor hears the removed ball leave
    EXPECT_FALSE(ballHandle.alive());
    EXPECT_EQ(d.physics.bodyCount(), 1u);
    // A kept body answers harmlessly.
    kept->applyLinearImpulse(1, 1, 0, 0);
    kept->remove();
    EXPECT_EQ(kept->object(), nullptr);
    EXPECT_EQ(kept->mass(), 0);
  }
}

TEST(PhysicsContacts, SensorsReportButNeverPush) {
  Drop d({}, {.type = BodyType::Static, .isSensor = true});
  std::vector<Collision::Phase> seen;
  int pre = 0;
  d.floor->onPreCollision([&](PreCollision&) { ++pre; });
  d.floor->onCollision([&](const Collision& e) {
    seen.push_back(e.phase);
    EXPECT_EQ(e.other, d.ball);
  });
  d.steps(120);
  EXPECT_GT(d.ballObject->y, 200);
  // Nothing holds the ball up, so it enters and leaves the sensor within the run, once each.
  EXPECT_EQ(seen, (std::vector{Collision::Phase::Began, Collision::Phase::Ended}));
  EXPECT_EQ(pre, 0);
  EXPECT_TRUE(d.floor->isSensor());
}

TEST(PhysicsContacts, ListenersEndWithTheirOwner) {
  Drop d;
  int calls = 0;
  {
    // The owner dies before the first step, which ends the listener but leaves the contact itself
    // working.
    Owner owner;
    d.floor->onPreCollision([&](PreCollision&) { ++calls; }, owner.token());
  }
  d.steps(120);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(d.restsOnFloor());
}

}  // namespace
