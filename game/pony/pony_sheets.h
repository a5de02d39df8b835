#pragma once
// The pony games' sheets. The effects sheet is loaded once and kept for the run; a game's
// own sheet is loaded afresh by each game and dropped when the game is cleaned, so the
// next game reads its descriptor again, without sequences injected before.
#include <memory>
#include <string_view>

#include "engine/display/sprite.h"
#include "game/kit/sheet_descriptor.h"

namespace game {

inline constexpr const char* kPonyEffectsSheet = "Assets/Tuvenna/Games/Fx/FX.png";

// Frames "ex1" to "ex7" (1 to 7), "heart", "particle-circle", "particle-star-small".
const KitSheet& ponyEffectsSheet();

// A game's sheet: its descriptor (shared until dropped) and a new image sheet from it.
KitSheet loadGameSheet(std::string_view imagePath);
void dropGameSheet(std::string_view imagePath);

// An image of a frame, anchored at its centre.
std::shared_ptr<engine::Image> centredImage(const KitSheet& sheet, engine::Group* parent, std::string_view frame);

// The seven-frame burst of the effects sheet, played once at (x, y) of `parent`, scaled
// 1.5, hidden and removed at the end of its first pass. The sequence "explodeOut" is
// written into the sheet's descriptor first, as each user of it does. Nothing (and no
// line beyond the loader's) when the sheet is missing.
void playEffectsBurst(engine::Group& parent, double x, double y, const std::optional<std::string>& tint = {});

}  // namespace game
