#pragma once
// The jigsaw's pass-through scene ("Scenes.Jigsaw.transition-helper"): the play scene goes
// through it to start again for the next picture. It cross-fades straight on to the play
// scene with the picture of its params, or the first picture without an index; with no
// pictures at all it goes back to the chooser. The back key does nothing meanwhile.
#include "game/services/game_scene.h"

namespace game {

class JigsawPassThrough : public GameScene {
 public:
  JigsawPassThrough() : GameScene(BackKey::Swallow) {}
  void create(engine::SceneEvent& e) override;

 protected:
  void entered(engine::SceneEvent& e) override;
};

}  // namespace game
