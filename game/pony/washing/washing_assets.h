#pragma once
// What the washing game loads: its sheet (every image but the effects bursts), its
// meadow's pictures and its sounds.
#include <string>

#include "game/services/sound_controls.h"

namespace game::washing {

inline constexpr const char* kSheet = "Assets/Tuvenna/Games/Cleaning/Cleaning.png";
inline constexpr const char* kBackdropFolder = "Assets/Tuvenna/Games/Cleaning/Background/";

// Registered when a game is built. "bubble-pop" replaces the common effect of that name
// for the rest of the run.
const EffectMap& washingEffects();

}  // namespace game::washing
