/*
 * Runs a Box2D world in fixed steps and keeps display objects and their bodies in agreement. Each
 * step copies places changed on the objects into the bodies, simulates, destroys bodies whose
 * removal was waiting, writes the results back and then dispatches contact events. Begin and end
 * contacts are queued while Box2D works, whereas pre-collision listeners run at once, inside the
 * step. Box2D knows a Body through a raw pointer in its user data, so a Body must outlive its
 * b2Body.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {
constexpr int kVelocityIterations = 8, kPositionIterations = 3;

Body* bodyOfFixture(b2Fixture* f) { return reinterpret_cast<Body*>(f->GetBody()->GetUserData().pointer); }

std::string describe(const ObjectPtr& o) { return o && !o->name.empty() ? "'" + o->name + "'" : "an object"; }

// Shoelace sum over the edges, the last point joining the first. The corners (0,0), (2,0), (2,1),
// (0,1) add up to 4, so the area is 2. The sign depends on the winding, hence abs: points may come
// in either order.
double polygonArea(const std::vector<b2Vec2>& pts) {
  double twice = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    const b2Vec2 &p = pts[i], &q = pts[(i + 1) % pts.size()];
    twice += double(p.x) * q.y - double(q.x) * p.y;
  }
  return std::abs(twice) / 2;
}
}  // namespace

class Physics::Contacts : public b2ContactListener {
 public:
  explicit Contacts(Physics& p) : p_(p) {}
  void BeginContact(b2Contact* c) override { queue(Collision::Phase::Began, c); }
  void EndContact(b2Contact* c) override { queue(Collision::Phase::Ended, c); }
  void PreSolve(b2Contact* c, const b2Manifold*) override {
    Body* a = bodyOfFixture(c->GetFixtureA());
    Body* b = bodyOfFixture(c->GetFixtureB());
    // A body whose removal is pending pushes nothing for the rest of the step.
    if (!a->valid() || !b->valid()) {
      c->SetEnabled(false);
      return;
    }
    // Each side gets its own event with itself as self. Validity is checked again after each call,
    // because a listener may remove either body.
    PreCollision ea{*a, *b, c};
    a->firePreCollision(ea);
    if (!a->valid() || !b->valid()) {
      c->SetEnabled(false);
      return;
    }
    PreCollision eb{*b, *a, c};
    b->firePreCollision(eb);
    if (!a->valid() || !b->valid()) c->SetEnabled(false);
  }

 private:
  void queue(Collision::Phase phase, b2Contact* c) {
    Body* a = bodyOfFixture(c->GetFixtureA());
    Body* b = bodyOfFixture(c->GetFixtureB());
    // Shared pointers keep both bodies alive until dispatch, even when this contact ends because
    // one of them is being destroyed.
    p_.events_.push_back({phase, a->shared_from_this(), b->shared_from_this()});
  }
  Physics& p_;
};

Physics::Physics(App& app) : app_(app) {
  world_ = std::make_unique<b2World>(b2Vec2(0, 9.8f));
  contacts_ = std::make_unique<Contacts>(*this);
  world_->SetContactListener(contacts_.get());
  app.addPhaseHook(Phase::Physics, [this] { onFrame(app_.clock().frameTime()); }, life_.token());
  // Asks for a frame at once while something moves or events wait. The events count even when
  // paused, since removing a touching body between steps queues "ended" contacts.
  app.addDueQuery([this] { return moving() || !events_.empty() ? app_.clock().now() : App::kNever; }, life_.token());
}

bool Physics::moving() const {
  if (!running_) return false;
  for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    if (b->IsAwake() && b->GetType() != b2_staticBody) return true;
  return false;
}

// Callers may still hold a BodyPtr, so every handle into the world is cleared before the world
// goes. The listener is detached first, so that tearing the world down queues nothing.
Physics::~Physics() {
  world_->SetContactListener(nullptr);
  for (auto& b : bodies_) {
    b->removed_ = true;
    b->b2_ = nullptr;
    b->world_ = nullptr;
  }
  for (auto& b : pendingRemoval_) {
    b->b2_ = nullptr;
    b->world_ = nullptr;
  }
  events_.clear();
  world_.reset();
}

void Physics::start() { running_ = true; }
void Physics::pause() {
  running_ = false;
  // Drops the partial step, so time left from before the pause does not count after start().
  accumulatorMs_ = 0;
}
void Physics::setGravity(double gx, double gy) { world_->SetGravity(b2Vec2(float(gx), float(gy))); }
Point Physics::gravity() const {
  b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}
bool Physics::insideStep() const { return world_->IsLocked(); }

BodyPtr Physics::addBody(const ObjectPtr& object, const BodyOptions& o) {
  // The answer is a Body without a b2Body: never null, but valid() is false.
  auto invalid = [&](const std::string& why) {
    logLine("physics: " + why);
    return BodyPtr(new Body(*this, object, o.type, o.isSensor));
  };
  if (!object || object->removed()) return invalid("no display object to make a body for");
  if (auto existing = bodyOf(object.get())) {
    logLine("physics: " + describe(object) + " has a body already");
    return existing;
  }
  // Box2D cannot create bodies while its world is locked.
  if (insideStep()) return invalid("no body for " + describe(object) + ": bodies cannot be made inside a pre-collision callback");

  Rect lb = object->localBounds();
  double cx = lb.empty() ? 0 : (lb.xMin + lb.xMax) / 2, cy = lb.empty() ? 0 : (lb.yMin + lb.yMax) / 2;
  double sx = object->xScale, sy = object->yScale;
  // Maps a point relative to the bounds' centre to metres from the object's origin, which is where
  // the body sits. Bounds of 0..60 by 0..30 at scale 2 have their centre (30,15) at (2,1) m.
  auto at = [&](double lx, double ly) {
    return b2Vec2(float(unitsToMetres((cx + lx) * sx)), float(unitsToMetres((cy + ly) * sy)));
  };
  BodyShape shape = o.shape;
  if (shape.kind == BodyShape::Kind::Bounds) shape = BodyShape::box(lb.empty() ? 0 : lb.width(), lb.empty() ? 0 : lb.height());

  b2PolygonShape polygon;
  b2CircleShape circle;
  b2Shape* b2shape = nullptr;
  switch (shape.kind) {
    case BodyShape::Kind::Bounds:
    case BodyShape::Kind::Box: {
      // Half extents, as SetAsBox takes them: a width of 60 at scale 2 gives 2 m. A mirrored
      // object has a negative scale, hence abs. The negated test below also turns away NaN.
      double hx = std::abs(unitsToMetres(shape.width * sx)) / 2, hy = std::abs(unitsToMetres(shape.height * sy)) / 2;
      if (!(shape.width > 0 && shape.height > 0 && hx > 0 && hy > 0)) return invalid("no body for " + describe(object) + ": its box has no area");
      polygon.SetAsBox(float(hx), float(hy), at(0, 0), 0);
      b2shape = &polygon;
      break;
    }
    case BodyShape::Kind::Circle: {
      // A circle cannot become an ellipse, so the larger scale wins: radius 15 at scales 1 and -2
      // gives 1 m.
      double r = unitsToMetres(shape.radius * std::max(std::abs(sx), std::abs(sy)));
      if (!(shape.radius > 0 && r > 0)) return invalid("no body for " + describe(object) + ": its circle has no radius");
      circle.m_p = at(0, 0);
      circle.m_radius = float(r);
      b2shape = &circle;
      break;
    }
    case BodyShape::Kind::Polygon: {
      std::vector<b2Vec2> pts;
      for (auto& p : shape.points) pts.push_back(at(p.x, p.y));
      // Box2D welds points closer than its slop; a hull thinner than that has no area.
      if (pts.size() < 3 || pts.size() > size_t(b2_maxPolygonVertices) || polygonArea(pts) < b2_linearSlop * b2_linearSlop)
        return invalid("no body for " + describe(object) + ": its polygon needs 3 to 8 points around an area");
      polygon.Set(pts.data(), int32(pts.size()));
      b2shape = &polygon;
      break;
    }
  }

  BodyPtr body(new Body(*this, object, o.type, o.isSensor));
  b2BodyDef bd;
  bd.type = o.type == BodyType::Static ? b2_staticBody : o.type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
  bd.position.Set(float(unitsToMetres(object->x)), float(unitsToMetres(object->y)));
  bd.angle = float(degreesToRadians(object->rotation));
  bd.fixedRotation = o.fixedRotation;
  // Points at the Body itself, which bodyOfFixture reads back in contact callbacks.
  bd.userData.pointer = reinterpret_cast<uintptr_t>(body.get());
  b2FixtureDef fd;
  fd.shape = b2shape;
  fd.density = float(o.density);
  fd.friction = float(o.friction);
  fd.restitution = float(o.bounce);
  fd.isSensor = o.isSensor;
  fd.filter.groupIndex = o.groupIndex;
  fd.filter.categoryBits = o.categoryBits;
  fd.filter.maskBits = o.maskBits;
  body->b2_ = world_->CreateBody(&bd);
  body->b2_->CreateFixture(&fd);
  // Notes the starting place, so the first step does not take the object for one that was moved.
  body->remember(*object);

  bodies_.push_back(body);
  byObject_[object.get()] = body;
  // The hook holds the body weakly, so the object does not keep a removed body alive.
  object->addRemoveHook([weak = std::weak_ptr<Body>(body)] {
    if (auto b = weak.lock()) b->remove();
  });
  return body;
}

void Physics::removeBody(const BodyPtr& body) {
  if (body) body->remove();
}

BodyPtr Physics::bodyOf(const DisplayObject* object) const {
  auto it = byObject_.find(object);
  if (it == byObject_.end()) return nullptr;
  auto body = it->second.lock();
  // The address may belong to a newer object once the old one was freed unremoved.
  if (!body || !body->valid() || body->object_.lock().get() != object) return nullptr;
  return body;
}

void Physics::destroy(Body& body) {
  // Erasing from bodies_ may drop the last other reference, so this one keeps the body alive to
  // the end of the function.
  auto keep = body.shared_from_this();
  if (body.b2_) world_->DestroyBody(body.b2_);  // may report "ended" contacts
  body.b2_ = nullptr;
  body.removed_ = true;
  std::erase(bodies_, keep);
  for (auto it = byObject_.begin(); it != byObject_.end(); ++it) {
    if (it->second.lock() == keep) {
      byObject_.erase(it);
      break;
    }
  }
}

// Spends frame time in whole steps and carries the rest over: a 50 ms frame runs 3 steps. A 200 ms
// frame is worth 12, of which 8 run and the remaining 66.7 ms are dropped, so a slow frame cannot
// pile up work for the next ones.
void Physics::onFrame(double frameMs) {
  if (running_) {
    accumulatorMs_ += frameMs;
    int steps = 0;
    // The tolerance keeps 120 fps frames (8.333... ms) from losing a step to rounding.
    while (accumulatorMs_ >= kStepMs - 1e-6 && steps < kMaxStepsPerFrame) {
      stepOnce();
      accumulatorMs_ -= kStepMs;
      ++steps;
    }
    if (accumulatorMs_ >= kStepMs) accumulatorMs_ = 0;
  }
  flushEvents();  // "ended" contacts of bodies removed between steps
}

void Physics::stepOnce() {
  pullMovedObjects();
  world_->Step(float(kStepMs / 1000.0), kVelocityIterations, kPositionIterations);
  ++steps_;
  // Bodies can be destroyed only now that the world is unlocked. Doing it before pushToObjects()
  // keeps them from moving their objects, and before flushEvents() lets their "ended" contacts go
  // out in this step.
  auto pending = std::move(pendingRemoval_);
  pendingRemoval_.clear();
  for (auto& b : pending) destroy(*b);
  pushToObjects();
  flushEvents();
}

// An object whose place differs from the last synced one was moved by other code, so its body is
// put there and woken; a sleeping body would otherwise not react to its new surroundings.
void Physics::pullMovedObjects() {
  std::vector<BodyPtr> gone;
  for (auto& b : bodies_) {
    if (!b->valid()) continue;
    auto o = b->object();
    if (!o) {
      gone.push_back(b);  // freed without being removed: its hook never ran
      continue;
    }
    if (o->x != b->lastX_ || o->y != b->lastY_ || o->rotation != b->lastRotation_) {
      b->b2_->SetTransform(b2Vec2(float(unitsToMetres(o->x)), float(unitsToMetres(o->y))),
                           float(degreesToRadians(o->rotation)));
      b->b2_->SetAwake(true);
      b->remember(*o);
    }
  }
  // Removal erases from bodies_, so it waits until the loop over bodies_ is done.
  for (auto& b : gone) b->remove();
}

void Physics::pushToObjects() {
  for (auto& b : bodies_) {
    if (!b->valid() || b->type_ == BodyType::Static) continue;
    auto o = b->object();
    if (!o) continue;
    b2Vec2 p = b->b2_->GetPosition();
    float angle = b->b2_->GetAngle();
    // Compared in Box2D's own floats and axis by axis. An object at x = 100 is 3.3333333 m, which
    // converts back to slightly less than 100, so writing an unchanged axis would make the object
    // drift.
    if (p.x != b->bodyX_) o->x = metresToUnits(p.x);
    if (p.y != b->bodyY_) o->y = metresToUnits(p.y);
    if (angle != b->bodyAngle_) o->rotation = radiansToDegrees(angle);
    b->remember(*o);
  }
}

// Listeners may remove bodies and so queue more events. Taking the batch out first keeps the
// loop's iterators good, and the outer loop runs until nothing new arrives. Validity is tested
// just before each call, because an earlier listener may have removed that body.
void Physics::flushEvents() {
  while (!events_.empty()) {
    auto batch = std::move(events_);
    events_.clear();
    for (auto& e : batch) {
      if (e.a->valid()) e.a->fireCollision({e.phase, e.a, e.b});
      if (e.b->valid()) e.b->fireCollision({e.phase, e.b, e.a});
    }
  }
}

}  // namespace engine
