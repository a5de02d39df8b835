#pragma once
// The finished picture the play scene shows once every piece is home: the background
// through the rounded end panel, and the picture's object on it, which pops at a tap.
#include <memory>

#include "engine/core/signal.h"
#include "engine/display/object.h"
#include "game/services/scene_params.h"

namespace game {

class FinishedPicture {
 public:
  // The group at width x height, top-left at its origin, not yet in any group. No top layer.
  static std::shared_ptr<FinishedPicture> construct(const JigsawPicture& picture, double width, double height);

  const engine::GroupPtr& group() const { return group_; }
  const engine::ObjectPtr& object() const { return object_; }
  void shake();
  void pop();
  // Ends the object's answer to touches.
  void clean();
  // Raised after each touch that ends on the object.
  engine::Signal<> onItemTouched;

 private:
  FinishedPicture() = default;
  engine::GroupPtr group_;
  engine::ObjectPtr object_;
  int listener_ = 0;
};

}  // namespace game
