#pragma once
// A letter floating in the soup: its silhouette tinted pale yellow at an eighth of its
// size, wobbling for ever about the place it was shown at, and shaking its head when it
// is not the one asked for.
#include <memory>
#include <string>

#include "engine/anim/sequence.h"
#include "engine/display/image.h"

namespace game {

class SoupLetter : public engine::Group {
 public:
  static constexpr double kBaseScale = 0.125;
  static constexpr const char* kTint = "ffd067";
  static constexpr double kShowMs = 500, kShakeStepMs = 200, kShake = 10;

  // Made at half the base scale and invisible; `owner` owns every move it makes.
  static std::shared_ptr<SoupLetter> construct(const std::string& letterId, engine::OwnerToken owner);

  // Its place becomes the wobble's centre; after the delay it grows to the base scale and
  // fades in. The wobble starts at once; its breathing once the letter has grown, as both
  // drive the same scale.
  void show(double delayMs);
  // The three endless loops: drifting about the centre, turning, breathing. The breathing
  // waits `breatheAfterMs`.
  void wooble(double breatheAfterMs = 0);
  // Shakes the picture left, right, left and back to its rest in the letter, 200 ms a
  // step; a second shake takes over from the first.
  void no();

  std::shared_ptr<engine::Image> image;
  std::string value;  // the letterId
  double ox = 0, oy = 0;         // the wobble's centre
  double os = kBaseScale;        // the picture's base scale
  double period() const { return p_; }  // the wobble's base time, 2000 to 3000 ms
  bool taken = false;            // the spoon has it: no more taps

 private:
  void drift(bool outEase);
  void turn(bool outEase);
  void breathe();

  engine::OwnerToken owner_;
  double p_ = 2000;
  engine::SequenceHandle shake_;
};

}  // namespace game
