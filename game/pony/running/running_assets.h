#pragma once
// What the running game loads: its sheet (every image but the road, sky and hills), those
// three pictures and its sounds.
#include "game/services/sound_controls.h"

namespace game::running {

inline constexpr const char* kSheet = "Assets/Tuvenna/Games/Running/Running.png";
inline constexpr const char* kRoadImage = "Assets/Tuvenna/Games/Running/road-node.png";
inline constexpr const char* kSkyImage = "Assets/Tuvenna/Games/Running/gradient.png";
inline constexpr const char* kHillsImage = "Assets/Tuvenna/Games/Running/background-pattern.png";
// The pony's trail carries it, so that a pause holds the trail where it is.
inline constexpr const char* kTag = "running";
inline constexpr const char* kTurboTag = "ponyTurbo";

// Registered when a game is built. "star" replaces the completed dialog's star sound of
// that name for the rest of the run.
const EffectMap& runningEffects();

}  // namespace game::running
