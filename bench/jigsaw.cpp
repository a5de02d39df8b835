// The jigsaw's board, headless at 1024 x 768 (the offscreen driver).
//
// boardBuild/cache:0: the 5x4 board built with no cache file (the picture composed, saved,
//   twenty pieces rendered); cache:1: the same with the file there. Wall time per build.
// trayFlick: the 5x4 board's tray flicked up and down by touches; the main thread's CPU
//   per frame (mean and busiest), measured as the celebration benchmark measures it.
// pieceDrag: in the whole game's play scene at 5x4, a piece held and dragged in circles
//   over the board while the other 19 wait in the tray (the hint blinking after two
//   seconds); the main thread's CPU per frame, mean and busiest.
// completionFrame: the same board with every piece placed by touches, then each frame from
//   the last placement to the next picture's button: stars, the mascot's clip, cheer and
//   applause, balloons over the blocker, the finished picture fading in, the tray sliding away.
// wholeJigsaw: the game started and sent to the chooser, a 5x4 picture played through to the
//   next picture's button; the game's own memory (bench/real_window.h) at its peak, above
//   what the same window held drawing an empty stage, and the process's peak (run it alone
//   for its own peak). window:1 in a real window on the X display.
// Targets: 300 ms without the file, 120 ms with it; 4 ms a frame for the flick, the drag
// and the completion; the whole jigsaw at most 25 MiB above the empty stage.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "bench/frame_timing.h"
#include "bench/real_window.h"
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

const game::JigsawPicture kBus{.name = "01", .x = "137", .y = "194"};

void select5x4(game::Globals& g) {
  for (const auto& s : game::possibleSizes())
    if (s.label == "5x4") g.selected_size = s;
}

// User folders of the benchmark's own, gone after it.
struct PrivateFolders {
  std::filesystem::path root;
  explicit PrivateFolders(const char* name) : root(std::filesystem::temp_directory_path() / name) {
    engine::setUserDirsRoot(root);
  }
  ~PrivateFolders() {
    engine::setUserDirsRoot({});
    std::filesystem::remove_all(root);
  }
};

void boardBuild(benchmark::State& state) {
  const bool cached = state.range(0) != 0;
  PrivateFolders folders("quorvel-bench-jigsaw");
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
}
BENCHMARK(boardBuild)->ArgName("cache")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void trayFlick(benchmark::State& state) {
  PrivateFolders folders("quorvel-bench-jigsaw-tray");
  engine::Harness h({.windowWidth = 1024, .windowHeight = 768});
  auto& g = h.app().service<game::Globals>();
  select5x4(g);
  auto view = engine::Group::construct(&h.stage());
  game::JigsawBoardBench bench;
  bench.build(*view, kBus, {0, 0, 1024, 768});
  h.frames(2);
  const double x = 1024 - 148 + 130;
  bench::FrameTimes times;
  for (auto _ : state) {
    // A quick stroke every 40 frames, up then down, and the glide between.
    const int frames = times.frames(), phase = frames % 40;
    const bool up = (frames / 40) % 2 == 0;
    times.begin();
    if (phase == 0) h.touchBegan(x, up ? 600 : 200);
    else if (phase == 1) h.touchMoved(x, up ? 500 : 300);
    else if (phase == 2) h.touchEnded(x, up ? 450 : 350);
    else h.frames(1);
    h.app().service<engine::Screen>().drawFrame();
    glFinish();
    times.end();
  }
  times.report(state);
}
BENCHMARK(trayFlick)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

// The whole game started on private folders, the harness drawing every frame it runs.
struct Game {
  PrivateFolders folders;  // before the harness, which finds its folders there
  engine::Harness h;
  game::Globals* g = nullptr;

  explicit Game(const char* name, bool window = false)
      : folders(name), h({.windowWidth = 1024, .windowHeight = 768, .window = window}) {
    if (!window) h.app().service<engine::Screen>().setHeadlessFrames(engine::Screen::HeadlessFrames::Draw);
  }
  void start() {
    game::registerScenes(h.scenes());
    g = &game::startup(h.app());
    h.settle();
  }
  // The play scene on the bus at 5x4, its pieces in the tray.
  game::JigsawScene* play() {
    select5x4(*g);
    g->Director->jumpToScene(game::kJigsawPassScene,
                             game::SceneParams{.selected_object_index = 1, .selected_object_data = kBus});
    h.settle();
    h.advance(1000);
    auto* scene = dynamic_cast<game::JigsawScene*>(h.scenes().scene(game::kJigsawScene));
    return scene && scene->tray()->pieces().size() == 20 ? scene : nullptr;
  }
  // Every piece but `leave` from the top of the tray to its place, by touches.
  void solve(game::JigsawScene& scene, size_t leave = 0) {
    while (scene.tray()->pieces().size() > leave) {
      placeFirst(scene);
      h.advance(600);
    }
  }
  void placeFirst(game::JigsawScene& scene) {
    auto piece = scene.tray()->pieces().front();
    const auto& grid = scene.board().grid;
    const engine::Point from = piece->image->localToContent(grid.pw / 2, grid.ph / 2);
    h.touchBegan(from.x, from.y);
    const engine::Point to{from.x + piece->end_x - piece->image->x, from.y + piece->end_y - piece->image->y};
    h.touchMoved(to.x, to.y);
    h.touchEnded(to.x, to.y);
  }
};

void pieceDrag(benchmark::State& state) {
  Game game("quorvel-bench-jigsaw-drag");
  game.start();
  auto* scene = game.play();
  if (!scene) return state.SkipWithError("no 5x4 board");
  auto& h = game.h;
  const auto& grid = scene->board().grid;
  const engine::Point from = scene->tray()->pieces().front()->image->localToContent(grid.pw / 2, grid.ph / 2);
  h.touchBegan(from.x, from.y);
  bench::FrameTimes times;
  for (auto _ : state) {
    // A circle over the board every 120 frames, well away from the piece's place.
    const double a = times.frames() * 2 * M_PI / 120;
    times.begin();
    h.touchMoved(400 + 250 * std::cos(a), 384 + 200 * std::sin(a));  // and the frame that moves it
    glFinish();
    times.end();
  }
  h.touchEnded(400, 384);
  times.report(state);
}
BENCHMARK(pieceDrag)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

void completionFrame(benchmark::State& state) {
  Game game("quorvel-bench-jigsaw-completion");
  game.start();
  auto* scene = game.play();
  if (!scene) return state.SkipWithError("no 5x4 board");
  auto& h = game.h;
  game.solve(*scene, 1);
  game.placeFirst(*scene);  // the last piece; from its placement on, one frame an iteration
  bench::FrameTimes times;
  for (auto _ : state) {
    times.begin();
    h.frames(1);
    glFinish();
    times.end();
  }
  times.report(state);
  state.counters["next_button"] = scene->nextPicture() != nullptr;  // 1: the whole completion was run
}
// About fourteen seconds: the mascot at one, its clip, then eight more to the next button.
BENCHMARK(completionFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(860);

void wholeJigsaw(benchmark::State& state) {
  if (bench::skipWithoutDisplay(state)) return;
  const bool window = state.range(0) != 0;
  for (auto _ : state) {
    Game game("quorvel-bench-whole-jigsaw", window);
    if (bench::skipWithoutWindow(state)) break;
    auto& h = game.h;
    bench::OwnMemoryPeak own(h.app());
    h.advance(500);  // the empty stage
    const double empty = own.mib();
    game.start();
    game.g->Director->jumpToScene(game::kJigsawMenuScene);
    h.settle();
    h.advance(1000);
    auto* scene = game.play();
    if (!scene) {
      state.SkipWithError("no 5x4 board");
      break;
    }
    game.solve(*scene);
    h.advanceUntil([&] { return scene->nextPicture() != nullptr; }, 20000);
    h.advance(1000);
    state.counters["empty_stage_MiB"] = empty;
    state.counters["own_peak_MiB"] = own.mib();
    state.counters["above_empty_MiB"] = own.mib() - empty;
  }
  state.counters["peak_MiB"] = bench::peakMemoryMiB();
}
BENCHMARK(wholeJigsaw)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
