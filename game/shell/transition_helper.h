#pragma once
// The two scenes that stand between scenes: the pass-through scene, which lets a scene
// be entered anew and finishes the advert break, and the advert break itself, an overlay
// that wipes the screen blue, asks for an interstitial and then goes on through the
// pass-through scene. Both hand the params on unchanged; a back press does nothing.
#include <string>

#include "game/services/game_scene.h"
#include "game/services/leave_game.h"
#include "game/services/scene_params.h"

namespace engine {
class DisplayObject;
}

namespace game {

class PassThroughScene : public GameScene {
 public:
  PassThroughScene() : GameScene(BackKey::Swallow) {}
  void create(engine::SceneEvent& e) override;

 protected:
  void entered(engine::SceneEvent& e) override;
};

class AdvertBreakScene : public GameScene {
 public:
  static constexpr double kWipeMs = 500, kLoaderFadeMs = 250, kLoaderTurnMs = 2000;

  AdvertBreakScene() : GameScene(BackKey::Swallow) {}
  void create(engine::SceneEvent& e) override;

 protected:
  void entered(engine::SceneEvent& e) override;
  void leaving(engine::SceneEvent& e) override;

 private:
  void afterWipe();
  void goOn();
  void stopListening();

  SceneParams params_;
  engine::DisplayObject* cover_ = nullptr;
  engine::DisplayObject* loader_ = nullptr;
  int systemListener_ = 0;
};

}  // namespace game
