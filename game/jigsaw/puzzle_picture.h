#pragma once
// A jigsaw picture composed from its layer files (background, object, top layer) in its
// 1024 x 768 design space, and rendered at any size. A board asks for the picture many
// times (the frame, the guide, every piece): the first request that allows the cache
// renders it once and keeps it as one image in the temporary folder, which every later
// such request, of any size, draws stretched. A stamp beside it names the layer files it
// was made from, so new art replaces an old picture.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/object.h"
#include "game/services/scene_params.h"

namespace game {

inline constexpr double kPictureWidth = 1024, kPictureHeight = 768;

// The group of layers, top-left at its origin, in design units. The top layer only for a
// picture with a `topx`; a missing layer file is logged by the loader and left out.
engine::GroupPtr composePicture(const JigsawPicture& picture);

enum class PictureCache { Off, On };

// The picture at width x height, anchored top-left, not yet in any group.
engine::ObjectPtr pictureAt(std::string_view themeWord, const JigsawPicture& picture, double width,
                            double height, PictureCache cache);

// "<theme>_<picture>.png" in the temporary folder, or nothing when either is not a plain
// name (they enter a path).
std::optional<std::string> pictureCacheName(std::string_view themeWord, std::string_view pictureName);

// What the cache file was made from: each layer file's path, size and change time, and the
// image variant drawn.
std::string pictureStamp(const JigsawPicture& picture);

}  // namespace game
