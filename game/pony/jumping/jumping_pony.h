#pragma once
// The pony on the stones: its sprite (scaled 1.25, centred on the group's origin) hops
// inside the group, so the group keeps the pony's standing place; only a fall and its
// rescue move the group. A hop reports `onLanded` at its top, where the game looks at
// the field below, then comes down; another hop is taken only once it is down.
#include <memory>

#include "engine/core/owner.h"
#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "engine/display/sprite.h"
#include "game/kit/sheet_descriptor.h"

namespace game::jumping {

class JumpingPony : public engine::Group {
 public:
  static constexpr int kStanding = 17, kAirborne = 18;
  static constexpr double kScale = 1.25, kShortRise = 25, kLongRise = 50;
  static constexpr double kBalloonsX = -50, kBalloonsY = -125, kBalloonsScale = 1.25;
  static constexpr double kReleaseMs = 800, kReleaseUp = 200, kReleaseLeft = 50;

  // Writes "jump" and "single-jump" (jumpTime - 200 ms, once) into the sheet's descriptor.
  static void injectSpriteData(const KitSheet& sheet, double jumpTime);
  static std::shared_ptr<JumpingPony> construct(const KitSheet& sheet, double jumpTime, engine::OwnerToken owner);

  bool canJump() const { return canJump_; }
  void jumpShort() { hop("single-jump", "JumpA1", kShortRise, 0.25); }
  void jumpLong() { hop("jump", "JumpA2", kLongRise, 0.5); }
  void happy();
  void addBaloons();
  void releaseBaloons();

  engine::Signal<> onLanded;
  double lastX = 0, lastY = 0;  // written by the game: where the pony last stood

  const std::shared_ptr<engine::Sprite>& sprite() const { return sprite_; }
  const std::shared_ptr<engine::Image>& balloons() const { return balloons_; }

 private:
  void hop(const char* sequence, const char* sound, double rise, double share);

  const KitSheet* sheet_ = nullptr;
  double jumpTime_ = 650;
  engine::OwnerToken owner_;
  std::shared_ptr<engine::Sprite> sprite_;
  std::shared_ptr<engine::Image> balloons_;
  bool canJump_ = true;
};

}  // namespace game::jumping
