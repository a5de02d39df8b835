#pragma once
// A stepped app with a physics world and plain sized boxes to hang bodies on.
#include "engine/core/app.h"
#include "engine/physics/physics.h"

namespace testing_support {

struct SizedBox : engine::DisplayObject {
  SizedBox(double w, double h) : w(w), h(h) {}
  double w, h;
  engine::Rect selfBounds() const override { return {0, 0, w, h}; }
};

struct PhysicsScene {
  engine::App app{{.steppedClock = true}};
  engine::Physics& physics = app.service<engine::Physics>();
  engine::GroupPtr layer = engine::Group::construct(&app.stage());

  std::shared_ptr<SizedBox> box(double x, double y, double w = 30, double h = 30) {
    auto b = engine::makeIn<SizedBox>(layer.get(), w, h);
    b->x = x;
    b->y = y;
    return b;
  }
  // Runs whole fixed steps through the app's frames.
  void steps(int n) {
    for (int i = 0; i < n; ++i) app.step(engine::Physics::kStepMs);
  }
};

}  // namespace testing_support
