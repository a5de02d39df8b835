// The start-up sequence with the generated assets: a fresh app, its globals and services,
// the stored settings, the language settled and its alphabet loaded, up to the move to
// the home scene. Reports the time of one start and the program's heap afterwards.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/app.h"
#include "engine/platform/system_facts.h"
#include "engine/store/folders.h"
#include "game/shell/globals.h"
#include "game/shell/startup.h"

namespace {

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

}  // namespace

BENCHMARK_MAIN();
