#pragma once
// What the jumping game loads: its sheet (every image but the sky), the sky's three
// pictures and its sounds.
#include "game/services/sound_controls.h"

namespace game::jumping {

inline constexpr const char* kSheet = "Assets/Tuvenna/Games/Jumping/Jumping.png";
inline constexpr const char* kSkyImage = "Assets/Tuvenna/Games/Jumping/background.png";
inline constexpr const char* kStarsImage = "Assets/Tuvenna/Games/Jumping/stars-pattern.png";
inline constexpr const char* kStarsImage1 = "Assets/Tuvenna/Games/Jumping/stars-pattern1.png";
// Every tween of the steps, hops, dances, scroll and rescue carries it.
inline constexpr const char* kTag = "jumping";

// Registered when a game is built.
const EffectMap& jumpingEffects();

}  // namespace game::jumping
