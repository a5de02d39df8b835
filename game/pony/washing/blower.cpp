/*
 * Runs the blower's air as a loop that restarts itself: flicker plays two short steps on the
 * stream image, throws puffs as it goes, and calls itself again on completion until stopAnimate
 * cancels it. The puffs are separate objects in the group that game() returns, and each removes
 * itself when its flight ends.
 */
#include "game/pony/washing/blower.h"

#include <string>

#include "engine/anim/sequence.h"
#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "engine/display/shapes.h"
#include "game/pony/pony_sheets.h"

namespace game::washing {

using engine::Prop;

namespace {
int rnd(int a, int b) { return engine::rng().randint(a, b); }
}  // namespace

std::shared_ptr<Blower> Blower::construct(const KitSheet& sheet, double globalScale, engine::OwnerToken owner) {
  auto t = std::make_shared<Blower>();
  t->name = "blower";
  t->setUp(sheet, {.loop = "wind", .throttleMs = 500}, globalScale, owner);
  t->image_ = t->addImage("blow");
  t->stream_ = sheet.image(t.get(), "blow-eff");
  t->stream_->name = "air stream";
  t->stream_->x = kStreamX, t->stream_->y = kStreamY;
  t->stream_->setAlpha(0);
  // Anchored at the middle of its left edge, the sensor spans 60 to 210 to the right and 25 above
  // and below.
  auto sensor = engine::RectShape::construct(t.get(), 60, 0, 150, 50);
  sensor->anchorX = 0, sensor->anchorY = 0.5;
  sensor->isVisible = false;
  sensor->name = "sensor";
  t->sensor_ = sensor;
  return t;
}

void Blower::animate() { flicker(); }

// Each round draws a new width and opacity: the first step goes to an alpha of 0.1 to 0.3, the
// second to 0.2 more at full width.
void Blower::flicker() {
  stream_->isVisible = true;
  const double s = rnd(70, 90) / 100.0, a = rnd(10, 30) / 100.0;
  engine::playSequence(stream_, {.steps = {{.to = {{Prop::XScale, s}, {Prop::Alpha, a}}, .time = kStepMs,
                                            .onStart = [this](engine::DisplayObject&) { puffs(); }},
                                           {.to = {{Prop::XScale, 1}, {Prop::Alpha, a + 0.2}}, .time = kStepMs,
                                            .onStart = [this](engine::DisplayObject&) { puffs(); }}},
                                 .onComplete =
                                     [this](engine::DisplayObject&) {
                                       puffs();
                                       flicker();
                                     },
                                 .owner = owner_});
}

// Puffs already in the air have tweens of their own, so they fly on and fade out.
void Blower::stopAnimate() {
  engine::tweens().cancel(*stream_);
  stream_->setAlpha(0);
}

void Blower::puffs() {
  puff(0);
  puff(75);
}

void Blower::puff(double delayMs) {
  engine::Group* into = game();
  if (!into) return;
  auto p = centredImage(*sheet_, into, "blow-p" + std::to_string(rnd(1, 3)));
  // The puff isn't a child of the blower, so the tool's position is added here and later moves of
  // the tool don't drag it along.
  p->name = "air puff";
  p->x = x + kStreamX;
  p->y = y + kStreamY + 5 + rnd(1, 20);
  double turn = rnd(23, 38), drift = rnd(3, 20);
  if (rnd(1, 10) <= 4) turn = -turn;
  if (rnd(1, 10) <= 4) drift = -drift;
  // Hidden until its tween starts; otherwise the one delayed by 75 ms would hang still in the air
  // first.
  p->isVisible = false;
  engine::tweens().to(p, {.props = {{Prop::X, p->x + rnd(250, 350)}, {Prop::Y, p->y + drift}, {Prop::Rotation, turn},
                                    {Prop::Alpha, 0}},
                          .time = 1000,
                          .delay = delayMs,
                          .onStart = [](engine::DisplayObject& o) { o.isVisible = true; },
                          .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); },
                          .owner = owner_});
}

}  // namespace game::washing
