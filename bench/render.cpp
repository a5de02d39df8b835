// Sprites through the display list and canvas versus a minimal hand-written GL batch
// of the same quads, and a large tree's transform update. Run headless:
//   SDL_VIDEODRIVER=offscreen build/bench/bench_render
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/display/image.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"

using namespace engine;

namespace {

// Draws one list of random sprites through two renderers in turn, timing the submit and the
// finished frame of each, and separately times moving and measuring a tree of 5000 objects. The
// app, its GL screen, the dot texture and the sprite lists are shared by the sprite runs; each run
// builds its two renderers from them and takes them down again. The hand-written renderer indexes
// its vertices with 16 bits, so this count may not pass 16384; 2000 sprites use indices up to
// 7999.
constexpr int kSprites = 2000;

struct Sprite {
  float x, y, size, rotation, r, g, b, a;
};

// One scene for both renderers: same texture, same quads, same window.
struct Bench {
  App app{{.windowWidth = 1024, .windowHeight = 768, .headless = true, .steppedClock = true}};
  Screen& screen = app.service<Screen>();
  TexturePtr texture;
  // References to a map's values stay valid when other sizes are added, which the hand-written
  // renderer needs, as it keeps one.
  std::map<double, std::vector<Sprite>> sprites;  // by sprite size

  Bench() {
    // A soft round dot with alpha, like a particle.
    const int n = 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // The half pixel centres the dot between pixels 15 and 16. There d is about 0.044 and the
        // alpha 243; in a corner d is about 1.37, which the clamp below turns into alpha 0.
        double d = std::hypot(x - n / 2 + 0.5, y - n / 2 + 0.5) / (n / 2);
        // Rows are stepped by the pitch, since a surface may pad them.
        auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + 4 * x;
        p[0] = p[1] = p[2] = 255;
        p[3] = uint8_t(std::clamp(1 - d, 0.0, 1.0) * 255);
      }
    texture = Texture::fromSurface(s, 1, "bench dot");
    SDL_FreeSurface(s);
  }

  // Fills the list on the first call for a size. Each size starts again from the same seed and the
  // braces are evaluated left to right, so the lists differ in sprite size alone.
  const std::vector<Sprite>& spritesOf(double size) {
    auto& list = sprites[size];
    if (list.empty()) {
      Random rng(7);
      for (int i = 0; i < kSprites; ++i)
        list.push_back({float(rng.randint(0, 1024)), float(rng.randint(0, 768)), float(size),
                        float(rng.randint(0, 359)), rng.randint(0, 255) / 255.f, rng.randint(0, 255) / 255.f,
                        rng.randint(0, 255) / 255.f, rng.randint(128, 255) / 255.f});
    }
    return list;
  }
};

// Made on the first call and then kept, because the benchmark function can be entered several
// times while the library settles on an iteration count.
Bench& bench() {
  static Bench b;
  return b;
}

// The display list: one image per sprite in a layer of the stage.
struct DisplayListRenderer {
  Bench& b;
  GroupPtr layer;
  DisplayListRenderer(Bench& bench, const std::vector<Sprite>& sprites) : b(bench) {
    layer = Group::construct(&b.app.stage());
    for (const Sprite& s : sprites) {
      auto img = Image::construct(layer.get(), b.texture, s.size, s.size);
      img->x = s.x;
      img->y = s.y;
      img->rotation = s.rotation;
      // The fill stays opaque because the sprite's alpha goes in through setAlpha; giving it in
      // both would apply it twice.
      img->fill = {s.r, s.g, s.b, 1};
      img->setAlpha(s.a);
    }
  }
  // The stage outlives this renderer, so the layer has to leave it, or the next run would draw
  // these sprites as well as its own.
  ~DisplayListRenderer() {
    layer->removeSelf();
    b.app.step(1);
  }
  void frame() { b.screen.drawFrame(); }
};

// The floor: one program, one buffer, the quads written straight into it.
struct HandWrittenRenderer {
  // Packed to 20 bytes: position at 0, texture coordinates at 8, colour at 16. The attribute
  // offsets in the constructor repeat these numbers and must change with them.
  struct V {
    float x, y, u, v;
    uint8_t c[4];
  };
  Bench& b;
  const std::vector<Sprite>& sprites;
  ShaderProgram program{kVertex, kFragment, "bench"};
  std::vector<V> verts;
  std::vector<uint16_t> idx;
  GLuint vao = 0, buf[2] = {};
  // The version directive has to be the first thing in the source, so the raw string opens right
  // on it.
  static constexpr const char* kVertex = R"(#version 300 es
uniform vec2 uScale;
in vec2 aPos; in vec2 aUv; in vec4 aColor;
out vec2 vUv; out vec4 vColor;
void main() { vUv = aUv; vColor = aColor; gl_Position = vec4(aPos * uScale + vec2(-1.0, 1.0), 0.0, 1.0); }
)";
  static constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv; in vec4 vColor; out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

  HandWrittenRenderer(Bench& bench, const std::vector<Sprite>& list) : b(bench), sprites(list), verts(list.size() * 4) {
    // Two triangles a quad, sharing the diagonal from corner 0 to corner 2: sprite 1 gets 4, 5, 6
    // and 4, 6, 7. The indices never change, so they are uploaded once.
    for (uint16_t i = 0; i < sprites.size(); ++i)
      for (uint16_t k : {0, 1, 2, 0, 2, 3}) idx.push_back(uint16_t(4 * i + k));
    glGenVertexArrays(1, &vao);
    glGenBuffers(2, buf);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buf[0]);
    // The vertex array records this binding, so it must be bound first; frame() then gets the
    // indices back with the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buf[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * 2, idx.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // Each pointer call records the array buffer bound at that moment, buf[0]. Locations 0, 1 and
    // 2 must be those of aPos, aUv and aColor, which the shader text does not fix itself.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(8));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), reinterpret_cast<void*>(16));
    glBindVertexArray(0);
  }
  ~HandWrittenRenderer() {
    glDeleteBuffers(2, buf);
    glDeleteVertexArrays(1, &vao);
  }
  // Sets the GL state it relies on afresh each time, as the canvas draws between two calls. The
  // vertices are also rebuilt every frame, so the submit time includes the rotation work.
  void frame() {
    int w = b.screen.pixelWidth(), h = b.screen.pixelHeight();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program.id());
    // Pixels to clip space with y pointing down: at 1024 x 768, the point (1024, 768) becomes (2 -
    // 1, -2 + 1) = (1, -1), the bottom right corner.
    glUniform2f(program.uniform("uScale"), 2.f / w, -2.f / h);
    glBindTexture(GL_TEXTURE_2D, b.texture->id());
    glBindVertexArray(vao);
    // The vertex array does not restore this binding, and the upload below goes to whichever array
    // buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, buf[0]);
    V* v = verts.data();
    for (const Sprite& s : sprites) {
      float rad = s.rotation * float(M_PI) / 180, cs = std::cos(rad), sn = std::sin(rad), half = s.size / 2;
      // The blend function expects premultiplied colour, hence the factor of alpha: red 1 at alpha
      // 0.5 is stored as 127.
      uint8_t c[4] = {uint8_t(s.r * s.a * 255), uint8_t(s.g * s.a * 255), uint8_t(s.b * s.a * 255), uint8_t(s.a * 255)};
      // Clockwise from the top left, in step with the uv table and the index pattern. At 90
      // degrees the corner (-16, -16) lands at (16, -16), a clockwise turn on screen.
      const float corner[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
      const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      for (int k = 0; k < 4; ++k, ++v) {
        v->x = s.x + cs * corner[k][0] - sn * corner[k][1];
        v->y = s.y + sn * corner[k][0] + cs * corner[k][1];
        v->u = uv[k][0];
        v->v = uv[k][1];
        std::copy_n(c, 4, v->c);
      }
    }
    // Giving the buffer a whole new store lets the driver avoid waiting for a draw that still
    // reads the old one.
    glBufferData(GL_ARRAY_BUFFER, verts.size() * sizeof(V), verts.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(idx.size()), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
  }
};

double msSince(uint64_t start) {
  return double(SDL_GetPerformanceCounter() - start) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

// Both renderers frame by frame in turn, so a busy machine slows both alike. "submit"
// is the CPU side up to the draw call; "frame" adds waiting for the pixels (glFinish).
void spritesBothWays(benchmark::State& state) {
  Bench& b = bench();
  const auto& sprites = b.spritesOf(double(state.range(0)));
  DisplayListRenderer list(b, sprites);
  HandWrittenRenderer hand(b, sprites);
  double listSubmit = 0, listFrame = 0, handSubmit = 0, handFrame = 0;
  for (auto _ : state) {
    uint64_t t = SDL_GetPerformanceCounter();
    list.frame();
    // The start time is kept for the next reading, so the frame time includes the submit time.
    listSubmit += msSince(t);
    glFinish();
    listFrame += msSince(t);
    // Started after glFinish, so the display list's pending GPU work is not charged to the other
    // renderer.
    t = SDL_GetPerformanceCounter();
    hand.frame();
    handSubmit += msSince(t);
    glFinish();
    handFrame += msSince(t);
  }
  {
    // Both must draw the same pixels, or the comparison means nothing.
    auto sum = [&] {
      // Four bytes a pixel make every row a multiple of 4, so the default pack alignment adds no
      // padding.
      std::vector<uint8_t> px(size_t(b.screen.pixelWidth()) * b.screen.pixelHeight() * 4);
      glReadPixels(0, 0, b.screen.pixelWidth(), b.screen.pixelHeight(), GL_RGBA, GL_UNSIGNED_BYTE, px.data());
      double t = 0;
      for (uint8_t v : px) t += v;
      return t;
    };
    list.frame();
    double a = sum();
    hand.frame();
    // The second sum is read here, after the hand-written frame has replaced the one summed in a.
    // The two are printed for the reader to compare.
    std::printf("pixel sums: list %.0f hand %.0f, triangles %d\n", a, sum(), b.screen.canvas().triangles());
  }
  double n = double(state.iterations());
  // The benchmark's own time covers both renderers together, so their separate times are reported
  // as counters. A ratio of 2 means the display list took twice as long.
  state.counters["list_frame_ms"] = listFrame / n;
  state.counters["hand_frame_ms"] = handFrame / n;
  state.counters["frame_ratio"] = listFrame / handFrame;
  state.counters["list_submit_ms"] = listSubmit / n;
  state.counters["hand_submit_ms"] = handSubmit / n;
  state.counters["submit_ratio"] = listSubmit / handSubmit;
  state.counters["draw_calls"] = b.screen.canvas().drawCalls();
}

// 5000 objects in 50 groups of 100: move each (as tweens do), then walk the tree
// for every object's content transform and bounds (as drawing and hit-testing do).
void treeUpdate(benchmark::State& state) {
  App app({.steppedClock = true});
  struct Box : DisplayObject {
    Rect selfBounds() const override { return {0, 0, 10, 10}; }
  };
  for (int g = 0; g < 50; ++g) {
    auto group = Group::construct(&app.stage());
    group->x = g * 20;
    for (int i = 0; i < 100; ++i) makeIn<Box>(group.get())->x = i;
  }
  double t = 0;
  Rect all;
  for (auto _ : state) {
    // Changes every rotation in each iteration, so no transform can be reused from the one before.
    t += 1;
    for (auto& group : app.stage().children()) {
      group->rotation = t;
      // The cast holds because only groups were put on this stage.
      for (auto& child : static_cast<Group&>(*group).children()) {
        // Wraps y below 100: t = 150 and x = 20 give 70.
        child->y = std::fmod(t + child->x, 100);
        child->rotation = t * 2;
      }
    }
    all = Rect::none();
    Affine stage = app.stage().localTransform();
    for (auto& group : app.stage().children()) {
      // Worked out once a group and shared by its 100 children, as a draw walk would do.
      Affine gw = stage * group->localTransform();
      for (auto& child : static_cast<Group&>(*group).children())
        all = all.united((gw * child->localTransform()).applyBounds(child->localBounds()));
    }
    benchmark::DoNotOptimize(all);
  }
  // 50 groups of 100; keep it in step with the loops above.
  state.SetItemsProcessed(state.iterations() * 5000);
}

}  // namespace

// The sprite runs go by real time, since waiting in glFinish need not show up as this thread's CPU
// time.
int main(int argc, char** argv) {
  // 32-unit dots as the game draws particles; 2-unit ones leave mostly the CPU side.
  benchmark::RegisterBenchmark("sprites_2000", spritesBothWays)->Arg(32)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("tree_update_5000", treeUpdate)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
