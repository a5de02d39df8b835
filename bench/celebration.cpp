// The letter puzzle as a player gets it, headless (the offscreen driver, window:0) and,
// when an X display is there, in a real window (window:1) presenting every changed frame.
//
// celebrationFrame: the busiest moment at 1024 × 768, the finished letter's cartoon face
//   dancing among twenty physics balloons and star bursts; the main thread's CPU per frame
//   (mean, 99th percentile and busiest) and the frames that took longer than a 60 Hz refresh.
// wholePuzzle: the game started as ./play starts it (1280 × 720), the letter picker, a letter, its intro,
//   every piece dragged home through touches, the whole celebration; the peak memory (run
//   it alone for its own peak: scripts/bench-window does).
// idlePuzzle: the puzzle screen left alone once its intro has ended, run by the real-time
//   loop for ten seconds: its CPU time (every thread) and the frames it presented.
// emptyFrame: an empty stage, the floor the frame numbers stand on.
// Targets: busiest frame 4 ms and none dropped; 100 MiB through a whole puzzle; idle puzzle
// 0.1 s of CPU per 10 s and no frame presented.
//
// Headless frames end with glFinish (bench/frame_timing.h): without it the software
// renderer's queue grows by about 70 KiB a frame, which once read as the puzzle's memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/frame_timing.h"
#include "bench/real_window.h"
#include "engine/gfx/screen.h"
#include "engine/physics/physics.h"
#include "engine/store/folders.h"
#include "engine/testing/harness.h"
#include "game/kit/effects/emitters.h"
#include "game/kit/effects/particle_burst.h"
#include "game/puzzle/letter_board.h"
#include "game/puzzle/puzzle_screen.h"
#include "game/services/globals.h"

namespace {

// Drags every piece of the board home, 1:1 in letter units.
void solve(engine::Harness& h, const game::LetterBoard& board) {
  for (const auto& p : board.pieces()) {
    const auto& g = *p.group;
    const engine::Point from = board.letterGroup()->localToContent(g.x + g.width() / 2, g.y + g.height() / 2);
    h.drag(from, {from.x + p.end.x - g.x, from.y + p.end.y - g.y}, 6);
  }
}

// A whole puzzle up to the dance: intro, every piece home, solution, pulse, face.
std::shared_ptr<game::LetterBoard> solvedAndDancing(engine::Harness& h, engine::Owner& screen, const std::string& id) {
  auto board = game::LetterBoard::construct(h.app(), h.stage(), id, {"f0545c", "e13662", "d92475"},
                                            {.drawDance = [] { return game::Dance::Dance; }, .owner = screen.token()});
  if (!board) return nullptr;
  h.advance(6000);
  solve(h, *board);
  board->showSolution();
  h.advance(1000);
  board->say_my_name();
  board->startAnimation();
  h.advance(1000 + 500 + 250 + 2000);  // the dance's first steps
  return board;
}

// The screen's balloons: twenty at once into a group on top, drifting on their bodies.
void releaseBalloons(engine::Harness& h, engine::Group& into) {
  auto emitter = game::ParticleEmitter::createEmitter(
      game::ParticleEmitter::Kind::Balloon,
      {.radiusRange = 100, .thickness = 1, .particleDuration = 5000, .particleImageWidth = 85, .particleImageHeight = 113},
      &h.app().service<engine::Physics>());
  emitter->setColor(-1);
  for (int i = 0; i < 20; ++i) emitter->emit(&into, 0, 768);
}

void burstStars(const game::LetterBoard& board) {
  for (double x : {300.0, 500.0, 700.0}) board.group()->insert(game::EffectsSheetBursts::emitSmallRareStarsFromPoint(x, 400));
}

void celebrationFrame(benchmark::State& state) {
  if (bench::skipWithoutDisplay(state)) return;
  const bool window = state.range(0) != 0;
  engine::Harness h({.windowWidth = 1024, .windowHeight = 768, .window = window});
  if (bench::skipWithoutWindow(state)) return;
  engine::Owner screen;
  auto board = solvedAndDancing(h, screen, "O3");
  if (!board) {
    state.SkipWithError("no board");
    return;
  }
  auto& physics = h.app().service<engine::Physics>();
  physics.setGravity(0, 0);
  physics.start();
  auto balloons = engine::Group::construct(&h.stage());
  releaseBalloons(h, *balloons);
  burstStars(*board);
  bench::FrameTimes times;
  for (auto _ : state) {
    times.begin();
    bench::drawnFrame(h, window);
    times.end();
    const int frames = times.frames();
    if (frames % 240 == 0) {  // keep it dancing: a new dance every four seconds
      board->face()->isAnimating = false;
      board->startAnimation();
    }
    if (frames % 60 == 0) burstStars(*board);
    if (frames % 300 == 0) releaseBalloons(h, *balloons);  // each balloon lasts five seconds
  }
  times.report(state);
  state.counters["balloons"] = double(balloons->numChildren());
  state.counters["peak_MiB"] = bench::peakMemoryMiB();
}
// Fifteen seconds of it: new dances, bursts and balloons keep coming.
BENCHMARK(celebrationFrame)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(900);

game::PuzzleScreen* puzzleOf(engine::SceneManager& scenes) {
  return dynamic_cast<game::PuzzleScreen*>(scenes.scene(game::kPuzzleScene));
}

void wholePuzzle(benchmark::State& state) {
  if (bench::skipWithoutDisplay(state)) return;
  const bool window = state.range(0) != 0;
  auto root = std::filesystem::temp_directory_path() / "quorvel-bench-whole-puzzle";
  engine::setUserDirsRoot(root);
  for (auto _ : state) {
    game::BuildSettings b = game::buildSettingsFor(bench::kWindowWidth, bench::kWindowHeight);
    engine::Harness h({.windowWidth = bench::kWindowWidth, .windowHeight = bench::kWindowHeight,
                       .contentWidth = b.longSide, .contentHeight = b.shortSide, .window = window});
    if (bench::skipWithoutWindow(state)) break;
    if (!window) h.app().service<engine::Screen>().setHeadlessFrames(engine::Screen::HeadlessFrames::Draw);
    bench::OwnMemoryPeak own(h.app());
    game::registerScenes(h.scenes());
    auto& g = game::startup(h.app());
    h.settle();
    h.advance(1000);
    g.Director->animateBottomTo(game::kPickerScene);  // the road of a player: home, the letters, one letter
    h.settle();
    h.advance(1000);
    g.Director->animateBottomTo(game::kPuzzleScene, game::SceneParams{.selected_object = "A1", .selected_object_index = 1});
    h.settle();
    h.advance(7000);  // the intro and the scatter
    auto* puzzle = puzzleOf(h.scenes());
    if (!puzzle || !puzzle->board()) {
      state.SkipWithError("no puzzle");
      break;
    }
    solve(h, *puzzle->board());
    h.advance(20000);  // the whole celebration, to the pointing hint
    state.counters["own_peak_MiB"] = own.mib();
  }
  state.counters["peak_MiB"] = bench::peakMemoryMiB();
  engine::setUserDirsRoot({});
  std::filesystem::remove_all(root);
}
BENCHMARK(wholePuzzle)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

void idlePuzzle(benchmark::State& state) {
  if (bench::skipWithoutDisplay(state)) return;
  auto root = std::filesystem::temp_directory_path() / "quorvel-bench-idle-puzzle";
  engine::setUserDirsRoot(root);
  double cpu = 0, presented = 0, frames = 0, introMs = 0;
  for (auto _ : state) {
    bench::Launch l(state.range(0) != 0);
    if (bench::skipWithoutWindow(state)) break;
    if (!l.start()) {
      state.SkipWithError("no window or GL context");
      break;
    }
    bench::runUntil(l.app, [&] { return l.homeInteractive(); }, 10000);
    auto& g = l.app.service<game::Globals>();
    g.Director->jumpToScene(game::kPuzzleScene, game::SceneParams{.selected_object = "A1", .selected_object_index = 1});
    // The intro has ended when a second goes by without a presented frame.
    const double opened = l.app.clock().now();
    double lastPresent = opened;
    uint64_t seen = l.screen.presentedFrames();
    bench::runUntil(l.app, [&] {
      if (l.screen.presentedFrames() != seen) seen = l.screen.presentedFrames(), lastPresent = l.app.clock().now();
      return l.app.clock().now() - lastPresent > 1000;
    }, 30000);
    bench::runFor(l.app, 1000);
    introMs += lastPresent - opened;
    const double cpuBefore = bench::processCpuSeconds();
    const uint64_t presentedBefore = l.screen.presentedFrames(), framesBefore = l.app.clock().frameCount();
    bench::runFor(l.app, 10000);
    cpu += bench::processCpuSeconds() - cpuBefore;
    presented += double(l.screen.presentedFrames() - presentedBefore);
    frames += double(l.app.clock().frameCount() - framesBefore);
  }
  const double n = double(state.iterations());
  state.counters["intro_ms"] = introMs / n;
  state.counters["cpu_s_per_10s"] = cpu / n;
  state.counters["presented_fps"] = presented / n / 10;
  state.counters["frames_run_per_s"] = frames / n / 10;
  engine::setUserDirsRoot({});
  std::filesystem::remove_all(root);
}
BENCHMARK(idlePuzzle)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

// The same window drawing an empty stage: the floor the numbers above stand on (peak
// memory is the process's, so run it alone with --benchmark_filter=emptyFrame).
void emptyFrame(benchmark::State& state) {
  if (bench::skipWithoutDisplay(state)) return;
  const bool window = state.range(0) != 0;
  engine::Harness h({.windowWidth = 1024, .windowHeight = 768, .window = window});
  if (bench::skipWithoutWindow(state)) return;
  auto& screen = h.app().service<engine::Screen>();
  bench::FrameTimes times;
  for (auto _ : state) {
    times.begin();
    screen.invalidate();  // nothing changes: the window is made to present anyway
    bench::drawnFrame(h, window);
    times.end();
  }
  times.report(state);
  state.counters["peak_MiB"] = bench::peakMemoryMiB();
}
BENCHMARK(emptyFrame)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound device, unless the caller chose one
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
