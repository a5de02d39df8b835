/*
 * Small value types for placing and tinting what is drawn. Affines chain through operator*, and
 * applyBounds maps a box by sending its corners through apply and gathering them with Rect::united
 * into an upright box. A Rect is empty only when a max lies below its min, and united skips such a
 * box.
 */
#pragma once
// Points, rectangles and 2D affine transforms in content units (y grows downwards).
#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  double width() const { return xMax - xMin; }
  double height() const { return yMax - yMin; }
  bool contains(double x, double y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
  bool empty() const { return xMax < xMin || yMax < yMin; }
  // Reversed on both axes so that empty() holds; {0, 0, 0, 0} would count as a real point and pull
  // the origin into a union.
  static Rect none() { return {1, 1, 0, 0}; }
  Rect united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(xMin, o.xMin), std::min(yMin, o.yMin), std::max(xMax, o.xMax), std::max(yMax, o.yMax)};
  }
};

// | a c tx |
// | b d ty |
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Degrees, clockwise on screen (y down).
  static Affine rotate(double degrees) {
    double r = degrees * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // The right-hand transform acts first: translate(10, 0) * scale(2, 2) takes (3, 0) to (16, 0),
  // the other order takes it to (26, 0).
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  double determinant() const { return a * d - b * c; }
  Affine inverted() const {
    double det = determinant();
    // A flattened transform, such as a scale of 0, has no inverse; the zero matrix sends points to
    // (0, 0) instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  Rect applyBounds(const Rect& r) const {
    if (r.empty()) return r;
    Point p[4] = {apply({r.xMin, r.yMin}), apply({r.xMax, r.yMin}), apply({r.xMin, r.yMax}), apply({r.xMax, r.yMax})};
    Rect out{p[0].x, p[0].y, p[0].x, p[0].y};
    for (auto& q : p) out = out.united({q.x, q.y, q.x, q.y});
    return out;
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
};

}  // namespace engine
