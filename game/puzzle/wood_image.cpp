/*
 * Builds a tinted wood version of an image by masking a large pattern with the image's own pixels
 * inside a snapshot.
 */
#include "game/puzzle/wood_image.h"

#include "engine/core/app.h"
#include "engine/core/color.h"
#include "engine/display/image.h"
#include "engine/gfx/textures.h"

namespace game {

std::shared_ptr<engine::Snapshot> woodImage(engine::Group* parent, const std::string& source,
                                            const std::string& colorHex) {
  auto texture = engine::App::current().service<engine::Textures>().image(source);
  // The texture is loaded first because its size sets all the measures below.
  if (!texture) return nullptr;
  const double w = texture->width(), h = texture->height();
  auto snapshot = engine::Snapshot::construct(parent, 2 * w, 2 * h);
  snapshot->anchorX = snapshot->anchorY = 0;
  engine::Group& canvas = snapshot->group();  // its origin is the snapshot's centre
  for (double scale : {1.0, 2.0}) {
    auto image = engine::Image::construct(&canvas, source, scale * w, scale * h);
    image->anchorX = image->anchorY = 0.5;
  }
  // The pattern has to come last: "srcIn" keeps it only where something is already drawn.
  auto wood = engine::Image::construct(&canvas, kWoodPattern, kWoodPatternSide, kWoodPatternSide);
  wood->name = "wood pattern";
  wood->anchorX = wood->anchorY = 0;
  // Coordinates count from the centre. For a width of 100 the canvas spans −100 to 100 and the
  // pattern −200 to 1848, so it covers the canvas as long as three widths fit in 2048.
  wood->x = -2 * w;
  wood->y = -2 * h;
  wood->fill = engine::colorFromHex(colorHex).value_or(engine::Color{});
  wood->blendMode = engine::BlendMode::SrcIn;
  return snapshot;
}

}  // namespace game
