/*
 * Attaches image masks to display objects and works out which image point covers each drawn point.
 */
#include "engine/display/mask.h"

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/object.h"
#include "engine/gfx/textures.h"

namespace engine {

Affine Mask::drawingToUv(const Affine& world) const {
  double w = texture ? texture->width() : 1, h = texture ? texture->height() : 1;
  // Read right to left: 0..1 becomes pixels, is centred on the origin, then scaled, turned, moved
  // and placed under `world`. With a 200 by 100 image and no other transform, (1, 0.5) lands at
  // (100, 0).
  Affine uvToDrawing = world * Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(scaleX, scaleY) *
                       Affine::translate(-w / 2, -h / 2) * Affine::scale(w, h);
  return uvToDrawing.inverted();
}

bool setMask(DisplayObject& object, const std::string& imagePath) {
  TexturePtr tex = App::current().service<Textures>().image(imagePath);
  if (!tex) {
    logLine("mask not applied: " + imagePath);
    object.mask = nullptr;
    return false;
  }
  // A new Mask has the default transform, so an earlier mask's offset and scale don't carry over.
  auto m = std::make_shared<Mask>();
  m->texture = std::move(tex);
  m->path = imagePath;
  object.mask = std::move(m);
  return true;
}

}  // namespace engine
