#pragma once
// The finger's side of the game: a touch listener on the whole stage follows the swipe
// point and draws the trail, and while a finger is down a per-frame check cuts what the
// swipe passed through. An object is entered on the first frame the swipe point lies in
// its screen box and cut on a later frame, wherever the point is by then: a finger
// resting in a letter cuts it on the next frame, and an object entered by a touch that
// lifted at once is cut on the first frame of the next touch.
#include <optional>

#include "engine/anim/frame_listeners.h"
#include "engine/core/geometry.h"
#include "engine/core/owner.h"

namespace engine {
struct TouchEvent;
}

namespace game::slicing {

class SliceField;

class SwipeCutter {
 public:
  SwipeCutter(SliceField& field, engine::OwnerToken owner);
  ~SwipeCutter();
  SwipeCutter(const SwipeCutter&) = delete;
  SwipeCutter& operator=(const SwipeCutter&) = delete;

  // The stage touch listener; attaching twice keeps one.
  void attach();
  // Both the touch listener and the per-frame check.
  void detach();
  bool attached() const { return listener_ != 0; }
  bool checking() const { return check_ != 0; }

  // The last point of the finger while it is down (content units), or none.
  std::optional<engine::Point> swipePoint;

  // One frame's check over the flying objects. A cut animal clears the swipe point
  // (its penalty does), which ends the frame's check.
  void sliceCheck();

 private:
  bool onTouch(const engine::TouchEvent& e);
  void trailTo(engine::Point to);
  void startChecking();
  void stopChecking();

  SliceField& field_;
  engine::OwnerToken owner_;
  int listener_ = 0;
  engine::FrameListenerId check_ = 0;
};

}  // namespace game::slicing
