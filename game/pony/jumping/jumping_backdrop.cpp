/*
 * Stacks a cloud picture and two tiled star bands, then scrolls them at different speeds to give
 * depth. construct stores the layers in the order of kFactors, and moveFor pairs the two by index,
 * so both orders must change together.
 */
#include "game/pony/jumping/jumping_backdrop.h"

#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/gfx/textures.h"
#include "engine/display/image.h"
#include "engine/display/image_fill.h"
#include "engine/display/shapes.h"
#include "game/pony/jumping/jumping_assets.h"

namespace game::jumping {

namespace {

// A band of `length` by h tiled with square tiles of side `tile`; without its picture, none.
void starBand(engine::Group& layer, const char* image, double x, double length, double h, double tile) {
  // The texture loader says once that the picture is missing; the band is then left out.
  engine::TexturePtr texture = engine::App::current().service<engine::Textures>().image(image);
  if (!texture) return;
  auto fill = std::make_shared<engine::ImageFill>();
  fill->texture = std::move(texture);
  fill->path = image;
  fill->wrap = engine::TextureWrap::Repeat;
  auto band = engine::RectShape::construct(&layer, 0, 0, length, h);
  band->name = "star band";
  band->anchorX = band->anchorY = 0;
  band->x = x, band->y = 0;
  // The fill's scale is a share of the band, not a size in pixels. With h 320, length 10000 and a
  // tile of 80, it is 0.008 by 0.25, which gives 125 tiles across and 4 down.
  fill->scaleX = tile / length, fill->scaleY = tile / h;
  band->fillImage = fill;
  band->setAlpha(JumpingBackdrop::kStarsAlpha);
}

}  // namespace

std::shared_ptr<JumpingBackdrop> JumpingBackdrop::construct(double w, double h, Options options,
                                                            engine::OwnerToken owner) {
  auto sky = std::make_shared<JumpingBackdrop>();
  sky->name = "jumping backdrop";
  sky->options_ = options;
  sky->owner_ = owner;
  auto clouds = engine::Group::construct(sky.get());
  clouds->name = "clouds";
  // The picture is 2.5 screens wide and moves at 0.15 of the scroll, so its right edge comes into
  // view only after a scroll of 10 screen widths.
  auto picture = engine::Image::construct(clouds.get(), kSkyImage, kCloudsWidth * w, h);
  picture->anchorX = picture->anchorY = 0;
  picture->x = 0, picture->y = 0;
  auto stars = engine::Group::construct(sky.get());
  stars->name = "stars";
  starBand(*stars, kStarsImage, 0, options.length, h, h / 4);
  auto stars1 = engine::Group::construct(sky.get());
  stars1->name = "stars1";
  starBand(*stars1, kStarsImage1, kStars1X, options.length, h, h / 2);
  sky->layers_ = {clouds, stars, stars1};
  return sky;
}

// Goals come from the total offset, not from where a layer is now, so a hop that starts during a
// glide still ends in the right place. After two hops of 100 the layers head for -30, -130 and
// -100.
void JumpingBackdrop::moveFor(double distance) {
  offset_ += distance;
  for (size_t i = 0; i < layers_.size(); ++i) {
    engine::tweens().to(layers_[i], {.props = {{engine::Prop::X, -kFactors[i] * offset_}},
                                     .time = options_.jumpTime,
                                     .transition = "outExpo",
                                     .tag = kTag,
                                     .owner = owner_});
  }
}

}  // namespace game::jumping
