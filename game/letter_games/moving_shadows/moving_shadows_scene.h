#pragma once
// The moving-shadows scene ("Scenes.MovingShadows.MovingShadows"), opened by the fourth
// home card: the endless game with a back button. The button slides up home, through the
// advert break when one is ready; the back key slides straight up. Either acts once, and
// both stop the game first, so nothing of it runs on the way out.
#include <memory>

#include "game/services/game_scene.h"

namespace game {

inline constexpr const char* kMovingShadowsScene = "Scenes.MovingShadows.MovingShadows";

class MovingShadowsGame;

class MovingShadowsScene : public GameScene {
 public:
  void create(engine::SceneEvent& e) override;

  const std::shared_ptr<MovingShadowsGame>& game() const { return game_; }

 protected:
  void backPressed() override;
  void leaving(engine::SceneEvent& e) override;

 private:
  // Stops the game and answers whether this is the first way out asked for.
  bool leaveOnce();

  std::shared_ptr<MovingShadowsGame> game_;
  bool leaving_ = false;
};

}  // namespace game
