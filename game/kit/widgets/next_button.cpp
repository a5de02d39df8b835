/*
 * Makes a button at half size and fully transparent, then fades and grows it into place with a pop
 * sound. The touch listener is attached straight away, so a release during the entrance already
 * runs the caller's action.
 */
#include "game/kit/widgets/next_button.h"

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/input/events.h"
#include "game/kit/kit_sound.h"
#include "game/kit/widgets/button.h"

namespace game {

std::shared_ptr<Button> popInNextButton(const NextButtonOptions& options) {
  if (!options.parent) {
    engine::logLine("kit: a next button needs a parent");
    return nullptr;
  }
  using engine::Prop;
  auto next = Button::constructFromSheet({.off = "button-next", .on = "button-next", .parent = options.parent, .sc = 1});
  next->name = "next button";
  // Measured before the scale is halved, because the place is worked out for the full size.
  const double w = next->width(), h = next->height();
  const engine::Point to = options.at ? options.at(w, h) : engine::Point{};
  // From half size about its centre: a quarter of its size right and down of its place.
  next->xScale = next->yScale = 0.5;
  // A button 80 wide meant for x 100 starts at 120 and covers 120 to 160, the middle of its final
  // 100 to 180.
  next->x = to.x + w / 4;
  next->y = to.y + h / 4;
  next->setAlpha(0);
  auto& tweens = engine::tweens();
  tweens.to(next, {.props = {{Prop::Alpha, 1}}, .time = 500, .owner = options.owner});
  tweens.to(next, {.props = {{Prop::XScale, 1}, {Prop::YScale, 1}, {Prop::X, to.x}, {Prop::Y, to.y}},
                   .time = 1000,
                   .transition = "outBack",
                   .owner = options.owner});
  playKitEffect("bubble-pop");
  // The listener needs its own id to remove itself, but the id exists only after it is added, so
  // both sides share this cell.
  auto listener = std::make_shared<int>(0);
  engine::Handle<Button> weak(next);
  *listener = next->addTouchListener(
      [weak, listener, action = options.onRelease, once = options.once](engine::TouchEvent& e) {
        if (e.phase != engine::TouchPhase::Ended) return false;
        // Removed before the action runs, so a further release cannot run it again.
        if (once)
          if (auto b = weak.lock()) b->removeTouchListener(*listener);
        if (action) action();
        return false;
      },
      options.owner);
  return next;
}

}  // namespace game
