// Opening the letter-slicing scene in a launched game, and the few looks the tests take
// at it: its field, the objects in flight, a timer's wait.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/timers.h"
#include "engine/physics/physics.h"
#include "game/letter_games/slicing/letter_slicing_scene.h"
#include "support/game_app.h"

namespace slicing_test {

inline game::LetterSlicingScene* sceneOf(testsupport::GameApp& app) {
  return dynamic_cast<game::LetterSlicingScene*>(app.h().scenes().scene(game::kLetterSlicingScene));
}

// Straight into the scene: it is made in the next frame, which this runs, so its first
// throw timer has not moved yet.
inline game::LetterSlicingScene* jumpIn(testsupport::GameApp& app) {
  app.g().Director->jumpToScene(game::kLetterSlicingScene);
  app.h().frames(1);
  return sceneOf(app);
}

// The wait a timer still has, paused or running; it is left as it was.
inline double pendingMs(engine::TimerId id) {
  auto& t = engine::timers();
  if (t.resume(id)) return t.pause(id);  // it was paused
  const double left = t.pause(id);
  t.resume(id);
  return left;
}
inline bool timerPaused(engine::TimerId id) {
  auto& t = engine::timers();
  if (!t.resume(id)) return false;
  t.pause(id);
  return true;
}

// No more throws on their own: the test throws what it needs.
inline void stopThrows(game::slicing::SliceField& field) { engine::timers().cancel(field.throwTimer()); }

// A throw of a letter straight up from the middle, with the given power roll and b.
inline game::slicing::ThrowDraws straightUp(int power = 50, int b = -24) {
  return {.tint = 2, .power = power, .letter = 0, .kind = 10, .animal = 1, .offset = 0, .a = 0, .b = b, .nextDelay = 50};
}

inline engine::Physics& physics(testsupport::GameApp& app) { return app.h().app().service<engine::Physics>(); }

// How many times the file (a resource path) has started playing.
inline int starts(testsupport::GameApp& app, const std::string& file) {
  int n = 0;
  for (auto& c : app.audio()->calls) n += c.starts_with("play ") && c.find(file + " loops") != std::string::npos;
  return n;
}

}  // namespace slicing_test
