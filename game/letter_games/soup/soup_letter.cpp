/*
 * Builds the letter's picture and keeps it moving with tweens that restart themselves from their
 * own completion callbacks. show() fixes the centre and hands over to wooble(), which starts three
 * loops: the group's x and y drift, while the picture inside it turns and breathes. Because the
 * drift moves the group, no() can shake the picture's x without fighting it. Each callback locks a
 * handle to the letter first, so a loop ends once the letter is gone.
 */
#include "game/letter_games/soup/soup_letter.h"

#include "engine/anim/tweens.h"
#include "engine/core/color.h"
#include "engine/core/random.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {
using engine::Prop;
const char* easeOf(bool outEase) { return outEase ? "outSine" : "inSine"; }
}  // namespace

std::shared_ptr<SoupLetter> SoupLetter::construct(const std::string& letterId, engine::OwnerToken owner) {
  auto letter = std::make_shared<SoupLetter>();
  letter->name = "soup letter " + letterId;
  letter->value = letterId;
  letter->owner_ = std::move(owner);
  letter->image = engine::Image::construct(letter.get(), letterSilhouette(letterId));
  letter->image->name = "soup letter image";
  letter->image->anchorX = letter->image->anchorY = 0.5;
  letter->image->fill = *engine::colorFromHex(kTint);
  letter->image->xScale = letter->image->yScale = kBaseScale / 2;
  letter->image->setAlpha(0);
  return letter;
}

void SoupLetter::show(double delayMs) {
  // The letter must already stand in its place here, since the drift takes its targets from this
  // centre.
  ox = x, oy = y;
  engine::tweens().to(image, {.props = {{Prop::XScale, os}, {Prop::YScale, os}, {Prop::Alpha, 1}},
                              .time = kShowMs,
                              .delay = delayMs,
                              .transition = "outBack",
                              .owner = owner_});
  // Breathing waits for the delay plus the 500 ms of growth: with a delay of 300 it starts after
  // 800 ms.
  wooble(delayMs + kShowMs);
}

void SoupLetter::wooble(double breatheAfterMs) {
  // Drawn before the loops start, as all three take their times from it: at 2000 a drift takes
  // 2000 ms, a turn 2400 and half a breath 2800, so they fall out of step.
  p_ = engine::rng().randint(2000, 3000);
  drift(true);
  turn(true);
  engine::Handle<SoupLetter> self(as<SoupLetter>());
  // A tween without properties serves as a timer that belongs to the same owner as the moves.
  engine::tweens().to(*this, {.time = breatheAfterMs,
                              .onComplete =
                                  [self](engine::DisplayObject&) {
                                    if (auto l = self.lock()) l->breathe();
                                  },
                              .owner = owner_});
}

void SoupLetter::drift(bool outEase) {
  auto& r = engine::rng();
  // Offsets count from the fixed centre, not from the current place, so the letter stays near it
  // however long the loop runs.
  const double tx = ox + r.randint(-5, 5), ty = oy + r.randint(-5, 5);
  engine::Handle<SoupLetter> self(as<SoupLetter>());
  engine::tweens().to(*this, {.props = {{Prop::X, tx}, {Prop::Y, ty}},
                              .time = p_,
                              .transition = easeOf(outEase),
                              .onComplete =
                                  [self, outEase](engine::DisplayObject&) {
                                    if (auto l = self.lock()) l->drift(!outEase);
                                  },
                              .owner = owner_});
}

void SoupLetter::turn(bool outEase) {
  // The picture turns on while the spoon carries it, until the letter is gone.
  engine::Handle<SoupLetter> self(as<SoupLetter>());
  engine::tweens().to(image, {.props = {{Prop::Rotation, double(engine::rng().randint(-20, 20))}},
                              .time = 1.2 * p_,
                              .transition = easeOf(outEase),
                              .onComplete =
                                  [self, outEase](engine::DisplayObject&) {
                                    if (auto l = self.lock()) l->turn(!outEase);
                                  },
                              .owner = owner_});
}

void SoupLetter::breathe() {
  // Dividing by 500.0 keeps the fraction: a draw of 10 adds 0.02, so 0.125 swells to 0.145, and
  // -10 shrinks it to 0.105.
  const double swell = os + engine::rng().randint(-10, 10) / 500.0;
  engine::Handle<SoupLetter> self(as<SoupLetter>());
  // The way back ends at the base scale itself, so swells don't add up from one breath to the
  // next.
  auto back = [self](engine::DisplayObject& picture) {
    auto l = self.lock();
    if (!l) return;
    engine::tweens().to(picture, {.props = {{Prop::XScale, l->os}, {Prop::YScale, l->os}},
                                  .time = 1.4 * l->p_,
                                  .transition = "inSine",
                                  .onComplete =
                                      [self](engine::DisplayObject&) {
                                        if (auto again = self.lock()) again->breathe();
                                      },
                                  .owner = l->owner_});
  };
  engine::tweens().to(image, {.props = {{Prop::XScale, swell}, {Prop::YScale, swell}},
                              .time = 1.4 * p_,
                              .transition = "outSine",
                              .onComplete = back,
                              .owner = owner_});
}

void SoupLetter::no() {
  // Two sequences must not drive the same x; the new one ends at 0 wherever the cancelled one left
  // the picture.
  shake_.cancel();
  auto step = [](double x) {
    return engine::SequenceStep{.to = {{Prop::X, x}}, .time = kShakeStepMs, .transition = "outExpo"};
  };
  shake_ = engine::playSequence(image, {.steps = {step(-kShake), step(kShake), step(-kShake), step(0)}, .owner = owner_});
}

}  // namespace game
