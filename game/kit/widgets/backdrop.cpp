/*
 * Each call builds a fresh named group around one picture, whose zero anchors put its top-left
 * corner at the group's origin.
 */
#include "game/kit/widgets/backdrop.h"

#include "engine/display/image.h"

namespace game {

engine::GroupPtr Background::construct() {
  auto group = engine::Group::construct();
  group->name = "background";
  auto image = engine::Image::construct(group.get(), kImage, kWidth, kHeight);
  image->anchorX = image->anchorY = 0;
  return group;
}

}  // namespace game
