#pragma once
// The next button of a won game: the interface sheet's "button-next" popping in about its
// centre, from half size and transparent to its place, with "bubble-pop". Its action runs
// when a touch on it ends; the touch is not consumed.
#include <functional>
#include <memory>

#include "engine/core/geometry.h"
#include "engine/core/owner.h"
#include "engine/display/object.h"

namespace game {

class Button;

struct NextButtonOptions {
  engine::Group* parent = nullptr;  // required
  // Where the button's top-left corner ends, given its width and height.
  std::function<engine::Point(double w, double h)> at;
  std::function<void()> onRelease;
  bool once = true;          // the first release takes the listener off: the action runs once
  engine::OwnerToken owner;  // of the pop-in's tweens and the listener
};

// Named "next button"; without a parent one console line and nothing.
std::shared_ptr<Button> popInNextButton(const NextButtonOptions& options);

}  // namespace game
