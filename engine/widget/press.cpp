/*
 * Turns the phases of a touch into the pressed, began and activated callbacks. The begin takes the
 * focus, a move goes to an enclosing scroll view or updates the pressed state, and the end may
 * activate. A pressed flag kept between calls lets pressedChanged fire on real changes alone.
 */
#include "engine/widget/press.h"

#include "engine/core/app.h"
#include "engine/input/input.h"
#include "engine/widget/scroll_view.h"

namespace engine {
namespace {

// A control inside a scroll view lets a drag that starts on it scroll the view.
bool handedToScrollView(DisplayObject& object, const TouchEvent& e) {
  // Asks the nearest enclosing scroll view; its answer is final, and views further out are not
  // tried.
  for (Group* g = object.parent(); g; g = g->parent())
    if (auto* view = dynamic_cast<ScrollView*>(g)) return view->handOff(e);
  return false;
}

}  // namespace

void attachPress(DisplayObject& object, PressHandlers h) {
  DisplayObject* self = &object;
  // Shared because the lambdas copy their captures and must all see the same flag.
  auto pressed = std::make_shared<bool>(false);
  auto setPressed = [h, pressed](bool p) {
    if (*pressed == p) return;
    *pressed = p;
    if (h.pressedChanged) h.pressedChanged(p);
  };
  object.addTouchListener(
      [self, h, setPressed](TouchEvent& e) {
        Input& input = App::current().service<Input>();
        bool over = self->contentBounds().contains(e.x, e.y);
        switch (e.phase) {
          case TouchPhase::Began:
            input.setFocus(self, e.id);
            setPressed(true);
            if (h.began) h.began(e);
            break;
          case TouchPhase::Moved:
            // Once the view has the drag, the pressed look is left for the cancel to reset.
            if (!handedToScrollView(*self, e)) setPressed(over);
            break;
          case TouchPhase::Ended:
            // Pressed state and focus are cleared first, so the activated handler finds the touch
            // finished.
            setPressed(false);
            if (input.focus(e.id) == self) input.clearFocus(e.id);
            if (over && h.activated) h.activated(e);
            break;
          case TouchPhase::Cancelled: setPressed(false); break;
        }
        return true;
      },
      object.token());
}

}  // namespace engine
