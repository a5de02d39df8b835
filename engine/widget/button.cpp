/*
 * Assembles a pill from shadow, face and label shapes and hands its touches to attachPress. One
 * handler restyles the face as the pressed state changes, while two others turn the begin and the
 * activation into signals. The parts are placed around the group's origin, which makes the
 * button's x and y its centre.
 */
#include "engine/widget/button.h"

#include "engine/widget/press.h"
#include "engine/widget/style.h"

namespace engine {

namespace style = widget_style;

std::shared_ptr<PushButton> PushButton::construct(Group* parent, ButtonOptions options) {
  auto b = makeIn<PushButton>(parent, std::move(options));
  auto& o = b->options_;
  b->name = o.id;
  b->x = o.x;
  b->y = o.y;
  // Lies 6% of the height below the centre, 2.64 for a height of 44. The pressed face sinks by 4%,
  // 1.76, so it stops short of the shadow.
  auto shadow = centred(RoundedRect::construct(b.get(), 0, o.height * 0.06, o.width, o.height, o.height / 2));
  shadow->fill = style::kShadow;
  b->face_ = centred(RoundedRect::construct(b.get(), 0, 0, o.width, o.height, o.height / 2));
  b->face_->fill = style::kAccent;
  b->label_ = centred(Text::construct(b.get(), {.text = o.label, .font = o.font, .fontSize = o.fontSize,
                                                .align = TextAlign::Center}));
  b->label_->fill = style::kFace;
  PushButton* self = b.get();
  attachPress(*b, {.pressedChanged =
                       [self](bool p) {
                         self->pressed_ = p;
                         // Starts from the accent colour, not the current fill, so repeated
                         // presses cannot keep darkening it.
                         Color c = style::kAccent;
                         float k = p ? style::kPressedDarken : 1;
                         self->face_->fill = {c.r * k, c.g * k, c.b * k, c.a};
                         self->face_->y = p ? self->options_.height * 0.04 : 0;
                       },
                   .began = [self](const TouchEvent&) { self->onPress.emit(*self); },
                   .activated = [self](const TouchEvent&) { self->onRelease.emit(*self); }});
  return b;
}

}  // namespace engine
