/*
 * Attaches one touch listener that tints a control's images while it is pressed and reports
 * presses and taps. The listener's state (the feedback record, weak handles to the images and the
 * pressed flag) sits in shared pointers, so it outlives the attaching call and stays common to
 * copies of the listener.
 */
#include "game/kit/widgets/press_feedback.h"

#include <cmath>
#include <memory>

#include "engine/core/app.h"
#include "engine/input/events.h"
#include "engine/input/input.h"

namespace game {

bool insideShrunk(const engine::DisplayObject& control, const PressInset& inset, double x, double y) {
  engine::Rect b = control.contentBounds();
  return x >= b.xMin + inset.left && x <= b.xMax - inset.right && y >= b.yMin + inset.top &&
         y <= b.yMax - inset.bottom;
}

int attachPressFeedback(engine::DisplayObject& control, PressFeedback feedback, engine::OwnerToken owner) {
  engine::DisplayObject* self = &control;
  if (feedback.tint && feedback.tinted.empty()) feedback.tinted.push_back(control.shared_from_this());
  // Held weakly: the listener lives in the control and must not keep its images alive.
  auto images = std::make_shared<std::vector<engine::Handle<>>>(feedback.tinted.begin(), feedback.tinted.end());
  // The strong references have to go too: the record moves into the listener's state next and
  // would keep the images alive from there.
  feedback.tinted.clear();
  auto shared = std::make_shared<PressFeedback>(std::move(feedback));
  // Whether this control saw the touch begin: a touch that began elsewhere is not its own.
  auto pressed = std::make_shared<bool>(false);
  auto tint = [shared, images](bool on) {
    if (!shared->tint) return;
    for (auto& h : *images)
      if (auto o = h.lock()) o->fill = on ? kPressTint : engine::Color{};
  };
  auto listener = [self, shared, pressed, tint](engine::TouchEvent& e) {
    auto& input = engine::App::current().service<engine::Input>();
    switch (e.phase) {
      case engine::TouchPhase::Began:
        *pressed = true;
        // With the focus on the control, moves and the end still arrive after the finger has left
        // its bounds.
        input.setFocus(self, e.id);
        tint(true);
        if (shared->onPress) shared->onPress();
        break;
      case engine::TouchPhase::Moved:
        if (*pressed) tint(insideShrunk(*self, shared->inset, e.x, e.y));
        break;
      case engine::TouchPhase::Ended:
        tint(false);
        if (input.focus(e.id) == self) input.clearFocus(e.id);
        // Sideways travel alone decides: with a slop of 15, a press at x 100 released at 114 is a
        // tap, at 115 it is not.
        if (*pressed && std::abs(e.x - e.xStart) < shared->tapSlop && shared->onTap) {
          *pressed = false;
          shared->onTap();
        }
        *pressed = false;
        break;
      case engine::TouchPhase::Cancelled:
        tint(false);
        *pressed = false;
        break;
    }
    return true;
  };
  // The listener holds a bare pointer to the control, so the control must outlive it.
  return control.addTouchListener(listener, owner.owned() ? owner : control.token());
}

}  // namespace game
