#pragma once
// The memory game's scene ("Scenes.Memory.memory"): one level's grid of lidded boxes on
// the backdrop with a back button. Once the last pair is found the back key is switched
// off and touches are swallowed; the book cheers two seconds later, balloons fall four
// seconds after the book, and ten seconds after the book a next button pops in that
// cross-fades into the next level. After level 5 every level plays level 5 again.
//
// Every wait, timer and tween of the scene and its grid is owned by the scene's show,
// and a back key the scene switched off is switched on again when it is left, so leaving
// at any moment (a suspend, a forced move) leaves nothing running and the key alive.
// Only the falling balloons outlive it; their group goes with its last balloon.
#include <memory>

#include "engine/display/object.h"
#include "game/letter_games/memory/memory_grid.h"
#include "game/letter_games/memory/memory_levels.h"
#include "game/services/game_scene.h"

namespace game {

inline constexpr const char* kMemoryScene = "Scenes.Memory.memory";

class MemoryScene : public GameScene {
 public:
  // After the last needed pair: the book; after the book: the balloons, the next button.
  static constexpr double kBookMs = 2000, kBalloonsMs = 4000, kNextMs = 10000;
  static constexpr double kBookDropMs = 2300;  // after the book has popped up

  void create(engine::SceneEvent& e) override;

  const MemoryLevel& level() const { return memoryLevel(level_); }
  const std::shared_ptr<Memory>& grid() const { return grid_; }

 protected:
  void leaving(engine::SceneEvent& e) override;
  void backPressed() override;  // slides down home, unlike the back button's slide up

 private:
  void finished();
  void onLevelDone();
  void showNextButton();
  void goNext();

  int level_ = 1;
  std::shared_ptr<Memory> grid_;
  bool lockedBackKey_ = false;
};

}  // namespace game
