// The feeding game's busiest moments at 1024 × 768, headless (the offscreen driver), the
// game built as the scene builds it and played through taps:
//   pressesFrame: a right food every fifth frame: the chew, the chef's poses, the row
//     sliding and plates growing in, hearts at 21, 31 and 46, the pie rebuilt every second;
//   finaleFrame: the ten fireworks bursts after the last tick.
// Counters: the main thread's CPU per frame (mean, 99th percentile and busiest) and the
// frames whose wall time passed a 60 Hz refresh.
// Target: busiest 4 ms.
#include <benchmark/benchmark.h>

#include "bench/frame_timing.h"
#include "engine/audio/audio.h"
#include "engine/audio/fake_backend.h"
#include "engine/testing/harness.h"
#include "game/pony/feeding/feeding_game.h"
#include "game/pony/pony_shell.h"
#include "game/scenes.h"
#include "game/services/startup.h"

namespace {

using game::feeding::Feeding;

struct Bench {
  engine::Harness h{{.windowWidth = 1024, .windowHeight = 768}};
  Feeding* game = nullptr;

  bool open() {
    engine::installFakeAudio(h.app().service<engine::Audio>());
    game::registerScenes(h.scenes());
    game::startup(h.app(), {.firstScene = game::kFeedingScene});
    h.settle();
    auto* shell = dynamic_cast<game::PonyShellScene*>(h.scenes().scene(game::kFeedingScene));
    game = shell ? static_cast<Feeding*>(shell->game().get()) : nullptr;
    return game != nullptr;
  }
  void pressRight() {
    const engine::Rect b = game->buttons()->buttonOf(game->table()->getCurrentFoodName())->contentBounds();
    h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
  }
};

// A press's tap runs two undrawn frames of its own (touch down, touch up) before the drawn
// one; the iteration times all three as one.
void measure(benchmark::State& state, Bench& b, bool pressing) {
  bench::FrameTimes times;
  for (auto _ : state) {
    times.begin();
    if (pressing && times.frames() % 5 == 0) b.pressRight();
    bench::drawnFrame(b.h);
    times.end();
  }
  times.report(state);
}

void pressesFrame(benchmark::State& state) {
  Bench b;
  if (!b.open()) return state.SkipWithError("no feeding game");
  measure(state, b, true);
}
BENCHMARK(pressesFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

void finaleFrame(benchmark::State& state) {
  Bench b;
  if (!b.open()) return state.SkipWithError("no feeding game");
  for (int i = 0; i < 46; ++i) {
    b.pressRight();
    b.h.advance(100);
  }
  b.h.advanceUntil([&] { return b.game->finaleStarted(); }, 70000);
  measure(state, b, false);  // the finale's 4.5 s, one frame an iteration
}
BENCHMARK(finaleFrame)->Unit(benchmark::kMillisecond)->Iterations(270);

}  // namespace

BENCHMARK_MAIN();
