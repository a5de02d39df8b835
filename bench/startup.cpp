// Start-up with the generated assets. `startupSequence`: the services alone, a fresh app
// each time, and the heap afterwards. `firstFrameAndHomeInteractive`: what a player waits
// for, from making the app (window and GL context) to the first presented frame and to
// the home scene taking touches, run by the real-time loop as ./play runs it, with the
// peak resident memory; then `idleHome`: the home screen left alone for ten seconds, its
// CPU time (every thread) and the frames it presented. Each of the two runs headless (the
// offscreen driver, window:0) and, when an X display is there, in a real window (window:1).
// Targets: first frame 250 ms, home interactive 400 ms; idle home 0.1 s of CPU per 10 s
// and no frame presented.
//
//   build/bench/bench_startup                    headless, and windowed on $DISPLAY
//   scripts/bench-window                         both, on an Xvfb display of its own
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "bench/real_window.h"
#include "engine/platform/system_facts.h"
#include "engine/store/folders.h"
#include "game/services/globals.h"
#include "game/services/startup.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

void startupSequence(benchmark::State& state) {
  auto root = std::filesystem::temp_directory_path() / "quorvel-bench-startup";
  engine::setUserDirsRoot(root);
  double heapKB = 0;
  for (auto _ : state) {
    engine::App app({.headless = true, .steppedClock = true, .resourceDir = QUORVEL_DEFAULT_RESOURCES});
    app.service<engine::SystemFacts>().setLocaleLanguage(state.range(0) ? "ru" : "en");
    auto& g = game::startup(app, {.firstScene = ""});
    benchmark::DoNotOptimize(g.localization->get_alphabet_count());
    heapKB = app.service<engine::SystemFacts>().programMemoryKB();
  }
  state.counters["heap_KB"] = heapKB;
  engine::setUserDirsRoot({});
  std::filesystem::remove_all(root);
}
BENCHMARK(startupSequence)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void firstFrameAndHomeInteractive(benchmark::State& state) {
  if (bench::skipWithoutDisplay(state)) return;
  auto root = std::filesystem::temp_directory_path() / "quorvel-bench-first-frame";
  std::filesystem::remove_all(root);
  engine::setUserDirsRoot(root);
  // Sums over the iterations; the counters report their means. The first start of all has
  // no list of the first frame's images to decode ahead yet: it is reported on its own.
  double firstFrame = 0, interactive = 0, window = 0, services = 0, cold = 0;
  engine::Screen::Steps steps;
  for (auto _ : state) {
    const auto start = Clock::now();
    bench::Launch l(state.range(0) != 0);
    if (bench::skipWithoutWindow(state)) break;
    window += msSince(start);
    steps.video += l.screen.steps().video, steps.window += l.screen.steps().window;
    steps.context += l.screen.steps().context, steps.canvas += l.screen.steps().canvas;
    if (!l.start()) {
      state.SkipWithError("no window or GL context");
      break;
    }
    services += msSince(start);
    double first = 0;
    l.app.addPhaseHook(engine::Phase::Draw, [&] {
      if (first == 0 && l.screen.presentedFrames() > 0) first = msSince(start);
    });
    bench::runUntil(l.app, [&] { return first > 0 && l.homeInteractive(); }, 10000);
    if (cold == 0) cold = first;
    firstFrame += first;
    interactive += msSince(start);
  }
  const double n = double(state.iterations());
  state.counters["window_ms"] = window / n;
  state.counters["window_video_ms"] = steps.video / n;
  state.counters["window_window_ms"] = steps.window / n;
  state.counters["window_context_ms"] = steps.context / n;
  state.counters["window_canvas_ms"] = steps.canvas / n;
  state.counters["services_ms"] = services / n;
  state.counters["first_frame_ms"] = firstFrame / n;
  state.counters["first_frame_first_start_ms"] = cold;
  state.counters["home_interactive_ms"] = interactive / n;
  state.counters["peak_rss_MB"] = bench::peakMemoryMiB();
  engine::setUserDirsRoot({});
  std::filesystem::remove_all(root);
}
BENCHMARK(firstFrameAndHomeInteractive)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void idleHome(benchmark::State& state) {
  if (bench::skipWithoutDisplay(state)) return;
  auto root = std::filesystem::temp_directory_path() / "quorvel-bench-idle-home";
  engine::setUserDirsRoot(root);
  double cpu = 0, presented = 0, frames = 0;
  for (auto _ : state) {
    bench::Launch l(state.range(0) != 0);
    if (bench::skipWithoutWindow(state)) break;
    if (!l.start()) {
      state.SkipWithError("no window or GL context");
      break;
    }
    bench::runUntil(l.app, [&] { return l.homeInteractive(); }, 10000);
    bench::runFor(l.app, 6000);  // the music's fade-in and whatever home does on arrival
    const double cpuBefore = bench::processCpuSeconds();
    const uint64_t presentedBefore = l.screen.presentedFrames(), framesBefore = l.app.clock().frameCount();
    bench::runFor(l.app, 10000);
    cpu += bench::processCpuSeconds() - cpuBefore;
    presented += double(l.screen.presentedFrames() - presentedBefore);
    frames += double(l.app.clock().frameCount() - framesBefore);
  }
  const double n = double(state.iterations());
  state.counters["cpu_s_per_10s"] = cpu / n;
  state.counters["presented_fps"] = presented / n / 10;
  state.counters["frames_run_per_s"] = frames / n / 10;
  state.counters["peak_rss_MB"] = bench::peakMemoryMiB();
  engine::setUserDirsRoot({});
  std::filesystem::remove_all(root);
}
BENCHMARK(idleHome)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // No sound device, unless the caller chose one; the video driver is each app's own.
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
