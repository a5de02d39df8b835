#pragma once
// Turns outlines into triangles for the canvas: filled polygons (any simple polygon,
// convex or not) and strokes of closed or open outlines. Edges may be feathered: a band
// one pixel wide whose cover falls from full to none, which smooths them without
// multisampling.
#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/gfx/canvas.h"

namespace engine {

struct TriangleList {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;
  std::vector<float> coverage;  // one per vertex, 0..1: how much of the colour it gets
  void clear() {
    vertices.clear();
    indices.clear();
    coverage.clear();
  }
};

// Appends the triangles filling a simple polygon (ear clipping; either winding).
void fillPolygon(const std::vector<Point>& outline, TriangleList& out);
// Appends a fan over a convex polygon: cheaper, for circles and rounded boxes.
void fillConvex(const std::vector<Point>& outline, TriangleList& out);
// Appends a stroke of `width` centred on the outline, with mitred joins; with a `pixel`
// size (in outline units) its two edges are feathered across one pixel.
void strokeOutline(const std::vector<Point>& outline, double width, bool closed, TriangleList& out,
                   double pixel = 0);
// Fills a simple polygon (convex or not, as said) with its edge feathered across one
// `pixel` (in outline units), centred on the outline.
void fillFeathered(const std::vector<Point>& outline, bool convex, double pixel, TriangleList& out);
// Whether a point lies inside a simple polygon (even-odd rule).
bool polygonContains(const std::vector<Point>& outline, Point p);
// Distance from p to the segment a-b.
double segmentDistance(Point p, Point a, Point b);

}  // namespace engine
