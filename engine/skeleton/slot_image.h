#pragma once
// What one slot draws: a textured quad under the affine its bone and attachment give.
// The skeleton sets it after each world-transform update; it never moves by itself.
#include "engine/display/object.h"
#include "engine/gfx/texture.h"

namespace engine {

class SlotImage : public DisplayObject {
 public:
  SlotImage() { anchorX = anchorY = 0; }

  void show(TexturePtr texture, const Affine& quad, const Rect& rect, const Rect& uv, Color color);
  // A slot showing nothing takes no room in its group's bounds.
  void hide() {
    isVisible = false;
    rect_ = Rect::none();
  }

  Rect selfBounds() const override { return quad_.applyBounds(rect_); }
  Rect localBounds() const override { return selfBounds(); }
  void draw(Canvas& canvas, const Affine& world, float parentAlpha) const override;
  bool hitTestLocal(Point local) const override;

 private:
  TexturePtr texture_;
  Affine quad_;
  Rect rect_ = Rect::none(), uv_;
  Color color_;
};

}  // namespace engine
