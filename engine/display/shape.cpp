#include "engine/display/shape.h"

#include <cmath>

#include "engine/gfx/canvas.h"
#include "engine/gfx/tessellate.h"

namespace engine {

Point Shape::anchorShift() const {
  Rect self = selfBounds(), local = localBounds();
  return self.empty() ? Point{0, 0} : Point{local.xMin - self.xMin, local.yMin - self.yMin};
}

void Shape::draw(Canvas& canvas, const Affine& world, float parentAlpha) const {
  drawTessellated(canvas, world, parentAlpha * static_cast<float>(alpha()), true);
}

void Shape::drawTessellated(Canvas& canvas, const Affine& world, float a, bool withFill) const {
  if (a <= 0) return;
  thread_local std::vector<Point> points;
  thread_local TriangleList mesh;
  points.clear();
  double scale = std::sqrt(std::abs(world.determinant())) * canvas.pixelsPerUnit();
  outline(points, scale);
  // The edges are feathered across one screen pixel: smooth without multisampling.
  const double pixel = scale > 0 ? 1 / scale : 0;
  Point shift = anchorShift();
  Affine m = world * Affine::translate(shift.x, shift.y);
  Color f = fill;
  f.a *= a;
  if (withFill && f.a > 0) {
    mesh.clear();
    fillFeathered(points, convex(), pixel, mesh);
    if (fillImage && fillImage->texture) {
      Rect box = selfBounds();
      for (MeshVertex& v : mesh.vertices) {
        Point uv = fillImage->uvAt({v.x, v.y}, box);
        v.u = float(uv.x);
        v.v = float(uv.y);
      }
      const TextureWrap before = canvas.textureWrap();
      canvas.setTextureWrap(fillImage->wrap);
      canvas.drawTriangles(fillImage->texture.get(), m, mesh.vertices, mesh.indices, f, mesh.coverage);
      canvas.setTextureWrap(before);
    } else {
      canvas.drawTriangles(nullptr, m, mesh.vertices, mesh.indices, f, mesh.coverage);
    }
  }
  Color s = stroke;
  s.a *= a;
  if (strokeWidth > 0 && s.a > 0) {
    mesh.clear();
    strokeOutline(points, strokeWidth, true, mesh, pixel);
    canvas.drawTriangles(nullptr, m, mesh.vertices, mesh.indices, s, mesh.coverage);
  }
}

bool Shape::hitTestLocal(Point local) const {
  std::vector<Point> points;
  outline(points, 1);
  Point shift = anchorShift();
  return polygonContains(points, {local.x - shift.x, local.y - shift.y});
}

}  // namespace engine
