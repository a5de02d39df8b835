// The letter puzzle's busiest moment at 1024 × 768: the finished letter's cartoon face
// dancing among twenty physics balloons and star bursts, drawn every frame on the
// offscreen window. Reports the time of one frame and the process's peak memory after a
// whole puzzle (intro, every piece dragged in through touches, the celebration).
//
// Each frame ends with glFinish, as a swap would: without it the software renderer only
// queues the frames, the time measured is the queueing and the queue grows by about
// 70 KiB a frame, which once read as the puzzle's memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>

#include "engine/gfx/gl.h"
#include "engine/gfx/screen.h"
#include "engine/physics/physics.h"
#include "engine/testing/harness.h"
#include "game/kit/effects/emitters.h"
#include "game/kit/effects/particle_burst.h"
#include "game/puzzle/letter_board.h"

namespace {

double peakMemoryMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// CPU time of the calling thread alone: the game's share, without the renderer's threads.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A whole puzzle up to the dance: intro, every piece home, solution, pulse, face.
std::shared_ptr<game::LetterBoard> solvedAndDancing(engine::Harness& h, engine::Owner& screen, const std::string& id) {
  auto board = game::LetterBoard::construct(h.app(), h.stage(), id, {"f0545c", "e13662", "d92475"},
                                            {.drawDance = [] { return game::Dance::Dance; }, .owner = screen.token()});
  if (!board) return nullptr;
  h.advance(6000);
  for (const auto& p : board->pieces()) {
    const auto& g = *p.group;
    const engine::Point from = board->letterGroup()->localToContent(g.x + g.width() / 2, g.y + g.height() / 2);
    h.drag(from, {from.x + p.end.x - g.x, from.y + p.end.y - g.y}, 6);
  }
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
  engine::Harness h({.windowWidth = 1024, .windowHeight = 768});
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
  auto& screenOut = h.app().service<engine::Screen>();
  int frames = 0;
  const double cpuStart = threadCpuMs();
  for (auto _ : state) {
    h.frames(1);
    screenOut.drawFrame();
    glFinish();
    ++frames;
    if (frames % 240 == 0) {  // keep it dancing: a new dance every four seconds
      board->face()->isAnimating = false;
      board->startAnimation();
    }
    if (frames % 60 == 0) burstStars(*board);
    if (frames % 300 == 0) releaseBalloons(h, *balloons);  // each balloon lasts five seconds
  }
  state.counters["main_thread_cpu_ms"] = (threadCpuMs() - cpuStart) / std::max(frames, 1);
  state.counters["balloons"] = double(balloons->numChildren());
  state.counters["peak_MiB"] = peakMemoryMiB();
}
BENCHMARK(celebrationFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The same window drawing an empty stage: the floor the numbers above stand on (peak
// memory is the process's, so run it alone with --benchmark_filter=emptyFrame).
void emptyFrame(benchmark::State& state) {
  engine::Harness h({.windowWidth = 1024, .windowHeight = 768});
  auto& screenOut = h.app().service<engine::Screen>();
  const double cpuStart = threadCpuMs();
  int frames = 0;
  for (auto _ : state) {
    h.frames(1);
    screenOut.drawFrame();
    glFinish();
    ++frames;
  }
  state.counters["main_thread_cpu_ms"] = (threadCpuMs() - cpuStart) / std::max(frames, 1);
  state.counters["peak_MiB"] = peakMemoryMiB();
}
BENCHMARK(emptyFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
