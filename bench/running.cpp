// The running game's busiest moment at 1024 × 768, headless (the offscreen driver), the
// game built as the scene builds it and steered through touches:
//   burstFrame: at top speed in a burst after the first star: a trail star every frame,
//     the road, its elements and the hills scrolling, the star glows blended;
//   wholeRace: the rest of the race to the fireworks, every frame drawn, and how much the
//     resident memory grew from its first seconds to its end (flat: nothing piles up).
// Counters: the main thread's CPU per frame (mean, 99th percentile and busiest).
// Target: busiest 4 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/fake_backend.h"
#include "engine/core/random.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/screen.h"
#include "engine/testing/harness.h"
#include "game/pony/pony_shell.h"
#include "game/pony/running/running_game.h"
#include "game/scenes.h"
#include "game/services/startup.h"

namespace {

using game::running::ElementKind;
using game::running::Running;
using game::running::RunningRoad;

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double residentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

struct Bench {
  engine::Harness h{{.windowWidth = 1024, .windowHeight = 768}};
  Running* game = nullptr;

  bool open() {
    engine::installFakeAudio(h.app().service<engine::Audio>());
    game::registerScenes(h.scenes());
    engine::rng().seed(26);
    game::startup(h.app(), {.firstScene = game::kRunningScene});
    h.settle();
    auto* shell = dynamic_cast<game::PonyShellScene*>(h.scenes().scene(game::kRunningScene));
    game = shell ? dynamic_cast<Running*>(shell->game().get()) : nullptr;
    return game != nullptr;
  }
  // Towards the next star's lane and away from obstacles, by a touch delivered with the
  // next frame.
  void steer() {
    const auto& road = *game->road();
    const int s = RunningRoad::segmentAt(road.distance());
    const game::running::RoadElement* e = nullptr;
    for (int k : {s, s + 1})
      if (const auto* at = road.elementOf(k); !e && at && at->object->x.get() + 60 > game->pony()->x.get()) e = at;
    if (!e || !game->pony()->canJump()) return;
    const int lane = road.currentLane();
    int want = lane;
    if (e->kind == ElementKind::Star) want = e->lane;
    if (e->kind == ElementKind::Obstacle && e->lane == lane) want = lane == 2 ? 1 : 2;
    if (want == lane) return;
    const auto& b = want < lane ? game->buttons()->longHop() : game->buttons()->shortHop();
    const engine::Rect r = b.image->contentBounds();
    h.input().injectTouch(engine::TouchPhase::Began, (r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2, 0);
    h.input().injectTouch(engine::TouchPhase::Ended, (r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2, 0);
  }
  void frame() {
    h.frames(1);
    h.app().service<engine::Screen>().drawFrame();
    glFinish();
  }
};

void measure(benchmark::State& state, Bench& b, const std::function<void()>& each) {
  std::vector<double> times;
  const double start = threadCpuMs();
  for (auto _ : state) {
    const double cpu = threadCpuMs();
    each();
    b.frame();
    times.push_back(threadCpuMs() - cpu);
  }
  if (times.empty()) return;
  state.counters["main_thread_cpu_ms"] = (threadCpuMs() - start) / double(times.size());
  std::sort(times.begin(), times.end());
  state.counters["busiest_frame_cpu_ms"] = times.back();
  state.counters["p99_frame_cpu_ms"] = times[times.size() * 99 / 100];
}

void burstFrame(benchmark::State& state) {
  Bench b;
  if (!b.open()) return state.SkipWithError("no running game");
  for (int i = 0; i < 60 * 60 && !b.game->pony()->inBurst(); ++i) {
    b.steer();
    b.frame();
  }
  if (!b.game->pony()->inBurst()) return state.SkipWithError("no star caught");
  measure(state, b, [&] { b.steer(); });  // 5 s of burst: 300 frames
}
BENCHMARK(burstFrame)->Unit(benchmark::kMillisecond)->Iterations(280);

void wholeRace(benchmark::State& state) {
  Bench b;
  if (!b.open()) return state.SkipWithError("no running game");
  for (int i = 0; i < 600; ++i) b.frame();  // the first ten seconds
  const double early = residentMiB();
  // About 50 s to the finish line, 1.8 s and 2 s more, and the fireworks' 4.5 s.
  measure(state, b, [&] { b.steer(); });
  state.counters["rss_growth_MiB"] = residentMiB() - early;
  state.counters["finished"] = b.game->raceMs() >= 0;
}
BENCHMARK(wholeRace)->Unit(benchmark::kMillisecond)->Iterations(3400);

}  // namespace

BENCHMARK_MAIN();
