#include "game/letter_games/slicing/swipe_cutter.h"

#include "engine/core/app.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "game/letter_games/slicing/blade_trail.h"
#include "game/letter_games/slicing/slice_field.h"
#include "game/services/collision.h"

namespace game::slicing {

SwipeCutter::SwipeCutter(SliceField& field, engine::OwnerToken owner) : field_(field), owner_(std::move(owner)) {}

// The listeners belong to the owner and end with it: nothing to undo here, where the app
// may already be going.
SwipeCutter::~SwipeCutter() = default;

void SwipeCutter::attach() {
  if (listener_) return;
  listener_ = engine::App::current().service<engine::Input>().addStageTouchListener(
      [this](engine::TouchEvent& e) { return onTouch(e); }, owner_);
}

void SwipeCutter::detach() {
  if (listener_) engine::App::current().service<engine::Input>().removeListener(listener_);
  listener_ = 0;
  stopChecking();
}

void SwipeCutter::startChecking() {
  if (!check_) check_ = engine::frameListeners().add([this](const engine::FrameTick&) { sliceCheck(); }, owner_);
}

void SwipeCutter::stopChecking() {
  if (check_) engine::frameListeners().remove(check_);
  check_ = 0;
}

bool SwipeCutter::onTouch(const engine::TouchEvent& e) {
  const engine::Point at{e.x, e.y};
  switch (e.phase) {
    case engine::TouchPhase::Began:
      swipePoint = at;
      trailTo(at);  // from the point to itself: nothing drawn
      startChecking();
      break;
    case engine::TouchPhase::Moved:
      trailTo(at);
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:  // a lost finger leaves no point behind to cut with
      swipePoint.reset();
      stopChecking();
      break;
  }
  return false;
}

void SwipeCutter::trailTo(engine::Point to) {
  auto& layer = field_.layer();
  std::optional<engine::Point> from;
  if (swipePoint) from = layer.contentToLocal(swipePoint->x, swipePoint->y);
  drawBladeTrail(layer, from, layer.contentToLocal(to.x, to.y));
  swipePoint = to;
}

void SwipeCutter::sliceCheck() {
  // A cut takes the object out of the list, so the visit runs over a copy.
  const auto objects = field_.flyingObjects;
  for (const auto& object : objects) {
    if (!swipePoint) return;
    if (!object->entry_point) {
      if (Collision::hasCoordsCollided(object->image.get(), swipePoint->x, swipePoint->y))
        object->entry_point = swipePoint;
    } else {
      field_.cut(object, *object->entry_point, *swipePoint);
    }
  }
}

}  // namespace game::slicing
