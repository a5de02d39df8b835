// The jigsaw's board, headless at 1024 x 768 (the offscreen driver).
//
// boardBuild/cache:0: the 5x4 board built with no cache file (the picture composed, saved,
//   twenty pieces rendered); cache:1: the same with the file there. Wall time per build.
// trayFlick: the 5x4 board's tray flicked up and down by touches; the main thread's CPU
//   per frame (mean and busiest), measured as the celebration benchmark measures it.
// pieceDrag: in the whole game's play scene at 5x4, a piece held and dragged in circles
//   over the board while the other 19 wait in the tray (the hint blinking after two
//   seconds); the main thread's CPU per frame, mean and busiest.
// Targets: 300 ms without the file, 120 ms with it; 4 ms a frame for the flick and the drag.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdlib>
#include <filesystem>

#include "engine/gfx/gl.h"
#include "engine/gfx/screen.h"
#include "engine/store/folders.h"
#include "engine/testing/harness.h"
#include "game/jigsaw/board_bench.h"
#include "game/jigsaw/jigsaw_scene.h"
#include "game/scenes.h"
#include "game/services/startup.h"
#include "game/services/globals.h"

namespace {

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

const game::JigsawPicture kBus{.name = "01", .x = "137", .y = "194"};

void select5x4(game::Globals& g) {
  for (const auto& s : game::possibleSizes())
    if (s.label == "5x4") g.selected_size = s;
}

void boardBuild(benchmark::State& state) {
  const bool cached = state.range(0) != 0;
  auto root = std::filesystem::temp_directory_path() / "quorvel-bench-jigsaw";
  engine::setUserDirsRoot(root);
  engine::Harness h({.windowWidth = 1024, .windowHeight = 768});
  auto& g = h.app().service<game::Globals>();
  select5x4(g);
  auto view = engine::Group::construct(&h.stage());
  game::JigsawBoardBench bench;
  const auto cacheFile = engine::pathFor("Quorvel_01.png", engine::BaseDir::Temporary);
  bench.build(*view, kBus, {0, 0, 1024, 768});  // textures loaded once, as a scene's second board finds them
  h.frames(1);
  for (auto _ : state) {
    if (!cached) std::filesystem::remove(cacheFile);
    bench.build(*view, kBus, {0, 0, 1024, 768});
    h.app().service<engine::Screen>().drawFrame();
    glFinish();
  }
  engine::setUserDirsRoot({});
  std::filesystem::remove_all(root);
}
BENCHMARK(boardBuild)->ArgName("cache")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void trayFlick(benchmark::State& state) {
  auto root = std::filesystem::temp_directory_path() / "quorvel-bench-jigsaw-tray";
  engine::setUserDirsRoot(root);
  engine::Harness h({.windowWidth = 1024, .windowHeight = 768});
  auto& g = h.app().service<game::Globals>();
  select5x4(g);
  auto view = engine::Group::construct(&h.stage());
  game::JigsawBoardBench bench;
  bench.build(*view, kBus, {0, 0, 1024, 768});
  h.frames(2);
  const double x = 1024 - 148 + 130;
  int frames = 0;
  double busiest = 0;
  const double start = threadCpuMs();
  for (auto _ : state) {
    // A quick stroke every 40 frames, up then down, and the glide between.
    const int phase = frames % 40;
    const bool up = (frames / 40) % 2 == 0;
    const double cpu = threadCpuMs();
    if (phase == 0) h.touchBegan(x, up ? 600 : 200);
    else if (phase == 1) h.touchMoved(x, up ? 500 : 300);
    else if (phase == 2) h.touchEnded(x, up ? 450 : 350);
    else h.frames(1);
    h.app().service<engine::Screen>().drawFrame();
    glFinish();
    busiest = std::max(busiest, threadCpuMs() - cpu);
    ++frames;
  }
  state.counters["main_thread_cpu_ms"] = (threadCpuMs() - start) / std::max(frames, 1);
  state.counters["busiest_frame_cpu_ms"] = busiest;
  engine::setUserDirsRoot({});
  std::filesystem::remove_all(root);
}
BENCHMARK(trayFlick)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

void pieceDrag(benchmark::State& state) {
  auto root = std::filesystem::temp_directory_path() / "quorvel-bench-jigsaw-drag";
  engine::setUserDirsRoot(root);
  engine::Harness h({.windowWidth = 1024, .windowHeight = 768});
  h.app().service<engine::Screen>().setHeadlessFrames(engine::Screen::HeadlessFrames::Draw);
  game::registerScenes(h.scenes());
  auto& g = game::startup(h.app());
  h.settle();
  select5x4(g);
  g.Director->jumpToScene(game::kJigsawPassScene, game::SceneParams{.selected_object_index = 1, .selected_object_data = kBus});
  h.settle();
  h.advance(1000);
  auto* scene = dynamic_cast<game::JigsawScene*>(h.scenes().scene(game::kJigsawScene));
  if (!scene || scene->tray()->pieces().size() != 20) {
    state.SkipWithError("no 5x4 board");
    return;
  }
  const auto& grid = scene->board().grid;
  const engine::Point from = scene->tray()->pieces().front()->image->localToContent(grid.pw / 2, grid.ph / 2);
  h.touchBegan(from.x, from.y);
  int frames = 0;
  double busiest = 0;
  const double start = threadCpuMs();
  for (auto _ : state) {
    // A circle over the board every 120 frames, well away from the piece's place.
    const double a = frames * 2 * M_PI / 120;
    const double cpu = threadCpuMs();
    h.touchMoved(400 + 250 * std::cos(a), 384 + 200 * std::sin(a));
    h.frames(1);
    glFinish();
    busiest = std::max(busiest, threadCpuMs() - cpu);
    ++frames;
  }
  h.touchEnded(400, 384);
  state.counters["main_thread_cpu_ms"] = (threadCpuMs() - start) / std::max(frames, 1);
  state.counters["busiest_frame_cpu_ms"] = busiest;
  engine::setUserDirsRoot({});
  std::filesystem::remove_all(root);
}
BENCHMARK(pieceDrag)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

}  // namespace

int main(int argc, char** argv) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
