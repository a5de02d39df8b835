#pragma once
// A developer scene that runs the celebration effects over and over: the mascot's
// celebration, the bending image mesh, the smiley show and the foam, spray, glitter
// and steam effects. Open it with --scene Scenes.Dev.kit-effects.
#include <memory>

#include "game/services/game_scene.h"
#include "game/kit/effects/celebration_overlays.h"
#include "game/kit/effects/foam_spray_effects.h"

namespace game {

inline constexpr const char* kEffectsShowcaseScene = "Scenes.Dev.kit-effects";

class EffectsShowcase : public GameScene {
 public:
  void create(engine::SceneEvent& e) override;

 protected:
  void entered(engine::SceneEvent& e) override;
  void leaving(engine::SceneEvent& e) override;

 private:
  void celebrate();
  void bend();
  void sprinkle(int round);

  std::unique_ptr<CelebrationOverlays> overlays_;
  std::unique_ptr<FoamSprayEffects> effects_;
  std::shared_ptr<engine::Group> stage_, layer_, particles_;
};

}  // namespace game
