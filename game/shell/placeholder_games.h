#pragma once
// The letter games the home scene opens, until each is built: a plain scene under
// the game's name with the backdrop and the home button. Like the games, each asks for
// an interstitial when made; its home button leaves through the advert break when one
// is ready, its back key goes straight home.
#include <array>

#include "game/services/game_scene.h"

namespace game {

inline constexpr std::array<const char*, 1> kPlaceholderGames{"Scenes.MovingShadows.MovingShadows"};

class PlaceholderGameScene : public GameScene {
 public:
  void create(engine::SceneEvent& e) override;
};

}  // namespace game
