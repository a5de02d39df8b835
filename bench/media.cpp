// Frame cost of the media facilities on the offscreen GL: blurred and masked images, and a
// snapshot rendered anew each frame. Run headless:
//   SDL_VIDEODRIVER=offscreen build/bench/bench_media
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/app.h"
#include "engine/display/image.h"
#include "engine/display/mask.h"
#include "engine/display/shapes.h"
#include "engine/display/snapshot.h"
#include "engine/gfx/fill_effect.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/texture.h"

using namespace engine;

namespace {

// A soft white disc 200x200, like a letter outline.
TexturePtr disc(int n) {
  // SDL_PIXELFORMAT_RGBA32 fixes the byte order as R, G, B, A on either endianness, so the loop
  // can write the four channels by index.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // The half pixel measures from pixel centres: for n = 200, x = 99 and x = 100 lie at -0.5
      // and 0.5, so the disc is symmetric. n / 2 is an integer division, so n should be even and
      // at least 2.
      double d = std::hypot(x - n / 2 + 0.5, y - n / 2 + 0.5) / (n / 2);
      auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + 4 * x;
      p[0] = p[1] = p[2] = 255;
      // Opaque up to d = 0.75, then a linear fade to nothing at the rim: d = 0.875 gives 0.5,
      // stored as 127. The clamp matters in the corners, where d passes 1 and the value would be
      // negative.
      p[3] = uint8_t(std::clamp((1 - d) * 4, 0.0, 1.0) * 255);
    }
  TexturePtr t = Texture::fromSurface(s, 1, "bench disc");
  SDL_FreeSurface(s);
  return t;
}

struct Scene {
  // Member order matters: the screen and the texture are set up after the app, and the texture
  // reference is dropped before the app goes.
  App app{{.windowWidth = 1024, .windowHeight = 768, .headless = true, .steppedClock = true}};
  Screen& screen = app.service<Screen>();
  TexturePtr texture = disc(200);
  void frame() {
    screen.drawFrame();
    // Waits for the GL to finish, so an iteration times the rendering and not just the queueing of
    // commands.
    glFinish();
  }
};

std::shared_ptr<Image> imageAt(Scene& s, Group* parent, double x, double y) {
  auto img = Image::construct(parent, s.texture, 200, 200);
  img->x = x;
  img->y = y;
  return img;
}

// The baseline: the next two benchmarks use the same four positions, so the difference is what
// their extra layers, effects or masks cost.
void BM_Plain(benchmark::State& state) {
  Scene s;
  for (int i = 0; i < 4; ++i) imageAt(s, &s.app.stage(), 200 + 200 * i, 384);
  for (auto _ : state) s.frame();
}

// The glowing silhouette: Gaussian blur 10, horizontal blur 30, a body and a vignette rim.
void BM_GlowingSilhouettes(benchmark::State& state) {
  Scene s;
  for (int i = 0; i < 4; ++i) {
    auto glow = imageAt(s, &s.app.stage(), 200 + 200 * i, 384);
    glow->blendMode = BlendMode::Add;
    glow->effect = std::make_shared<FillEffect>(FillEffect::gaussianBlur(10, 10000, 10, 100000));
    auto trail = imageAt(s, &s.app.stage(), 203 + 200 * i, 384);
    trail->blendMode = BlendMode::Multiply;
    trail->effect = std::make_shared<FillEffect>(FillEffect::horizontalBlur(30, 140));
    imageAt(s, &s.app.stage(), 200 + 200 * i, 384);
    auto rim = imageAt(s, &s.app.stage(), 200 + 200 * i, 384);
    rim->effect = std::make_shared<FillEffect>(FillEffect::vignetteMask(0.5, 0.3));
  }
  for (auto _ : state) s.frame();
}

void BM_MaskedImages(benchmark::State& state) {
  Scene s;
  for (int i = 0; i < 4; ++i) {
    auto img = imageAt(s, &s.app.stage(), 200 + 200 * i, 384);
    img->mask = std::make_shared<Mask>();
    img->mask->texture = s.texture;
    img->mask->rotation = 30;
  }
  for (auto _ : state) s.frame();
}

// A jigsaw-sized snapshot of 50 images rendered anew every frame.
void BM_SnapshotEveryFrame(benchmark::State& state) {
  Scene s;
  auto snap = Snapshot::construct(&s.app.stage(), 535, 405);
  snap->x = 512;
  snap->y = 384;
  // Ten columns by five rows: i = 37 is column 7, row 3, at (100, 40). Steps of 50 and 80 under
  // 200-pixel images make them overlap heavily.
  for (int i = 0; i < 50; ++i) imageAt(s, &snap->group(), (i % 10) * 50 - 250, (i / 10) * 80 - 200);
  for (auto _ : state) {
    // Must come before each frame, or the snapshot's earlier rendering could be reused.
    snap->invalidate();
    s.frame();
  }
}

BENCHMARK(BM_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlowingSilhouettes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaskedImages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotEveryFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
