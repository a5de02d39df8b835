#pragma once
// What the jumping tests share: a game on the bare harness over a track of our own, and a
// child's finger on its two buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/fake_backend.h"

#include "engine/display/object.h"
#include "game/pony/jumping/jumping_game.h"
#include "support/game_app.h"
#include "support/pony_road.h"

namespace jumpingtest {

using testsupport::centreOf;

// How many times a sound file of the game has started playing.
inline int playsOf(testsupport::GameApp& app, const std::string& file) {
  int n = 0;
  for (const auto& c : app.audio()->calls) n += c.starts_with("play ") && c.find(file) != std::string::npos;
  return n;
}
inline int playsOf(testsupport::GameApp& app, const char* effect) {
  return playsOf(app, std::string("Jumping/Sounds/") + effect + ".mp3");
}

// Stone, gap, stone...: runs of the given lengths, each with its gap, then the finish.
inline std::vector<int> track(std::vector<int> runs) { return game::jumping::JumpingStage::patternOf(runs); }

struct Player {
  engine::Harness* harness = nullptr;
  game::jumping::Jumping* game = nullptr;

  engine::Harness& h() { return *harness; }
  void tapButton(int hops) {
    const auto& b = hops == 1 ? game->buttons()->shortHop() : game->buttons()->longHop();
    const engine::Point c = centreOf(*b.image);
    h().tap(c.x, c.y);
  }
  // A hop, then the wait until it is down.
  void hop(int hops) {
    tapButton(hops);
    h().advance(hops == 1 ? 400 : 700);
  }
  // Field by field to the finish, short hops where the next field holds a stone, a long
  // one over each gap, falling into the gaps named (by the field of the gap).
  bool playToFinish(std::vector<int> fallInto = {}) {
    const auto& stage = *game->stage();
    for (int guard = 0; guard < 400 && !game->finished(); ++guard) {
      const int next = stage.currentField() + 1;
      const auto planned = std::find(fallInto.begin(), fallInto.end(), next);
      if (planned != fallInto.end() && !stage.stoneAt(next)) {
        fallInto.erase(planned);  // once: after the rescue the pony jumps the gap
        hop(1);
        h().advance(1900);  // the rescue
        if (game->lives()->getLivesCount() == 0) return false;
        continue;
      }
      hop(stage.stoneAt(next) ? 1 : 2);
    }
    return game->finished();
  }
};

struct Jumps : Player {
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  std::shared_ptr<game::jumping::Jumping> owned;
  int ends = 0, stars = -1;

  explicit Jumps(std::vector<int> runs = {1, 2, 1}) {
    owned = game::jumping::Jumping::construct(1024, 768, track(std::move(runs)));
    harness = &app.h();
    game = owned.get();
    app.stage().insert(owned);
    owned->onGameEnd.connect(*owned, [this](int s) { ++ends, stars = s; });
    app.h().frames(1);
  }
};

}  // namespace jumpingtest
