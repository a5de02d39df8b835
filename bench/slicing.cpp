// Letter slicing at its busiest, at 1024 × 768: throws at factor 1.75, a dozen bodies in
// flight with the halves of cut letters among them, a finger sweeping to and fro 40
// units a frame (a long swipe's trail of stars), cuts leaving marks and star bursts,
// drawn every frame on the offscreen window. Reports the main thread's CPU time per
// frame (mean, 99th percentile and busiest; the target is 4 ms) and the frames whose wall
// time passed a 60 Hz refresh, beside the wall time. The throws and cuts that keep it busy
// are timed with the frame they come before, as the game makes them in its frames.
//
// Each frame ends with glFinish, as a swap would, so the software renderer's queue does
// not hide the drawing's cost (bench/frame_timing.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "bench/frame_timing.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/system_facts.h"
#include "engine/store/folders.h"
#include "engine/testing/harness.h"
#include "game/letter_games/slicing/letter_slicing_scene.h"
#include "game/scenes.h"
#include "game/services/globals.h"
#include "game/services/settings.h"
#include "game/services/startup.h"

namespace {

void busiestFrame(benchmark::State& state) {
  auto root = std::filesystem::temp_directory_path() / "quorvel-bench-slicing";
  engine::setUserDirsRoot(root);
  {
    const game::BuildSettings b = game::buildSettingsFor(1024, 768);
    engine::Harness h({.windowWidth = 1024, .windowHeight = 768, .contentWidth = b.longSide, .contentHeight = b.shortSide,
                       .resourceDir = QUORVEL_DEFAULT_RESOURCES});
    h.app().service<engine::SystemFacts>().setLocaleLanguage("en");
    game::registerScenes(h.scenes());
    auto& g = game::startup(h.app(), {.firstScene = ""});
    g.Director->jumpToScene(game::kLetterSlicingScene);
    h.settle();
    auto* scene = dynamic_cast<game::LetterSlicingScene*>(h.scenes().scene(game::kLetterSlicingScene));
    if (!scene) {
      state.SkipWithError("no slicing scene");
      return;
    }
    auto& field = *scene->field();
    field.clock = [] { return 200000.0; };  // the app has run for minutes: factor 1.75
    field.over = true;                       // letters that fall out end nothing here
    field.throwFactor = 1.75;
    const engine::Rect area = field.area();
    auto& input = h.app().service<engine::Input>();
    auto& physics = h.app().service<engine::Physics>();

    // Keeps a dozen letters in flight and cuts one every half second, where it is.
    auto keepBusy = [&](int frame) {
      engine::timers().cancel(field.throwTimer());
      if (frame % 10 == 0 && field.flyingObjects.size() < 12) field.throwObject();
      // Animals fly on uncuttable: a penalty would stop the play being measured.
      std::erase_if(field.flyingObjects, [](const auto& t) { return t->isAnimal; });
      if (frame % 30 == 0 && !field.flyingObjects.empty()) {
        auto t = field.flyingObjects.front();
        const engine::Point c{t->image->x, t->image->y};
        field.cut(t, {c.x - 40, c.y}, {c.x + 40, c.y + 10});
      }
    };
    for (int i = 0; i < 240; ++i) {
      keepBusy(i);
      h.frames(1);
    }
    // The finger sweeps the width of the screen to and fro, 40 units a frame.
    double x = 20, dx = 40;
    const double y = area.height() * 0.55;
    input.injectTouch(engine::TouchPhase::Began, x, y);
    size_t most = 0, stars = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
      const int frame = times.frames();
      times.begin();
      keepBusy(frame);
      if (x + dx < 10 || x + dx > area.width() - 10) dx = -dx;
      x += dx;
      input.injectTouch(engine::TouchPhase::Moved, x, y + 30 * ((frame / 7) % 3 - 1));
      bench::drawnFrame(h);
      times.end();
      most = std::max(most, physics.bodyCount());
      size_t n = 0;
      for (auto& o : scene->gameLayer()->children()) n += o->name == "trail star";
      stars = std::max(stars, n);
    }
    times.report(state);
    state.counters["bodies_most"] = double(most);
    state.counters["trail_stars_most"] = double(stars);
  }
  engine::setUserDirsRoot({});
  std::filesystem::remove_all(root);
}
BENCHMARK(busiestFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
