// One physics step with 100 balloons (circle bodies) rising in a walled screen,
// bumping into each other and the ceiling now and then.
#include <benchmark/benchmark.h>

#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace {

// Times one step of a world that carries on from iteration to iteration. Three static walls close
// the top and the sides, 100 balloons start below the bottom edge with a push upwards, and only
// then is the physics started and stepped. Building the world stays outside the timed loop.
struct Sized : engine::DisplayObject {
  Sized(double w, double h) : w(w), h(h) {}
  double w, h;
  engine::Rect selfBounds() const override { return {0, 0, w, h}; }
};

void BM_PhysicsStepHundredBalloons(benchmark::State& state) {
  engine::App app({.headless = true, .steppedClock = true});
  auto& physics = app.service<engine::Physics>();
  // With no gravity the balloons rise on their starting velocity alone.
  physics.setGravity(0, 0);
  auto layer = engine::Group::construct(&app.stage());
  auto wall = [&](double x, double y, double w, double h) {
    auto o = engine::makeIn<Sized>(layer.get(), w, h);
    o->x = x;
    o->y = y;
    physics.addBody(o, {.type = engine::BodyType::Static, .friction = 0.5, .bounce = 0.3});
  };
  const double W = 1024, H = 768;
  wall(W / 2, -20, W, 40);
  wall(-20, H / 2, 40, H);
  wall(W + 20, H / 2, 40, H);
  // The fixed seed gives the same balloons each run, so timings can be compared.
  engine::Random rng(7);
  for (int i = 0; i < 100; ++i) {
    auto balloon = engine::makeIn<Sized>(layer.get(), 85.0, 113.0);
    // Between 0.8 and 1.5: a draw of 50 gives 0.8 + 0.35 = 1.15, and so a starting velocity of
    // -115 below. Bigger balloons rise faster.
    double scale = 0.8 + 0.7 * rng.randint(0, 100) / 100.0;
    balloon->xScale = balloon->yScale = scale;
    balloon->x = rng.randint(150, int(W) - 150);
    balloon->y = H + rng.randint(20, 600);
    auto body = physics.addBody(balloon, {.shape = engine::BodyShape::circle(40), .density = 0.1,
                                          .friction = 0.5, .bounce = 0.7, .groupIndex = 1});
    body->setLinearVelocity(0, -100 * scale);
    body->setAngularVelocity(50);
  }
  physics.start();
  for (auto _ : state) physics.stepOnce();
  state.counters["bodies"] = double(physics.bodyCount());
}
BENCHMARK(BM_PhysicsStepHundredBalloons)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
