// Start-up with the generated assets. `startupSequence`: the services alone, a fresh app
// each time, and the heap afterwards. `firstFrameAndHomeInteractive`: what a player waits
// for, from making the app (window and GL context on the offscreen driver) to the first
// drawn frame and to the home scene taking touches, with the peak resident memory.
// Targets: first frame 250 ms, home interactive 400 ms.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/core/app.h"
#include "engine/platform/system_facts.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/folders.h"
#include "engine/testing/harness.h"
#include "game/services/globals.h"
#include "game/services/settings.h"
#include "game/scenes.h"
#include "game/services/startup.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double peakResidentMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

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
  auto root = std::filesystem::temp_directory_path() / "quorvel-bench-first-frame";
  engine::setUserDirsRoot(root);
  // Sums over the iterations; the counters report their means.
  double firstFrame = 0, interactive = 0, window = 0, services = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    game::BuildSettings b = game::buildSettingsFor(1280, 720);
    engine::Harness h({.windowWidth = 1280, .windowHeight = 720, .contentWidth = b.longSide, .contentHeight = b.shortSide,
                       .resourceDir = QUORVEL_DEFAULT_RESOURCES});
    window += msSince(start);
    bool drawn = false;
    h.app().addPhaseHook(engine::Phase::Draw, [&] {
      if (!drawn) firstFrame += msSince(start);
      drawn = true;
    });
    game::registerScenes(h.scenes());
    game::startup(h.app());
    services += msSince(start);
    auto& scenes = h.scenes();
    h.advanceUntil([&] {
      return drawn && scenes.currentSceneName() == "Scenes.landing" && !scenes.busy() && scenes.scene("Scenes.landing");
    });
    interactive += msSince(start);
  }
  const double n = double(state.iterations());
  state.counters["window_ms"] = window / n;
  state.counters["services_ms"] = services / n;
  state.counters["first_frame_ms"] = firstFrame / n;
  state.counters["home_interactive_ms"] = interactive / n;
  state.counters["peak_rss_MB"] = peakResidentMB();
  engine::setUserDirsRoot({});
  std::filesystem::remove_all(root);
}
BENCHMARK(firstFrameAndHomeInteractive)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  // Headless: the offscreen window and no sound device, unless the caller chose others.
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
