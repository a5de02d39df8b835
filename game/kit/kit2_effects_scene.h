#pragma once
// A developer scene that runs the celebration effects over and over: the mascot's
// celebration, the bending image mesh, the smiley show and the foam, spray, glitter
// and steam effects. Open it with --scene Scenes.Dev.kit-effects.
#include <memory>

#include "engine/scene/scene.h"
#include "game/kit/celebration_overlays.h"
#include "game/kit/foam_spray_effects.h"

namespace engine {
class SceneManager;
}

namespace game {

inline constexpr const char* kKitEffectsScene = "Scenes.Dev.kit-effects";

class KitEffectsScene : public engine::Scene {
 public:
  void create(engine::SceneEvent& e) override;
  void show(engine::SceneEvent& e) override;
  void hide(engine::SceneEvent& e) override;

 private:
  void celebrate();
  void bend();
  void sprinkle(int round);

  std::unique_ptr<CelebrationOverlays> overlays_;
  std::unique_ptr<FoamSprayEffects> effects_;
  std::shared_ptr<engine::Group> stage_, layer_, particles_;
};

void registerKitEffectsScene(engine::SceneManager& scenes);

}  // namespace game
