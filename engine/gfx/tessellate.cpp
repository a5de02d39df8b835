/*
 * Builds indexed triangles for fills and strokes, and answers point and distance queries on the
 * same kind of outline. Fills triangulate the outline by ear clipping or as a fan; strokes and
 * soft edges come from shifting the outline along its normals and joining two shifted copies with
 * a band. Output is appended, with indices offset by the vertices already in the list, so several
 * shapes can share one list. Soft edges are carried by the per-vertex coverage, which runs from
 * full to 0 across a band.
 */
#include "engine/gfx/tessellate.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Twice the signed area of triangle o, a, b: positive when the turn from a to b about o is
// counter-clockwise with y up, zero when the three are in line.
double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum; the sign gives the winding. The unit square (0,0), (1,0), (1,1), (0,1) yields +1,
// and the reverse walk -1.
double signedArea(const std::vector<Point>& p) {
  double s = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) s += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
  return s / 2;
}

// Works for either winding, and points on an edge count as inside, so a corner touching a
// candidate ear blocks it.
bool inTriangle(Point p, Point a, Point b, Point c) {
  double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

uint16_t addVertex(TriangleList& out, Point p, float coverage = 1) {
  out.vertices.push_back({float(p.x), float(p.y), 0.f, 0.f});
  out.coverage.push_back(coverage);
  return static_cast<uint16_t>(out.vertices.size() - 1);
}

Point normal(Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  return len > 0 ? Point{-dy / len, dx / len} : Point{0, 0};
}

// The outline moved by `by` along its normals (left of the walk for positive values),
// with mitred joins capped so sharp corners do not spike.
std::vector<Point> offsetOutline(const std::vector<Point>& outline, bool closed, double by) {
  const size_t n = outline.size();
  std::vector<Point> out(n);
  for (size_t i = 0; i < n; ++i) {
    bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
    Point p = outline[i];
    Point nPrev = hasPrev ? normal(outline[(i + n - 1) % n], p) : Point{0, 0};
    Point nNext = hasNext ? normal(p, outline[(i + 1) % n]) : Point{0, 0};
    // The ends of an open line have one neighbour, so they borrow that segment's normal and are
    // cut square.
    if (!hasPrev) nPrev = nNext;
    if (!hasNext) nNext = nPrev;
    Point m{nPrev.x + nNext.x, nPrev.y + nNext.y};
    double len = std::hypot(m.x, m.y);
    m = len > 0 ? Point{m.x / len, m.y / len} : nNext;
    double cosHalf = m.x * nNext.x + m.y * nNext.y;
    // Dividing by the cosine of half the turn keeps both edges at distance `by`: a right-angle
    // corner moves by / 0.707, about 1.41 times as far. The floor of 0.25 limits the shift to four
    // times `by`.
    double miter = by / std::max(cosHalf, 0.25);
    out[i] = {p.x + m.x * miter, p.y + m.y * miter};
  }
  return out;
}

// Joins two offset lines of one outline with a band of triangles, each line at its cover.
void band(const std::vector<Point>& a, float coverA, const std::vector<Point>& b, float coverB, bool closed,
          TriangleList& out) {
  const size_t n = a.size();
  auto base = static_cast<uint16_t>(out.vertices.size());
  for (size_t i = 0; i < n; ++i) {
    addVertex(out, a[i], coverA);
    addVertex(out, b[i], coverB);
  }
  size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    // Points of the two lines alternate, a at even and b at odd offsets. For a closed outline of 4
    // from base 0, the last segment has p = 6 and q = 0, which joins back to the start.
    auto p = uint16_t(base + 2 * i), q = uint16_t(base + 2 * ((i + 1) % n));
    out.indices.insert(out.indices.end(), {p, uint16_t(p + 1), q, q, uint16_t(p + 1), uint16_t(q + 1)});
  }
}

}  // namespace

void fillPolygon(const std::vector<Point>& outline, TriangleList& out) {
  size_t n = outline.size();
  // Indices are 16 bits wide, so a shape that would not fit is skipped whole, before anything is
  // appended.
  if (n < 3 || out.vertices.size() + n > 65535) return;
  auto base = static_cast<uint16_t>(out.vertices.size());
  for (Point p : outline) addVertex(out, p);
  std::vector<size_t> idx(n);
  for (size_t i = 0; i < n; ++i) idx[i] = i;
  // Ear clipping wants one winding; flip the walk for the other.
  if (signedArea(outline) < 0) std::reverse(idx.begin(), idx.end());
  // Each pass removes one corner or ends the loop; the guard is only an upper bound.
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
      // Only the walk shrinks; the vertices stay put, so the emitted indices remain valid.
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

void strokeOutline(const std::vector<Point>& outline, double width, bool closed, TriangleList& out, double pixel) {
  size_t n = outline.size();
  if (n < 2 || width <= 0 || out.vertices.size() + 4 * n > 65535) return;
  const double half = width / 2;
  if (pixel <= 0) {
    band(offsetOutline(outline, closed, half), 1, offsetOutline(outline, closed, -half), 1, closed, out);
    return;
  }
  // A full core between soft edges; a stroke thinner than a pixel is a fainter one, a
  // pixel wide either side of its line, so it covers as much as it would.
  const double core = std::max(half - pixel / 2, 0.0), reach = std::max(half + pixel / 2, pixel);
  // With pixel 1, width 3 gives core 1, reach 2 and cover 1. Width 0.5 gives core 0, reach 1 and
  // cover 0.5: the cover rises from 0 to 0.5 and back over two pixels, which sums to the same 0.5.
  const float cover = float(std::min(1.0, width / pixel));
  const auto outer = offsetOutline(outline, closed, reach), inner = offsetOutline(outline, closed, -reach);
  const auto coreOut = offsetOutline(outline, closed, core), coreIn = offsetOutline(outline, closed, -core);
  band(outer, 0, coreOut, cover, closed, out);
  band(coreOut, cover, coreIn, cover, closed, out);
  band(coreIn, cover, inner, 0, closed, out);
}

void fillFeathered(const std::vector<Point>& outline, bool convex, double pixel, TriangleList& out) {
  const size_t n = outline.size();
  // The fill takes n vertices and the band 2n, hence 3n.
  if (n < 3 || out.vertices.size() + 3 * n > 65535) return;
  // Normals point left of the walk: outwards when the walk turns the other way.
  const double out1 = signedArea(outline) > 0 ? -pixel / 2 : pixel / 2;
  const std::vector<Point> inside = offsetOutline(outline, true, -out1);
  if (convex)
    fillConvex(inside, out);
  else
    fillPolygon(inside, out);
  band(inside, 1, offsetOutline(outline, true, out1), 0, true, out);
}

bool polygonContains(const std::vector<Point>& outline, Point p) {
  bool inside = false;
  for (size_t i = 0, n = outline.size(), j = n - 1; i < n; j = i++) {
    Point a = outline[i], b = outline[j];
    // The uneven comparison counts a corner at p's height for just one side, so a ray through a
    // shared corner is not miscounted. It also skips level edges, whose division would be by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

double segmentDistance(Point p, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  // The nearest point is held to the segment's ends: for a (0,0), b (2,0) and p (5,4), t is 2.5,
  // cut to 1, and the distance is 5. A segment of zero length measures to a.
  double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace engine
