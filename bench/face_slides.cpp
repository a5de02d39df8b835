// The face-authoring slides, headless at 1024 × 768 (the offscreen driver): from asking
// for the scene to its first drawn frame, its 47 cartoon faces built (wall time, the mean
// over the runs), and the process's peak memory after (run it alone for its own peak).
// Target: open in under 500 ms.
//
//   build/bench/bench_face_slides
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "bench/real_window.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/folders.h"
#include "engine/testing/harness.h"
#include "game/puzzle/face_slides.h"
#include "game/scenes.h"
#include "game/services/globals.h"
#include "game/services/startup.h"

namespace {

using Clock = std::chrono::steady_clock;

void openFaceSlides(benchmark::State& state) {
  auto root = std::filesystem::temp_directory_path() / "quorvel-bench-face-slides";
  engine::setUserDirsRoot(root);
  double totalMs = 0;
  size_t faces = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Harness h({.windowWidth = 1024, .windowHeight = 768});
    h.app().service<engine::Screen>().setHeadlessFrames(engine::Screen::HeadlessFrames::Draw);
    game::registerScenes(h.scenes());
    auto& g = game::startup(h.app());
    h.settle();
    state.ResumeTiming();
    const auto start = Clock::now();
    g.Director->jumpToScene(game::kFaceSlidesScene);
    h.frames(1);
    glFinish();
    totalMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    auto* slides = dynamic_cast<game::FaceSlides*>(h.scenes().scene(game::kFaceSlidesScene));
    faces = 0;
    if (slides)
      for (const auto& page : slides->pages()) faces += page.face != nullptr;
  }
  state.counters["open_ms"] = totalMs / double(state.iterations());
  state.counters["faces"] = double(faces);
  state.counters["peak_MiB"] = bench::peakMemoryMiB();
  engine::setUserDirsRoot({});
  std::filesystem::remove_all(root);
}
BENCHMARK(openFaceSlides)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
