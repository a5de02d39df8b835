/*
 * Builds the road, pony, bar and lane buttons and drives them from a frame listener that turns
 * frame time into race steps. The pony's finish signal fixes the race time, and after a wait the
 * fireworks start, whose end emits the stars. round_ holds the state of one race and doubles as
 * the sign that the game is alive: after clean it is null, and the methods that test it do
 * nothing. The waits and signals run under life_'s token, which clean retires.
 */
#include "game/pony/running/running_game.h"

#include "engine/anim/sequence.h"
#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "game/kit/screen_area.h"
#include "game/pony/fireworks.h"
#include "game/pony/pony_sheets.h"
#include "game/pony/running/running_assets.h"
#include "game/services/globals.h"

namespace game::running {

namespace {
double clockNow() { return engine::App::current().clock().now(); }
}  // namespace

std::shared_ptr<PonyGame> Running::constructForShell() {
  const engine::Rect area = actualContent();
  return construct(area.width(), area.height(), globals().aspectRatio);
}

std::shared_ptr<Running> Running::construct(double w, double h, double aspectRatio) {
  auto& g = globals();
  auto game = std::make_shared<Running>();
  game->name = "running game";
  game->w_ = w, game->h_ = h;
  game->round_ = std::make_unique<Round>();
  // The reference points into round_, and the bar and pony keep its address, so the sheet must
  // stay there while they use it.
  const KitSheet& sheet = game->round_->sheet = loadGameSheet(kSheet);
  if (g.sound_controls) g.sound_controls->prepare_effect(runningEffects());
  const engine::OwnerToken owner = game->life_.token();

  game->road_ = RunningRoad::construct(sheet, w, h, aspectRatio, owner);
  game->insert(game->road_);
  game->pony_ = RunningPony::construct(sheet, owner);
  game->road_->addPlayer(game->pony_);
  Running* self = game.get();
  game->pony_->onFinished.connect(owner, [self] { self->finished(); });

  game->bar_ = RunningBar::construct(sheet, owner);
  game->insert(game->bar_);
  game->bar_->xScale = game->bar_->yScale = kBarScale;
  game->bar_->x = (w - game->bar_->width()) * 0.45, game->bar_->y = 30;
  game->bar_->setIcon("progress-unicorn");
  game->bar_->setPC(0);

  game->buttons_ = jumping::HopButtons::construct(
      sheet, w, h, [self](int button) { return self->press(button); }, owner,
      {.leftFrame = "btn-down", .rightFrame = "btn-up", .leftName = "lane down button", .rightName = "lane up button"});
  game->insert(game->buttons_);

  game->round_->start = clockNow();
  game->startTicking();
  return game;
}

Running::~Running() = default;

void Running::startTicking() {
  round_->ticker = engine::frameListeners().add(
      [this](const engine::FrameTick& tick) {
        if (!round_) return;
        // round_ is tested again before each step, in case the last one has led to clean.
        for (int n = round_->clock.take(tick.frameTime); n > 0 && round_; --n) step();
      },
      life_.token());
}

void Running::stopTicking() {
  if (round_ && round_->ticker) engine::frameListeners().remove(round_->ticker);
  if (round_) round_->ticker = 0;
}

// The bar shows where the pony stood before this step's move; the speed is updated first so that
// the road moves at the new one.
void Running::step() {
  ++round_->steps;
  bar_->setPC(pony_->getX() / road_->getLength());
  pony_->updateSpeed();
  road_->moveTo(pony_->getSpeed());
  pony_->emitSmallStars();
}

bool Running::press(int button) {
  if (!pony_->canJump()) return true;
  if (button == 1)
    road_->movePlayerDown();
  else
    road_->movePlayerUp();
  return true;
}

void Running::pause() {
  if (!round_ || round_->paused) return;
  round_->paused = true;
  engine::tweens().pauseTag(kTag);
  round_->pausedAt = clockNow();
  stopTicking();
  pony_->pausePony();
}

void Running::resume() {
  if (!round_ || !round_->paused) return;
  round_->paused = false;
  // Moves the start by the length of the pause: started at 1000, paused at 5000 and resumed at
  // 8000, it becomes 4000, and the race time goes on from 4000 ms.
  round_->start += clockNow() - round_->pausedAt;
  engine::tweens().resumeTag(kTag);
  // Drops the part of a step carried from before the pause.
  round_->clock = {};
  startTicking();
  pony_->resumePony();
}

void Running::finished() {
  // raceMs is -1 until the finish, so a second finish signal is ignored.
  if (!round_ || round_->raceMs >= 0) return;
  round_->raceMs = clockNow() - round_->start;
  const engine::OwnerToken owner = life_.token();
  engine::playSequence(shared_from_this(),
                       {.steps = {{.time = kLeadInMs}},
                        .onComplete =
                            [this, owner](engine::DisplayObject&) {
                              if (!round_) return;
                              if (auto& s = globals().sound_controls) s->play_effect("aplause");
                              const int stars = starsForRace(round_->raceMs);
                              round_->finaleEnd =
                                  Fireworks::launch(*this, w_, h_, [this, stars] { onGameEnd.emit(stars); }, owner);
                            },
                        .owner = owner});
}

void Running::clean() {
  if (!round_) return;
  // Ticker, pony, road and finale are stopped while round_ still exists; retiring the token then
  // cuts the remaining waits, and the sheet goes last.
  stopTicking();
  pony_->clean();
  road_->clean();
  if (round_->finaleEnd) round_->finaleEnd->clean();
  life_.retireOwnership();
  round_.reset();
  dropGameSheet(kSheet);
}

}  // namespace game::running
