/*
 * Draws a track with a sliding knob and flips its state when a press is activated. Construction
 * and taps both go through setState, which stores the state, recolours the track and places the
 * knob with its shadow. Code sets the state silently; a tap animates it and then raises onPress.
 */
#include "engine/widget/switch.h"

#include "engine/anim/tweens.h"
#include "engine/widget/press.h"
#include "engine/widget/style.h"

namespace engine {

namespace style = widget_style;

std::shared_ptr<Switch> Switch::construct(Group* parent, SwitchOptions options) {
  auto s = makeIn<Switch>(parent, std::move(options));
  s->build();
  return s;
}

double Switch::knobX(bool on) const {
  double r = options_.height / 2;
  // The knob's centre stays one radius from either end: for 50 by 30, x is 15 when off and 35 when
  // on.
  return on ? options_.width - r : r;
}

void Switch::build() {
  name = options_.id;
  x = options_.x;
  y = options_.y;
  double w = options_.width, h = options_.height, r = h / 2;
  track_ = centred(RoundedRect::construct(this, w / 2, h / 2, w, h, r));
  knobShadow_ = centred(Circle::construct(this, 0, r + h * 0.04, r * 0.88));
  knobShadow_->fill = style::kShadow;
  knob_ = centred(Circle::construct(this, 0, r, r * 0.86));
  knob_->fill = style::kFace;
  // Runs after the parts exist and gives the knob and shadow their x, created as 0.
  setState(options_.initialOn);
  attachPress(*this, {.pressedChanged = [this](bool p) { knob_->setAlpha(p ? style::kPressedDarken : 1); },
                      .activated = [this](const TouchEvent&) {
                        setState(!on_, true);
                        // Listeners already read the new state while the knob is still sliding.
                        onPress.emit(*this);
                      }});
}

void Switch::setState(bool on, bool animated) {
  on_ = on;
  track_->fill = on ? style::kOn : style::kOff;
  for (DisplayObject* part : {static_cast<DisplayObject*>(knob_.get()), static_cast<DisplayObject*>(knobShadow_.get())}) {
    // Cancelled in both cases, or a slide still running would pull the part away from its new
    // place.
    tweens().cancel(*part);
    if (animated)
      tweens().to(*part, {.props = {{Prop::X, knobX(on)}}, .time = 150, .transition = Easing("outQuad")});
    else
      part->x = knobX(on);
  }
}

}  // namespace engine
