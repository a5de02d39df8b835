#pragma once
// Screenshots read back as pixels, and small PNG fixtures written on the fly.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {
class DisplayObject;
class Harness;
class Screen;
}  // namespace engine

namespace testing_support {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "rgba(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}
inline void PrintTo(const Rgba& c, std::ostream* os) { *os << c; }

struct Pixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  Rgba at(int x, int y) const;
};

// The colour as bytes.
Rgba rgba(engine::Color c);
// `over` laid on `under` at `alpha`.
Rgba blend(Rgba over, Rgba under, double alpha);

// A screenshot read back, addressed in content units.
struct Shot {
  Pixels pixels;
  engine::Rect area;  // what the picture shows, in content units
  bool empty() const { return pixels.width == 0; }
  Rgba at(engine::Point content) const;
  // At a point of the object's content bounds in fractions of them: (0.5, 0.5) is its centre.
  Rgba at(const engine::DisplayObject& object, double fx, double fy) const;
  // How many of the pixels inside `r` lie within `tolerance` of `colour`, as a share of them.
  double share(engine::Rect r, Rgba colour, int tolerance = 8) const;
  // The box around every pixel inside `within` that is not `background`; none when all are.
  engine::Rect drawnArea(engine::Rect within, Rgba background, int tolerance = 8) const;
};

// Renders the stage to QUORVEL_TEST_OUTPUT/<name>.png and reads it back.
Pixels screenshot(engine::Screen& screen, const std::string& name);
// The harness's screenshot `name` (kept in its output folder), read back; empty if none.
Shot shoot(engine::Harness& harness, const std::string& name);
// A PNG file as RGBA pixels; empty when unreadable.
Pixels loadPng(const std::string& path);
// Writes a PNG of one colour.
bool writeSolidPng(const std::string& path, int width, int height, Rgba colour);
// Whether two colours differ by at most `tolerance` in every channel.
bool near(Rgba a, Rgba b, int tolerance = 3);
// Whether each edge of `drawn` lies within `slack` of the same edge of `expected`.
::testing::AssertionResult sameBox(engine::Rect drawn, engine::Rect expected, double slack);
// A fresh empty folder under the test output folder, of its own for the running test.
std::string scratchDir(const std::string& name);

}  // namespace testing_support
