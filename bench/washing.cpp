// The washing game's busiest moments at 1024 × 768, headless (the offscreen driver), the
// game built as the scene builds it and played through touches:
//   spongeFrame: the sponge held and moving over the mud, soap bubbles rising, the stains
//     turning into growing foam;
//   rainFrame: the cloud held and moving, its rain falling, the foam sliding off and the
//     drops it leaves dripping;
//   finaleFrame: the three accessories in place, the ten fireworks bursts.
// Counters: the main thread's CPU per frame (mean, 99th percentile and busiest) and the
// frames whose wall time passed a 60 Hz refresh.
// Target: busiest 4 ms.
#include <benchmark/benchmark.h>

#include "bench/frame_timing.h"
#include "engine/audio/audio.h"
#include "engine/audio/fake_backend.h"
#include "engine/testing/harness.h"
#include "game/pony/pony_shell.h"
#include "game/pony/washing/dress_up.h"
#include "game/pony/washing/washing_game.h"
#include "game/scenes.h"
#include "game/services/startup.h"

namespace {

using game::washing::WashingGame;

engine::Point centreOf(const engine::DisplayObject& o) {
  const engine::Rect b = o.contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

struct Bench {
  engine::Harness h{{.windowWidth = 1024, .windowHeight = 768}};
  WashingGame* game = nullptr;
  bool step = false;  // the finger's sway, side to side

  bool open() {
    engine::installFakeAudio(h.app().service<engine::Audio>());
    game::registerScenes(h.scenes());
    game::startup(h.app(), {.firstScene = game::kWashingScene});
    h.settle();
    auto* shell = dynamic_cast<game::PonyShellScene*>(h.scenes().scene(game::kWashingScene));
    game = shell ? static_cast<WashingGame*>(shell->game().get()) : nullptr;
    h.advance(500);
    return game && game->tool();
  }
  engine::Point toolAt() { return game->tool()->parent()->localToContent(game->tool()->x, game->tool()->y); }
  engine::Point toolFor(engine::Point p) {
    const engine::Point s = centreOf(game->tool()->sensor()), t = toolAt();
    return {p.x - (s.x - t.x), p.y - (s.y - t.y)};
  }
  // One move of the held tool towards the next item of its stage, swaying a little.
  void sweep() {
    const auto kind = WashingGame::stageInfo(game->stage()).kind;
    const auto& items = game->unicorn()->items(kind);
    engine::Point aim = items.empty() ? centreOf(*game->unicorn()->unicornImage) : centreOf(*items.front());
    aim.x += (step = !step) ? 15 : -15;
    const engine::Point p = toolFor(aim);
    h.touchMoved(p.x, p.y);
  }
  // Plays the tool stages before `stage`, and grabs that stage's tool.
  void playTo(int stage) {
    while (game->stage() < stage) {
      const engine::Point p = toolAt();
      h.touchBegan(p.x, p.y);
      const auto kind = WashingGame::stageInfo(game->stage()).kind;
      for (int i = 0; i < 800 && !game->unicorn()->ended(kind); ++i) {
        sweep();
        h.advance(520);
      }
      const engine::Point q = toolAt();
      h.touchEnded(q.x, q.y);
      h.advance(1300);
    }
    if (stage <= 4) {
      const engine::Point p = toolAt();
      h.touchBegan(p.x, p.y);
    }
  }
};

// A sweep's touch runs an undrawn frame of its own before the drawn one; the iteration
// times both as one.
void measure(benchmark::State& state, Bench& b, bool moving) {
  bench::FrameTimes times;
  for (auto _ : state) {
    times.begin();
    if (moving && times.frames() % 3 == 0) b.sweep();
    bench::drawnFrame(b.h);
    times.end();
  }
  times.report(state);
}

void spongeFrame(benchmark::State& state) {
  Bench b;
  if (!b.open()) return state.SkipWithError("no washing game");
  b.playTo(2);
  measure(state, b, true);
}
BENCHMARK(spongeFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

void rainFrame(benchmark::State& state) {
  Bench b;
  if (!b.open()) return state.SkipWithError("no washing game");
  b.playTo(3);
  measure(state, b, true);
}
BENCHMARK(rainFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

void finaleFrame(benchmark::State& state) {
  Bench b;
  if (!b.open()) return state.SkipWithError("no washing game");
  b.playTo(5);
  b.h.advance(1100);
  for (int i = 0; i < 3; ++i) {
    auto stage = b.game->dressUp();
    const auto& a = stage->accessories()[size_t(i)];
    const engine::Point from = centreOf(*a.image), to = centreOf(*a.silhouette);
    b.h.touchBegan(from.x, from.y);
    b.h.touchMoved(to.x, to.y);
    b.h.touchEnded(to.x, to.y);
    b.h.advance(1100);
  }
  b.h.advance(2000);  // the lead-in; the finale's 4.5 s follow, one frame an iteration
  measure(state, b, false);
}
BENCHMARK(finaleFrame)->Unit(benchmark::kMillisecond)->Iterations(270);

}  // namespace

BENCHMARK_MAIN();
