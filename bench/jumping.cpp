// The jumping game's busiest moment at 1024 × 768, headless (the offscreen driver), the
// game built as the scene builds it and played through touches:
//   rescueFrame: a hop into a gap and the balloons' lift back, twice over, while the sky's
//     three layers and the track scroll.
// Counters: the main thread's CPU per frame (mean, 99th percentile and busiest) and the
// frames whose wall time passed a 60 Hz refresh.
// Target: busiest 4 ms.
#include <benchmark/benchmark.h>

#include "bench/frame_timing.h"
#include "engine/audio/audio.h"
#include "engine/audio/fake_backend.h"
#include "engine/testing/harness.h"
#include "game/pony/jumping/jumping_game.h"
#include "game/pony/pony_shell.h"
#include "game/scenes.h"
#include "game/services/startup.h"

namespace {

using game::jumping::Jumping;

struct Bench {
  engine::Harness h{{.windowWidth = 1024, .windowHeight = 768}};
  Jumping* game = nullptr;

  bool open() {
    engine::installFakeAudio(h.app().service<engine::Audio>());
    game::registerScenes(h.scenes());
    game::startup(h.app(), {.firstScene = game::kJumpingScene});
    h.settle();
    auto* shell = dynamic_cast<game::PonyShellScene*>(h.scenes().scene(game::kJumpingScene));
    game = shell ? static_cast<Jumping*>(shell->game().get()) : nullptr;
    return game != nullptr;
  }
  void tap(int hops) {
    const auto& b = hops == 1 ? game->buttons()->shortHop() : game->buttons()->longHop();
    const engine::Rect r = b.image->contentBounds();
    // Delivered with the next measured frame, not with frames of their own.
    h.input().injectTouch(engine::TouchPhase::Began, (r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2, 0);
    h.input().injectTouch(engine::TouchPhase::Ended, (r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2, 0);
  }
  // When the pony stands and can hop: short hops on, into whatever gap comes.
  void play() {
    if (game->inputEnabled() && game->pony()->canJump()) tap(1);
  }
};

void rescueFrame(benchmark::State& state) {
  Bench b;
  if (!b.open()) return state.SkipWithError("no jumping game");
  bench::FrameTimes times;
  for (auto _ : state) {
    times.begin();
    if (b.game->lives()->getLivesCount() > 1) b.play();  // hops on until it falls, twice
    bench::drawnFrame(b.h);
    times.end();
  }
  times.report(state);
}
BENCHMARK(rescueFrame)->Unit(benchmark::kMillisecond)->Iterations(400);

}  // namespace

BENCHMARK_MAIN();
