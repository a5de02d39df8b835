#include "engine/display/shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/canvas.h"
#include "engine/gfx/tessellate.h"

namespace engine {
namespace {

// Enough segments that a curve of this many pixels of radius looks round.
int arcSegments(double radiusPixels, double turn) {
  int full = std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(radiusPixels, 0.0)) * 5)), 12, 256);
  return std::max(2, static_cast<int>(std::ceil(full * turn)));
}

void arc(std::vector<Point>& out, Point centre, double r, double fromDeg, double toDeg, int segments) {
  for (int i = 0; i <= segments; ++i) {
    double t = (fromDeg + (toDeg - fromDeg) * i / segments) * M_PI / 180;
    out.push_back({centre.x + r * std::cos(t), centre.y + r * std::sin(t)});
  }
}

Rect boundsOf(const std::vector<Point>& pts) {
  Rect r = Rect::none();
  for (Point p : pts) r = r.united({p.x, p.y, p.x, p.y});
  return r;
}

}  // namespace

// ---- RectShape

std::shared_ptr<RectShape> RectShape::construct(Group* parent, double x, double y, double width, double height) {
  auto r = makeIn<RectShape>(parent);
  r->x = x;
  r->y = y;
  r->w = width;
  r->h = height;
  return r;
}

void RectShape::outline(std::vector<Point>& out, double) const {
  out.assign({{0, 0}, {w, 0}, {w, h}, {0, h}});
}

void RectShape::draw(Canvas& canvas, const Affine& world, float parentAlpha) const {
  // A filled rectangle is one quad: it batches with images.
  float a = parentAlpha * static_cast<float>(alpha());
  Color f = fill;
  f.a *= a;
  if (fillImage) {  // the image fill goes through the outline's triangles
    drawTessellated(canvas, world, a, true);
    return;
  }
  // Turned, its edges need feathering; upright, a quad's edges are as sharp as an image's.
  const bool upright = world.b == 0 && world.c == 0;
  if (!upright) {
    drawTessellated(canvas, world, a, true);
    return;
  }
  if (f.a > 0) canvas.drawRect(world, localBounds(), f);
  if (strokeWidth > 0) drawTessellated(canvas, world, a, false);
}

// ---- RoundedRect

std::shared_ptr<RoundedRect> RoundedRect::construct(Group* parent, double x, double y, double width, double height,
                                                    double cornerRadius) {
  auto r = makeIn<RoundedRect>(parent);
  r->x = x;
  r->y = y;
  r->w = width;
  r->h = height;
  r->radius = cornerRadius;
  return r;
}

void RoundedRect::outline(std::vector<Point>& out, double pixelsPerUnit) const {
  double r = std::clamp(radius.get(), 0.0, std::min(w, h) / 2);
  if (r <= 0) {
    out.assign({{0, 0}, {w, 0}, {w, h}, {0, h}});
    return;
  }
  int n = arcSegments(r * pixelsPerUnit, 0.25);
  out.clear();
  arc(out, {w - r, r}, r, -90, 0, n);
  arc(out, {w - r, h - r}, r, 0, 90, n);
  arc(out, {r, h - r}, r, 90, 180, n);
  arc(out, {r, r}, r, 180, 270, n);
}

// ---- Circle

std::shared_ptr<Circle> Circle::construct(Group* parent, double x, double y, double radius) {
  auto c = makeIn<Circle>(parent);
  c->x = x;
  c->y = y;
  c->radius = radius;
  return c;
}

void Circle::outline(std::vector<Point>& out, double pixelsPerUnit) const {
  out.clear();
  int n = arcSegments(radius * pixelsPerUnit, 1);
  arc(out, {radius, radius}, radius, 0, 360, n);
  out.pop_back();  // the last point repeats the first
}

bool Circle::hitTestLocal(Point local) const {
  Point shift = anchorShift();
  return std::hypot(local.x - shift.x - radius, local.y - shift.y - radius) <= radius;
}

// ---- Polygon

std::shared_ptr<Polygon> Polygon::construct(Group* parent, double x, double y, std::vector<Point> vertices) {
  auto p = makeIn<Polygon>(parent);
  p->x = x;
  p->y = y;
  p->vertices = std::move(vertices);
  return p;
}

Rect Polygon::selfBounds() const { return boundsOf(vertices); }

// ---- Line

std::shared_ptr<Line> Line::construct(Group* parent, std::vector<Point> points) {
  auto l = makeIn<Line>(parent);
  l->strokeWidth = 1;
  if (!points.empty()) {
    l->x = points[0].x;
    l->y = points[0].y;
  }
  for (Point& p : points) p = {p.x - l->x, p.y - l->y};
  l->points = std::move(points);
  return l;
}

Rect Line::selfBounds() const { return boundsOf(points); }

void Line::draw(Canvas& canvas, const Affine& world, float parentAlpha) const {
  Color s = stroke;
  s.a *= parentAlpha * static_cast<float>(alpha());
  if (s.a <= 0 || strokeWidth <= 0) return;
  thread_local TriangleList mesh;
  mesh.clear();
  const double scale = std::sqrt(std::abs(world.determinant())) * canvas.pixelsPerUnit();
  strokeOutline(points.get(), strokeWidth, false, mesh, scale > 0 ? 1 / scale : 0);
  canvas.drawTriangles(nullptr, world, mesh.vertices, mesh.indices, s, mesh.coverage);
}

bool Line::hitTestLocal(Point local) const {
  // Thin lines stay touchable: at least a unit either side.
  double reach = std::max(strokeWidth / 2, 1.0);
  const std::vector<Point>& line = points;
  for (size_t i = 1; i < line.size(); ++i)
    if (segmentDistance(local, line[i - 1], line[i]) <= reach) return true;
  return false;
}

}  // namespace engine
