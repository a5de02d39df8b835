/*
 * Turns frame lengths into whole steps, keeping the rest, and race times into stars.
 */
#include "game/pony/running/running_clock.h"

#include <cmath>

namespace game::running {

int RaceSteps::take(double frameMs) {
  carry_ += std::max(frameMs, 0.0);
  // A 40 ms frame gives 2 steps and carries 6.67 ms; the small addend saves a step that rounding
  // left just short.
  int steps = int(std::floor(carry_ / kStepMs + 1e-6));
  carry_ = std::max(0.0, carry_ - steps * kStepMs);
  if (steps > kMostPerFrame) steps = kMostPerFrame, carry_ = 0;
  return steps;
}

int starsForRace(double raceMs) {
  const double seconds = std::floor(raceMs / 1000 + 0.5);
  return seconds < 55 ? 3 : seconds < 65 ? 2 : 1;
}

}  // namespace game::running
