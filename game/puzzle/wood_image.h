#pragma once
// A piece image in wood grain of one colour: a snapshot of twice the image's own size,
// anchored top-left, holding the image at its own size and at twice it, both centred,
// and over them the wood pattern tinted with the colour, its top-left corner at
// (−2 × width, −2 × height), drawn "srcIn" so the grain shows only where the images have
// pixels. Rendered once, at the first draw after it is made.
#include <memory>
#include <string>

#include "engine/display/snapshot.h"

namespace game {

inline constexpr const char* kWoodPattern = "Assets/wood-pattern.png";
inline constexpr double kWoodPatternSide = 2048;

// Nothing when the image does not load (the texture cache said why).
std::shared_ptr<engine::Snapshot> woodImage(engine::Group* parent, const std::string& source,
                                            const std::string& colorHex);

}  // namespace game
