// Shadow matching's busiest moment at 1024 × 768: a piece dragged across the slide (the
// full-screen picture and its multiplied silhouettes) while the panel slides away, then
// snapping with its burst of thirty stars, drawn every frame on the offscreen window.
// Each round opens the slide afresh, drags its first piece over 60 frames onto its place
// and runs 60 frames of the burst; only those frames are measured. Reports the main
// thread's CPU time per frame (mean, 99th percentile and busiest) and the frames whose wall
// time passed a 60 Hz refresh. A drag step's touch runs an undrawn frame of its own before
// the drawn one (the last step's release one more); the step times them as one.
//
// Each frame ends with glFinish, as a swap would (bench/frame_timing.h).
#include <benchmark/benchmark.h>

#include "bench/frame_timing.h"
#include "engine/audio/audio.h"
#include "engine/audio/fake_backend.h"
#include "engine/testing/harness.h"
#include "game/letter_games/shadow_matching/shadow_matching_scene.h"
#include "game/scenes.h"
#include "game/services/globals.h"
#include "game/services/leave_game.h"
#include "game/services/startup.h"

namespace {

game::ShadowMatchingScene* shadow(engine::Harness& h) {
  return dynamic_cast<game::ShadowMatchingScene*>(h.scenes().scene(game::kShadowScene));
}

// Opens the slide anew and waits for its first piece to have grown in the panel; answers
// the finger's start and end on the screen, or false when the piece never came.
bool offerAPiece(engine::Harness& h, engine::Point& from, engine::Point& to) {
  game::globals().Director->animateFadeTo(game::kTransitionScene,
                                          game::SceneParams{.next_scene = game::kShadowScene, .slide_index = 1});
  if (!h.advanceUntil(
          [&] {
            auto* s = shadow(h);
            return s && s->play() && h.scenes().currentSceneName() == game::kShadowScene && !h.scenes().busy() &&
                   s->play()->state() == game::SlidePlay::State::Waiting;
          },
          10000))
    return false;
  h.advance(1600);
  auto* s = shadow(h);
  const auto& piece = *s->play()->piece();
  const auto* item = s->slide()->getConfig().find(s->play()->order().front());
  from = s->slide()->localToContent(piece.x, piece.y);
  const double k = 2 - s->fit().scale;
  to = {from.x + (item->centreX() - piece.x) / k, from.y + (item->centreY() - piece.y) / k};
  return true;
}

void dragAndSnapFrame(benchmark::State& state) {
  engine::Harness h({.windowWidth = 1024, .windowHeight = 768});
  engine::installFakeAudio(h.app().service<engine::Audio>());
  game::registerScenes(h.scenes());
  game::startup(h.app(), {.firstScene = game::kShadowScene});
  h.settle();
  constexpr int kDragFrames = 60, kBurstFrames = 60;
  int step = kDragFrames + kBurstFrames;
  engine::Point from, to;
  bench::FrameTimes times;
  for (auto _ : state) {
    if (step == kDragFrames + kBurstFrames) {
      state.PauseTiming();
      const bool ok = offerAPiece(h, from, to);
      if (ok) h.touchBegan(from.x, from.y);
      state.ResumeTiming();
      if (!ok) {
        state.SkipWithError("no piece came");
        break;
      }
      step = 0;
    }
    times.begin();
    if (step < kDragFrames) {
      const double t = double(step + 1) / kDragFrames;
      h.touchMoved(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
      if (step + 1 == kDragFrames) h.touchEnded(to.x, to.y);
    }
    bench::drawnFrame(h);
    times.end();
    ++step;
  }
  times.report(state);
  if (auto* s = shadow(h)) state.counters["placed"] = double(s->play()->currentItem() - 1);
}
BENCHMARK(dragAndSnapFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
