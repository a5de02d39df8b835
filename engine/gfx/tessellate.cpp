#include "engine/gfx/tessellate.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double signedArea(const std::vector<Point>& p) {
  double s = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) s += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
  return s / 2;
}

bool inTriangle(Point p, Point a, Point b, Point c) {
  double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

uint16_t addVertex(TriangleList& out, Point p) {
  out.vertices.push_back({float(p.x), float(p.y), 0.f, 0.f});
  return static_cast<uint16_t>(out.vertices.size() - 1);
}

}  // namespace

void fillPolygon(const std::vector<Point>& outline, TriangleList& out) {
  size_t n = outline.size();
  if (n < 3 || out.vertices.size() + n > 65535) return;
  auto base = static_cast<uint16_t>(out.vertices.size());
  for (Point p : outline) addVertex(out, p);
  std::vector<size_t> idx(n);
  for (size_t i = 0; i < n; ++i) idx[i] = i;
  // Ear clipping wants one winding; flip the walk for the other.
  if (signedArea(outline) < 0) std::reverse(idx.begin(), idx.end());
  size_t guard = 0;
  while (idx.size() > 3 && guard++ < n * n) {
    bool clipped = false;
    for (size_t i = 0, m = idx.size(); i < m; ++i) {
      size_t ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
      Point a = outline[ia], b = outline[ib], c = outline[ic];
      if (cross(a, b, c) <= 0) continue;  // reflex or flat corner
      bool empty = true;
      for (size_t j : idx)
        if (j != ia && j != ib && j != ic && inTriangle(outline[j], a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      out.indices.insert(out.indices.end(), {uint16_t(base + ia), uint16_t(base + ib), uint16_t(base + ic)});
      idx.erase(idx.begin() + long(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // degenerate outline: keep what was found
  }
  if (idx.size() == 3)
    out.indices.insert(out.indices.end(), {uint16_t(base + idx[0]), uint16_t(base + idx[1]), uint16_t(base + idx[2])});
}

void fillConvex(const std::vector<Point>& outline, TriangleList& out) {
  size_t n = outline.size();
  if (n < 3 || out.vertices.size() + n > 65535) return;
  auto base = static_cast<uint16_t>(out.vertices.size());
  for (Point p : outline) addVertex(out, p);
  for (size_t i = 1; i + 1 < n; ++i)
    out.indices.insert(out.indices.end(), {base, uint16_t(base + i), uint16_t(base + i + 1)});
}

void strokeOutline(const std::vector<Point>& outline, double width, bool closed, TriangleList& out) {
  size_t n = outline.size();
  if (n < 2 || width <= 0 || out.vertices.size() + 2 * n > 65535) return;
  const double half = width / 2;
  auto normal = [](Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    return len > 0 ? Point{-dy / len, dx / len} : Point{0, 0};
  };
  auto base = static_cast<uint16_t>(out.vertices.size());
  for (size_t i = 0; i < n; ++i) {
    bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
    Point p = outline[i];
    Point nPrev = hasPrev ? normal(outline[(i + n - 1) % n], p) : Point{0, 0};
    Point nNext = hasNext ? normal(p, outline[(i + 1) % n]) : Point{0, 0};
    if (!hasPrev) nPrev = nNext;
    if (!hasNext) nNext = nPrev;
    Point m{nPrev.x + nNext.x, nPrev.y + nNext.y};
    double len = std::hypot(m.x, m.y);
    m = len > 0 ? Point{m.x / len, m.y / len} : nNext;
    // Mitre length, capped so sharp corners do not spike.
    double cosHalf = m.x * nNext.x + m.y * nNext.y;
    double miter = half / std::max(cosHalf, 0.25);
    addVertex(out, {p.x + m.x * miter, p.y + m.y * miter});
    addVertex(out, {p.x - m.x * miter, p.y - m.y * miter});
  }
  size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    auto a = uint16_t(base + 2 * i), b = uint16_t(base + 2 * ((i + 1) % n));
    out.indices.insert(out.indices.end(), {a, uint16_t(a + 1), b, b, uint16_t(a + 1), uint16_t(b + 1)});
  }
}

bool polygonContains(const std::vector<Point>& outline, Point p) {
  bool inside = false;
  for (size_t i = 0, n = outline.size(), j = n - 1; i < n; j = i++) {
    Point a = outline[i], b = outline[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

double segmentDistance(Point p, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace engine
