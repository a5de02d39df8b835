#pragma once
// A letter's white outline, the picture its glowing silhouettes are drawn from: the
// letter's silhouette filled opaque white, fitted into a square (200 x globalScale), kept
// as "shadow_outline_<id>.png" in the temporary folder. Rendered at most once per letter
// while the file lasts; a file that will not decode is rendered again and replaced.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/gfx/texture.h"

namespace engine {
class Snapshot;
}

namespace game {

struct OutlinePicture {
  engine::TexturePtr texture;
  engine::Rect region{0, 0, 1, 1};  // texture coordinates: a rendered picture's rows run bottom up
  std::shared_ptr<engine::Snapshot> rendered;  // set when it was rendered now
  explicit operator bool() const { return texture != nullptr; }
};

// The side of the square the outline is fitted into.
double outlineSide(double globalScale);

// "shadow_outline_<id>.png"; nothing for an id that is not letters and digits alone, so
// that no other text reaches a file name.
std::optional<std::string> outlineFileName(std::string_view letterId);

// The letter's outline: the cached file, else rendered now and saved. A failed save logs
// one line and the picture in memory serves the run. Nothing when the letter's silhouette
// cannot be read.
OutlinePicture letterOutline(const std::string& letterId, double globalScale);

// Renders it without looking for or writing a file.
OutlinePicture renderOutline(const std::string& letterId, double side);

}  // namespace game
