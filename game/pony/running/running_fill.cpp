/*
 * Makes a rectangle whose repeating picture is scaled and shifted so that whole tiles start at its
 * top-left corner.
 */
#include "game/pony/running/running_fill.h"

#include "engine/core/app.h"
#include "engine/display/image_fill.h"
#include "engine/gfx/textures.h"

namespace game::running {

std::shared_ptr<engine::RectShape> tiledRect(engine::Group& parent, const char* image, double w, double h,
                                             double tileW, double tileH) {
  auto rect = engine::RectShape::construct(&parent, 0, 0, w, h);
  rect->anchorX = rect->anchorY = 0;
  rect->x = rect->y = 0;
  engine::TexturePtr texture = engine::App::current().service<engine::Textures>().image(image);
  if (!texture) {
    rect->isVisible = false;
    return rect;
  }
  auto fill = std::make_shared<engine::ImageFill>();
  fill->texture = std::move(texture);
  fill->path = image;
  fill->wrap = engine::TextureWrap::Repeat;
  // Scales are tile sizes as shares of the box: 512 in a width of 2048 gives 0.25, four tiles
  // across.
  fill->scaleX = tileW / w, fill->scaleY = tileH / h;
  // The box's left edge falls on a tile's left edge.
  fill->offsetX = 0.5 * w / tileW - 0.5;
  // Offsets count in tiles from the box's centre: a height of 1024 with tiles of 512 gives 0.5.
  fill->offsetY = 0.5 * h / tileH - 0.5;
  rect->fillImage = fill;
  return rect;
}

}  // namespace game::running
