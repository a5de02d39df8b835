#pragma once
// A render-to-texture snapshot: the children of its group drawn once into a texture of the
// snapshot's size (at the screen's pixel density), then shown as an image until the next
// invalidate(). The group's origin is the snapshot's centre.
#include <memory>

#include "engine/display/object.h"
#include "engine/gfx/render_target.h"

namespace engine {

class Snapshot : public DisplayObject {
 public:
  static std::shared_ptr<Snapshot> construct(Group* parent, double width, double height);

  // What the snapshot shows once rendered; not part of the display tree.
  Group& group() { return *group_; }
  const GroupPtr& groupPtr() const { return group_; }
  // Renders the group again at the next draw.
  void invalidate() {
    dirty_ = true;
    markRedraw();
  }
  bool needsRender() const { return dirty_; }
  // Renders now (a screen must exist); false, logged, when no target could be made.
  bool render();
  // Removes the group's children after each render, keeping only the picture.
  bool discardAfterRender = false;
  const TexturePtr& texture() const;

  Rect selfBounds() const override { return {0, 0, width_, height_}; }
  double width() const override { return width_; }
  double height() const override { return height_; }
  // Stretches the picture; the texture keeps the pixel size it was made with.
  void setWidth(double w) override { width_ = w; }
  void setHeight(double h) override { height_ = h; }
  void draw(Canvas& canvas, const Affine& world, float parentAlpha) const override;

  Snapshot(double width, double height);

 protected:
  void markRemoved() override;

 private:
  bool renderInto(Canvas& canvas) const;

  Drawn<double> width_, height_;
  GroupPtr group_;
  mutable std::unique_ptr<RenderTarget> target_;
  mutable bool dirty_ = true;
};

}  // namespace engine
