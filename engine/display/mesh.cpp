/*
 * Keeps a mesh as two parallel arrays, exact positions for bounds and hit tests and float vertices
 * with texture coordinates for the canvas, plus one list of triangle indices. The indices are
 * worked out once at construction, whatever the mode, so later edits move vertices but never
 * change which ones form a triangle. Both arrays hold unanchored positions; drawing and hit
 * testing work out the anchor shift afresh from the present bounds.
 */
#include "engine/display/mesh.h"

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/gfx/tessellate.h"
#include "engine/gfx/textures.h"

namespace engine {

// The copy into vertices_ must come before the move into options_; the members' declaration order
// ensures it.
Mesh::Mesh(MeshOptions options) : vertices_(options.vertices), options_(std::move(options)) {
  // Texture coordinates default to the vertex's place in the bounding box, fixed now so
  // that moving a vertex later drags the picture with it.
  Rect box = selfBounds();
  drawn_.resize(vertices_.size());
  for (size_t i = 0; i < vertices_.size(); ++i) {
    // Vertices without a given coordinate fall back to the box: with x from 10 to 110, a vertex at
    // 60 gets u 0.5. The tiny minimum keeps a box without width or height from dividing by zero.
    Point uv = i < options_.uvs.size() ? options_.uvs[i]
               : box.empty()           ? Point{0, 0}
                                       : Point{(vertices_[i].x - box.xMin) / std::max(box.width(), 1e-9),
                                     (vertices_[i].y - box.yMin) / std::max(box.height(), 1e-9)};
    drawn_[i] = {float(vertices_[i].x), float(vertices_[i].y), float(uv.x), float(uv.y)};
  }
  buildTriangles();
}

std::shared_ptr<Mesh> Mesh::construct(Group* parent, MeshOptions options) {
  auto m = makeIn<Mesh>(parent, std::move(options));
  m->x = m->options_.x;
  m->y = m->options_.y;
  if (!m->options_.image.empty()) m->texture_ = App::current().service<Textures>().image(m->options_.image);
  // Indices are 16 bits wide, so a larger mesh loses its triangles and neither draws nor takes
  // hits; its vertices and bounds remain.
  if (m->vertices_.size() > 65535) {
    logLine("mesh of " + std::to_string(m->vertices_.size()) + " vertices is too large to draw");
    m->triangles_.clear();
  }
  return m;
}

void Mesh::buildTriangles() {
  std::vector<uint16_t> order = options_.indices;
  if (order.empty())
    for (size_t i = 0; i < vertices_.size() && i < 65536; ++i) order.push_back(uint16_t(i));
  // Drawing and hit testing index the vertices without a check, so indices past the end must go
  // before triangles are formed.
  std::erase_if(order, [&](uint16_t i) { return i >= vertices_.size(); });
  triangles_.clear();
  switch (options_.mode) {
    case MeshMode::Triangles:
      triangles_ = order;
      // Drops a trailing one or two indices that make no whole triangle: 8 indices leave 6.
      triangles_.resize(order.size() - order.size() % 3);
      break;
    // Indices 0 1 2 3 give the triangles (0, 1, 2) and (2, 1, 3).
    case MeshMode::Strip:
      // Every other triangle flips so all keep one winding.
      for (size_t i = 2; i < order.size(); ++i)
        triangles_.insert(triangles_.end(), i % 2 ? std::initializer_list<uint16_t>{order[i - 1], order[i - 2], order[i]}
                                                  : std::initializer_list<uint16_t>{order[i - 2], order[i - 1], order[i]});
      break;
    case MeshMode::Fan:
      for (size_t i = 2; i < order.size(); ++i) triangles_.insert(triangles_.end(), {order[0], order[i - 1], order[i]});
      break;
  }
}

// Both arrays must change together, or hits and picture would part. Moving an outer vertex also
// changes the box, and with it the anchor shift of the whole mesh.
void Mesh::setVertex(size_t i, double vx, double vy) {
  if (i >= vertices_.size()) return;
  if (vertices_[i].x == vx && vertices_[i].y == vy) return;
  vertices_[i] = {vx, vy};
  drawn_[i].x = float(vx);
  drawn_[i].y = float(vy);
  markRedraw();
}

void Mesh::setUv(size_t i, double u, double v) {
  if (i >= drawn_.size()) return;
  if (drawn_[i].u == float(u) && drawn_[i].v == float(v)) return;
  drawn_[i].u = float(u);
  drawn_[i].v = float(v);
  markRedraw();
}

// Null goes back to the options' picture or the flat colour, but leaves the texture coordinates as
// the last fill set them.
void Mesh::setFillImage(std::shared_ptr<ImageFill> fill) {
  fillImage_ = std::move(fill);
  markRedraw();
  if (!fillImage_) return;
  Rect box = selfBounds();
  for (size_t i = 0; i < vertices_.size(); ++i) {
    Point uv = fillImage_->uvAt(vertices_[i], box);
    setUv(i, uv.x, uv.y);
  }
}

Rect Mesh::selfBounds() const {
  Rect r = Rect::none();
  for (Point p : vertices_) r = r.united({p.x, p.y, p.x, p.y});
  return r;
}

void Mesh::draw(Canvas& canvas, const Affine& world, float parentAlpha) const {
  if (!options_.image.empty() && !texture_) return;  // missing picture: logged when made
  Color tint = fill;
  tint.a *= parentAlpha * static_cast<float>(alpha());
  Rect self = selfBounds(), local = localBounds();
  // Applies the anchor as a translation, so the stored vertices needn't be rewritten when the
  // anchor or the box changes.
  Affine m = self.empty() ? world : world * Affine::translate(local.xMin - self.xMin, local.yMin - self.yMin);
  if (fillImage_ && fillImage_->texture) {
    const TextureWrap before = canvas.textureWrap();
    canvas.setTextureWrap(fillImage_->wrap);
    canvas.drawTriangles(fillImage_->texture.get(), m, drawn_, triangles_, tint);
    canvas.setTextureWrap(before);
    return;
  }
  canvas.drawTriangles(texture_.get(), m, drawn_, triangles_, tint);
}

bool Mesh::hitTestLocal(Point local) const {
  Rect self = selfBounds(), anchored = localBounds();
  if (self.empty()) return false;
  // Takes the anchor shift back out, since the triangles are tested in unanchored coordinates.
  Point p{local.x - (anchored.xMin - self.xMin), local.y - (anchored.yMin - self.yMin)};
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3)
    if (polygonContains({vertices_[triangles_[i]], vertices_[triangles_[i + 1]], vertices_[triangles_[i + 2]]}, p))
      return true;
  return false;
}

}  // namespace engine
