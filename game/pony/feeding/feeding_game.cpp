/*
 * Runs one timed round: construct builds the scene and starts the clock, presses are judged
 * against the first plate, and a tick re-armed each second ends the round. Time is the difference
 * between the app clock and startMs_, not a count of ticks, so pausing works by moving startMs_.
 * Tweens, the tick and the button connection belong to the owner in Run; clean retires it and
 * drops run_, whose absence then marks the game as finished. The finale reports the stars through
 * onGameEnd.
 */
#include "game/pony/feeding/feeding_game.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/sequence.h"
#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "game/kit/screen_area.h"
#include "game/pony/feeding/feeding_assets.h"
#include "game/pony/fireworks.h"
#include "game/pony/pony_sheets.h"
#include "game/services/globals.h"

namespace game::feeding {

using engine::Prop;

// The bounds are strict: 30 foods give one star and 31 two, 45 still two and 46 three.
int Feeding::starsFor(int eaten) { return eaten > 45 ? 3 : eaten > 30 ? 2 : 1; }

bool Feeding::heartsAfter(int before) { return before == 20 || before == 30 || before == 45; }

double Feeding::nowMs() { return engine::App::current().clock().now(); }

std::shared_ptr<PonyGame> Feeding::constructForShell() {
  const engine::Rect area = actualContent();
  return construct(area.width(), area.height());
}

std::shared_ptr<Feeding> Feeding::construct(double w, double h) {
  auto& g = globals();
  auto game = std::make_shared<Feeding>();
  game->name = "feeding game";
  game->w_ = w, game->h_ = h;
  if (g.sound_controls) g.sound_controls->prepare_effect(feedingEffects());
  // Read after the effects are prepared, so the time that call takes is not counted as play.
  game->startMs_ = nowMs();
  game->run_ = std::make_unique<Run>();
  Run& run = *game->run_;
  run.sheet = loadGameSheet(kSheet);
  const engine::OwnerToken owner = run.life.token();

  auto& table = game->table_ = Table::construct(run.sheet, run.order, owner);
  game->insert(table);
  const double tw = table->tableWidth(), th = table->tableHeight();
  table->x = w / 2, table->y = h + 0.3 * th;

  auto& unicorn = game->unicorn_ = FeedingUnicorn::construct(run.sheet, owner);
  game->insert(unicorn);
  unicorn->xScale = unicorn->yScale = kScale;
  unicorn->x = table->x.get() - tw / 2 + 90, unicorn->y = table->y.get() - 270;
  // Each later toBack goes beneath the earlier one: the chef ends up behind the unicorn, and both
  // behind the table.
  game->toBack(unicorn.get());

  auto& chef = game->chef_ = Chef::construct(run.sheet, owner);
  game->insert(chef);
  chef->xScale = chef->yScale = kScale;
  chef->x = table->x.get() + tw / 2 - 160, chef->y = table->y.get() - 280;
  game->toBack(chef.get());

  // The lamp over the kitchen, behind everything of the game.
  auto lamp = centredImage(run.sheet, nullptr, "topLight");
  lamp->name = "top light";
  game->insert(0, lamp);
  lamp->x = w / 2, lamp->y = -50;
  lamp->xScale = lamp->yScale = kScale;

  auto& bar = game->bar_ = FeedingBar::construct(run.sheet, owner);
  game->insert(bar);
  bar->xScale = bar->yScale = kScale;
  bar->x = 0.25 * w, bar->y = 30;
  bar->setIcon("progress-chef");
  // Needs the icon in place, since setPC moves it along with the fill to the empty end.
  bar->setPC(0);
  for (double f : {30 / kFullBar, 20 / kFullBar, 1.0}) bar->setAdditionalMarker("progress-star", f);

  auto& clock = game->clock_ = FeedingClock::construct(run.sheet);
  game->insert(clock);
  clock->x = w - clock->width() / 2 - 30, clock->y = clock->height() / 2;

  auto& buttons = game->buttons_ = FoodButtons::construct(run.sheet, owner);
  game->insert(buttons);
  buttons->x = (w - buttons->width()) / 2, buttons->y = h - buttons->height() - 30;
  // A plain pointer, because the game owns the buttons and a shared one in their signal would keep
  // the game alive. The connection ends with the owner.
  Feeding* self = game.get();
  buttons->onButtonSelection.connect(owner, [self](const std::string& value, engine::Image& target) {
    self->pressed(value, target);
  });

  // The row is filled before showHint, which asks the table for the current food.
  table->addFood();
  game->tick();
  game->showHint();
  return game;
}

Feeding::~Feeding() = default;

// One digit for each food, so an order of 3, 1, 4 reads "314".
std::string Feeding::foodOrder() const {
  if (!run_) return {};
  std::string s;
  for (int f : run_->order->order()) s += char('0' + f);
  return s;
}

void Feeding::pressed(const std::string& value, engine::Image& target) {
  if (!run_ || finaleStarted_) return;
  if (auto& s = globals().sound_controls) s->play_effect_single("button");
  // Button names are food names with a "b" in front: food "f3" is answered by "bf3".
  if (value == "b" + table_->getCurrentFoodName()) {
    table_->eatFirst();
    unicorn_->eat();
    // eat brings the smile only after 300 ms; this shows it at the press itself.
    unicorn_->eyesSmile();
    chef_->cheer();
    // Has to stay above the increment, as heartsAfter expects the count without this food.
    if (heartsAfter(eaten_)) unicorn_->love();
    ++eaten_;
    // Nine foods give 0.2. The cap keeps the fill inside the trough once more than 45 are eaten.
    bar_->setPC(std::min(1.0, eaten_ / kFullBar));
  } else {
    playSingle("no");
    unicorn_->no();
    buttons_->no(target);
  }
}

// A single wait that ticked renews, so simply not calling this again stops the clock. The tag lets
// pause hold it apart from the other tweens.
void Feeding::tick() {
  engine::tweens().to(*this, {.time = kTickMs,
                              .tag = kTimerTag,
                              .onComplete = [this](engine::DisplayObject&) { ticked(); },
                              .owner = run_->life.token()});
}

void Feeding::ticked() {
  // Rounds to the nearest second, so a tick a little early or late still counts as its own: 14.98
  // s becomes 15 and the clock shows 0.75. At 60 it shows 0 and play goes on; the finale needs 61,
  // that is at least 60.5 s.
  const double elapsed = std::floor((nowMs() - startMs_) / 1000 + 0.5);
  if (elapsed > kPlaySeconds) {
    launchFireworks();
    return;
  }
  clock_->setTimeProgress(1 - elapsed / kPlaySeconds);
  tick();
}

void Feeding::launchFireworks() {
  finaleStarted_ = true;
  // From now on presses make no sound and no move.
  buttons_->onButtonSelection.clear();
  // The stars are worked out when the fireworks end, from eaten_ as it then stands. The returned
  // wait is kept so that clean can stop it.
  run_->finaleEnd = Fireworks::launch(
      *this, w_, h_, [this] { onGameEnd.emit(starsFor(eaten_)); }, run_->life.token());
  if (auto& s = globals().sound_controls) s->play_effect("aplause");
}

// Six steps of 500 ms: fade in, four moves along the diagonal that add up to zero, fade out. The
// button's double pulse starts with the first move and its 2000 ms end with the last one.
void Feeding::showHint() {
  const std::string food = table_->getCurrentFoodName();
  const engine::Point at = buttons_->getCoordinatesOf(food);
  pointer_ = engine::Image::construct(this, kPointer, 95, 46);
  pointer_->name = "hint pointer";
  pointer_->anchorX = 0.85, pointer_->anchorY = 0.5;
  pointer_->x = at.x, pointer_->y = at.y;
  pointer_->setAlpha(0);
  auto move = [](double d) { return engine::SequenceStep{.by = {{Prop::X, d}, {Prop::Y, d}}, .time = 500}; };
  engine::SequenceStep first = move(10);
  FoodButtons* buttons = buttons_.get();
  // food is captured by value because the step starts after this function has returned.
  first.onStart = [buttons, food](engine::DisplayObject&) { buttons->pop(food); };
  engine::playSequence(pointer_, {.steps = {{.to = {{Prop::Alpha, 1}}, .time = 500},
                                            first,
                                            move(-10),
                                            move(10),
                                            move(-10),
                                            {.to = {{Prop::Alpha, 0}}, .time = 500}},
                                  .owner = run_->life.token()});
}

// Holds the tick only; tweens without its tag are not touched here. A second call is ignored, or
// it would overwrite pausedAtMs_ and lose part of the pause.
void Feeding::pause() {
  if (paused_) return;
  paused_ = true;
  pausedAtMs_ = nowMs();
  engine::tweens().pauseTag(kTimerTag);
}

void Feeding::resume() {
  if (!paused_) return;
  paused_ = false;
  // Shifts the start by the length of the pause. Started at 0 and paused from 10000 to 14000, the
  // game resumes with a start of 4000 and still 10 s elapsed.
  startMs_ += nowMs() - pausedAtMs_;
  engine::tweens().resumeTag(kTimerTag);
}

// May be called again: without run_ it does nothing. The finale's wait goes first, while run_
// still holds it. The owner is retired before run_ is reset, since pending callbacks such as
// ticked use run_ without checking it. The sheet is dropped last, after the game's own copy has
// gone.
void Feeding::clean() {
  if (!run_) return;
  if (run_->finaleEnd) run_->finaleEnd->clean();
  // Every tween, wait and connection the game made: the clock, the finale's bursts, the
  // hint, the characters' steps.
  run_->life.retireOwnership();
  run_.reset();
  dropGameSheet(kSheet);
}

void feedingBackdrop(engine::Group& view) {
  const engine::Rect area = actualContent();
  const double w = area.width(), h = area.height();
  auto g = engine::Group::construct(&view);
  g->name = "kitchen";
  auto img = engine::Image::construct(g.get(), kBackground, 2048, 768);
  img->name = "kitchen picture";
  img->anchorX = img->anchorY = 0.5;
  g->x = w / 2, g->y = h / 2;
  // Scales by height alone: at h = 384 the picture is halved to 1024 wide. It stays centred and
  // spans the width of screens up to 8:3.
  g->xScale = g->yScale = h / 768;
}

}  // namespace game::feeding
