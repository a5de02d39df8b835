/*
 * Keeps a group's buttons exclusive by routing a turn-on through the group, which shows the chosen
 * button as on and the rest as off. Turning a button off affects that button alone. The group
 * holds its buttons weakly while they share ownership of it, which avoids a reference cycle.
 */
#include "engine/widget/radio.h"

#include "engine/widget/press.h"
#include "engine/widget/style.h"

namespace engine {

namespace style = widget_style;

void RadioGroup::add(const std::shared_ptr<RadioButton>& button) {
  // Clears out destroyed buttons, so a long-lived group does not collect dead entries.
  std::erase_if(buttons_, [](auto& b) { return b.expired(); });
  buttons_.push_back(button);
  // A button that is already on when added takes over from the group's earlier choice.
  if (button->isOn()) select(button.get());
}

std::shared_ptr<RadioButton> RadioGroup::selected() const {
  for (auto& weak : buttons_)
    if (auto b = weak.lock(); b && b->isOn()) return b;
  return nullptr;
}

void RadioGroup::select(RadioButton* button) {
  for (auto& weak : buttons_)
    if (auto b = weak.lock()) b->show(b.get() == button);
}

std::shared_ptr<RadioButton> RadioButton::construct(Group* parent, RadioOptions options,
                                                    std::shared_ptr<RadioGroup> group) {
  // Without a group the button gets a private one, so no other button can turn it off.
  if (!group) group = std::make_shared<RadioGroup>();
  auto b = makeIn<RadioButton>(parent, std::move(options), group);
  b->name = b->options_.id;
  b->x = b->options_.x;
  b->y = b->options_.y;
  double r = b->options_.size / 2;
  b->ring_ = centred(Circle::construct(b.get(), r, r, r * 0.9));
  b->ring_->fill = style::kFace;
  b->ring_->stroke = style::kOff;
  b->ring_->strokeWidth = r * 0.18;
  b->dot_ = centred(Circle::construct(b.get(), r, r, r * 0.5));
  b->dot_->fill = style::kAccent;
  b->show(false);
  group->add(b);
  // Must follow add: select reaches listed buttons only, so calling it earlier would leave this
  // one off.
  if (b->options_.initialOn) b->setState(true);
  RadioButton* self = b.get();
  attachPress(*b, {.pressedChanged = [self](bool p) { self->ring_->setAlpha(p ? style::kPressedDarken : 1); },
                   .activated = [self](const TouchEvent&) {
                     // Tapping a button that is on leaves it on and still raises onPress.
                     self->setState(true);
                     self->onPress.emit(*self);
                   }});
  return b;
}

void RadioButton::setState(bool on) {
  if (on)
    group_->select(this);
  else
    show(false);
}

void RadioButton::show(bool on) {
  on_ = on;
  dot_->isVisible = on;
  ring_->stroke = on ? style::kAccent : style::kOff;
}

}  // namespace engine
