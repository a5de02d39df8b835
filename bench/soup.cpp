// The letter soup's busiest moment at 1024 × 768: the spoon zooming in with the letter on
// board (two images, the wet one masked) over ten wobbling letters and the rising
// bubbles, the book and its thought cloud, drawn every frame on the offscreen window.
// The game runs from its own start-up; each eaten letter gives two seconds of zoom, and
// only those frames are measured. Reports the main thread's CPU time per frame (mean, 99th
// percentile and busiest) and the frames whose wall time passed a 60 Hz refresh.
//
// Each frame ends with glFinish, as a swap would (bench/frame_timing.h).
#include <benchmark/benchmark.h>

#include "bench/frame_timing.h"
#include "engine/audio/audio.h"
#include "engine/audio/fake_backend.h"
#include "engine/testing/harness.h"
#include "game/letter_games/soup/soup_scene.h"
#include "game/scenes.h"
#include "game/services/startup.h"

namespace {

game::SoupGame* soup(engine::Harness& h) {
  auto* scene = dynamic_cast<game::SoupScene*>(h.scenes().scene(game::kSoupScene));
  return scene ? scene->game().get() : nullptr;
}

// Whether a touch at the letter's centre reaches it first.
bool reachable(engine::Harness& h, const game::SoupLetter& l, engine::Point at) {
  for (const std::string& n : h.namesAt(at.x, at.y))
    if (n.rfind("soup letter ", 0) == 0 && n != "soup letter image") return n == l.name;
  return false;
}

// Runs to the next question, taps its letter and runs on to the start of the zoom (800 ms
// after the tap). False when the game did not get there.
bool startAZoom(engine::Harness& h) {
  game::SoupGame* game = soup(h);
  if (!game) return false;
  const int asked = game->questions();
  if (!h.advanceUntil([&] { return game->questions() > asked; }, 10000)) return false;
  h.advance(1000);  // the letter shows in the cloud
  for (int tries = 0; tries < 40 && !h.find("spoon"); ++tries) {
    for (const auto& l : game->bowl->available()) {
      if (l->value != *game->asked()) continue;
      const engine::Rect b = l->image->contentBounds();
      const engine::Point at{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
      if (reachable(h, *l, at)) h.tap(at.x, at.y);
      break;
    }
    if (!h.find("spoon")) h.advance(50);
  }
  if (!h.find("spoon")) return false;
  h.advance(800);
  return true;
}

void spoonZoomFrame(benchmark::State& state) {
  engine::Harness h({.windowWidth = 1024, .windowHeight = 768});
  engine::installFakeAudio(h.app().service<engine::Audio>());
  game::registerScenes(h.scenes());
  game::startup(h.app(), {.firstScene = game::kSoupScene});
  h.settle();
  int zoomFrames = 0;
  bench::FrameTimes times;
  for (auto _ : state) {
    if (zoomFrames == 0) {
      state.PauseTiming();
      const bool ok = startAZoom(h);
      state.ResumeTiming();
      if (!ok) {
        state.SkipWithError("no spoon came");
        break;
      }
      zoomFrames = 120;  // the zoom's two seconds
    }
    times.begin();
    bench::drawnFrame(h);
    times.end();
    --zoomFrames;
  }
  times.report(state);
  if (auto* game = soup(h)) state.counters["letters"] = double(game->bowl->available().size());
}
BENCHMARK(spoonZoomFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
