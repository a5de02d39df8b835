#pragma once
// The steps every page and game takes when it is entered and left, in one place.
// Entering (once the move in has ended): every other scene is purged, so each visit
// builds its scene anew, and the back key is set up. Leaving (before the move out): the
// tweens, timers and timed waits the show started stop where they are, so nothing fires
// during the move out. A scene adds its own steps in the hooks.
//
// The back key and the home button wait while a move is under way: a press just after a
// button has started a move adds nothing.
#include "engine/scene/scene.h"

namespace game {

class GameScene : public engine::Scene {
 public:
  enum class BackKey {
    Own,      // the stack is emptied and backPressed() pushed, for this show only
    Keep,     // the stack stays as the previous scene left it (the home scene)
    Swallow,  // a press does nothing and leaves the stack as it was (the transition scenes)
  };
  explicit GameScene(BackKey backKey = BackKey::Own) : backKey_(backKey) {}

  void show(engine::SceneEvent& e) final;
  void hide(engine::SceneEvent& e) final;

 protected:
  virtual void entering(engine::SceneEvent&) {}  // the move in has begun
  virtual void entered(engine::SceneEvent&) {}   // after the purge and the back key's setup
  virtual void leaving(engine::SceneEvent&) {}   // the move out is about to begin
  virtual void left(engine::SceneEvent&) {}      // the scene is off screen

  // The device back key: straight up to home, without an advert break.
  virtual void backPressed();
  // A game's on-screen home button: home through the advert break when one is ready.
  void homePressed();
  // Whether a move between scenes is pending or running.
  bool moving() const;

 private:
  BackKey backKey_;
};

}  // namespace game
