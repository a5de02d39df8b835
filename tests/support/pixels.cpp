/*
 * Reads rendered pictures back from PNG files and answers questions about their colours in content
 * units. A Shot pairs the pixels with the area they show, and the ratio of the two sizes converts
 * between units and pixels. Point lookups end in Pixels::at, which accepts coordinates outside the
 * picture, while area queries first turn their rectangle into a clamped pixel span. The remaining
 * helpers compare colours and boxes, write fixtures and prepare scratch folders.
 */
#include "support/pixels.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/display/object.h"
#include "engine/gfx/screen.h"
#include "engine/testing/harness.h"

namespace testing_support {

Rgba Pixels::at(int x, int y) const {
  // Outside the picture the answer is transparent black, the same as a real pixel of that colour.
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

Rgba rgba(engine::Color c) {
  // Clamping comes first so that a float outside 0 to 1 still gives a byte; 0.5 becomes 127.5 and
  // rounds to 128.
  auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Rgba blend(Rgba over, Rgba under, double alpha) {
  // Alpha is mixed just as the colours are: 200 over 100 at 0.25 gives 50 + 75 = 125.
  auto mix = [alpha](int a, int b) { return int(std::lround(a * alpha + b * (1 - alpha))); };
  return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), mix(over.a, under.a)};
}

namespace {

// The pixels a content rectangle covers, as a half-open range of columns and rows.
struct PixelSpan {
  int x0, y0, x1, y1;
};

// Edges round to the nearest pixel border, so rectangles that share an edge share no pixels. With
// 400 pixels across 200 units from 0, 10.2 to 20.4 becomes 20.4 to 40.8 and so columns 20 to 40,
// x1 being 41. Parts beyond the picture are clamped away.
PixelSpan spanOf(const Shot& s, engine::Rect r) {
  const double kx = s.pixels.width / s.area.width(), ky = s.pixels.height / s.area.height();
  auto clampX = [&](double v) { return std::clamp(int(std::lround(v)), 0, s.pixels.width); };
  auto clampY = [&](double v) { return std::clamp(int(std::lround(v)), 0, s.pixels.height); };
  return {clampX((r.xMin - s.area.xMin) * kx), clampY((r.yMin - s.area.yMin) * ky), clampX((r.xMax - s.area.xMin) * kx),
          clampY((r.yMax - s.area.yMin) * ky)};
}

}  // namespace

Rgba Shot::at(engine::Point p) const {
  // Returns before the divisions below, since a failed shot never had its area set.
  if (empty()) return {};
  // Rounds down rather than towards zero: a point half a pixel left of the area gives -1, which
  // Pixels::at refuses, where a plain cast would read column 0.
  return pixels.at(int(std::floor((p.x - area.xMin) * pixels.width / area.width())),
                   int(std::floor((p.y - area.yMin) * pixels.height / area.height())));
}

Rgba Shot::at(const engine::DisplayObject& object, double fx, double fy) const {
  // The bounds are asked for now, not when the picture was taken, so the object must not have
  // moved in between.
  const engine::Rect b = object.contentBounds();
  return at({b.xMin + fx * b.width(), b.yMin + fy * b.height()});
}

double Shot::share(engine::Rect r, Rgba colour, int tolerance) const {
  const PixelSpan span = spanOf(*this, r);
  int inside = 0, alike = 0;
  for (int y = span.y0; y < span.y1; ++y)
    for (int x = span.x0; x < span.x1; ++x) ++inside, alike += near(pixels.at(x, y), colour, tolerance);
  // A rectangle that covers no pixels has a share of 0, which also avoids dividing by zero.
  return inside ? double(alike) / inside : 0;
}

engine::Rect Shot::drawnArea(engine::Rect within, Rgba background, int tolerance) const {
  const PixelSpan span = spanOf(*this, within);
  // The box starts inside out, so the first differing pixel sets all four edges, and x1 stays
  // below x0 if none is found.
  int x0 = span.x1, y0 = span.y1, x1 = span.x0 - 1, y1 = span.y0 - 1;
  for (int y = span.y0; y < span.y1; ++y)
    for (int x = span.x0; x < span.x1; ++x)
      if (!near(pixels.at(x, y), background, tolerance))
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  if (x1 < x0) return engine::Rect::none();
  const double ux = area.width() / pixels.width, uy = area.height() / pixels.height;
  // x1 and y1 are the last drawn pixels, so the far edges lie one further on: a lone pixel in
  // column 7, at one unit per pixel, spans 7 to 8 from the area's left edge.
  return {area.xMin + x0 * ux, area.yMin + y0 * uy, area.xMin + (x1 + 1) * ux, area.yMin + (y1 + 1) * uy};
}

Shot shoot(engine::Harness& harness, const std::string& name) {
  Shot s;
  std::string path;
  if (!harness.screenshot(name, &path)) return s;
  s.pixels = loadPng(path);
  s.area = harness.visibleArea();
  return s;
}

Pixels screenshot(engine::Screen& screen, const std::string& name) {
  std::string path = std::string(QUORVEL_TEST_OUTPUT) + "/" + name + ".png";
  if (!screen.saveScreenshot(path)) return {};
  return loadPng(path);
}

Pixels loadPng(const std::string& path) {
  Pixels out;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return out;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) return out;
  out.width = s->w;
  out.height = s->h;
  out.rgba.resize(size_t(s->w) * s->h * 4);
  // Surface rows can be padded, while the output has none, so each row is copied by itself.
  for (int y = 0; y < s->h; ++y)
    std::copy_n(static_cast<uint8_t*>(s->pixels) + y * s->pitch, size_t(s->w) * 4, &out.rgba[size_t(y) * s->w * 4]);
  SDL_FreeSurface(s);
  return out;
}

bool writeSolidPng(const std::string& path, int width, int height, Rgba c) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), Uint8(c.a)));
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

bool near(Rgba a, Rgba b, int tolerance) {
  // Each channel is judged alone: at tolerance 3, four differences of 3 pass but a single 4 fails.
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

::testing::AssertionResult sameBox(engine::Rect drawn, engine::Rect expected, double slack) {
  auto text = [](engine::Rect r) {
    return ::testing::Message() << "(" << r.xMin << ", " << r.yMin << ")-(" << r.xMax << ", " << r.yMax << ")";
  };
  // An empty drawn box fails whatever the slack, so drawing nothing cannot match a tiny expected
  // box.
  if (!drawn.empty() && std::abs(drawn.xMin - expected.xMin) <= slack &&
      std::abs(drawn.yMin - expected.yMin) <= slack && std::abs(drawn.xMax - expected.xMax) <= slack &&
      std::abs(drawn.yMax - expected.yMax) <= slack)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "drawn over " << text(drawn) << ", expected " << text(expected) << " within "
                                       << slack;
}

std::string scratchDir(const std::string& name) {
  // Per test: ctest runs tests in parallel processes, and each empties its folder.
  std::string dir = std::string(QUORVEL_TEST_OUTPUT) + "/scratch/" + name;
  // There is no test info outside a running test, and then the folder is only as distinct as
  // `name`.
  if (auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
    dir += std::string("/") + test->test_suite_name() + "." + test->name();
  // A second call with the same name in one test therefore wipes what the first one stored.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace testing_support
