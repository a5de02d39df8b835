#include "engine/display/image_fill.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/gfx/textures.h"

namespace engine {

Point ImageFill::uvAt(Point p, const Rect& box) const {
  double w = std::max(box.width(), 1e-9) * scaleX, h = std::max(box.height(), 1e-9) * scaleY;
  double dx = p.x - (box.xMin + box.xMax) / 2, dy = p.y - (box.yMin + box.yMax) / 2;
  // The image turns by `rotation`, so a point looks it up turned back.
  double r = -rotation * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
  double rx = cs * dx - sn * dy, ry = sn * dx + cs * dy;
  return {rx / w + 0.5 + offsetX, ry / h + 0.5 + offsetY};
}

std::shared_ptr<ImageFill> imageFill(const std::string& path, double scale, TextureWrap wrap) {
  TexturePtr tex = App::current().service<Textures>().image(path);
  if (!tex) return nullptr;  // the textures said which file is missing
  auto f = std::make_shared<ImageFill>();
  f->texture = std::move(tex);
  f->path = path;
  f->scaleX = f->scaleY = scale;
  f->wrap = wrap;
  return f;
}

}  // namespace engine
