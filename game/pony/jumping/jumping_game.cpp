/*
 * Runs a round as a chain of callbacks. A press moves backdrop, pony and stage together; the
 * pony's signal at the top of the hop leads to landed, which asks the stage for a stone and goes
 * on to nothing, fall or finish. A fall hands over to rescue, which either ends the game or gives
 * the input back. The tweens and sequences started here run under life_, and round_ is null once
 * clean has run.
 */
#include "game/pony/jumping/jumping_game.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/sequence.h"
#include "engine/anim/tweens.h"
#include "game/kit/screen_area.h"
#include "game/pony/fireworks.h"
#include "game/pony/iphone.h"
#include "game/pony/jumping/jumping_assets.h"
#include "game/pony/pony_sheets.h"
#include "game/services/globals.h"

namespace game::jumping {

using engine::Prop;

std::shared_ptr<PonyGame> Jumping::constructForShell() {
  const engine::Rect area = actualContent();
  return construct(area.width(), area.height());
}

std::shared_ptr<Jumping> Jumping::construct(double w, double h, const std::vector<int>& track) {
  auto& g = globals();
  auto game = std::make_shared<Jumping>();
  game->name = "jumping game";
  game->w_ = w, game->h_ = h;
  // Made before the parts, since the pony keeps a pointer to the sheet inside it.
  game->round_ = std::make_unique<Round>();
  const KitSheet& sheet = game->round_->sheet = loadGameSheet(kSheet);
  if (g.sound_controls) g.sound_controls->prepare_effect(jumpingEffects());
  const engine::OwnerToken owner = game->life_.token();

  game->backdrop_ = JumpingBackdrop::construct(w, h, {.length = kLength, .jumpTime = kJumpTime}, owner);
  game->insert(game->backdrop_);
  game->bar_ = JumpingBar::construct(sheet);
  game->insert(game->bar_);
  game->bar_->xScale = game->bar_->yScale = kBarScale;
  game->bar_->x = 0.25 * w, game->bar_->y = 30;
  game->bar_->setPC(0);

  game->pony_ = JumpingPony::construct(sheet, kJumpTime, owner);
  const double ponyW = game->pony_->width(), ponyH = game->pony_->height();
  game->pony_->x = (w - ponyW) * 0.5 - 7, game->pony_->y = 0.75 * h - ponyH + 5;
  // A first hop into a gap needs a place to come back to, so the starting place counts as the last
  // one stood on.
  game->pony_->lastX = game->pony_->x.get(), game->pony_->lastY = game->pony_->y.get();
  game->stage_ = JumpingStage::construct(sheet, kJumpTime, owner,
                                         track.empty() ? JumpingStage::drawPattern() : track);
  game->stage_->x = (w - ponyW) * 0.5, game->stage_->y = 0.75 * h;
  game->insert(game->stage_);
  game->insert(game->pony_);
  // A plain pointer, because a shared one held by the game's own children would keep the game
  // alive in a cycle.
  Jumping* self = game.get();
  game->pony_->onLanded.connect(owner, [self] { self->landed(); });

  game->lives_ = JumpingLives::construct(sheet);
  game->insert(game->lives_);
  game->lives_->x = w - game->lives_->width() - 10 - (onIPhone() ? 40 : 0);
  game->lives_->y = game->lives_->height() * 0.5 + 20;

  game->buttons_ = HopButtons::construct(sheet, w, h, [self](int hops) { return self->press(hops); }, owner);
  game->insert(game->buttons_);
  return game;
}

Jumping::~Jumping() = default;

// False leaves the touch untaken: the game is cleaned or a fall is under way. A touch in mid-hop
// or after the finish is taken but does nothing.
bool Jumping::press(int hops) {
  if (!round_ || !round_->inputEnabled) return false;
  if (round_->finished || !pony_->canJump()) return true;
  // The canJump test must come before these moves: hop refuses quietly in the air, while the stage
  // would still advance its field and part from the pony.
  if (hops == 1) {
    backdrop_->moveFor(kShortScroll);
    pony_->jumpShort();
    stage_->oneStep();
  } else {
    backdrop_->moveFor(kLongScroll);
    pony_->jumpLong();
    stage_->twoStep();
  }
  return true;
}

void Jumping::landed() {
  if (!round_) return;
  const Stone* stone = stage_->checkField();
  // The whole stage, stones and unicorn, less the half screen the pony stands in.
  const double span = std::max(stage_->width() - 0.5 * w_, 1.0);
  // With a screen 1000 wide and a stage of 8500, span is 8000; a stage x of -3500 gives 4000 /
  // 8000, or half. The floor of 1 on span keeps a short track from dividing by zero or less.
  lastProgress_ = std::min(1.0, std::abs(stage_->x.get() - 0.5 * w_) / span);
  bar_->setPC(lastProgress_);
  if (!stone) {
    fall();
    return;
  }
  // Reached only on a stone, so a rescue never aims at a gap's place.
  pony_->lastX = pony_->x.get(), pony_->lastY = pony_->y.get();
  if (stone->finish) finish();
}

void Jumping::fall() {
  round_->inputEnabled = false;
  if (auto& s = globals().sound_controls) s->play_effect_single("fall");
  lives_->decrease();
  // Moves the group while the sprite finishes its own descent inside it, so the two tweens work on
  // different objects.
  engine::tweens().to(pony_, {.props = {{Prop::Y, pony_->y.get() + kDropBy}},
                              .time = kDropMs,
                              .tag = kTag,
                              .onComplete = [this](engine::DisplayObject&) { rescue(); },
                              .owner = life_.token()});
}

void Jumping::rescue() {
  if (lives_->getLivesCount() == 0) {
    pony_->isVisible = false;
    onGameEnd.emit(0);
    return;
  }
  pony_->addBaloons();
  const double x = pony_->lastX, y = pony_->lastY;
  // The stage goes back one field once the lift is done, which is enough because patternOf makes
  // gaps one field wide: with stones on 1 and 2 and a gap on 3, a double hop from 1 falls at 3 and
  // is set down on 2.
  engine::playSequence(
      pony_, {.steps = {{.to = {{Prop::Y, y}}, .time = kLiftMs,
                         .onComplete = [this](engine::DisplayObject&) { stage_->backOneStep(); }},
                        {.to = {{Prop::X, x}, {Prop::Y, y - kSettleUp}}, .time = kSettleMs},
                        {.to = {{Prop::X, x}, {Prop::Y, y}}, .time = kSettleDownMs}},
              .onComplete =
                  [this](engine::DisplayObject&) {
                    pony_->releaseBaloons();
                    if (round_) round_->inputEnabled = true;
                  },
              .tag = kTag,
              .owner = life_.token()});
}

void Jumping::finish() {
  round_->finished = true;
  const engine::OwnerToken owner = life_.token();
  // The steps have no targets and serve as waits. Fireworks start 1000 ms after the dance does,
  // while its 2400 ms still run, and the lives are counted only when the fireworks call back.
  engine::playSequence(shared_from_this(), {.steps = {{.time = kDanceDelayMs,
                                           .onComplete =
                                               [this](engine::DisplayObject&) {
                                                 pony_->happy();
                                                 stage_->happy();
                                               }},
                                          {.time = kApplauseDelayMs}},
                                .onComplete =
                                    [this, owner](engine::DisplayObject&) {
                                      if (auto& s = globals().sound_controls) s->play_effect("aplause");
                                      round_->finaleEnd = Fireworks::launch(
                                          *this, w_, h_, [this] { onGameEnd.emit(lives_->getLivesCount()); }, owner);
                                    },
                                .tag = kTag,
                                .owner = owner});
}

void Jumping::clean() {
  // A second call ends here, so the sheet is dropped once for its one load.
  if (!round_) return;
  if (round_->finaleEnd) round_->finaleEnd->clean();
  // Every tween, timer and connection the game made, the finale's bursts among them.
  life_.retireOwnership();
  // Goes after the owner's end: the scheduled callbacks use round_ unchecked in places, and the
  // pony's sheet pointer leads into it.
  round_.reset();
  dropGameSheet(kSheet);
}

}  // namespace game::jumping
