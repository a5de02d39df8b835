#pragma once
// A developer scene showing every component of the kit, reachable only with
// `--scene Scenes.dev-kit`: a carousel of a face, the book and labels; the footer; the
// dialogs, balloons and bursts behind the buttons at the top; the miss counter.
#include "engine/scene/scene.h"

namespace engine {
class SceneManager;
}

namespace game {

inline constexpr const char* kKitShowcaseScene = "Scenes.dev-kit";

class KitShowcase : public engine::Scene {
 public:
  void create(engine::SceneEvent& e) override;
  void show(engine::SceneEvent& e) override;
  void hide(engine::SceneEvent& e) override;
};

void registerKitScenes(engine::SceneManager& scenes);

}  // namespace game
