#pragma once
// The feeding game's two characters. The unicorn sits behind the table: she chews, smiles,
// nods, shakes her head with a wink and shows hearts; her mouth and eyes are sprites on her
// head. The chef at the table's end strikes a cheering pose at every right food and rests
// half a second after the last.
#include <memory>
#include <vector>

#include "engine/anim/tweens.h"
#include "engine/core/owner.h"
#include "engine/display/image.h"
#include "engine/display/sprite.h"
#include "game/kit/sheet_descriptor.h"

namespace game::feeding {

class FeedingUnicorn : public engine::Group {
 public:
  static constexpr double kStepMs = 300, kNodDeg = 10, kNodMs = 300, kNodBackMs = 150;
  static constexpr double kShakeDeg = 3, kShakeBy = 3, kTurnMs = 150, kFaceMs = 300, kFaceBy = 2, kWinkHoldMs = 300;
  static constexpr double kHeadX = -5, kHeadY = -45;

  // Writes its sequences into the sheet's descriptor, then builds from them.
  static std::shared_ptr<FeedingUnicorn> construct(const KitSheet& sheet, engine::OwnerToken owner);
  static const std::vector<engine::SpriteSequence>& sequences();

  // The chew from its start; 300 ms on the eyes smile and a bite sounds, 300 ms later they
  // are back and the head nods. A new eat replaces the steps of an earlier one.
  void eat();
  void eyesSmile();
  void eyesNormal();
  void nodHead();
  // The head shakes left and right while the face follows, and the right eye winks at the
  // end; a chew goes on, a nod stops.
  void no();
  void love();  // hearts round her head, "hearts" then "yummy"

  const engine::GroupPtr& head() const { return head_; }
  const std::shared_ptr<engine::Image>& headImage() const { return headImage_; }
  const std::shared_ptr<engine::Sprite>& mouth() const { return mouth_; }
  const std::shared_ptr<engine::Sprite>& leftEye() const { return leftEye_; }
  const std::shared_ptr<engine::Sprite>& rightEye() const { return rightEye_; }
  // Resting x of the mouth, the left and the right eye.
  static constexpr double kMouthX = -3, kLeftEyeX = -15, kRightEyeX = 12;

 private:
  void shakeTo(int side);  // -1: to the left, +1: to the right, 0: back
  void cancelFace();

  engine::OwnerToken owner_;
  std::shared_ptr<engine::Image> body_, headImage_;
  engine::GroupPtr head_;
  std::shared_ptr<engine::Sprite> mouth_, leftEye_, rightEye_;
  engine::TweenId eatWait_ = 0;
};

class Chef : public engine::Group {
 public:
  static constexpr double kRestAfterMs = 500;
  static std::shared_ptr<Chef> construct(const KitSheet& sheet, engine::OwnerToken owner);
  static const std::vector<engine::SpriteSequence>& sequences();

  void cheer();  // one of three poses at random, at rest again 500 ms after the last cheer
  const std::shared_ptr<engine::Sprite>& sprite() const { return sprite_; }

 private:
  engine::OwnerToken owner_;
  std::shared_ptr<engine::Sprite> sprite_;
  engine::TweenId restWait_ = 0;
};

}  // namespace game::feeding
