#pragma once
// What the feeding tests share: a game on the bare harness and a child's finger on its
// buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/fake_backend.h"
#include "game/pony/feeding/feeding_game.h"
#include "support/game_app.h"
#include "support/pony_road.h"

namespace feedingtest {

using testsupport::centreOf;

// Taps the button of `food` ("f1" to "f6").
inline void pressFood(engine::Harness& h, game::feeding::Feeding& g, const std::string& food) {
  const engine::Point c = centreOf(*g.buttons()->buttonOf(food));
  h.tap(c.x, c.y);
}

// How many times the feeding effect `name` ("bite1", "hearts") has started playing.
inline int plays(testsupport::GameApp& app, const std::string& name) {
  const std::string file = "Games/Feeding/Sounds/" + name + ".mp3 loops";
  int n = 0;
  for (auto& c : app.audio()->calls) n += c.starts_with("play ") && c.find(file) != std::string::npos;
  return n;
}

inline std::string wrongFood(game::feeding::Feeding& g) {
  return g.table()->getCurrentFoodName() == "f1" ? "f2" : "f1";
}

struct Feeding {
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  std::shared_ptr<game::feeding::Feeding> game;
  int ends = 0, score = 0;

  Feeding() {
    game = game::feeding::Feeding::construct(1024, 768);
    app.stage().insert(game);
    game->onGameEnd.connect(*game, [this](int s) { ++ends, score = s; });
  }
  engine::Harness& h() { return app.h(); }
  void pressRight() { pressFood(h(), *game, game->table()->getCurrentFoodName()); }
  void pressWrong() { pressFood(h(), *game, wrongFood(*game)); }
};

}  // namespace feedingtest
