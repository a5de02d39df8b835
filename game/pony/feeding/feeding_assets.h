#pragma once
// What the feeding game loads: its sheet (every image but the hint pointer, the clock's
// pie and the bursts), the kitchen behind it, the pie's mask and brush, and its sounds.
#include "game/services/sound_controls.h"

namespace game::feeding {

inline constexpr const char* kSheet = "Assets/Tuvenna/Games/Feeding/Feeding.png";
inline constexpr const char* kBackground = "Assets/Tuvenna/Games/Feeding/Background.png";
inline constexpr const char* kPieMask = "Assets/Tuvenna/Games/Feeding/mask.jpg";
inline constexpr const char* kPieBrush = "Assets/Tuvenna/Games/Feeding/brush.png";
inline constexpr const char* kPointer = "Assets/Interface/pointing-tip.png";

// "no", "bite1" to "bite4", "food-come", "yummy" and "hearts", registered when a game is built.
const EffectMap& feedingEffects();

void playSingle(const char* effect);

}  // namespace game::feeding
