#pragma once
// The puzzle screen ("Scenes.Puzzle.scene-puzzle-pieces"): one letter board on the
// backdrop with a back button, and the celebration once the letter is whole, ending in a
// next button that goes on to the next letter of the alphabet.
//
// Every wait, timer and tween of the celebration is owned by the screen's show, so
// leaving mid-celebration (the app suspended, the scene changed) cancels them all with
// their input blockers: nothing fires on a removed board or blocks the next scene.
#include <memory>
#include <string>

#include "game/services/game_scene.h"
#include "game/puzzle/letter_board.h"

namespace game {

inline constexpr const char* kPuzzleScene = "Scenes.Puzzle.scene-puzzle-pieces";
inline constexpr const char* kPickerScene = "Scenes.Puzzle.main-menu";

class PuzzleScreen : public GameScene {
 public:
  // The celebration's steps, in ms after it starts (one second after completion).
  static constexpr double kBalloonsMs = 3000, kNameMs = 6000, kDanceMs = 7000, kNextMs = 15000, kHintMs = 17000;

  void create(engine::SceneEvent& e) override;

  const std::shared_ptr<LetterBoard>& board() const { return board_; }

 protected:
  void leaving(engine::SceneEvent& e) override;
  void backPressed() override { goBack(true); }

 private:
  void complete();
  void celebrate();
  void playCheer();
  void releaseBalloons();
  void enableNameTap();
  void showNextButton();
  void showTapHint();
  void goBack(bool deviceKey);
  void goNext();

  std::string letterId_ = "A";
  int position_ = 1;
  std::shared_ptr<LetterBoard> board_;
  engine::ObjectPtr nextButton_, tapHint_;
  engine::GroupPtr balloons_;
  bool leaving_ = false;
};

}  // namespace game
