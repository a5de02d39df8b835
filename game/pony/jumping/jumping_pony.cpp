/*
 * Plays a hop as two chained tweens on the sprite, up and then down, with canJump_ false from the
 * start of the first to the end of the second. onLanded is emitted between them, so its listeners
 * run before the descent is scheduled. Balloons are a separate child of the group, put on for a
 * rescue and sent off on their own flight afterwards.
 */
#include "game/pony/jumping/jumping_pony.h"

#include "engine/anim/tweens.h"
#include "game/pony/jumping/jumping_assets.h"
#include "game/pony/jumping/jumping_dance.h"
#include "game/services/globals.h"

namespace game::jumping {

using engine::Prop;

void JumpingPony::injectSpriteData(const KitSheet& sheet, double jumpTime) {
  if (!sheet.descriptor) return;
  // For a jumpTime of 650 the seven frames share 450 ms.
  const double t = jumpTime - 200;
  sheet.descriptor->injectSpriteData({{.name = "jump", .frames = {17, 18, 18, 18, 18, 18, 17}, .time = t, .loopCount = 1},
                                      {.name = "single-jump", .frames = {17, 18, 18, 18, 17, 17, 17}, .time = t,
                                       .loopCount = 1}});
}

std::shared_ptr<JumpingPony> JumpingPony::construct(const KitSheet& sheet, double jumpTime, engine::OwnerToken owner) {
  auto pony = std::make_shared<JumpingPony>();
  pony->name = "jumping pony";
  // A borrowed pointer, read again at each rescue, so the sheet must outlive the pony's use of it.
  pony->sheet_ = &sheet;
  pony->jumpTime_ = jumpTime;
  pony->owner_ = owner;
  // Has to come before the sequence data is read below, so that the sprite is built with the two
  // hop sequences.
  injectSpriteData(sheet, jumpTime);
  if (sheet.sheet && sheet.descriptor && sheet.descriptor->getSequenceData()) {
    pony->sprite_ = engine::Sprite::construct(pony.get(), sheet.sheet, *sheet.descriptor->getSequenceData());
  } else {
    // No sheet: a sprite of nothing, so the game still plays (its loader has said why).
    pony->sprite_ = engine::Sprite::construct(pony.get(), nullptr, {{.name = "jump", .frames = {kStanding}},
                                                                    {.name = "single-jump", .frames = {kStanding}}});
  }
  pony->sprite_->name = "pony sprite";
  pony->sprite_->anchorX = pony->sprite_->anchorY = 0.5;
  pony->sprite_->xScale = pony->sprite_->yScale = kScale;
  return pony;
}

void JumpingPony::hop(const char* sequence, const char* sound, double rise, double share) {
  if (!canJump_) return;
  canJump_ = false;
  sprite_->setSequence(sequence);
  sprite_->play();
  if (auto& s = globals().sound_controls) s->play_effect_single(sound);
  // The time for each way. A long hop takes 325 ms up and 325 down, the full jumpTime; a short one
  // takes 162.5 each way, so the pony can hop again after 325 ms while the stage's 650 ms scroll
  // still runs.
  const double half = jumpTime_ * share;
  engine::tweens().to(sprite_, {.props = {{Prop::Y, -rise}},
                                .time = half,
                                .transition = "outExpo",
                                .tag = kTag,
                                .onComplete =
                                    [this, half](engine::DisplayObject&) {
                                      // A listener may start the group's fall here. The sprite
                                      // still comes down to 0 and sets canJump_ again, so during a
                                      // fall it is the game's own input flag that holds hops back.
                                      onLanded.emit();
                                      engine::tweens().to(sprite_, {.props = {{Prop::Y, 0}},
                                                                    .time = half,
                                                                    .transition = "outExpo",
                                                                    .tag = kTag,
                                                                    .onComplete = [this](engine::DisplayObject&) {
                                                                      canJump_ = true;
                                                                    },
                                                                    .owner = owner_});
                                    },
                                .owner = owner_});
}

void JumpingPony::happy() {
  if (auto& s = globals().sound_controls) s->play_effect_single("happy");
  // The sprite rests at 0 within the group, wherever the group stands.
  Dance::start(sprite_, 0, 0, owner_);
}

void JumpingPony::addBaloons() {
  // A set still in place is taken off first, so at most one is attached.
  if (balloons_) balloons_->removeSelf();
  balloons_ = sheet_->image(this, "baloons");
  balloons_->name = "rescue balloons";
  balloons_->anchorX = balloons_->anchorY = 0;
  balloons_->x = kBalloonsX, balloons_->y = kBalloonsY;
  balloons_->xScale = balloons_->yScale = kBalloonsScale;
  if (auto& s = globals().sound_controls) s->play_effect_single("up");
}

void JumpingPony::releaseBaloons() {
  if (!balloons_) return;
  // The move empties balloons_ at once, so a rescue during the 800 ms flight gets a new set and
  // leaves this one alone. From -50, -125 it drifts to -100, -325 as it fades, then removes
  // itself.
  std::shared_ptr<engine::Image> flying = std::move(balloons_);
  engine::tweens().to(flying, {.props = {{Prop::Y, flying->y.get() - kReleaseUp},
                                         {Prop::X, flying->x.get() - kReleaseLeft},
                                         {Prop::Alpha, 0}},
                               .time = kReleaseMs,
                               .transition = "outSine",
                               .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); },
                               .owner = owner_});
}

}  // namespace game::jumping
