#include "engine/skeleton/slot_image.h"

#include "engine/gfx/canvas.h"

namespace engine {

void SlotImage::show(TexturePtr texture, const Affine& quad, const Rect& rect, const Rect& uv, Color color) {
  markRedraw();  // the skeleton poses its slots only when its pose changed
  texture_ = std::move(texture);
  quad_ = quad;
  rect_ = rect;
  uv_ = uv;
  color_ = color;
  isVisible = true;
}

void SlotImage::draw(Canvas& canvas, const Affine& world, float parentAlpha) const {
  if (!texture_) return;  // the page image was missing: logged when loaded
  Color tint{fill.r * color_.r, fill.g * color_.g, fill.b * color_.b,
             fill.a * color_.a * parentAlpha * float(alpha())};
  canvas.drawQuad(texture_.get(), world * quad_, rect_, uv_, tint);
}

bool SlotImage::hitTestLocal(Point local) const {
  if (quad_.determinant() == 0) return false;
  Point p = quad_.inverted().apply(local);
  return rect_.contains(p.x, p.y);
}

}  // namespace engine
