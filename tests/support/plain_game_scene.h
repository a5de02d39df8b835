#pragma once
// A plain game scene for the shell's tests, which need a game only as somewhere to go:
// the backdrop and the home button (home through the advert break when one is ready),
// an interstitial asked for when it is made, the back key straight home.
#include "engine/scene/scene_manager.h"
#include "game/services/game_scene.h"

namespace testsupport {

inline constexpr const char* kPlainGameScene = "Scenes.test-plain-game";

class PlainGameScene : public game::GameScene {
 public:
  void create(engine::SceneEvent& e) override;
};

// Registers it under kPlainGameScene.
void registerPlainGame(engine::SceneManager& scenes);

}  // namespace testsupport
