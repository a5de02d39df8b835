#pragma once
// The two scenes of shadow matching, which lead to each other.
namespace game {

inline constexpr const char* kShadowScene = "Scenes.Shadow.shadow";             // one slide played
inline constexpr const char* kShadowChooserScene = "Scenes.Shadow.main-menu";  // the slide chooser

}  // namespace game
