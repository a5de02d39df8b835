#pragma once
// The one physics world. Display objects get bodies and follow them: after every
// fixed 1/60 s step each object's x, y and rotation are set from its body. Steps are
// decoupled from the render frame by an accumulator, so the motion does not depend on
// the frame rate. Code that moves an object itself (a drag, a tween) moves its body too.
//
// Bodies live in the coordinate space of their object's parent: objects of one world
// should share an untransformed parent (or parents at the same place and scale).
// Units are in units.h.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/app.h"
#include "engine/physics/body.h"
#include "engine/physics/units.h"

class b2World;

namespace engine {

class Physics {
 public:
  static constexpr double kStepMs = 1000.0 / 60.0;
  // A long frame runs at most this many steps; the rest of the backlog is dropped.
  static constexpr int kMaxStepsPerFrame = 8;

  explicit Physics(App& app);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // A new world is paused; bodies may be added either way.
  void start();
  void pause();
  bool running() const { return running_; }
  // Running with a body awake: its objects move each step, so frames must run.
  bool moving() const;
  // m/s², y down; (0, 9.8) at first.
  void setGravity(double gx, double gy);
  Point gravity() const;

  // Makes a body for the object where it stands. Bad input (no object, no area, an
  // object that has one already, a call inside a pre-collision callback) logs a line
  // and answers an invalid body (or the existing one).
  BodyPtr addBody(const ObjectPtr& object, const BodyOptions& options = {});
  void removeBody(const BodyPtr& body);
  BodyPtr bodyOf(const DisplayObject* object) const;
  size_t bodyCount() const { return bodies_.size(); }

  // One fixed step now, whether running or not (tests and benchmarks).
  void stepOnce();
  uint64_t stepCount() const { return steps_; }
  bool insideStep() const;

 private:
  friend class Body;
  class Contacts;
  struct Event {
    Collision::Phase phase;
    BodyPtr a, b;  // held until dispatched, so "ended" can name a removed body
  };
  void onFrame(double frameMs);
  void destroy(Body& body);
  void flushEvents();
  void pullMovedObjects();
  void pushToObjects();

  App& app_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Contacts> contacts_;
  std::vector<BodyPtr> bodies_;
  std::unordered_map<const DisplayObject*, std::weak_ptr<Body>> byObject_;
  std::vector<BodyPtr> pendingRemoval_;
  std::vector<Event> events_;
  bool running_ = false;
  double accumulatorMs_ = 0;
  uint64_t steps_ = 0;
  Owner life_;
};

}  // namespace engine
