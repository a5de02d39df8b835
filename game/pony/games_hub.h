#pragma once
// The games hub "Scenes.landing-games": a home screen for the pony games, built like the
// home scene: the shared backdrop, the title, four cards that slide down to their games
// and the footer. No screen of the game opens it (`--scene Scenes.landing-games` does).
// A touch that ends on a card opens it, wherever it began; one that began on a card and
// ended off every card opens nothing. On the run's first visit the first card breathes.
// Like the home scene it leaves the back-key stack as it finds it.
#include <array>
#include <string>

#include "game/services/game_scene.h"

namespace engine {
class App;
}

namespace game {

inline constexpr const char* kGamesHubScene = "Scenes.landing-games";

struct GameCard {
  const char* target;
  const char* picture;  // inside the theme folder
};

inline constexpr std::array<GameCard, 4> kGameCards{{
    {"Scenes.Games.scene-feeding", "Games/card-feed.png"},
    {"Scenes.Games.scene-running", "Games/card-race.png"},
    {"Scenes.Games.scene-jumping", "Games/card-jump.png"},
    {"Scenes.Games.scene-cleaning", "Games/card-wash.png"},
}};

// The title for a language: the settings' own text, else "Pony Games".
std::string hubTitle(const std::string& language);

// Whether the first card has breathed in this run (kept by the app, for the run).
bool& hubCardBreathed(engine::App& app);

class GamesHub : public GameScene {
 public:
  GamesHub() : GameScene(BackKey::Keep) {}
  static constexpr double kFrameWidth = 120, kFrameHeight = 191, kPictureWidth = 109.2, kPictureHeight = 183.75;
  static constexpr double kGap = 20, kWideGap = 35, kBreathMs = 1000, kBreath = 0.2;

  void create(engine::SceneEvent& e) override;

 protected:
  void entered(engine::SceneEvent& e) override;

 private:
  void buildCards();
  void breathe(const engine::ObjectPtr& card, double scale);
  void buildTitle();
  void buildFooter();
  double rowY_ = 0;
};

}  // namespace game
