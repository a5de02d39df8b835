/*
 * Builds an image from four strips and bends it by moving control points shared between them.
 * build lays out the quarters once. After that a shape change goes through setVertex, which writes
 * one point's offset into each strip that holds it and then re-places the quarters. fromtomatrix
 * animates this by tweening a helper child from 0 to 1 and blending two matrices at each step.
 */
#include "game/kit/effects/image_mesh.h"

#include "engine/core/app.h"
#include "engine/gfx/textures.h"

namespace game {

namespace {

// A hidden child whose x is the tween's progress: setting it reshapes the mesh.
struct Progress : engine::DisplayObject {
  std::function<void(double)> onChange;
  void set(engine::Prop p, double v) override {
    engine::DisplayObject::set(p, v);
    // Only X carries progress; other properties set on the helper leave the mesh alone.
    if (p == engine::Prop::X && onChange) onChange(v);
  }
};

}  // namespace

// Lists the strip vertices that meet at each point, so moving them together leaves no gap. In a
// 200 by 100 image, point 6 is (100, 50): vertex 5 of bl, at (100, 0) from origin (0, 50), and
// also vertex 1 of tl, whose turned frame starts there.
const std::array<std::vector<ImageMesh::Link>, ImageMesh::kPoints>& ImageMesh::links() {
  enum { TL, TR, BL, BR };
  // Strip vertices 1..5 of a quarter: (0,0) (0,h) (w/2,0) (w,h) (w,0); written 1-based here.
  static const std::array<std::vector<Link>, kPoints> table = {{
      {{TL, 4}},
      {{TL, 2}, {TR, 4}},
      {{TR, 2}},
      {{BL, 1}, {TL, 5}},
      {{BL, 3}, {TL, 3}},
      {{BL, 5}, {TL, 1}, {TR, 5}, {BR, 1}},
      {{TR, 3}, {BR, 3}},
      {{TR, 1}, {BR, 5}},
      {{BL, 2}},
      {{BL, 4}, {BR, 2}},
      {{BR, 4}},
  }};
  return table;
}

std::shared_ptr<ImageMesh> ImageMesh::construct(engine::Group* parent, const std::string& imagePath) {
  auto mesh = engine::makeIn<ImageMesh>(parent);
  auto texture = engine::App::current().service<engine::Textures>().image(imagePath);
  mesh->build(texture ? imagePath : std::string{}, texture ? texture->width() : 0, texture ? texture->height() : 0);
  return mesh;
}

void ImageMesh::build(const std::string& imagePath, double imageW, double imageH) {
  w_ = imageW / 2;
  h_ = imageH / 2;
  // Three of these vertices lie on the strip's y = 0 edge. Turning the top quarters brings that
  // edge down to the centre line, so both halves have matching vertices along the seam.
  rest_ = {{0, 0}, {0, h_}, {w_ / 2, 0}, {w_, h_}, {w_, 0}};
  struct Place {
    std::shared_ptr<engine::Mesh>* field;
    const char* name;
    double left, top;
    bool turned;
  };
  const Place places[4] = {{&tl, "tl", 0, 0, true}, {&tr, "tr", w_, 0, true},
                           {&bl, "bl", 0, h_, false}, {&br, "br", w_, h_, false}};
  for (int q = 0; q < 4; ++q) {
    const Place& p = places[q];
    // Each quarter shows its own quarter of the image upright: a turned quarter's vertex
    // (vx, vy) lands at (left + w - vx, top + h - vy).
    std::vector<engine::Point> uvs;
    for (engine::Point v : rest_) {
      engine::Point onImage = p.turned ? engine::Point{p.left + w_ - v.x, p.top + h_ - v.y}
                                       : engine::Point{p.left + v.x, p.top + v.y};
      // A missing image has size 0, so the division is skipped and the coordinate is 0.
      uvs.push_back({imageW > 0 ? onImage.x / imageW : 0, imageH > 0 ? onImage.y / imageH : 0});
    }
    auto m = engine::Mesh::construct(
        this, {.vertices = rest_, .uvs = uvs, .mode = engine::MeshMode::Strip, .image = imagePath});
    m->name = p.name;
    m->anchorX = m->anchorY = 0;
    m->rotation = p.turned ? 180 : 0;
    *p.field = m;
    // A half turn makes vertices run left and up from the origin, so a turned quarter's origin is
    // its far corner, not its top left one.
    quarters_[q] = {m.get(), p.turned, p.turned ? engine::Point{p.left + w_, p.top + h_} : engine::Point{p.left, p.top}};
    placeQuarter(quarters_[q]);
  }
}

void ImageMesh::placeQuarter(const Quarter& q) {
  engine::Rect b = q.mesh->selfBounds();
  double minX = b.empty() ? 0 : b.xMin, minY = b.empty() ? 0 : b.yMin;
  double s = q.turned ? -1 : 1;
  // Moving point 4 by dx -10 gives bl a minX of -10, so its x becomes -10 and its other vertices
  // stay put. In a turned quarter the same shift is subtracted.
  q.mesh->x = q.origin.x + s * minX;
  q.mesh->y = q.origin.y + s * minY;
}

void ImageMesh::setVertex(int point, double dx, double dy) {
  // Before build has run, rest_ is empty and the quarters hold null meshes.
  if (point < 1 || point > kPoints || rest_.empty()) return;
  // Offsets count from the rest place, so a repeated call replaces the last one and does not add
  // to it.
  offsets_[point - 1] = {dx, dy};
  for (const Link& link : links()[point - 1]) {
    const Quarter& q = quarters_[link.quarter];
    double s = q.turned ? -1 : 1;
    engine::Point rest = rest_[link.vertex - 1];
    q.mesh->setVertex(link.vertex - 1, rest.x + s * dx, rest.y + s * dy);
  }
  for (const Quarter& q : quarters_) placeQuarter(q);
}

engine::Point ImageMesh::getVertex(int point) const {
  if (point < 1 || point > kPoints || rest_.empty()) return {};
  const Link& link = links()[point - 1].front();
  return quarters_[link.quarter].mesh->vertex(link.vertex - 1);
}

ShapeMatrix ImageMesh::getCurrentMatrix() const {
  ShapeMatrix m;
  for (engine::Point o : offsets_) {
    m.push_back(o.x);
    m.push_back(o.y);
  }
  return m;
}

engine::TweenId fromtomatrix(const std::shared_ptr<ImageMesh>& mesh, std::optional<ShapeMatrix> target,
                             MatrixTween options) {
  if (!mesh || mesh->removed()) return 0;
  // c_mx is set to the new target before the tween runs, so a call made halfway through starts
  // from the earlier target, not from the shape on screen.
  ShapeMatrix from = mesh->c_mx.value_or(mesh->getCurrentMatrix());
  ShapeMatrix to = target.value_or(ImageMesh::getDefaultMatrix());
  from.resize(2 * ImageMesh::kPoints, 0.0);
  to.resize(2 * ImageMesh::kPoints, 0.0);
  mesh->c_mx = to;
  auto progress = engine::makeIn<Progress>(mesh.get());
  progress->isVisible = false;
  engine::Handle<ImageMesh> weak(mesh);
  // The mesh owns the helper that holds this callback, so a strong pointer here would form a
  // cycle. Elastic easing can pass 1: at p = 1.1, a move from 0 to 20 reaches 22 before settling.
  progress->onChange = [weak, from, to](double p) {
    auto m = weak.lock();
    if (!m) return;
    for (int i = 0; i < ImageMesh::kPoints; ++i)
      m->setVertex(i + 1, from[2 * i] + p * (to[2 * i] - from[2 * i]),
                   from[2 * i + 1] + p * (to[2 * i + 1] - from[2 * i + 1]));
  };
  engine::Easing easing = options.easing.value_or(engine::Easing("outElastic"));
  return engine::tweens().to(progress, {.props = {{engine::Prop::X, 1}},
                                        .time = options.time,
                                        .delay = options.delay,
                                        .transition = easing,
                                        .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); }});
}

}  // namespace game
