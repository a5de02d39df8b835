// A frame of moving shadows at 1024 x 768 on the offscreen GL: three glowing silhouettes
// gliding over the dusk backdrop and five tray letters, drawn every frame (each frame ends
// with glFinish, as a swap would). Beside it the same frame drawn plainly (each silhouette
// its body alone), with each silhouette's four layers blurred once but drawn in their
// three blend modes, and with them blurred live; and, apart, what making a letter's
// silhouette costs (its outline rendered and saved, or read back, its layers blurred and
// flattened).
// Targets: main-thread CPU at most 4 ms a frame, wall time within 1.3x of the plain frame.
//   build/bench/bench_moving_shadows
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "bench/frame_timing.h"
#include "engine/core/color.h"
#include "engine/display/image.h"
#include "engine/gfx/fill_effect.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/folders.h"
#include "engine/testing/harness.h"
#include "game/letter_games/moving_shadows/moving_shadows_scene.h"
#include "game/letter_games/moving_shadows/shadows_game.h"
#include "game/scenes.h"
#include "game/services/globals.h"
#include "game/services/settings.h"
#include "game/services/startup.h"

namespace {

enum class Look { Flattened, Plain, Layered, LiveBlur };

// A silhouette drawn another way: its body alone, or its four layers as they stand in
// its art, blurred before (Layered) or live each frame (LiveBlur).
void redress(game::GlowingSilhouette& s, Look look) {
  if (look == Look::Flattened || s.numChildren() > 2) return;
  s.picture()->isVisible = false;
  const auto& art = *s.art();
  auto add = [&](const game::SilhouetteArt::Layer& l, const char* tint, engine::BlendMode mode, double alpha, double dx) {
    auto image = engine::Image::construct(&s, l.texture, l.size.x, l.size.y, l.region);
    image->anchorX = image->anchorY = 0.5;
    image->x = dx;
    image->fill = *engine::colorFromHex(tint);
    image->blendMode = mode;
    image->setAlpha(alpha);
    return image;
  };
  if (look == Look::Plain) {
    add(art.body, "90724e", engine::BlendMode::Normal, 1, 0);
    return;
  }
  auto glow = add(art.glow, "ffffff", engine::BlendMode::Add, 1, 0);
  auto trail = add(art.trail, "5a652c", engine::BlendMode::Multiply, 0.2, 3.0 * s.direction());
  add(art.body, "90724e", engine::BlendMode::Normal, 1, 0);
  auto rim = add(art.rim, "998062", engine::BlendMode::Normal, 1, 0);
  if (look == Look::LiveBlur) {
    glow->effect = std::make_shared<engine::FillEffect>(engine::FillEffect::gaussianBlur(10, 10000, 10, 100000));
    trail->effect = std::make_shared<engine::FillEffect>(engine::FillEffect::horizontalBlur(30, 140));
    rim->effect = std::make_shared<engine::FillEffect>(engine::FillEffect::vignetteMask(0.5, 0.3));
  }
}

struct Game {
  std::filesystem::path root = std::filesystem::temp_directory_path() / "quorvel-bench-shadows";
  std::unique_ptr<engine::Harness> h;
  game::MovingShadowsRound* round = nullptr;

  Game() {
    engine::setUserDirsRoot(root);
    const game::BuildSettings b = game::buildSettingsFor(1024, 768);
    h = std::make_unique<engine::Harness>(engine::HarnessOptions{.windowWidth = 1024,
                                                                 .windowHeight = 768,
                                                                 .contentWidth = b.longSide,
                                                                 .contentHeight = b.shortSide,
                                                                 .resourceDir = QUORVEL_DEFAULT_RESOURCES});
    game::registerScenes(h->scenes());
    game::startup(h->app(), {.firstScene = ""});
    h->start(game::kMovingShadowsScene);
    auto* scene = dynamic_cast<game::MovingShadowsScene*>(h->scenes().scene(game::kMovingShadowsScene));
    round = scene ? scene->game()->round().get() : nullptr;
    h->advance(4300);  // risen, three gliding
  }
  ~Game() {
    h.reset();
    engine::setUserDirsRoot({});
    std::filesystem::remove_all(root);
  }
  void dress(Look look) {
    for (int lane = 1; lane <= 3 && round; ++lane)
      if (auto s = round->lane(lane)) redress(*s, look);
  }
};

void shadowsFrame(benchmark::State& state) {
  const Look look = Look(state.range(0));
  Game game;
  if (!game.round) {
    state.SkipWithError("no moving-shadows round");
    return;
  }
  auto& screen = game.h->app().service<engine::Screen>();
  bench::FrameTimes times;
  int gliding = 0;
  for (auto _ : state) {
    times.begin();
    game.h->frames(1);
    game.dress(look);
    screen.drawFrame();
    glFinish();
    times.end();
    gliding += game.round->gliding();
  }
  times.report(state);
  state.counters["mean_gliding"] = double(gliding) / std::max(times.frames(), 1);
}
BENCHMARK(shadowsFrame)->ArgName("flat0_plain1_layered2_live3")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()->UseRealTime();

// Making a letter's silhouette art: Arg 0 renders and saves its outline (the first visit),
// Arg 1 reads the saved outline back; both blur the layers once.
void newSilhouette(benchmark::State& state) {
  Game game;
  const bool cached = state.range(0) == 1;
  const auto file = engine::pathFor("shadow_outline_W.png", engine::BaseDir::Temporary);
  const double cpuStart = bench::threadCpuMs();
  int made = 0;
  for (auto _ : state) {
    if (!cached) std::filesystem::remove(file);
    auto art = game::SilhouetteArt::make("W", 1.25, "90724e", "998062");
    glFinish();
    benchmark::DoNotOptimize(art);
    ++made;
  }
  state.counters["main_thread_cpu_ms"] = (bench::threadCpuMs() - cpuStart) / std::max(made, 1);
}
BENCHMARK(newSilhouette)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
