#pragma once
// The soup's own pictures, loaded once per game: a missing file logs one line when the
// game is built, and every image drawn from it later stays empty without a word more.
#include <memory>
#include <string>

#include "engine/gfx/texture.h"

namespace game {

struct SoupArtFiles {
  std::string plate, bubble, spoon, wetSpoon, spoonMask, thoughtBubble, cloud;
  // The theme's files under "Assets/Quorvel/Soup/".
  static SoupArtFiles theme();
};

struct SoupArt {
  // Drawn sizes.
  static constexpr double kPlateW = 683, kPlateH = 600;
  static constexpr double kBubbleW = 21.75, kBubbleH = 16.25;
  static constexpr double kSpoonW = 376, kSpoonH = 108.75;
  static constexpr double kCloudW = 236.6, kCloudH = 186.9;

  SoupArtFiles files;
  engine::TexturePtr plate, bubble, spoon, wetSpoon, spoonMask, thoughtBubble, cloud;

  static std::shared_ptr<const SoupArt> load(SoupArtFiles files = SoupArtFiles::theme());
};

using SoupArtPtr = std::shared_ptr<const SoupArt>;

}  // namespace game
