#pragma once
// The rigs' fixed-step clock: each displayed frame moves a clip on by 20 ms whatever the
// frame rate, and the first step after a reset is 0.
namespace game {

struct FixedStepClock {
  static constexpr double kStepMs = 20;
  double ms = 0, previousSeconds = 0, lastStep = 0;

  void reset() { ms = previousSeconds = lastStep = 0; }
  // The step to advance the clip by this frame, in seconds.
  double next() {
    const double t = ms / 1000;
    lastStep = t - previousSeconds;
    previousSeconds = t;
    ms += kStepMs;
    return lastStep;
  }
};

}  // namespace game
