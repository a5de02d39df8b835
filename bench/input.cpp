// Touch dispatch through a full scene: one moved touch hit-tests the whole tree (5000
// objects in 50 groups, some rotated and scaled), as a drag over a busy board does each frame.
#include <benchmark/benchmark.h>

#include "engine/core/app.h"
#include "engine/input/input.h"

using namespace engine;

namespace {

struct Tile : DisplayObject {
  Rect selfBounds() const override { return {0, 0, 20, 20}; }
};

void touchDispatch(benchmark::State& state) {
  App app({.steppedClock = true});
  Input& input = app.service<Input>();
  int heard = 0;
  for (int g = 0; g < 50; ++g) {
    auto group = Group::construct(&app.stage());
    group->rotation = g % 7;
    group->xScale = 1 + (g % 3) * 0.1;
    for (int i = 0; i < 100; ++i) {
      auto t = makeIn<Tile>(group.get());
      t->x = (i * 37) % 1024;
      t->y = (i * 53 + g * 11) % 768;
      if (i % 10 == 0) t->addTouchListener([&](TouchEvent&) { return ++heard < 0; });  // never handles
    }
  }
  input.deliverTouch(TouchPhase::Began, 500, 400);
  double x = 0;
  for (auto _ : state) {
    x = x >= 1024 ? 0 : x + 7;
    input.deliverTouch(TouchPhase::Moved, x, 384);
  }
  benchmark::DoNotOptimize(heard);
  state.counters["objects"] = 5000;
}
BENCHMARK(touchDispatch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
