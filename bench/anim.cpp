// Tween throughput: 5000 concurrent tweens stepped frame by frame, as a busy celebration would.
// Reports the cost of one tween's update (easing plus property writes through get/set).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/tweens.h"
#include "engine/core/app.h"

using namespace engine;

namespace {

constexpr int kTweens = 5000;
constexpr double kFrame = 1000.0 / 60;

struct Dot : DisplayObject {
  Rect selfBounds() const override { return {0, 0, 4, 4}; }
};

void tweenUpdate(benchmark::State& state) {
  const char* easing = state.range(0) == 0 ? "linear" : "outElastic";
  App app({.steppedClock = true});
  auto layer = Group::construct(&app.stage());
  std::vector<std::shared_ptr<Dot>> dots;
  for (int i = 0; i < kTweens; ++i) {
    dots.push_back(makeIn<Dot>(layer.get()));
    // Long enough that none completes while measured; two properties like a typical move.
    tweens().to(dots.back(), {.props = {{Prop::X, 500.0 + i}, {Prop::Alpha, 0}}, .time = 1e9, .transition = easing});
  }
  app.step(kFrame);  // the first frame takes the start values
  for (auto _ : state) app.step(kFrame);
  if (tweens().count() != kTweens) state.SkipWithError("tweens ended early");
  // Seconds per tween update, printed with an SI prefix (e.g. "40n" is 40 ns).
  state.counters["s_per_tween"] =
      benchmark::Counter(double(state.iterations()) * kTweens, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(tweenUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
