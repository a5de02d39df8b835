#pragma once
// Letterbox fit of the content area into a window: uniform scale, the whole content
// area visible, aligned to the top-left corner (spare room lies right or below).
#include <algorithm>

#include "engine/core/geometry.h"

namespace engine {

struct Letterbox {
  double scale = 1;  // window units per content unit
  double windowWidth = 0, windowHeight = 0;

  static Letterbox fit(double windowWidth, double windowHeight, double contentWidth, double contentHeight) {
    double s = (contentWidth > 0 && contentHeight > 0)
                   ? std::min(windowWidth / contentWidth, windowHeight / contentHeight)
                   : 1;
    return {s > 0 ? s : 1, windowWidth, windowHeight};
  }
  Point toContent(double wx, double wy) const { return {wx / scale, wy / scale}; }
  Point toWindow(double cx, double cy) const { return {cx * scale, cy * scale}; }
  // The whole window in content units.
  Rect visible() const { return {0, 0, windowWidth / scale, windowHeight / scale}; }
};

}  // namespace engine
