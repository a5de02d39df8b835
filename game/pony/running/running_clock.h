#pragma once
// The race counts 1/60 s steps while the display's frames come as they may (up to
// 100 ms): the clock turns each frame's length into whole steps, carrying the rest to the
// next frame, so that a slow machine runs the same race in the same time. A very long
// frame is not made up beyond a few steps.
//
// And the stars a race earns by its time.
namespace game::running {

class RaceSteps {
 public:
  static constexpr double kStepMs = 1000.0 / 60;
  static constexpr int kMostPerFrame = 6;  // 100 ms

  // The steps due after a frame of `frameMs`.
  int take(double frameMs);

 private:
  double carry_ = 0;
};

// Whole seconds of the race (halves up): below 55 three stars, below 65 two, else one.
int starsForRace(double raceMs);

}  // namespace game::running
