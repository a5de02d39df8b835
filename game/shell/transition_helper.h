#pragma once
// The two scenes that stand between scenes: the pass-through scene, which lets a scene
// be entered anew and finishes the advert break, and the advert break itself, an overlay
// that wipes the screen blue, asks for an interstitial and then goes on through the
// pass-through scene. Both hand the params on unchanged.
#include <string>

#include "engine/scene/scene.h"
#include "game/shell/scene_params.h"

namespace engine {
class DisplayObject;
}

namespace game {

constexpr const char* kTransitionScene = "Scenes.transition-helper";
constexpr const char* kAdvertBreakScene = "Scenes.transition-helper-ADS";

// The back handler of both transition scenes: it pushes itself again, so a press does
// nothing and the stack stays as it was until the target scene resets it.
void swallowBackKey();

// Leaving a game for `destination`: through the advert break when an interstitial is
// ready and allowed, else sliding up to it.
void leaveGame(const std::string& destination, SceneParams params = {});

class PassThroughScene : public engine::Scene {
 public:
  void create(engine::SceneEvent& e) override;
  void show(engine::SceneEvent& e) override;
};

class AdvertBreakScene : public engine::Scene {
 public:
  static constexpr double kWipeMs = 500, kLoaderFadeMs = 250, kLoaderTurnMs = 2000;

  void create(engine::SceneEvent& e) override;
  void show(engine::SceneEvent& e) override;
  void hide(engine::SceneEvent& e) override;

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
