#pragma once
// A developer scene showing every component of the kit, reachable only with
// `--scene Scenes.dev-kit`: a carousel of a face, the book and labels; the footer; the
// dialogs, balloons and bursts behind the buttons at the top; the miss counter.
#include "game/services/game_scene.h"

namespace game {

inline constexpr const char* kKitShowcaseScene = "Scenes.dev-kit";

class KitShowcase : public GameScene {
 public:
  void create(engine::SceneEvent& e) override;

 protected:
  void entered(engine::SceneEvent& e) override;
  void leaving(engine::SceneEvent& e) override;
};

}  // namespace game
