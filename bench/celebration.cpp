// The letter puzzle's busiest moment at 1024 × 768: the finished letter's solution, name
// pulse and face dancing, drawn every frame on the offscreen window. Reports the CPU
// time of one frame and the process's peak memory after a whole puzzle (intro, every
// piece dragged in through touches, the celebration).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "engine/gfx/screen.h"
#include "engine/testing/harness.h"
#include "game/puzzle/letter_board.h"

namespace {

double peakMemoryMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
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

void celebrationFrame(benchmark::State& state) {
  engine::Harness h({.windowWidth = 1024, .windowHeight = 768});
  engine::Owner screen;
  auto board = solvedAndDancing(h, screen, "O3");
  if (!board) {
    state.SkipWithError("no board");
    return;
  }
  auto& screenOut = h.app().service<engine::Screen>();
  int frames = 0;
  for (auto _ : state) {
    h.frames(1);
    screenOut.drawFrame();
    if (++frames % 240 == 0) {  // keep it dancing: a new dance every four seconds
      board->face()->isAnimating = false;
      board->startAnimation();
    }
  }
  state.counters["peak_MiB"] = peakMemoryMiB();
}
BENCHMARK(celebrationFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The same window drawing an empty stage: the floor the numbers above stand on.
void emptyFrame(benchmark::State& state) {
  engine::Harness h({.windowWidth = 1024, .windowHeight = 768});
  auto& screenOut = h.app().service<engine::Screen>();
  for (auto _ : state) {
    h.frames(1);
    screenOut.drawFrame();
  }
  state.counters["peak_MiB"] = peakMemoryMiB();
}
BENCHMARK(emptyFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
