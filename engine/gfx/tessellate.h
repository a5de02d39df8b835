#pragma once
// Turns outlines into triangles for the canvas: filled polygons (any simple polygon,
// convex or not) and strokes of closed or open outlines.
#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/gfx/canvas.h"

namespace engine {

struct TriangleList {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;
  void clear() {
    vertices.clear();
    indices.clear();
  }
};

// Appends the triangles filling a simple polygon (ear clipping; either winding).
void fillPolygon(const std::vector<Point>& outline, TriangleList& out);
// Appends a fan over a convex polygon: cheaper, for circles and rounded boxes.
void fillConvex(const std::vector<Point>& outline, TriangleList& out);
// Appends a stroke of `width` centred on the outline, with mitred joins.
void strokeOutline(const std::vector<Point>& outline, double width, bool closed, TriangleList& out);
// Whether a point lies inside a simple polygon (even-odd rule).
bool polygonContains(const std::vector<Point>& outline, Point p);
// Distance from p to the segment a-b.
double segmentDistance(Point p, Point a, Point b);

}  // namespace engine
