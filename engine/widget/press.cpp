#include "engine/widget/press.h"

#include "engine/core/app.h"
#include "engine/input/input.h"

namespace engine {

void attachPress(DisplayObject& object, PressHandlers h) {
  DisplayObject* self = &object;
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
          case TouchPhase::Moved: setPressed(over); break;
          case TouchPhase::Ended:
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
