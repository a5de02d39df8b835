#pragma once
// An image as the fill of a shape or mesh: stretched over the object's box at fill scale 1,
// `scale` times the box with a larger scale, moved by `offset` and turned by `rotation`
// about the box's centre. With wrap "repeat" the image tiles beyond its edges; with
// "clampToEdge" its edge pixels stretch on.
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/gfx/texture.h"

namespace engine {

struct ImageFill {
  TexturePtr texture;
  std::string path;
  double scaleX = 1, scaleY = 1;
  // The box's centre shows the image point (0.5 + offsetX, 0.5 + offsetY), in fractions of the image.
  double offsetX = 0, offsetY = 0;
  double rotation = 0;  // degrees, clockwise
  TextureWrap wrap = TextureWrap::ClampToEdge;

  // The image coordinate (0..1 across it) drawn at a point of the box.
  Point uvAt(Point local, const Rect& box) const;
};

// The fill of an image file (a resource path, in the screen's variant); a missing file logs
// one line and gives nothing (the object then keeps its flat colour).
std::shared_ptr<ImageFill> imageFill(const std::string& path, double scale = 1,
                                     TextureWrap wrap = TextureWrap::ClampToEdge);

}  // namespace engine
