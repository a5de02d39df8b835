#pragma once
// The scene around each pony game, one pattern for all of them: the game, the back button
// at the top left, the pause dialog (back button or back key) and the completed dialog
// (the game's end). Home leads to the home scene, never to the games hub, and Replay to
// a fresh copy of the same scene, each through the advert break when one is ready. A
// second back key press, with the pause dialog open, goes straight home.
//
// A game joins with one row in ponyShells(): its scene name, the function that builds it
// and whether the pause dialog pauses it. A row without a game is a plain stand-in under
// the game's name (the backdrop, the back button and the back key going home).
#include <memory>
#include <vector>

#include "game/kit/dialogs/game_dialog.h"
#include "game/pony/pony_game.h"
#include "game/services/game_scene.h"

namespace game {

inline constexpr const char* kWashingScene = "Scenes.Games.scene-cleaning";
inline constexpr const char* kFeedingScene = "Scenes.Games.scene-feeding";
inline constexpr const char* kJumpingScene = "Scenes.Games.scene-jumping";
inline constexpr const char* kRunningScene = "Scenes.Games.scene-running";
inline constexpr const char* kRacingScene = "Scenes.Games.scene-racing";

struct PonyShellRow {
  const char* scene;
  // Builds the game; none: the game is still to come and the scene stands in for it.
  PonyGamePtr (*construct)() = nullptr;
  bool pausesGame = false;  // the pause dialog pauses it (the games with a clock)
  // Drawn under the game, for a game that draws no backdrop of its own.
  void (*backdrop)(engine::Group& view) = nullptr;
};

// Every pony game scene, in the hub's order, then the race no card opens.
const std::vector<PonyShellRow>& ponyShells();

class PonyShellScene : public GameScene {
 public:
  static constexpr double kBackX = 10, kBackY = 10, kIPhoneInset = 20;
  explicit PonyShellScene(const PonyShellRow& row) : row_(row) {}

  void create(engine::SceneEvent& e) override;
  void destroy(engine::SceneEvent& e) override;

  // What a test looks at.
  const PonyGamePtr& game() const { return game_; }
  const std::shared_ptr<PauseDialog>& pauseDialog() const { return pauseDialog_; }
  const std::shared_ptr<CompletedDialog>& completedDialog() const { return completedDialog_; }
  const PonyShellRow& row() const { return row_; }

 protected:
  void leaving(engine::SceneEvent& e) override;
  // pauseOnBackKey: opens the pause dialog and stays on the stack; with the dialog open,
  // straight home.
  void backPressed() override;

 private:
  void openPauseDialog();
  void showGameOver(int stars);
  void listenTo(GameDialog& dialog);
  void goHome();
  void replay();

  const PonyShellRow& row_;
  PonyGamePtr game_;
  std::shared_ptr<PauseDialog> pauseDialog_;
  std::shared_ptr<CompletedDialog> completedDialog_;
  bool leavingAsked_ = false;
};

}  // namespace game
