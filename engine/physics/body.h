#pragma once
// A rigid body that a display object follows. Made by Physics::addBody; held by
// shared_ptr. Once removed (explicitly or with its object) every call is a harmless
// no-op and valid() answers false, so a kept pointer never dangles.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/owner.h"
#include "engine/display/object.h"

class b2Body;
class b2Contact;

namespace engine {

class Physics;
class Body;

enum class BodyType { Static, Dynamic, Kinematic };

// Shapes are in the object's own units, centred on the centre of its bounds, and are
// scaled by the object's scale when the body is made.
struct BodyShape {
  enum class Kind { Bounds, Box, Circle, Polygon };
  Kind kind = Kind::Bounds;  // the object's bounds as a box
  double width = 0, height = 0;
  double radius = 0;
  std::vector<Point> points;  // convex, 3 to 8 points

  static BodyShape bounds() { return {}; }
  static BodyShape box(double w, double h) { return {Kind::Box, w, h}; }
  static BodyShape circle(double r) { return {Kind::Circle, 0, 0, r}; }
  static BodyShape polygon(std::vector<Point> pts) { return {Kind::Polygon, 0, 0, 0, std::move(pts)}; }
};

struct BodyOptions {
  BodyType type = BodyType::Dynamic;
  BodyShape shape;
  double density = 1.0;  // kg/m²
  double friction = 0.3;
  double bounce = 0.2;   // restitution
  // Bodies sharing a negative group never collide; sharing a positive one always do.
  int16_t groupIndex = 0;
  uint16_t categoryBits = 0x0001, maskBits = 0xFFFF;
  bool isSensor = false;  // reports collisions but never pushes
  bool fixedRotation = false;
};

// Raised inside the step, before a contact is solved; disable() lets the bodies pass
// through each other for this step. Removing bodies here is deferred to the step's end.
struct PreCollision {
  Body& self;
  Body& other;
  void disable();
  bool disabled() const;
  b2Contact* contact;
};

// Raised after the step in which two bodies started or stopped touching (and when a
// touching body is removed: "ended" reaches the one left).
struct Collision {
  enum class Phase { Began, Ended };
  Phase phase;
  std::shared_ptr<Body> self, other;
};

class Body : public std::enable_shared_from_this<Body> {
 public:
  ~Body();
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  bool valid() const { return b2_ != nullptr && !removed_; }
  // The display object following this body, while it exists.
  ObjectPtr object() const;
  BodyType type() const { return type_; }
  bool isSensor() const { return sensor_; }
  // Takes the body out of the world (deferred to the step's end inside a callback).
  // The display object stays; removing the object removes its body by itself.
  void remove();

  // Content units per second.
  Point linearVelocity() const;
  void setLinearVelocity(double vx, double vy);
  // Degrees per second, clockwise.
  double angularVelocity() const;
  void setAngularVelocity(double degreesPerSecond);
  // Impulse in kg·m/s, force in N, applied at a point in content units.
  void applyLinearImpulse(double ix, double iy, double atX, double atY);
  void applyForce(double fx, double fy, double atX, double atY);
  void applyAngularImpulse(double impulse);
  // kg (density times area in m²); 0 for static bodies.
  double mass() const;
  double gravityScale() const;
  void setGravityScale(double scale);
  double angularDamping() const;
  void setAngularDamping(double damping);
  double linearDamping() const;
  void setLinearDamping(double damping);
  bool fixedRotation() const;
  void setFixedRotation(bool fixed);
  bool awake() const;
  void setAwake(bool awake);
  // Where the body is, in content units and degrees.
  Point position() const;
  double rotation() const;

  // Listeners run while their owner lives and the body exists.
  void onPreCollision(std::function<void(PreCollision&)> fn, OwnerToken owner = {});
  void onCollision(std::function<void(const Collision&)> fn, OwnerToken owner = {});

 private:
  friend class Physics;
  Body(Physics& world, const ObjectPtr& object, BodyType type, bool sensor);
  template <class F>
  struct Listener {
    OwnerToken owner;
    F fn;
  };
  void remember(const DisplayObject& o);
  void firePreCollision(PreCollision& e);
  void fireCollision(const Collision& e);

  Physics* world_;
  b2Body* b2_ = nullptr;
  std::weak_ptr<DisplayObject> object_;
  BodyType type_;
  bool sensor_;
  bool removed_ = false;
  // The object's place as last synced, and the body's (in float, as Box2D keeps it):
  // an axis the body did not move on keeps the object's exact value.
  double lastX_ = 0, lastY_ = 0, lastRotation_ = 0;
  float bodyX_ = 0, bodyY_ = 0, bodyAngle_ = 0;
  std::vector<Listener<std::function<void(PreCollision&)>>> preListeners_;
  std::vector<Listener<std::function<void(const Collision&)>>> listeners_;
};

using BodyPtr = std::shared_ptr<Body>;

}  // namespace engine
