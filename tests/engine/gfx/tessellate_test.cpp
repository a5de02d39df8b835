#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/tessellate.h"

using namespace engine;

namespace {

double meshArea(const TriangleList& m) {
  double total = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const MeshVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]], &c = m.vertices[m.indices[i + 2]];
    total += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  return total;
}

std::vector<Point> star(int points, double outer, double inner) {
  std::vector<Point> out;
  for (int i = 0; i < 2 * points; ++i) {
    double r = i % 2 ? inner : outer, t = i * M_PI / points;
    out.push_back({r * std::cos(t), r * std::sin(t)});
  }
  return out;
}

TEST(Tessellate, FillCoversExactlyThePolygonInEitherWinding) {
  struct Case {
    const char* what;
    std::vector<Point> outline;
    double area;
  };
  const std::vector<Point> ell = {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}};
  std::vector<Point> reversed = ell;
  std::reverse(reversed.begin(), reversed.end());
  const std::vector<Point> s = star(5, 10, 4);
  double starArea = 10 * 4 * std::sin(M_PI / 5) * 5;  // ten triangles centre-outer-inner
  const Case cases[] = {
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},
      {"L", ell, 500},
      {"L reversed", reversed, 500},
      {"star", s, starArea},
  };
  for (const Case& c : cases) {
    TriangleList m;
    fillPolygon(c.outline, m);
    EXPECT_NEAR(meshArea(m), c.area, 1e-4) << c.what;  // vertices are floats
    EXPECT_EQ(m.indices.size(), 3 * (c.outline.size() - 2)) << c.what;
  }
}

TEST(Tessellate, DegenerateOutlinesGiveNoTrianglesAndNoCrash) {
  const std::vector<std::vector<Point>> outlines = {{}, {{1, 1}}, {{0, 0}, {5, 5}}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}};
  for (const auto& o : outlines) {
    TriangleList fill, stroke;
    fillPolygon(o, fill);
    strokeOutline(o, 2, true, stroke);
    EXPECT_NEAR(meshArea(fill), 0, 1e-9);
  }
}

TEST(Tessellate, StrokeIsCentredOnTheOutline) {
  TriangleList m;
  strokeOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 2, true, m);
  EXPECT_NEAR(meshArea(m), 12 * 12 - 8 * 8, 1e-6);  // the band from 1 outside to 1 inside
  TriangleList open;
  strokeOutline({{0, 0}, {10, 0}}, 4, false, open);
  EXPECT_NEAR(meshArea(open), 40, 1e-6);
}

}  // namespace
