#pragma once
// Effects for the moment a game is won: the smiley-and-rays show ending in a balloon
// shower, rising steam puffs over an object, and a dark veil.
//
// The show's rays and a corner blocker keep consuming touches until clean(), even after
// the show has faded: the winning screen stays locked until its owner moves on.
#include <functional>
#include <memory>

#include "engine/anim/timers.h"
#include "engine/display/object.h"
#include "engine/display/shapes.h"

namespace game {

class SoundControls;
struct DeviceFacts;

class CelebrationOverlays {
 public:
  static constexpr double kBlockerWidth = 70, kBlockerHeight = 100;

  // `sound` plays "smile" and "cheer" (none: silent); `balloons` replaces the balloon
  // shower that ends the show (play_baloons over the show's parent).
  explicit CelebrationOverlays(SoundControls* sound = nullptr, std::function<void(engine::Group&)> balloons = {});
  ~CelebrationOverlays();
  CelebrationOverlays(const CelebrationOverlays&) = delete;
  CelebrationOverlays& operator=(const CelebrationOverlays&) = delete;

  // A burst of 30 stars at (x, y): three every 10 ms.
  void play_stars(engine::Group& group, double x, double y);
  // Nine confetti pieces at once; starts the physics world if it is paused.
  void play_confetti(engine::Group& group, double x, double y);
  // Starts the physics world without gravity and 30 balloons, one every 30 ms; answers
  // the timer, whose cancelling ends the shower early.
  engine::TimerId play_baloons(engine::Group& group);

  // The parent should lie two groups deep; without a grandparent the corner blocker goes
  // on the top level.
  void show_smily(engine::Group& parent);
  // Removes the last show and its corner blocker; nothing when there is none.
  void clean();

  // One puff every steam_spray_count ms over the object until stopSteam; a second call
  // while it runs does nothing. The stream stops by itself on the tick that finds the
  // group or the object gone.
  void generateSteam(engine::Group& group, engine::DisplayObject& object);
  void stopSteam();
  bool steaming() const { return steam_ != 0; }

  // A black veil at half alpha over the visible screen, on the top level; effects off.
  std::shared_ptr<engine::RectShape> get_blurred_image(DeviceFacts& device);

  double steam_spray_count = 100;

  engine::Handle<engine::Group> shownOverlay() const { return overlay_; }
  engine::Handle<engine::DisplayObject> cornerBlocker() const { return blocker_; }

 private:
  void puff(engine::Group& group, engine::DisplayObject& object);

  SoundControls* sound_;
  std::function<void(engine::Group&)> balloons_;
  engine::Handle<engine::Group> overlay_;
  engine::Handle<engine::DisplayObject> blocker_;
  engine::TimerId steam_ = 0;
  engine::Owner life_;  // ends the steam timer with these effects
};

}  // namespace game
