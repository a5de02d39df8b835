/*
 * Moves the pony through three sprite modes, gallop, hop and still, and lets mode_ decide which
 * sprite events count. The speed lives in speed_, advanced by updateSpeed, while lane changes,
 * hops, bursts and dizzy spells are tweens that set and clear flags beside it. checkHitCollision
 * reads those flags to choose between a hop, a dizzy spell, a burst and the finish. canMove_ shuts
 * out lane changes during a dizzy spell, isPositioning_ marks a lane change under way, and
 * hasEnded_ closes lane changes and the finish for good.
 */
#include "game/pony/running/running_pony.h"

#include <array>
#include <cmath>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "game/pony/pony_sheets.h"
#include "game/pony/running/running_assets.h"
#include "game/services/collision.h"
#include "game/services/globals.h"

namespace game::running {

using engine::Prop;

namespace {

constexpr std::array<const char*, 9> kTrailColours = {"ff6e52", "ffe24f", "c9ff5c", "4bff74", "5cb9ff",
                                                      "6666ff", "d981e3", "f96495", "f78640"};
// Repeated numbers hold a drawing longer: 18 fills three of the 13 places, 16 only one.
const std::vector<int> kHopFrames = {16, 17, 17, 18, 18, 18, 19, 19, 19, 20, 20, 21, 22};

void play(const char* sound) {
  if (auto& s = globals().sound_controls) s->play_effect_single(sound);
}

}  // namespace

// Must run before the sprite is built, which takes its sequences from the descriptor.
void RunningPony::injectSpriteData(const KitSheet& sheet) {
  if (!sheet.descriptor) return;
  sheet.descriptor->injectSpriteData({
      {.name = "florest-stand", .frames = {29}, .time = 0, .loopCount = 1},
      {.name = "florest-run-1", .frames = {23, 24, 25, 26, 27, 28, 23, 24, 25, 26, 27, 28}, .time = 4000},
      {.name = "florest-jump", .frames = kHopFrames, .time = 800},
      {.name = "florest-animated-jump", .frames = kHopFrames, .time = 600},
      {.name = "florest-stars", .frames = {30}, .time = 1200},
  });
}

std::shared_ptr<RunningPony> RunningPony::construct(const KitSheet& sheet, engine::OwnerToken owner) {
  auto pony = std::make_shared<RunningPony>();
  pony->name = "running pony";
  pony->sheet_ = &sheet;
  pony->owner_ = owner;
  injectSpriteData(sheet);
  if (sheet.sheet && sheet.descriptor && sheet.descriptor->getSequenceData()) {
    pony->sprite_ = engine::Sprite::construct(pony.get(), sheet.sheet, *sheet.descriptor->getSequenceData());
  } else {
    // No sheet (its loader has said why): the race still runs, with nothing drawn.
    std::vector<engine::SpriteSequence> none;
    // The same names as in the real sheet, so that later setSequence calls still find their
    // sequence.
    for (const char* n : {"florest-stand", "florest-run-1", "florest-jump", "florest-animated-jump", "florest-stars"})
      none.push_back({.name = n, .frames = {29}});
    pony->sprite_ = engine::Sprite::construct(pony.get(), nullptr, std::move(none));
  }
  pony->sprite_->name = "pony sprite";
  pony->sprite_->anchorX = pony->sprite_->anchorY = 0.5;
  pony->sprite_->xScale = pony->sprite_->yScale = kScale;
  RunningPony* self = pony.get();
  pony->sprite_->animation.connect(owner, [self](const engine::SpriteEvent& e) {
    // The gallop has 12 places, so places 3, 6, 9 and 12 sound "step1" to "step4".
    if (self->mode_ == Mode::Run && e.phase == engine::SpritePhase::Next && e.frame % 3 == 0) {
      play(("step" + std::to_string(e.frame / 3)).c_str());
    } else if (self->mode_ == Mode::Hop && e.phase == engine::SpritePhase::Loop) {
      self->isJumping_ = false;
      self->run();
    }
  });
  pony->run();
  return pony;
}

void RunningPony::run() {
  mode_ = Mode::Run;
  sprite_->setSequence("florest-run-1");
  sprite_->setTimeScale(speed_.timeScale());
  // A dizzy spell can end during a pause: the gallop is then set but starts only with resumePony.
  if (!paused_) sprite_->play();
}

void RunningPony::stand() {
  mode_ = Mode::Still;
  sprite_->setSequence("florest-stand");
}

void RunningPony::hopAnimation(const char* sequence, const char* sound) {
  mode_ = Mode::Hop;
  sprite_->setSequence(sequence);
  // Undoes the gallop's time scale, which would otherwise change the length of the hop.
  sprite_->setTimeScale(1);
  if (!paused_) sprite_->play();
  play(sound);
}

void RunningPony::jump() {
  if (isJumping_) return;
  isJumping_ = true;
  // The starting height is kept so that the second half lands exactly where the first began.
  const double y0 = y.get();
  hopUp_ = engine::tweens().to(
      *this, {.props = {{Prop::Y, y0 - kHopRise}},
              .time = kHopHalfMs,
              .transition = "outExpo",
              .onComplete =
                  [this, y0](engine::DisplayObject&) {
                    hopDown_ = engine::tweens().to(
                        *this, {.props = {{Prop::Y, y0}}, .time = kHopHalfMs, .transition = "inExpo", .owner = owner_});
                  },
              .owner = owner_});
  hopAnimation("florest-jump", "jump1");
}

// Unlike jump, this does not look at isJumping_, so a lane change restarts the animation in
// mid-hop. Outside a burst it costs 1 of speed but stops at 0: 3 becomes 2, and 0.4 becomes 0.
void RunningPony::animatedJump() {
  isJumping_ = true;
  hopAnimation("florest-animated-jump", "jump2");
  if (!speed_.burst) speed_.speed = std::max(0.0, speed_.speed - 1);
}

void RunningPony::cancelHopTweens() {
  for (engine::TweenId* id : {&hopUp_, &hopDown_}) {
    if (*id) engine::tweens().cancel(*id);
    *id = 0;
  }
}

void RunningPony::positionY(double to) {
  if (!canMove_ || hasEnded_) return;
  isPositioning_ = true;
  animatedJump();
  // A hop over an obstacle still in the air would hold the pony in the lane it left.
  cancelHopTweens();
  // A larger y is lower on the screen, so "inBack" serves moves down and "outBack" moves up.
  engine::tweens().to(*this, {.props = {{Prop::Y, to}},
                              .time = kLaneMs,
                              .transition = to > y.get() ? "inBack" : "outBack",
                              .onComplete = [this](engine::DisplayObject&) { isPositioning_ = false; },
                              .owner = owner_});
}

void RunningPony::checkHitCollision(const RoadElement& element) {
  if (!element.object || !Collision::hasCollided(element.object.get(), this)) return;
  // For stars and obstacles overlap alone is not enough: the heights must also lie within
  // kSameLane. The finish line counts from whichever lane the pony is in.
  const bool sameLane = std::abs(element.object->y.get() - y.get()) < kSameLane;
  switch (element.kind) {
    case ElementKind::Obstacle:
      // A pony in a hop passes, whether it jumped or is changing lanes, since both set isJumping_.
      if (!canMove_ || isJumping_ || !sameLane) return;
      if (speed_.burst) {
        jump();
      } else {
        animateDisy();
        play("hit");
      }
      return;
    case ElementKind::Star:
      // A caught star is hidden, not removed, so this test keeps it from counting twice.
      if (!element.object->isVisible.get() || !sameLane) return;
      element.object->isVisible = false;
      startTurbo();
      play("star");
      play("timer");
      return;
    case ElementKind::Finish:
      if (hasEnded_) return;
      // Comes before hasEnded_ is set, because positionY refuses to move once it is.
      if (endY_ && y.get() != *endY_) positionY(*endY_);
      hasEnded_ = true;
      speed_.ended = true;
      play("finish");
      // A tween without properties serves as a plain wait.
      engine::tweens().to(*this, {.time = kFinishMs,
                                  .onComplete =
                                      [this](engine::DisplayObject&) {
                                        stand();
                                        onFinished.emit();
                                      },
                                  .owner = owner_});
      return;
  }
}

void RunningPony::startTurbo() {
  speed_.maxSpeed = RunnerSpeed::kBurstSpeed;
  // Without this the earlier burst's end would cut the new one short; a second star starts the
  // full time again.
  if (turbo_) engine::tweens().cancel(turbo_);
  speed_.burst = true;
  speed_.speed = std::min(speed_.speed + RunnerSpeed::kBurstGain, RunnerSpeed::kBurstSpeed);
  turbo_ = engine::tweens().to(*this, {.time = kBurstMs,
                                       .tag = kTurboTag,
                                       .onComplete =
                                           [this](engine::DisplayObject&) {
                                             speed_.maxSpeed = RunnerSpeed::kTopSpeed;
                                             speed_.burst = false;
                                             turbo_ = 0;
                                           },
                                       .owner = owner_});
}

void RunningPony::animateDisy() {
  // Blocks lane changes and further hits until the wait below ends.
  canMove_ = false;
  // Still mode keeps a loop of this sequence from being taken for the end of a hop.
  mode_ = Mode::Still;
  sprite_->setSequence("florest-stars");
  sprite_->setTimeScale(1);
  if (!paused_) sprite_->play();
  speed_.speed = 0;
  engine::tweens().to(*this, {.time = kDizzyMs,
                              .onComplete =
                                  [this](engine::DisplayObject&) {
                                    canMove_ = true;
                                    run();
                                  },
                              .owner = owner_});
  onHit.emit();
}

void RunningPony::updateSpeed() {
  speed_.update();
  // Hops and dizzy spells keep their own time scale; run() sets the gallop's when it takes over
  // again.
  if (isPositioning_ || mode_ != Mode::Run) return;
  const int wanted = speed_.timeScale();
  if (wanted != int(sprite_->timeScale())) sprite_->setTimeScale(wanted);
}

void RunningPony::emitSmallStars() {
  const int every = speed_.trailEvery();
  // With every = 3, stars come at counts 0, 3 and 6. Zero or less means none and is tested first,
  // so the remainder never divides by zero.
  const bool due = every > 0 && starIndex_ % every == 0;
  ++starIndex_;
  if (!due || !parent()) return;
  const KitSheet& fx = ponyEffectsSheet();
  auto& r = engine::rng();
  auto star = fx.image(parent(), "particle-star-small");
  star->name = "trail star";
  star->anchorX = star->anchorY = 0.5;
  if (auto c = engine::colorFromHex(kTrailColours[size_t(r.randint(0, int(kTrailColours.size()) - 1))]))
    star->fill = *c;
  star->xScale = star->yScale = r.randint(15, 30) * 0.01;
  star->x = x.get();
  // A fraction of 0 puts the star kTrailSpread above the pony's y, 0.5 level with it.
  star->y = y.get() - kTrailSpread + 2 * kTrailSpread * r.fraction();
  engine::tweens().to(star, {.props = {{Prop::X, x.get() - kTrailDrift},
                                       {Prop::Rotation, double(r.randint(-90, 90))},
                                       {Prop::Alpha, 0}},
                             .time = kTrailMs,
                             .transition = "outSine",
                             .tag = kTag,
                             .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); },
                             .owner = owner_});
  // The new star was added on top, so the pony is lifted above it again.
  parent()->toFront(this);
  ++trailStars_;
}

void RunningPony::pausePony() {
  paused_ = true;
  sprite_->pause();
}

void RunningPony::resumePony() {
  paused_ = false;
  sprite_->play();
}

// With the flag set, no later gallop or hop starts the sprite.
void RunningPony::clean() { paused_ = true; }

}  // namespace game::running
