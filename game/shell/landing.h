#pragma once
// The home scene: the title, five picture cards that open the letter puzzle and the
// four letter games, and the footer. It neither empties the back-key stack nor pushes a
// handler: a back press here runs what the previous scene left on top, or quits.
#include <array>
#include <string>

#include "game/services/game_scene.h"

namespace game {

struct HomeCard {
  const char* target;
  const char* picture;  // inside the theme folder
};

// Left to right; the frame of card i is "home-" followed by ((i - 1) mod 4) + 1.
inline constexpr std::array<HomeCard, 5> kHomeCards{{
    {"Scenes.Puzzle.main-menu", "Interface/home-1.png"},
    {"Scenes.Games.scene-ninja", "Interface/home-5.png"},
    {"Scenes.Soup.Soup", "Interface/home-2.png"},
    {"Scenes.MovingShadows.MovingShadows", "Interface/home-3.png"},
    {"Scenes.Memory.memory", "Interface/home-4.png"},
}};

class LandingScene : public GameScene {
 public:
  LandingScene() : GameScene(BackKey::Keep) {}
  static constexpr double kTapSlop = 30;  // horizontal units a card's touch may move
  static constexpr double kFrameWidth = 120, kFrameHeight = 191, kPictureWidth = 109.2, kPictureHeight = 183.75;

  void create(engine::SceneEvent& e) override;

 private:
  void buildCards();
  void buildTitle();
  void buildFooter();
};

}  // namespace game
