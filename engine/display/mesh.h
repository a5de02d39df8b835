#pragma once
// A mesh of triangles with editable vertices, flat-filled or textured by an image file.
#include <string>
#include <vector>

#include "engine/display/image_fill.h"
#include "engine/display/object.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/texture.h"

namespace engine {

enum class MeshMode { Triangles, Strip, Fan };

struct MeshOptions {
  double x = 0, y = 0;
  std::vector<Point> vertices;  // relative to (x, y)
  std::vector<Point> uvs;       // 0..1 per vertex; empty: taken from the bounding box
  std::vector<uint16_t> indices;  // empty: the vertices in order
  MeshMode mode = MeshMode::Triangles;
  std::string image;  // resource path; empty: flat fill colour
};

class Mesh : public DisplayObject {
 public:
  static std::shared_ptr<Mesh> construct(Group* parent, MeshOptions options);

  size_t vertexCount() const { return vertices_.size(); }
  Point vertex(size_t i) const { return i < vertices_.size() ? vertices_[i] : Point{}; }
  // Moves one vertex (relative to the position); the texture stays pinned to it.
  void setVertex(size_t i, double vx, double vy);
  // Texture coordinate of one vertex (0..1 over the image; beyond with a repeating fill).
  Point uv(size_t i) const { return i < drawn_.size() ? Point{drawn_[i].u, drawn_[i].v} : Point{}; }
  void setUv(size_t i, double u, double v);
  // Fills with an image laid over the vertices' present box; each vertex keeps the image
  // point it has now when it moves later. Replaces the options' image and uvs.
  void setFillImage(std::shared_ptr<ImageFill> fill);

  Rect selfBounds() const override;
  void draw(Canvas& canvas, const Affine& world, float parentAlpha) const override;
  bool hitTestLocal(Point local) const override;

  explicit Mesh(MeshOptions options);

 private:
  // Indices of plain triangles, whatever the mode.
  void buildTriangles();

  std::vector<Point> vertices_;
  std::vector<MeshVertex> drawn_;
  std::vector<uint16_t> triangles_;
  MeshOptions options_;
  TexturePtr texture_;
  std::shared_ptr<ImageFill> fillImage_;
};

}  // namespace engine
