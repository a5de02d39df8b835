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
  // Draws the group's children now over the picture it holds, which stays: a picture built
  // up in steps on frames of their own.
  bool renderOver();
  // Removes the group's children after each render, keeping only the picture.
  bool discardAfterRender = false;
  // The same now: the children go and so does what only drawing into the picture needs.
  void discardChildren();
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
  bool renderInto(Canvas& canvas, bool clear = true) const;
  bool renderNow(bool clear);
  void dropChildren() const;  // the group and target are the picture's means, not its state

  Drawn<double> width_, height_;
  GroupPtr group_;
  mutable std::unique_ptr<RenderTarget> target_;
  mutable bool dirty_ = true;
  mutable double renderedWidth_ = 1, renderedHeight_ = 1;  // the size its picture was made at
};

}  // namespace engine
