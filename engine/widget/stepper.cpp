/*
 * Builds a two-part control whose halves each have their own press handling, and keeps an int
 * value within its limits. A tap goes through press, which decides the phase, updates the value if
 * allowed, redraws and then emits. Setting the value from code clamps and redraws without a
 * signal. Both paths end in refresh, which derives each sign's opacity from the value and the
 * pressed flags.
 */
#include "engine/widget/stepper.h"

#include <algorithm>

#include "engine/widget/press.h"
#include "engine/widget/style.h"

namespace engine {

namespace style = widget_style;

std::shared_ptr<Stepper> Stepper::construct(Group* parent, StepperOptions options) {
  auto s = makeIn<Stepper>(parent, std::move(options));
  s->build();
  return s;
}

void Stepper::build() {
  name = options_.id;
  x = options_.x;
  y = options_.y;
  // At the default 94 by 29, the bar's 1.74 is raised to 2 and the sign is 11.6 long, 0.4 of the
  // smaller of half the width and the height.
  double w = options_.width, h = options_.height, bar = std::clamp(h * 0.06, 2.0, 4.0), sign = std::min(w / 2, h) * 0.4;
  face_ = centred(RoundedRect::construct(this, w / 2, h / 2, w, h, std::min(h / 2, 12.0)));
  face_->fill = style::kFace;
  face_->stroke = style::kAccent;
  face_->strokeWidth = bar;
  centred(RectShape::construct(this, w / 2, h / 2, bar / 2, h * 0.6))->fill = style::kAccent;  // divider
  // Each half is a touch area of its own with its sign on it.
  for (bool plus : {false, true}) {
    auto half = Group::construct(this);
    half->name = options_.id + (plus ? "+" : "-");
    half->x = plus ? w / 2 : 0;
    auto area = centred(RectShape::construct(half.get(), w / 4, h / 2, w / 2, h));
    // Not drawn, yet still hit-testable, so the whole half takes taps and not just the thin sign.
    area->isVisible = false;
    area->isHitTestable = true;
    centred(RectShape::construct(half.get(), w / 4, h / 2, sign, bar))->fill = style::kAccent;
    if (plus) centred(RectShape::construct(half.get(), w / 4, h / 2, bar, sign))->fill = style::kAccent;
    attachPress(*half, {.pressedChanged =
                            [this, plus](bool p) {
                              // The bool serves as the index: false is minus, true is plus.
                              pressed_[plus] = p;
                              refresh();
                            },
                        .activated = [this, plus](const TouchEvent&) { press(plus); }});
    (plus ? plus_ : minus_) = half;
  }
  // Comes last because refresh uses both halves.
  setValue(options_.initialValue);
}

void Stepper::setValue(int value) {
  value_ = std::clamp(value, options_.minimum, options_.maximum);
  refresh();
}

void Stepper::press(bool plus) {
  // Wide enough for int limits and steps without overflow.
  long long next = (long long)value_ + (plus ? options_.step : -(long long)options_.step);
  StepperPhase phase;
  // A step that would overshoot is refused, not shortened: at 8 with step 5 and maximum 10, the
  // value stays 8 and MaxLimit is reported.
  if (plus && next > options_.maximum)
    phase = StepperPhase::MaxLimit;
  else if (!plus && next < options_.minimum)
    phase = StepperPhase::MinLimit;
  else {
    phase = plus ? StepperPhase::Increment : StepperPhase::Decrement;
    // The cast fits because next has just passed the limit in its direction.
    value_ = int(next);
  }
  refresh();
  // Emitted last, so listeners see the new value and look; a refused tap is reported too.
  onPress.emit(Press{*this, phase, value_});
}

void Stepper::refresh() {
  // The two factors multiply: a blocked half under a finger gets 0.35 * 0.6 = 0.21.
  auto look = [&](bool plus, bool blocked) {
    (plus ? plus_ : minus_)->setAlpha((blocked ? style::kDisabledAlpha : 1) * (pressed_[plus] ? 0.6 : 1));
  };
  // The same tests as in press, widened likewise, so a half is dimmed exactly when a tap on it
  // would be refused.
  look(false, value_ - (long long)options_.step < options_.minimum);
  look(true, value_ + (long long)options_.step > options_.maximum);
}

const char* toString(StepperPhase phase) {
  switch (phase) {
    case StepperPhase::Increment: return "increment";
    case StepperPhase::Decrement: return "decrement";
    case StepperPhase::MinLimit: return "minLimit";
    case StepperPhase::MaxLimit: return "maxLimit";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

}  // namespace engine
