#pragma once
// What the running tests share: a race on the bare harness and a child's finger on its
// two lane buttons, steering by what the road holds ahead.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/fake_backend.h"
#include "engine/core/random.h"
#include "game/pony/running/running_game.h"
#include "support/game_app.h"
#include "support/pony_road.h"

namespace runningtest {

using game::running::ElementKind;
using game::running::RunningRoad;

using testsupport::centreOf;

inline int playsOf(testsupport::GameApp& app, const std::string& file) {
  int n = 0;
  for (const auto& c : app.audio()->calls) n += c.starts_with("play ") && c.find(file) != std::string::npos;
  return n;
}

struct Driver {
  engine::Harness* harness = nullptr;
  game::running::Running* game = nullptr;

  engine::Harness& h() { return *harness; }
  void press(bool up) {
    const auto& b = up ? game->buttons()->longHop() : game->buttons()->shortHop();
    const engine::Point c = centreOf(*b.image);
    h().tap(c.x, c.y);
  }
  // Towards a lane, one press at a time.
  void steerTo(int lane) {
    const int now = game->road()->currentLane();
    if (lane != now && game->pony()->canJump()) press(lane < now);
  }
  // The element of the segment the pony is in or the next, if it still lies ahead.
  const game::running::RoadElement* ahead() {
    const auto& road = *game->road();
    for (int s : {RunningRoad::segmentAt(road.distance()), RunningRoad::segmentAt(road.distance()) + 1})
      if (const auto* e = road.elementOf(s); e && e->object->x.get() + 60 > game->pony()->x.get()) return e;
    return nullptr;
  }
  // Runs to the finish, catching stars (`stars`) and dodging obstacles (`dodge`) or not.
  bool raceToFinish(bool dodge = true, bool stars = true, double limitMs = 120000) {
    return raceUntil([this] { return game->pony()->hasEnded(); }, dodge, stars, limitMs);
  }
  template <class Done>
  bool raceUntil(Done done, bool dodge, bool stars, double limitMs = 120000) {
    const double end = h().now() + limitMs;
    while (!done() && h().now() < end) {
      if (const auto* e = ahead()) {
        const int lane = game->road()->currentLane();
        if (e->kind == ElementKind::Obstacle && dodge && e->lane == lane) steerTo(lane == 2 ? 1 : 2);
        if (e->kind == ElementKind::Star && stars && e->object->isVisible.get()) steerTo(e->lane);
      }
      h().frames(4);
    }
    return done();
  }
};

struct Race : Driver {
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  std::shared_ptr<game::running::Running> owned;
  int ends = 0, stars = -1;

  explicit Race(uint32_t seed = 26, double aspect = 1.3) {
    engine::rng().seed(seed);
    owned = game::running::Running::construct(1024, 768, aspect);
    harness = &app.h();
    game = owned.get();
    app.stage().insert(owned);
    owned->onGameEnd.connect(*owned, [this](int s) { ++ends, stars = s; });
  }
};

}  // namespace runningtest
