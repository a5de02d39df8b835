#pragma once
// Screenshots read back as pixels, and small PNG fixtures written on the fly.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Screen;
}

namespace testing_support {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

inline void PrintTo(const Rgba& c, std::ostream* os) {
  *os << "rgba(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

struct Pixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  Rgba at(int x, int y) const;
};

// Renders the stage to QUORVEL_TEST_OUTPUT/<name>.png and reads it back.
Pixels screenshot(engine::Screen& screen, const std::string& name);
// A PNG file as RGBA pixels; empty when unreadable.
Pixels loadPng(const std::string& path);
// Writes a PNG of one colour.
bool writeSolidPng(const std::string& path, int width, int height, Rgba colour);
// Whether two colours differ by at most `tolerance` in every channel.
bool near(Rgba a, Rgba b, int tolerance = 3);
// A fresh empty folder under the test output folder, of its own for the running test.
std::string scratchDir(const std::string& name);

}  // namespace testing_support
