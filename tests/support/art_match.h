#pragma once
// Whether a screenshot shows images of the display tree where the tree puts them, in
// their own art: the images' pictures (resource files or sheet frames) are laid back to
// front and compared with the shot at points where the top picture is opaque and even,
// so edge smoothing and scaling do not count. Hidden, moved, tinted, covered or wrongly
// framed images match at few of those points.
//
//   Shot shot = shoot(app.h(), "close_button");
//   ArtMatch m = matchArt(shot, {fileLayer(*close)});
//   EXPECT_GT(m.share(), 0.9) << m;
#include <ostream>
#include <string>
#include <vector>

#include "support/pixels.h"

namespace engine {
class DisplayObject;
class Image;
class ImageSheet;
}  // namespace engine

namespace testing_support {

// A file of the running app's resource tree; empty when unreadable.
Pixels resourceArt(const std::string& resourcePath);
// A sheet's frame at its measured size, a trimmed frame's stored pixels in their place,
// cut from the base sheet file (one pixel a base unit); empty when either is missing.
Pixels frameArt(const engine::ImageSheet& sheet, int frame);

struct ArtLayer {
  const engine::DisplayObject* object;  // its picture spans its local bounds
  Pixels art;                           // none: the object hides its bounds (a text, a shape)
  Rgba tint{255, 255, 255, 255};        // what the art should be multiplied by
};
// An image drawn from its own file, untinted.
ArtLayer fileLayer(const engine::Image& image);
// Every visible image under `root` (itself included), back to front, from its file and
// tinted as the tree says (its fill): for trees whose images come from files, not sheets
// (sprites and shapes are left out).
std::vector<ArtLayer> fileLayers(const engine::DisplayObject& root);

struct ArtMatch {
  int compared = 0, matched = 0;
  double share() const { return compared ? double(matched) / compared : 0; }
};
inline std::ostream& operator<<(std::ostream& os, const ArtMatch& m) {
  return os << m.matched << " of " << m.compared << " points match the art";
}

// The box, in content units, around what the layers' art shows where the tree puts it
// (a layer without art: its bounds).
engine::Rect artArea(const std::vector<ArtLayer>& layers);

// Compares about one point per content unit of each layer that is shown whole
// (visible, opaque), one result per layer; a layer shown translucent only hides what lies
// under it.
std::vector<ArtMatch> matchEach(const Shot& shot, const std::vector<ArtLayer>& layers, int tolerance = 24);
// The same, summed over the layers.
ArtMatch matchArt(const Shot& shot, const std::vector<ArtLayer>& layers, int tolerance = 24);

}  // namespace testing_support
