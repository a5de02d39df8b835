#pragma once
// The runner: the pony's sprite (scaled 1.25) that gallops by itself, faster and faster,
// hops between the lanes, reacts to what the road hands it and trails coloured stars.
// Everything it counts goes by the race's 1/60 s steps (`step`), which the game runs.
//
// A star starts a burst: a higher top speed for 5000 ms, obstacles hopped over. An
// obstacle in its lane outside a burst makes it dizzy for 1200 ms (`onHit`: the road
// pushes it back). Past the finish line it comes to the middle lane, slows to a stop and
// 1800 ms later stands and reports `onFinished`. Those waits run on under a pause; the
// steps, the trail and the animation stop.
#include <memory>
#include <optional>

#include "engine/anim/tweens.h"
#include "engine/core/owner.h"
#include "engine/core/signal.h"
#include "engine/display/sprite.h"
#include "game/kit/sheet_descriptor.h"
#include "game/pony/running/running_element.h"
#include "game/pony/running/running_speed.h"

namespace game::running {

class RunningPony : public engine::Group {
 public:
  static constexpr double kScale = 1.25, kSameLane = 60, kHopRise = 50, kHopHalfMs = 300, kLaneMs = 400;
  static constexpr double kBurstMs = 5000, kDizzyMs = 1200, kFinishMs = 1800;
  static constexpr double kTrailMs = 1500, kTrailDrift = 100, kTrailSpread = 20;

  static void injectSpriteData(const KitSheet& sheet);
  static std::shared_ptr<RunningPony> construct(const KitSheet& sheet, engine::OwnerToken owner);

  // One race step: the speed filter and the time scale, then the trail.
  void updateSpeed();
  void emitSmallStars();
  double getSpeed() const { return speed_.speed; }
  double getX() const { return x.get(); }
  bool canJump() const { return !isPositioning_; }
  bool canMove() const { return canMove_; }
  bool hasEnded() const { return hasEnded_; }
  bool inBurst() const { return speed_.burst; }
  bool isJumping() const { return isJumping_; }

  void setEndPositionY(double y) { endY_ = y; }
  // To a lane's y with a hop; refused while dizzy or past the finish.
  void positionY(double y);
  void checkHitCollision(const RoadElement& element);
  void startTurbo();
  void jump();

  void pausePony();
  void resumePony();
  void clean();

  engine::Signal<> onHit, onFinished;

  const std::shared_ptr<engine::Sprite>& sprite() const { return sprite_; }
  RunnerSpeed& speed() { return speed_; }
  int trailStars() const { return trailStars_; }

 private:
  enum class Mode { Run, Hop, Still };
  void run();
  void stand();
  void animatedJump();
  void animateDisy();
  void hopAnimation(const char* sequence, const char* sound);
  void cancelHopTweens();

  const KitSheet* sheet_ = nullptr;
  engine::OwnerToken owner_;
  std::shared_ptr<engine::Sprite> sprite_;
  RunnerSpeed speed_;
  std::optional<double> endY_;
  bool canMove_ = true, isJumping_ = false, hasEnded_ = false, isPositioning_ = false, paused_ = false;
  Mode mode_ = Mode::Still;
  int starIndex_ = 0, trailStars_ = 0;
  engine::TweenId hopUp_ = 0, hopDown_ = 0, turbo_ = 0;
};

}  // namespace game::running
