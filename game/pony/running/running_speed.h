#pragma once
// The runner's speed, in road units per 1/60 s step: it climbs towards the top speed by
// a fifth of the way each step, a burst lifts the top for a while and freezes the filter,
// and past the finish it falls to a stop. Also the sprite's time scale that goes with a
// speed and how often the trail drops a star.
namespace game::running {

struct RunnerSpeed {
  static constexpr double kTopSpeed = 5, kBurstSpeed = 8, kBurstGain = 5;
  static constexpr double kClimb = 0.1, kSlowDown = 0.2, kFilter = 0.2;

  double speed = 1, previous = 1, maxSpeed = kTopSpeed;
  bool burst = false;   // during a burst the filter holds
  bool ended = false;   // past the finish line

  // One step of the filter.
  void update();
  // 1, 2 or 3: three times the share of the top speed, at least a half, rounded halves up.
  int timeScale() const;
  // Every how many steps the trail drops a star: 20 / speed (10 / speed in a burst), at
  // least every step; 0 while the runner stands.
  int trailEvery() const;
};

}  // namespace game::running
