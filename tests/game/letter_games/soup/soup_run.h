#pragma once
// The letter soup opened from the game's own start-up and played frame by frame, keeping
// the times at which each question opened and each letter was eaten.
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "game/letter_games/soup/soup_scene.h"
#include "soup_fingers.h"
#include "support/game_app.h"

namespace soup_test {

struct SoupRun {
  testsupport::GameApp app;
  engine::Owner watcher;
  double builtAt = -1;
  std::vector<double> asked;  // when each question opened
  std::vector<double> eaten;  // when the bowl reported each eaten letter

  // Launches the game, runs `before` (a seed, a language), opens the soup and runs to the
  // frame it is built on.
  template <class F>
  game::Globals& open(testsupport::GameApp::Launch launch, F before) {
    auto& g = app.launch(launch);
    before(g);
    g.Director->animateBottomTo(game::kSoupScene);
    while (!scene() || !scene()->game()) app.h().frames(1);
    builtAt = app.h().now();
    scene()->game()->bowl->onComplete.connect(watcher, [this] { eaten.push_back(app.h().now()); });
    return g;
  }
  game::Globals& open(testsupport::GameApp::Launch launch = {}) {
    return open(launch, [](game::Globals&) {});
  }

  game::SoupScene* scene() { return dynamic_cast<game::SoupScene*>(app.h().scenes().scene(game::kSoupScene)); }
  game::SoupGame& game() { return *scene()->game(); }
  game::Bowl& bowl() { return *game().bowl; }
  double now() { return app.h().now(); }

  void frame() {
    const int before = scene() && scene()->game() ? scene()->game()->questions() : 0;
    app.h().frames(1);
    if (scene() && scene()->game() && scene()->game()->questions() > before) asked.push_back(now());
  }
  void run(double ms) {
    const double end = now() + ms;
    while (now() < end - 1e-6) frame();
  }
  template <class F>
  bool runUntil(F done, double limitMs = 20000) {
    const double end = now() + limitMs;
    while (!done()) {
      if (now() >= end) return false;
      frame();
    }
    return true;
  }

  // The letter of the fill with that id.
  std::shared_ptr<game::SoupLetter> letter(const std::string& id) {
    for (const auto& l : bowl().available())
      if (l->value == id) return l;
    return nullptr;
  }
  // Another letter of the fill that a tap at its centre reaches.
  std::shared_ptr<game::SoupLetter> other(const std::string& notThis) {
    for (const auto& l : bowl().available())
      if (l->value != notThis && frontmost(app.h(), *l)) return l;
    return nullptr;
  }
  // Taps the letter's centre; the frames the touch takes are tracked.
  void tap(const game::SoupLetter& l) {
    const engine::Point c = centreOf(l);
    app.h().input().injectTouch(engine::TouchPhase::Began, c.x, c.y);
    frame();
    app.h().input().injectTouch(engine::TouchPhase::Ended, c.x, c.y);
    frame();
  }
  // Whether a letter shakes when tapped now: its picture leaves its rest.
  bool shakesWhenTapped(const game::SoupLetter& l) {
    tap(l);
    run(100);
    const bool moved = l.image->x != 0;
    run(800);
    return moved;
  }
};

}  // namespace soup_test
