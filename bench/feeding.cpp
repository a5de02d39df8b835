// The feeding game's busiest moments at 1024 × 768, headless (the offscreen driver), the
// game built as the scene builds it and played through taps:
//   pressesFrame: a right food every fifth frame: the chew, the chef's poses, the row
//     sliding and plates growing in, hearts at 21, 31 and 46, the pie rebuilt every second;
//   finaleFrame: the ten fireworks bursts after the last tick.
// Counters: the main thread's CPU per frame (mean, 99th percentile and busiest).
// Target: busiest 4 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/fake_backend.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/screen.h"
#include "engine/testing/harness.h"
#include "game/pony/feeding/feeding_game.h"
#include "game/pony/pony_shell.h"
#include "game/scenes.h"
#include "game/services/startup.h"

namespace {

using game::feeding::Feeding;

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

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
  void frame() {
    h.frames(1);
    h.app().service<engine::Screen>().drawFrame();
    glFinish();
  }
};

// On a shared machine the busiest frame is often another process's doing; the 99th
// percentile says what the game itself costs at its worst.
void measure(benchmark::State& state, Bench& b, bool pressing) {
  std::vector<double> times;
  const double start = threadCpuMs();
  for (auto _ : state) {
    const double cpu = threadCpuMs();
    if (pressing && times.size() % 5 == 0) b.pressRight();
    b.frame();
    times.push_back(threadCpuMs() - cpu);
  }
  if (times.empty()) return;
  state.counters["main_thread_cpu_ms"] = (threadCpuMs() - start) / double(times.size());
  std::sort(times.begin(), times.end());
  state.counters["busiest_frame_cpu_ms"] = times.back();
  state.counters["p99_frame_cpu_ms"] = times[times.size() * 99 / 100];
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
