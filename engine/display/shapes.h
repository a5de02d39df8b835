#pragma once
// The vector shapes: rectangle, rounded rectangle, circle, polygon and line.
#include <vector>

#include "engine/display/shape.h"

namespace engine {

class RectShape : public Shape {
 public:
  // Centred on (x, y) with the default anchor.
  static std::shared_ptr<RectShape> construct(Group* parent, double x, double y, double width, double height);
  Rect selfBounds() const override { return {0, 0, w, h}; }
  void setWidth(double v) override { w = v; }
  void setHeight(double v) override { h = v; }
  void draw(Canvas& canvas, const Affine& world, float parentAlpha) const override;
  bool hitTestLocal(Point local) const override { return localBounds().contains(local.x, local.y); }
  Drawn<double> w = 0, h = 0;

 protected:
  void outline(std::vector<Point>& out, double pixelsPerUnit) const override;
};

class RoundedRect : public Shape {
 public:
  static std::shared_ptr<RoundedRect> construct(Group* parent, double x, double y, double width, double height,
                                                double cornerRadius);
  Rect selfBounds() const override { return {0, 0, w, h}; }
  void setWidth(double v) override { w = v; }
  void setHeight(double v) override { h = v; }
  Drawn<double> w = 0, h = 0, radius = 0;

 protected:
  void outline(std::vector<Point>& out, double pixelsPerUnit) const override;
};

class Circle : public Shape {
 public:
  static std::shared_ptr<Circle> construct(Group* parent, double x, double y, double radius);
  Rect selfBounds() const override { return {0, 0, 2 * radius, 2 * radius}; }
  void setWidth(double v) override { radius = v / 2; }
  void setHeight(double v) override { radius = v / 2; }
  bool hitTestLocal(Point local) const override;
  Drawn<double> radius = 0;

 protected:
  void outline(std::vector<Point>& out, double pixelsPerUnit) const override;
};

// A simple polygon (convex or not) of vertices relative to its position; the anchor
// places its bounding box.
class Polygon : public Shape {
 public:
  static std::shared_ptr<Polygon> construct(Group* parent, double x, double y, std::vector<Point> vertices);
  Rect selfBounds() const override;
  Drawn<std::vector<Point>> vertices;

 protected:
  void outline(std::vector<Point>& out, double pixelsPerUnit) const override { out = vertices.get(); }
  bool convex() const override { return false; }
};

// An open polyline stroked in the stroke colour, drawn where its points are (the anchor
// does not move it). The first point is its position.
class Line : public Shape {
 public:
  static std::shared_ptr<Line> construct(Group* parent, std::vector<Point> points);
  void append(Point p) {
    std::vector<Point> more = points;
    more.push_back({p.x - x, p.y - y});
    points = std::move(more);
  }
  Rect selfBounds() const override;
  Rect localBounds() const override { return selfBounds(); }
  void draw(Canvas& canvas, const Affine& world, float parentAlpha) const override;
  bool hitTestLocal(Point local) const override;
  Drawn<std::vector<Point>> points;  // relative to (x, y)

 protected:
  void outline(std::vector<Point>& out, double pixelsPerUnit) const override { out = points.get(); }
};

}  // namespace engine
