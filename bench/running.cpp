// The running game's busiest moment at 1024 × 768, headless (the offscreen driver), the
// game built as the scene builds it and steered through touches:
//   burstFrame: at top speed in a burst after the first star: a trail star every frame,
//     the road, its elements and the hills scrolling, the star glows blended;
//   wholeRace: the rest of the race to the fireworks, every frame drawn, and how much the
//     resident memory grew from its first seconds to its end (flat: nothing piles up).
// Counters: the main thread's CPU per frame (mean, 99th percentile and busiest) and the
// frames whose wall time passed a 60 Hz refresh.
// Target: busiest 4 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/frame_timing.h"
#include "engine/audio/audio.h"
#include "engine/audio/fake_backend.h"
#include "engine/core/random.h"
#include "engine/testing/harness.h"
#include "game/pony/pony_shell.h"
#include "game/pony/running/running_game.h"
#include "game/scenes.h"
#include "game/services/startup.h"

namespace {

using game::running::ElementKind;
using game::running::Running;
using game::running::RunningRoad;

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
};

void measure(benchmark::State& state, Bench& b, const std::function<void()>& each) {
  bench::FrameTimes times;
  for (auto _ : state) {
    times.begin();
    each();
    bench::drawnFrame(b.h);
    times.end();
  }
  times.report(state);
}

void burstFrame(benchmark::State& state) {
  Bench b;
  if (!b.open()) return state.SkipWithError("no running game");
  for (int i = 0; i < 60 * 60 && !b.game->pony()->inBurst(); ++i) {
    b.steer();
    bench::drawnFrame(b.h);
  }
  if (!b.game->pony()->inBurst()) return state.SkipWithError("no star caught");
  measure(state, b, [&] { b.steer(); });  // 5 s of burst: 300 frames
}
BENCHMARK(burstFrame)->Unit(benchmark::kMillisecond)->Iterations(280);

void wholeRace(benchmark::State& state) {
  Bench b;
  if (!b.open()) return state.SkipWithError("no running game");
  for (int i = 0; i < 600; ++i) bench::drawnFrame(b.h);  // the first ten seconds
  const double early = residentMiB();
  // About 50 s to the finish line, 1.8 s and 2 s more, and the fireworks' 4.5 s.
  measure(state, b, [&] { b.steer(); });
  state.counters["rss_growth_MiB"] = residentMiB() - early;
  state.counters["finished"] = b.game->raceMs() >= 0;
}
BENCHMARK(wholeRace)->Unit(benchmark::kMillisecond)->Iterations(3400);

}  // namespace

BENCHMARK_MAIN();
