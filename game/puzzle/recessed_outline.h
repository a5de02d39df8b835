#pragma once
// A silhouette drawn as a slot pressed into the ground: a dark multiplied copy, a blurred
// light copy 2 units right and down, added, and the silhouette multiplied on top, the
// whole at alpha 0.6. The letter board blurs by 5, the picture board and the editor by 10.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/display/image.h"

namespace game {

struct RecessedOutline {
  engine::GroupPtr group;
  std::shared_ptr<engine::Image> dark, light, top;
};

// Images anchored top-left at the group's origin, at w by h. `topFill` tints the top copy
// (black on the picture board); without it the silhouette keeps its own colours.
RecessedOutline recessedOutline(engine::Group* parent, const std::string& image, double w, double h,
                                double blurSize, std::optional<engine::Color> topFill = std::nullopt);

// An image anchored top-left, whatever the app's default anchor is: descriptor places
// are top-left corners.
std::shared_ptr<engine::Image> topLeftImage(engine::Group* parent, const std::string& path, double w, double h);

}  // namespace game
