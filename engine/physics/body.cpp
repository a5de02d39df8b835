/*
 * Wraps a Box2D body for game code that works in content units and degrees, converting to metres
 * and radians on the way in and back on the way out. On a body that is no longer valid, getters
 * give zero, false or an empty value and setters do nothing. Collision listeners are kept per body
 * and run from a copy of their list.
 */
#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include "engine/physics/physics.h"
#include "engine/physics/units.h"

namespace engine {
namespace {
b2Vec2 metres(double x, double y) {
  return {static_cast<float>(unitsToMetres(x)), static_cast<float>(unitsToMetres(y))};
}

template <class L, class E>
void fire(const Body& body, const L& listeners, E& event) {
  // A listener that removes its body clears the very list it sits in; the copy keeps the running
  // function alive until it returns.
  auto snapshot = listeners;
  for (auto& l : snapshot) {
    if (!body.valid()) return;  // a listener removed its own body
    if (l.owner.alive()) l.fn(event);
  }
}
}  // namespace

// Box2D enables a contact again at each step, so this has to be repeated for as long as the bodies
// should pass through each other.
void PreCollision::disable() { contact->SetEnabled(false); }
bool PreCollision::disabled() const { return !contact->IsEnabled(); }

Body::Body(Physics& world, const ObjectPtr& object, BodyType type, bool sensor)
    : world_(&world), object_(object), type_(type), sensor_(sensor) {}
Body::~Body() = default;

// An object already removed counts as gone, even while something still holds it.
ObjectPtr Body::object() const {
  auto o = object_.lock();
  return (o && !o->removed()) ? o : nullptr;
}

void Body::remove() {
  if (!valid() || !world_) return;
  // Holds the body until the function ends, even if the world lets go of its own reference.
  auto keep = shared_from_this();
  removed_ = true;
  preListeners_.clear();
  listeners_.clear();
  // Box2D cannot destroy bodies while it steps, so a removal from a collision listener is queued.
  // The listeners are already cleared by then.
  if (world_->insideStep())
    world_->pendingRemoval_.push_back(keep);
  else
    world_->destroy(*this);
}

Point Body::linearVelocity() const {
  if (!valid()) return {};
  b2Vec2 v = b2_->GetLinearVelocity();
  return {metresToUnits(v.x), metresToUnits(v.y)};
}
void Body::setLinearVelocity(double vx, double vy) {
  if (valid()) b2_->SetLinearVelocity(metres(vx, vy));
}
double Body::angularVelocity() const { return valid() ? radiansToDegrees(b2_->GetAngularVelocity()) : 0; }
void Body::setAngularVelocity(double degreesPerSecond) {
  if (valid()) b2_->SetAngularVelocity(static_cast<float>(degreesToRadians(degreesPerSecond)));
}
// Only the point is converted from content units; the impulse goes to Box2D as given. The final
// true wakes a sleeping body, which would otherwise not react.
void Body::applyLinearImpulse(double ix, double iy, double atX, double atY) {
  if (valid()) b2_->ApplyLinearImpulse(b2Vec2(float(ix), float(iy)), metres(atX, atY), true);
}
void Body::applyForce(double fx, double fy, double atX, double atY) {
  if (valid()) b2_->ApplyForce(b2Vec2(float(fx), float(fy)), metres(atX, atY), true);
}
void Body::applyAngularImpulse(double impulse) {
  if (valid()) b2_->ApplyAngularImpulse(static_cast<float>(impulse), true);
}
double Body::mass() const { return valid() ? b2_->GetMass() : 0; }
double Body::gravityScale() const { return valid() ? b2_->GetGravityScale() : 0; }
void Body::setGravityScale(double scale) {
  if (valid()) b2_->SetGravityScale(static_cast<float>(scale));
}
double Body::angularDamping() const { return valid() ? b2_->GetAngularDamping() : 0; }
void Body::setAngularDamping(double damping) {
  if (valid()) b2_->SetAngularDamping(static_cast<float>(damping));
}
double Body::linearDamping() const { return valid() ? b2_->GetLinearDamping() : 0; }
void Body::setLinearDamping(double damping) {
  if (valid()) b2_->SetLinearDamping(static_cast<float>(damping));
}
bool Body::fixedRotation() const { return valid() && b2_->IsFixedRotation(); }
// A call made during a step is dropped, not put off, so fixedRotation() keeps its old answer.
void Body::setFixedRotation(bool fixed) {
  // Box2D refuses mass changes while the world steps.
  if (valid() && !world_->insideStep()) b2_->SetFixedRotation(fixed);
}
bool Body::awake() const { return valid() && b2_->IsAwake(); }
void Body::setAwake(bool awake) {
  if (valid()) b2_->SetAwake(awake);
}
Point Body::position() const {
  if (!valid()) return {};
  b2Vec2 p = b2_->GetPosition();
  return {metresToUnits(p.x), metresToUnits(p.y)};
}
double Body::rotation() const { return valid() ? radiansToDegrees(b2_->GetAngle()) : 0; }

void Body::onPreCollision(std::function<void(PreCollision&)> fn, OwnerToken owner) {
  if (valid()) preListeners_.push_back({std::move(owner), std::move(fn)});
}
void Body::onCollision(std::function<void(const Collision&)> fn, OwnerToken owner) {
  if (valid()) listeners_.push_back({std::move(owner), std::move(fn)});
}
// Records the object's and the body's placement at the same moment. The body's values stay in
// metres and radians, so they need converting before they are compared with the object's. b2_ is
// used unchecked: call this only while the Box2D body exists.
void Body::remember(const DisplayObject& o) {
  lastX_ = o.x;
  lastY_ = o.y;
  lastRotation_ = o.rotation;
  b2Vec2 p = b2_->GetPosition();
  bodyX_ = p.x;
  bodyY_ = p.y;
  bodyAngle_ = b2_->GetAngle();
}
void Body::firePreCollision(PreCollision& e) { fire(*this, preListeners_, e); }
void Body::fireCollision(const Collision& e) { fire(*this, listeners_, e); }

}  // namespace engine
