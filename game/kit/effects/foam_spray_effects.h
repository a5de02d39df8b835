#pragma once
// Small particle effects for care games: a fan of streaks at a mouth, sneezed and
// squirted drops, streams of foam, water foam and glitter, single foam blobs, crumbs,
// glitter flakes and powder puffs at an object, sparkles along a cut, and rising steam.
// Every particle is moved and faded by tweens and removes itself when done (but the soap
// bubble, which stays until its group goes).
//
// One stream timer is shared by the three streams (and holds off soap bubbles); steam
// has its own. Both stop on the tick that finds their group removed.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/timers.h"
#include "engine/display/object.h"

namespace game {

class SoundControls;

class FoamSprayEffects {
 public:
  explicit FoamSprayEffects(SoundControls* sound = nullptr) : sound_(sound) {}
  FoamSprayEffects(const FoamSprayEffects&) = delete;
  FoamSprayEffects& operator=(const FoamSprayEffects&) = delete;

  // Five streaks fanning out 0 to 80 degrees, to the right, or mirrored for side "L".
  void mouthPing(engine::Group& group, double x, double y, const std::string& side);
  void stopMouthPing();
  std::vector<engine::Handle<>> mouthParticles;

  void spraySneeze(engine::Group& group, engine::DisplayObject& object);
  void sprayAqua(engine::Group& group, engine::DisplayObject& object);

  void generateSpray(engine::Group& group, double x, double y, double targetX, double targetY);
  void generateWatterFoam(engine::Group& group, double x, double y);
  void generateGlitterFoam(engine::Group& group, double x, double y);
  void generateSoapFoam(engine::Group& group, double x, double y);
  void stopSpray();
  bool streaming() const { return stream_ != 0; }

  void generateSteam(engine::Group& group, engine::DisplayObject& object);
  void stopSteam();
  bool steaming() const { return steam_ != 0; }

  void generateFoam(engine::Group& group, engine::DisplayObject& object, bool upper);
  void generateKariesFragments(engine::Group& group, engine::DisplayObject& object, bool upper);
  void generateGlitterFragments(engine::Group& group, engine::DisplayObject& object);
  void generatePowderFragments(engine::Group& group, double x, double y);
  void cutEffect(engine::Group& group, double x1, double y1, double x2, double y2);

 private:
  // A repeating timer making particles into the group until stopped or the group goes.
  engine::TimerId stream(engine::TimerId& slot, engine::Group& group, double everyMs,
                         std::function<void(engine::Group&)> make);
  void glitterSpark(engine::Group& group, double x, double y);

  SoundControls* sound_;
  engine::TimerId stream_ = 0, steam_ = 0;
  engine::Owner life_;  // ends both timers with the effects
};

}  // namespace game
