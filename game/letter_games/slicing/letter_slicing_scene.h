#pragma once
// The letter-slicing game ("Scenes.Games.scene-ninja"), the home scene's second card:
// letters and animals fly up under physics, swipes cut the letters, three letters let
// fall end the game with one to three stars. Cutting an animal flashes the screen and
// shakes the play area, and cutting stops for 3.3 s. The back button and the back key
// pause; a second back press goes home.
//
// Unlike the other games it calls the scene manager itself for Home and Replay, and asks
// for an interstitial every time it is left. It pauses the music and leaves it paused.
#include <memory>

#include "game/kit/dialogs/game_dialog.h"
#include "game/kit/widgets/points.h"
#include "game/letter_games/slicing/animal_penalty.h"
#include "game/letter_games/slicing/slice_field.h"
#include "game/letter_games/slicing/swipe_cutter.h"
#include "game/services/game_scene.h"

namespace game {

inline constexpr const char* kLetterSlicingScene = "Scenes.Games.scene-ninja";

class LetterSlicingScene : public GameScene {
 public:
  void create(engine::SceneEvent& e) override;

  // What a test looks at.
  slicing::SliceField* field() const { return field_.get(); }
  slicing::SwipeCutter* cutter() const { return cutter_.get(); }
  const engine::GroupPtr& gameLayer() const { return layer_; }
  const std::shared_ptr<Points>& points() const { return points_; }
  const std::shared_ptr<PauseDialog>& pauseDialog() const { return pauseDialog_; }
  const std::shared_ptr<CompletedDialog>& completedDialog() const { return completedDialog_; }
  bool penaltyRunning() const { return penalty_ && penalty_->running(); }

 protected:
  void entered(engine::SceneEvent& e) override;
  void leaving(engine::SceneEvent& e) override;
  // The back key: pauses during play, goes home from a dialog.
  void backPressed() override;

 private:
  void openPauseDialog();
  void resume();
  void punishAnimalSlice();
  void endPenalty();
  void letterFell();
  void showGameOver();
  void listenTo(GameDialog& dialog);
  void goHome();
  void replay();
  bool dialogShown() const { return pauseDialog_ || completedDialog_; }

  engine::GroupPtr layer_;
  std::unique_ptr<slicing::SliceField> field_;
  std::unique_ptr<slicing::SwipeCutter> cutter_;
  std::shared_ptr<Points> points_;
  std::shared_ptr<PauseDialog> pauseDialog_;
  std::shared_ptr<CompletedDialog> completedDialog_;
  std::shared_ptr<slicing::AnimalPenalty> penalty_;
  bool leavingAsked_ = false;
};

}  // namespace game
