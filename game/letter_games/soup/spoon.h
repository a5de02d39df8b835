#pragma once
// The spoon that eats the asked letter: it comes up out of the soup tilted and dripping,
// straightens as the soup drains off its scoop, takes the letter on board, zooms towards
// the child and sips. The scoop's centre is the spoon's origin.
#include <memory>

#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "game/letter_games/soup/soup_art.h"

namespace game {

class Spoon : public engine::Group {
 public:
  static constexpr double kAnchorX = 0.15, kAnchorY = 0.5;
  static constexpr double kTilt = 12;                       // the left corners pulled in
  static constexpr double kMaskX = -150, kDrainedMaskX = -200, kMaskScale = 0.25;
  static constexpr double kFadeInMs = 300, kDrainDelayMs = 100, kDrainMs = 1500;
  static constexpr double kAlmostThereMs = 800, kZoomMs = 1000, kSipDelayMs = 500, kSipMs = 500;
  static constexpr double kZoomScale = 2;

  // Invisible until pullOut. A missing mask leaves the wet spoon unmasked.
  static std::shared_ptr<Spoon> construct(SoupArtPtr art, engine::OwnerToken owner);

  // "spoon" plays, both pictures fade in, then the wet one drains and both straighten;
  // onAlmostThere 800 ms after the call.
  void pullOut();
  // Moves the object into the spoon where it stands on the screen.
  void insertObject(const engine::ObjectPtr& object);
  // Grows to twice its size and rises to the bowl's centre height over `time`, then sips
  // and fades; onComplete at the end.
  void zoomInFade(double time = kZoomMs);

  engine::Signal<> onAlmostThere, onComplete;

  std::shared_ptr<engine::Image> spoon, wet;

 private:
  engine::OwnerToken owner_;
};

}  // namespace game
