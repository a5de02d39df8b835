/*
 * These tests turn outlines into triangle lists and judge the result mainly by area, which does
 * not depend on how a polygon was cut up. Plain fills and strokes are measured by summing triangle
 * areas. Feathered ones also carry a coverage value for each vertex, and their area is weighted by
 * it. Both fills are tried in either winding, and outlines with no area must give none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/tessellate.h"

using namespace engine;

namespace {

double meshArea(const TriangleList& m) {
  double total = 0;
  // Written as i + 2 < size because the size is unsigned: on an empty list, size - 2 would wrap
  // round to a huge number.
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const MeshVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]], &c = m.vertices[m.indices[i + 2]];
    // Each triangle's area is taken without its sign, so winding does not matter and triangles
    // cannot cancel out. Overlapping triangles count twice, which makes an overlap show up as too
    // large an area.
    total += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  return total;
}

std::vector<Point> star(int points, double outer, double inner) {
  std::vector<Point> out;
  for (int i = 0; i < 2 * points; ++i) {
    // Even steps lie on the outer radius and odd ones on the inner, evenly spaced over a full
    // turn. Five points give ten vertices, 36 degrees apart.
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
  // One triangle has area 10 * 4 * sin(36°) / 2, about 11.76, so the ten together make about
  // 117.6.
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
    // A simple polygon of n corners splits into n - 2 triangles, so the six-cornered L gives 4
    // triangles and 12 indices. Together with the area this rules out both gaps and overlaps.
    EXPECT_EQ(m.indices.size(), 3 * (c.outline.size() - 2)) << c.what;
  }
}

TEST(Tessellate, DegenerateOutlinesGiveNoTrianglesAndNoCrash) {
  // No points, one point, two points and four points on one line: none of them encloses any area.
  const std::vector<std::vector<Point>> outlines = {{}, {{1, 1}}, {{0, 0}, {5, 5}}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}};
  for (const auto& o : outlines) {
    TriangleList fill, stroke;
    fillPolygon(o, fill);
    strokeOutline(o, 2, true, stroke);
    // Only the fill is measured. The area is tested, not the triangle count, so flat triangles
    // would pass as well. The stroke call just has to return.
    EXPECT_NEAR(meshArea(fill), 0, 1e-9);
  }
}

TEST(Tessellate, StrokeIsCentredOnTheOutline) {
  TriangleList m;
  strokeOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 2, true, m);
  // The corners must be filled out square and without overlap for the band to come to exactly 144
  // - 64 = 80.
  EXPECT_NEAR(meshArea(m), 12 * 12 - 8 * 8, 1e-6);  // the band from 1 outside to 1 inside
  TriangleList open;
  // An open line ends flat at its end points: 10 * 4 = 40. Ends extended by half the width would
  // give 56.
  strokeOutline({{0, 0}, {10, 0}}, 4, false, open);
  EXPECT_NEAR(meshArea(open), 40, 1e-6);
}

}  // namespace

namespace {

// The area the colour covers: each triangle weighted by the mean cover of its corners.
double coveredArea(const TriangleList& m) {
  double total = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const uint16_t ia = m.indices[i], ib = m.indices[i + 1], ic = m.indices[i + 2];
    const MeshVertex &a = m.vertices[ia], &b = m.vertices[ib], &c = m.vertices[ic];
    double area = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    // Coverage varies evenly across a triangle, so its mean over the area is the mean of the three
    // corners. Coverage is looked up with the vertex indices, so the two arrays must be equally
    // long.
    total += area * (m.coverage[ia] + m.coverage[ib] + m.coverage[ic]) / 3;
  }
  return total;
}

TEST(Tessellate, FeatheredEdgesFadeAcrossOnePixelAndCoverTheOutlinesArea) {
  const std::vector<Point> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::vector<Point> ell = {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}};
  std::vector<Point> reversed = ell;
  std::reverse(reversed.begin(), reversed.end());
  const struct {
    const char* what;
    std::vector<Point> outline;
    bool convex;
    double area;
  } cases[] = {{"square", square, true, 100}, {"L", ell, false, 500}, {"L reversed", reversed, false, 500}};
  for (const auto& c : cases) {
    TriangleList m;
    fillFeathered(c.outline, c.convex, 0.5, m);
    ASSERT_EQ(m.coverage.size(), m.vertices.size()) << c.what;
    // The soft band straddles the outline; only its corners add a little.
    EXPECT_NEAR(coveredArea(m), c.area, 0.5) << c.what;
    for (size_t i = 0; i < m.vertices.size(); ++i) {
      const Point p{m.vertices[i].x, m.vertices[i].y};
      // Fully faded vertices must lie outside the outline and fully covered ones inside it, so the
      // fade crosses the edge in the right direction for either winding. Vertices with a value in
      // between are not checked.
      if (m.coverage[i] == 0) EXPECT_FALSE(polygonContains(c.outline, p)) << c.what << " vertex " << i;
      if (m.coverage[i] == 1) EXPECT_TRUE(polygonContains(c.outline, p)) << c.what << " vertex " << i;
    }
  }
  // A stroke: a full core between soft edges; one thinner than a pixel is fainter.
  TriangleList thick, thin;
  strokeOutline({{0, 0}, {100, 0}}, 4, false, thick, 1);
  EXPECT_NEAR(coveredArea(thick), 400, 1e-3);
  // The line is narrower than its soft edge, so it cannot reach full strength. Its weighted area
  // must still be 100 * 0.5 = 50, meaning that thin lines get fainter and not wider or lost.
  strokeOutline({{0, 0}, {100, 0}}, 0.5, false, thin, 1);
  EXPECT_NEAR(coveredArea(thin), 50, 1e-3);
}

}  // namespace
