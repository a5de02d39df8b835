#pragma once
// Plain stand-ins for drawn objects: a box of a given size with its top-left at (x, y),
// and a group that clips to a rectangle, as a container does.
#include <memory>
#include <string>

#include "engine/display/object.h"

namespace testing_support {

struct TestBox : engine::DisplayObject {
  TestBox(double w, double h) : w(w), h(h) { anchorX = anchorY = 0; }
  engine::Rect selfBounds() const override { return {0, 0, w, h}; }
  double w, h;
};

// A box at (x, y) of size w by h inside `parent`, named.
inline std::shared_ptr<TestBox> box(engine::Group& parent, const std::string& name, double x, double y, double w,
                                    double h) {
  auto b = engine::makeIn<TestBox>(&parent, w, h);
  b->name = name;
  b->x = x;
  b->y = y;
  return b;
}

struct ClipGroup : engine::Group {
  explicit ClipGroup(engine::Rect area) : area(area) {}
  bool insideClip(engine::Point local) const override { return area.contains(local.x, local.y); }
  engine::Rect area;
};

}  // namespace testing_support
