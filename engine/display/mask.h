#pragma once
// A mask from an image file: where the image is white the masked object shows, where it is
// black it is hidden, and outside the image nothing shows. The mask's centre sits at the
// masked object's origin moved by (x, y), in the object's own units, and turns and scales
// about that point; tweens drive it through maskX, maskY, maskScaleX, maskScaleY, maskRotation.
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/gfx/texture.h"

namespace engine {

class DisplayObject;

struct Mask {
  TexturePtr texture;
  std::string path;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;

  // Maps drawing units to 0..1 over the mask image, for an object drawn under `world`.
  Affine drawingToUv(const Affine& world) const;
};

// Puts the image (a resource path, in the screen's variant) on the object as its mask,
// replacing any earlier one. A missing image logs one line and leaves the object unmasked.
bool setMask(DisplayObject& object, const std::string& imagePath);

}  // namespace engine
