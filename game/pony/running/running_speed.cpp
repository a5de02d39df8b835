/*
 * Filters the runner's speed step by step and derives the animation and trail rates from it.
 */
#include "game/pony/running/running_speed.h"

#include <algorithm>
#include <cmath>

namespace game::running {

void RunnerSpeed::update() {
  if (burst) return;
  // The target is only 0.1 ahead, so a step from 1 gives 1 + 0.1 * 0.2 = 1.02.
  const double target = std::min(maxSpeed, ended ? speed - kSlowDown : speed + kClimb);
  speed = previous + (target - previous) * kFilter;
  if (ended) speed = std::max(speed, 0.0);
  previous = speed;
}

int RunnerSpeed::timeScale() const {
  const double wanted = std::max(0.5, 3 * speed / std::max(maxSpeed, 1e-9));
  return int(std::floor(wanted + 0.5));
}

int RunnerSpeed::trailEvery() const {
  if (speed <= 0) return 0;
  return std::max(1, int(std::floor((burst ? 10 : 20) / speed)));
}

}  // namespace game::running
