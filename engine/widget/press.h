#pragma once
// The touch pattern every widget shares: a touch that begins on the object holds the
// focus; the object reads pressed while the finger stays over it; lifting the finger over
// it activates it. Every phase of such a touch is consumed. Inside a scroll view, a
// drag past its threshold goes to the view instead and the press is cancelled.
#include <functional>

#include "engine/display/object.h"

namespace engine {

struct PressHandlers {
  std::function<void(bool pressed)> pressedChanged;
  std::function<void(const TouchEvent&)> began;
  std::function<void(const TouchEvent&)> activated;  // released over the object
};

void attachPress(DisplayObject& object, PressHandlers handlers);

}  // namespace engine
