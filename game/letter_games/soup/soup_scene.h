#pragma once
// The letter soup ("Scenes.Soup.Soup"): the soup game with a back button at the top left,
// which goes home through the advert break when one is ready; the back key goes straight
// home. Every wait, bubble and move of the game belongs to the scene's show, so nothing
// of it runs once the scene has been left.
#include <memory>

#include "game/letter_games/soup/soup_game.h"
#include "game/services/game_scene.h"

namespace game {

inline constexpr const char* kSoupScene = "Scenes.Soup.Soup";

class SoupScene : public GameScene {
 public:
  void create(engine::SceneEvent& e) override;

  const std::shared_ptr<SoupGame>& game() const { return game_; }

 protected:
  void leaving(engine::SceneEvent& e) override;

 private:
  std::shared_ptr<SoupGame> game_;
};

}  // namespace game
