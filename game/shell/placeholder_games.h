#pragma once
// The letter picker and the four letter games the home scene opens, until each is built: a plain scene under
// the game's name with the backdrop, the home button and the back key. Like the games,
// each asks for an interstitial when made, and its back key leaves through the advert
// break when one is ready.
#include <array>

#include "engine/scene/scene.h"

namespace game {

inline constexpr std::array<const char*, 5> kPlaceholderGames{
    "Scenes.Puzzle.main-menu", "Scenes.Games.scene-ninja", "Scenes.Soup.Soup", "Scenes.MovingShadows.MovingShadows", "Scenes.Memory.memory"};

class PlaceholderGameScene : public engine::Scene {
 public:
  void create(engine::SceneEvent& e) override;
  void show(engine::SceneEvent& e) override;
};

}  // namespace game
