#pragma once
// A group of a fixed size that clips its children, in drawing and in hit-testing.
#include "engine/display/object.h"

namespace engine {

class Container : public Group {
 public:
  static std::shared_ptr<Container> construct(Group* parent, double width, double height);

  // The clip box is {0, 0, w, h} shifted by the container's anchor; children keep
  // their own positions.
  Rect selfBounds() const override { return {0, 0, w_, h_}; }
  Rect localBounds() const override { return anchored(selfBounds()); }
  double width() const override { return w_; }
  double height() const override { return h_; }
  void setWidth(double w) override { w_ = w; }
  void setHeight(double h) override { h_ = h; }

  // Whether a point in the container's local units is inside the clip box: touches
  // outside it reach no child.
  bool insideClip(Point local) const override { return localBounds().contains(local.x, local.y); }
  void draw(Canvas& canvas, const Affine& world, float parentAlpha) const override;

  Container(double w, double h) : w_(w), h_(h) {}

 private:
  Drawn<double> w_, h_;
};

}  // namespace engine
